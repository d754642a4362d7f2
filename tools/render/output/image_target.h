// The paint target of velkor-render: the finished frame read back into an image, and the overlay
// painted over it through a device context on that image, as the window paints over the swapped
// picture. Needs a GUI application for the overlay's fonts.
#pragma once

#include <optional>

#include <QImage>

#include "offscreen/offscreen_view.h"
#include "platform/qt/qt_painter_dc.h"

class ImageTarget : public PaintTarget {
public:
    void Present(const OffscreenView& view) override;
    CDC* DC() override { return m_dc ? &*m_dc : nullptr; }

    // The painted frame; ends the overlay's painting first.
    const QImage& Image();

private:
    QImage m_image;
    std::optional<QtPainterDC> m_dc;
};

// The scene alone of the view's last frame, in the format the painted frames have.
QImage SceneImage(const OffscreenView& view);
