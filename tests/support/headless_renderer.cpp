// One context per process: image tests share it, as every frame starts from the same fixed state.
#include "tests/support/headless_renderer.h"

#include <memory>

#include "platform/headless/egl_context.h"
#include "render/gl_state.h"
#include "render/scene.h"

namespace {
// Holds the one context that the renderer's methods share. Get must succeed before Frame, Width or
// Height is called, because they use the pointer unchecked.
std::unique_ptr<HeadlessGLContext> g_context;
}

HeadlessRenderer* HeadlessRenderer::Get(int width, int height, std::string* reason)
{
    static HeadlessRenderer instance;
    if (g_context) {
        if (g_context->Width() == width && g_context->Height() == height)
            return &instance;
        if (reason)
            *reason = "the test context already exists at another size";
        return nullptr;
    }
    // The context stays local until Create succeeds, so after a failure g_context is still null
    // and a later Get tries again.
    auto context = std::make_unique<HeadlessGLContext>();
    if (!context->Create(width, height, reason))
        return nullptr;
    g_context = std::move(context);
    InitGLState();
    ResizeGL(width, height);
    return &instance;
}

std::vector<uint8_t> HeadlessRenderer::Frame(ViewState& vs)
{
    // The state carries its own client height, so it is matched to the context before drawing.
    vs.m_clientHeight = g_context->Height();
    RenderFrame(vs);
    return g_context->ReadPixels();
}

int HeadlessRenderer::Width() const { return g_context->Width(); }
int HeadlessRenderer::Height() const { return g_context->Height(); }
