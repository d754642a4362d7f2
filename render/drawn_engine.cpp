// The drawn engine: one pointer for the process, the built-in engine until a program sets it.
#include "render/drawn_engine.h"

namespace {
const EngineDescription* g_drawn = nullptr;
}  // namespace

const EngineDescription& DrawnEngine() { return g_drawn ? *g_drawn : BuiltinEngine(); }

void SetDrawnEngine(const EngineDescription& engine) { g_drawn = &engine; }
