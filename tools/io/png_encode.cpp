// PNG encoding in memory: the rows filtered with the "sub" filter and compressed in one piece by
// libdeflate at level 6, which gives about the bytes zlib's default gives in a third of its time,
// then the chunks laid out around them. Throws nothing: a failed allocation is the reason.
#include "tools/io/png_encode.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace {
constexpr int kDeflateLevel = 6;
constexpr size_t kIdatChunk = 1 << 20;  // bytes of compressed data a chunk carries at most

void PutU32(std::string* out, uint32_t v)
{
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out->append(bytes, 4);
}

// A chunk: its length, its type and data, and the CRC of type and data.
void PutChunk(std::string* out, const char type[4], const uint8_t* data, size_t size)
{
    PutU32(out, static_cast<uint32_t>(size));
    const size_t start = out->size();
    out->append(type, 4);
    out->append(reinterpret_cast<const char*>(data), size);
    PutU32(out, libdeflate_crc32(0, out->data() + start, size + 4));
}

// The image's rows as the file's bytes (red, green, blue and, with alpha, alpha), each after its
// filter type byte, the sub filter applied: every byte less the same channel of the pixel to its left.
void FilterRows(const QImage& image, bool alpha, std::vector<uint8_t>* filtered)
{
    const int width = image.width(), channels = alpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(width) * channels + 1;
    filtered->resize(stride * static_cast<size_t>(image.height()));
    std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &row[static_cast<size_t>(x) * channels];
            p[0] = static_cast<uint8_t>(qRed(pixels[x]));
            p[1] = static_cast<uint8_t>(qGreen(pixels[x]));
            p[2] = static_cast<uint8_t>(qBlue(pixels[x]));
            if (alpha)
                p[3] = static_cast<uint8_t>(qAlpha(pixels[x]));
        }
        uint8_t* out = filtered->data() + stride * static_cast<size_t>(y);
        out[0] = 1;  // sub
        for (size_t i = 0; i < row.size(); ++i)
            out[1 + i] = static_cast<uint8_t>(row[i] - (i >= static_cast<size_t>(channels) ? row[i - channels] : 0));
    }
}

bool Encode(const QImage& image, bool alpha, std::string* png)
{
    std::vector<uint8_t> filtered;
    FilterRows(image, alpha, &filtered);
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (!compressor)
        return false;
    std::vector<uint8_t> compressed;
    size_t size = 0;
    try {
        compressed.resize(libdeflate_zlib_compress_bound(compressor, filtered.size()));
        size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(), compressed.data(), compressed.size());
    } catch (const std::bad_alloc&) {
        size = 0;
    }
    libdeflate_free_compressor(compressor);
    if (size == 0)
        return false;
    std::vector<uint8_t>().swap(filtered);

    static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    png->reserve(size + size / kIdatChunk * 12 + 64);
    png->assign(kSignature, sizeof kSignature);
    std::string header;
    PutU32(&header, static_cast<uint32_t>(image.width()));
    PutU32(&header, static_cast<uint32_t>(image.height()));
    // 8 bits a channel, RGB or RGBA, deflate, adaptive filtering, no interlace.
    header.append({'\x08', alpha ? '\x06' : '\x02', '\0', '\0', '\0'});
    PutChunk(png, "IHDR", reinterpret_cast<const uint8_t*>(header.data()), header.size());
    for (size_t at = 0; at < size; at += kIdatChunk)
        PutChunk(png, "IDAT", compressed.data() + at, std::min(kIdatChunk, size - at));
    PutChunk(png, "IEND", nullptr, 0);
    return true;
}
}  // namespace

Result<std::string> EncodePng(const QImage& image)
{
    if (image.isNull())
        return Fail("the picture is empty");
    std::string png;
    bool encoded = false;
    try {
        const bool alpha = image.hasAlphaChannel();
        const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        const QImage rows = image.format() == format ? image : image.convertToFormat(format);
        encoded = !rows.isNull() && Encode(rows, alpha, &png);
    } catch (const std::bad_alloc&) {
        encoded = false;
    }
    if (!encoded)
        return Fail("out of memory");
    return png;
}
