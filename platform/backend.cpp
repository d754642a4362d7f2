// The one installed backend. Installed by the program's entry point (or a test) before any window.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>

namespace {
Backend* g_backend = nullptr;
}  // namespace

void AfxSetBackend(Backend* backend) { g_backend = backend; }

Backend& AfxGetBackend()
{
    if (g_backend == nullptr) {
        std::fputs("platform: no window-system backend installed\n", stderr);
        std::abort();
    }
    return *g_backend;
}
