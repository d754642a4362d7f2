// Frames as velkor-render writes them: RGB32 images, the overlay painted on the image itself.
#include "tools/render/output/image_target.h"

#include <new>

QImage SceneImage(const OffscreenView& view)
{
    const std::vector<uint8_t> rgba = view.ReadScene();
    QImage image = QImage(rgba.data(), view.Width(), view.Height(), view.Width() * 4, QImage::Format_RGBA8888)
                       .convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        throw std::bad_alloc();  // Qt's way of saying it had no memory for the picture
    return image;
}

void ImageTarget::Present(const OffscreenView& view)
{
    m_dc.reset();  // the last paint's painter goes before its image
    m_image = SceneImage(view);
    m_dc.emplace(m_image);
}

const QImage& ImageTarget::Image()
{
    m_dc.reset();
    return m_image;
}
