// The paint target of velkor-render: the finished frame read back into an image, and the overlay
// painted over it through a device context on that image, as the window paints over the swapped
// picture. Needs a GUI application for the overlay's fonts.
#pragma once

#include <optional>
#include <thread>

#include <QImage>

#include "offscreen/offscreen_view.h"
#include "platform/qt/qt_painter_dc.h"

// A picture of the frame's size made ready while the frame is drawn: allocated, and its memory
// touched page by page, on a thread of its own, so that the read-back does not take every page's
// first fault on the drawing thread (a 3840 x 2160 picture has about 8,000 of them).
class PictureAhead {
public:
    PictureAhead() = default;
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    // Starts making the next picture; nothing when one is already being made.
    void Start(int width, int height);
    // The picture started, once it is ready; a null picture when none was started.
    QImage Take();

private:
    std::thread m_thread;
    QImage m_picture;
};

class ImageTarget : public PaintTarget {
public:
    void Present(const OffscreenView& view) override;
    CDC* DC() override { return m_dc ? &*m_dc : nullptr; }

    // The painted frame; ends the overlay's painting first.
    const QImage& Image();
    // Makes the next frame's picture ready while it is drawn.
    void Ahead(int width, int height) { m_ahead.Start(width, height); }
    // The picture made ready for the next frame, when there is one (for a frame read without the overlay).
    QImage TakeAhead() { return m_ahead.Take(); }

private:
    QImage m_image;
    std::optional<QtPainterDC> m_dc;
    PictureAhead m_ahead;
};

// The scene alone of the view's last frame, in the format the painted frames have, read into
// `picture` when it is a picture of the frame's size in that format, else into a new one.
QImage SceneImage(const OffscreenView& view, QImage picture = QImage());
