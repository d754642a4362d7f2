// The engine view without a window: the headless counterpart of the window's view, for
// velkor-render, the image tests and the benchmarks. It runs the view's creation steps and paint
// (view/gl_view, the window's own) on a headless context; it opens no window and includes no toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/view_state.h"
#include "platform/dc.h"

class HeadlessGLContext;
class OffscreenView;

// What an offscreen paint ends on. The finished 3-D frame is handed to it, as the window's buffer
// swap hands the frame to the widget; the overlay then draws on its device context.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;
    // The frame just drawn; `view` can read it back.
    virtual void Present(const OffscreenView& view) = 0;
    // The device context the overlay of this paint draws on.
    virtual CDC* DC() = 0;
};

class OffscreenView {
public:
    OffscreenView();
    ~OffscreenView();
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    // A width x height context made current, then the window's creation steps in its order: the
    // fixed state, the atlas at atlasPath (into vs and the context's texture), the resize (with
    // vs.m_clientHeight). On failure returns false with a one-line reason and keeps no context.
    bool Create(ViewState& vs, int width, int height, const char* atlasPath, std::string* reason);

    // A paint without its overlay: RenderFrame, which also advances the engine.
    void PaintScene(ViewState& vs);
    // A whole paint as the window's: the scene, the frame handed to `target`, then the overlay on
    // the target's device context.
    void Paint(ViewState& vs, PaintTarget& target);

    // The framebuffer, which holds the scene alone (the overlay never draws into it): RGBA bytes,
    // top row first.
    std::vector<uint8_t> ReadScene() const;
    // The same into Height() rows of `bytesPerLine` bytes at `top`, as 32-bit pixels in blue,
    // green, red, alpha byte order (a 32-bit RGB picture's own layout), with nothing converted.
    void ReadScene(uint8_t* top, size_t bytesPerLine) const;

    int Width() const;
    int Height() const;

private:
    std::unique_ptr<HeadlessGLContext> m_context;
};
