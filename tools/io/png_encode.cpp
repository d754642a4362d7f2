// PNG encoding through libpng into a growing string. libpng reports errors by a long jump: the
// function that sets the jump point holds no object with a destructor, and the write callback
// turns a failed allocation into a libpng error instead of letting an exception cross C frames.
#include "tools/io/png_encode.h"

#include <png.h>

#include <cstring>
#include <new>

namespace {
struct Output {
    std::string* bytes;
    char error[160];  // the first message libpng gave, or the writer's own
};

void OnError(png_structp png, png_const_charp message)
{
    Output* out = static_cast<Output*>(png_get_error_ptr(png));
    if (out->error[0] == '\0')
        std::strncpy(out->error, message, sizeof out->error - 1);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // nothing a user needs to see

void OnWrite(png_structp png, png_bytep data, png_size_t length)
{
    Output* out = static_cast<Output*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        out->bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) {
        std::strncpy(out->error, "out of memory", sizeof out->error - 1);
        png_error(png, "out of memory");
    }
}

void OnFlush(png_structp) {}

// Rows of 32-bit pixels as QImage keeps them (0xAARRGGBB in native order) into the file's bytes.
bool Encode(const QImage& image, bool alpha, Output* out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out, OnError, OnWarning);
    if (!png) {
        std::strncpy(out->error, "out of memory", sizeof out->error - 1);
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        if (out->error[0] == '\0')
            std::strncpy(out->error, "out of memory", sizeof out->error - 1);
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, out, OnWrite, OnFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);  // in memory: blue, green, red, alpha
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    if (alpha)
        png_set_swap_alpha(png);  // in memory: alpha, red, green, blue
    else
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool EncodePng(const QImage& image, std::string* png, std::string* reason)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage rows = image.format() == format ? image : image.convertToFormat(format);
    if (rows.isNull() && !image.isNull()) {
        *reason = "out of memory";
        return false;
    }
    png->clear();
    Output out{png, {}};
    if (!Encode(rows, alpha, &out)) {
        png->clear();
        *reason = out.error;
        return false;
    }
    return true;
}
