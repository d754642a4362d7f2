// The PNG encoder against libpng's reader: every picture comes back pixel for pixel, with alpha
// where it had alpha, whatever its size, format and content, in one piece or in bands.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>

#include "tests/support/succeeded.h"
#include "tools/io/png_decode.h"
#include "tools/io/png_encode.h"

namespace {
// Noise: every channel runs through every byte value, and neighbours differ by any amount, so the
// filter's differences wrap round both ways (and the bytes hardly compress).
QImage Pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            const auto channel = [v](int shift) { return static_cast<int>((v >> shift) & 0xff); };
            image.setPixel(x, y,
                           qRgba(channel(0), channel(8), channel(16),
                                 format == QImage::Format_RGB32 ? 255 : channel(24)));
        }
    return image;
}
QImage Flat(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 90));
    return image;
}
}  // namespace

TEST(PngEncode, EveryPictureDecodesToItsOwnPixels)
{
    const struct {
        const char* name;
        QImage image;
        bool alpha;   // as the file must say
        int threads;  // given to the encoder
    } cases[] = {
        {"one pixel", Pattern(1, 1, QImage::Format_RGB32), false, 1},
        {"a frame's format", Pattern(37, 23, QImage::Format_RGB32), false, 1},
        {"alpha", Pattern(29, 31, QImage::Format_ARGB32), true, 1},
        {"premultiplied alpha", Pattern(16, 9, QImage::Format_ARGB32_Premultiplied), true, 1},
        {"a byte format", Pattern(13, 7, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888), false, 1},
        {"a flat picture", Flat(64, 48), false, 1},
        // Compressed data past one IDAT chunk: 700 x 600 of noise stays above 1 MiB.
        {"two chunks", Pattern(700, 600, QImage::Format_RGB32), false, 1},
        {"too small for bands", Pattern(300, 200, QImage::Format_RGB32), false, 8},
        // 9.6 MB of rows: eighteen bands of 512 KiB shared out among four threads, joined into one
        // stream.
        {"four bands", Pattern(2000, 1200, QImage::Format_ARGB32), true, 4},
        {"bands of a flat picture, each primed with the one before", Flat(1600, 1500), false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::string> encoded = EncodePng(c.image, c.threads);
        ASSERT_TRUE(Succeeded(encoded));
        const std::string& png = *encoded;
        const Result<QImage> read = DecodePng(png, c.image.size());
        ASSERT_TRUE(Succeeded(read));
        const QImage& decoded = *read;
        const QImage::Format format = c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(decoded.convertToFormat(format), c.image.convertToFormat(format));
        EXPECT_EQ(png[25], c.alpha ? 6 : 2) << "the colour type in the header";
    }
}

TEST(PngEncode, AnEmptyPictureIsRefused)
{
    const Result<std::string> png = EncodePng(QImage());
    ASSERT_FALSE(png);
    EXPECT_EQ(png.Reason(), "the picture is empty");
}
