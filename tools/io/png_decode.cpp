// PNG decoding through libpng's simplified reader, which keeps its messages in the image structure
// and never writes to stderr (Qt's PNG reader lets libpng print a line of its own on a cut file).
#include "tools/io/png_decode.h"

#include <png.h>

#include <cstring>

#include "platform/regular_file.h"

bool DecodePng(const std::string& png, QSize size, QImage* image, std::string* reason)
{
    if (png.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(png.data()), 0, 8) != 0) {
        *reason = "not a PNG picture";
        return false;
    }
    png_image header;
    std::memset(&header, 0, sizeof header);
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        *reason = std::string("not a readable PNG picture: ") + header.message;
        png_image_free(&header);
        return false;
    }
    if (header.width != static_cast<png_uint_32>(size.width()) ||
        header.height != static_cast<png_uint_32>(size.height())) {
        *reason = "the picture is " + std::to_string(header.width) + " x " + std::to_string(header.height) + ", not " +
                  std::to_string(size.width()) + " x " + std::to_string(size.height());
        png_image_free(&header);
        return false;
    }
    QImage pixels(size, QImage::Format_RGBA8888);
    if (pixels.isNull()) {
        png_image_free(&header);
        *reason = "out of memory";
        return false;
    }
    header.format = PNG_FORMAT_RGBA;
    header.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;  // 16-bit values are cut to 8 as they are, not taken as linear
    if (!png_image_finish_read(&header, nullptr, pixels.bits(), static_cast<png_int_32>(pixels.bytesPerLine()),
                               nullptr)) {
        *reason = std::string("not a readable PNG picture: ") + header.message;  // the reader freed its state
        return false;
    }
    *image = pixels;
    return true;
}

bool ReadPngFile(const std::string& path, QSize size, QImage* image, std::string* reason)
{
    std::string bytes;
    return ReadRegularFile(path.c_str(), kMaxPngFileBytes, &bytes, reason) && DecodePng(bytes, size, image, reason);
}
