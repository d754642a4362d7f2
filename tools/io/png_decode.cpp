// PNG decoding through libpng's simplified reader, which keeps its messages in the image structure
// and never writes to stderr (Qt's PNG reader lets libpng print a line of its own on a cut file).
#include "tools/io/png_decode.h"

#include <png.h>

#include <cstring>

#include "platform/regular_file.h"

Result<QImage> DecodePng(const std::string& png, QSize size)
{
    if (png.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(png.data()), 0, 8) != 0)
        return Fail("not a PNG picture");
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        const std::string message = header.message;
        png_image_free(&header);
        return Fail("not a readable PNG picture: " + message);
    }
    if (header.width != static_cast<png_uint_32>(size.width()) ||
        header.height != static_cast<png_uint_32>(size.height())) {
        const std::string sizes = std::to_string(header.width) + " x " + std::to_string(header.height) + ", not " +
                                  std::to_string(size.width()) + " x " + std::to_string(size.height());
        png_image_free(&header);
        return Fail("the picture is " + sizes);
    }
    QImage pixels(size, QImage::Format_RGBA8888);
    if (pixels.isNull()) {
        png_image_free(&header);
        return Fail("out of memory");
    }
    header.format = PNG_FORMAT_RGBA;
    header.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // 16-bit values are cut to 8 as they are, not taken as linear
    if (!png_image_finish_read(&header, nullptr, pixels.bits(), static_cast<png_int_32>(pixels.bytesPerLine()),
                               nullptr))
        return Fail(std::string("not a readable PNG picture: ") + header.message);  // the reader freed its state
    return pixels;
}

Result<QImage> ReadPngFile(const std::string& path, QSize size)
{
    std::string bytes, reason;
    if (!ReadRegularFile(path.c_str(), kMaxPngFileBytes, &bytes, &reason))
        return Fail(reason);
    return DecodePng(bytes, size);
}
