// Frames as velkor-render writes them: RGB32 images, the overlay painted on the image itself.
#include "tools/render/output/image_target.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <system_error>

PictureAhead::~PictureAhead()
{
    if (m_thread.joinable())
        m_thread.join();
}

void PictureAhead::Start(int width, int height)
{
    if (m_thread.joinable())
        return;
    try {
        m_thread = std::thread([this, width, height] {
            pthread_setname_np(pthread_self(), "picture");
            QImage picture(width, height, QImage::Format_RGB32);
            if (picture.isNull())
                return;  // no memory: the read-back makes its own, and says so
            const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
            uint8_t* bits = picture.bits();
            for (size_t at = 0; at < static_cast<size_t>(picture.sizeInBytes()); at += page)
                bits[at] = 0;
            m_picture = std::move(picture);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the read-back allocates the picture itself.
    }
}

QImage PictureAhead::Take()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_picture);
}

QImage SceneImage(const OffscreenView& view, QImage picture)
{
    if (picture.width() != view.Width() || picture.height() != view.Height() ||
        picture.format() != QImage::Format_RGB32)
        picture = QImage(view.Width(), view.Height(), QImage::Format_RGB32);
    if (picture.isNull())
        throw std::bad_alloc();  // Qt's way of saying it had no memory for the picture
    // Read straight into the picture, which keeps its pixels in the framebuffer's byte order. The
    // framebuffer's alpha is what blending left there; the picture has none, so it is made opaque.
    uint8_t* bits = picture.bits();
    const size_t stride = static_cast<size_t>(picture.bytesPerLine()), width = static_cast<size_t>(picture.width());
    view.ReadScene(bits, stride);
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<uint32_t*>(bits + stride * static_cast<size_t>(y));
        for (size_t x = 0; x < width; ++x)
            pixels[x] |= 0xff000000u;
    }
    return picture;
}

void ImageTarget::Present(const OffscreenView& view)
{
    m_dc.reset();  // the last paint's painter goes before its image
    m_image = SceneImage(view, m_ahead.Take());
    m_dc.emplace(m_image);
}

const QImage& ImageTarget::Image()
{
    m_dc.reset();
    return m_image;
}
