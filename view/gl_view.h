// The engine view's GL steps, written once for both ways in: the window's view (app/) and the
// offscreen view (offscreen/). A way in supplies its context's make-current and release, where the
// finished frame goes and the device context of the overlay; the order of the steps around them
// lives here only. No window system and no toolkit: the hooks are the way in's.
#pragma once

#include <string>

#include "engine/view_state.h"
#include "platform/dc.h"

class GLView {
public:
    // Creation, on the way in's context just made current: the fixed state, the atlas at atlasPath
    // (into vs and the context's texture), then the context released. With an atlas that cannot
    // be read returns false with "<atlasPath>: <why>" in *reason, the context still current.
    bool Initialize(ViewState& vs, const char* atlasPath, std::string* reason);
    // A resize: viewport and projection with the context current (on a screen that scales by
    // pixelRatio, the viewport in device pixels). The caller stores the client height the overlay
    // measures from (the window's, in its own units).
    void Resize(int width, int height, double pixelRatio = 1.0);
    // A paint: with the context current the frame (which ends with the frame step, so the picture
    // shows the angles before it), the frame handed on, the context released, then the overlay
    // over the handed-on picture.
    void Paint(ViewState& vs);
    // The same paint of the last frame once more: drawn from `shown`, the state it was drawn from,
    // without the frame step; the overlay from vs.
    void PaintAgain(ViewState& shown, ViewState& vs);

protected:
    ~GLView() = default;

    virtual void MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    // Hands the finished frame on (a buffer swap, a read-back).
    virtual void PresentFrame() = 0;
    // The device context the overlay draws on, asked for after the frame was handed on.
    virtual CDC* OverlayDC() = 0;

private:
    // The paint's steps; the frame from `again`, without the step, when it is given.
    void PaintSteps(ViewState& vs, ViewState* again);
};
