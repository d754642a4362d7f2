// PNG encoding in memory: the rows filtered with the "sub" filter and compressed in one piece by
// libdeflate at level 5, which writes 3 to 6 % more bytes than zlib's default in a fifth of its
// time, or for a large picture given threads, in bands by zlib, shared out among the threads as
// they come free, joined into one stream; then the chunks laid out around them. Throws nothing: a
// failed allocation is the reason.
#include "tools/io/png_encode.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {
constexpr int kDeflateLevel = 5;                  // libdeflate's, for a picture in one piece
constexpr int kZlibLevel = 6;                     // zlib's, for one in bands
constexpr size_t kSplitBytes = size_t{4} << 20;   // the least picture worth compressing on threads
constexpr size_t kBandBytes = size_t{512} << 10;  // a band's size: many more bands than threads
constexpr size_t kIdatChunk = 1 << 20;            // bytes of compressed data a chunk carries at most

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

// Runs job(0) to job(count - 1) on up to `threads` threads, this one among them, each taking the
// next job as it comes free: a picture's detail lies mostly in its middle, so equal shares of rows
// would leave most threads waiting for the one that got the engine. Where no thread can be had,
// the jobs run here.
template <typename Job>
void ShareOut(size_t count, size_t threads, const Job& job)
{
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < std::min(threads, count); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    for (std::thread& thread : helpers)
        thread.join();
}

// Rows first to end - 1 of the image as the file's bytes (red, green, blue and, with alpha,
// alpha), each after its filter type byte, the sub filter applied: every byte less the same
// channel of the pixel to its left.
void FilterRows(const QImage& image, bool alpha, int first, int end, uint8_t* filtered)
{
    const int width = image.width(), channels = alpha ? 4 : 3;
    const size_t stride = static_cast<size_t>(width) * channels + 1;
    std::vector<uint8_t> row(static_cast<size_t>(width) * channels);
    for (int y = first; y < end; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &row[static_cast<size_t>(x) * channels];
            p[0] = static_cast<uint8_t>(qRed(pixels[x]));
            p[1] = static_cast<uint8_t>(qGreen(pixels[x]));
            p[2] = static_cast<uint8_t>(qBlue(pixels[x]));
            if (alpha)
                p[3] = static_cast<uint8_t>(qAlpha(pixels[x]));
        }
        uint8_t* out = filtered + stride * static_cast<size_t>(y);
        out[0] = 1;  // sub
        for (size_t i = 0; i < row.size(); ++i)
            out[1 + i] = static_cast<uint8_t>(row[i] - (i >= static_cast<size_t>(channels) ? row[i - channels] : 0));
    }
}

// The filtered rows: the bytes the compression reads.
struct Rows {
    const uint8_t* begin;
    size_t bytes;
    const uint8_t* data() const { return begin; }
    size_t size() const { return bytes; }
};

// Compressed bytes in a buffer sized for the worst case and left unset: only what the compressor
// writes is ever touched, a small part of it.
struct Compressed {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    const uint8_t* data() const { return bytes.get(); }
};

// The filtered rows as one zlib stream by libdeflate, in one piece.
bool CompressWhole(const Rows& filtered, Compressed* compressed)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kDeflateLevel);
    if (!compressor)
        return false;
    compressed->size = 0;
    try {
        const size_t bound = libdeflate_zlib_compress_bound(compressor, filtered.size());
        compressed->bytes.reset(new uint8_t[bound]);
        compressed->size = libdeflate_zlib_compress(compressor, filtered.data(), filtered.size(),
                                                    compressed->bytes.get(), bound);
    } catch (const std::bad_alloc&) {
        compressed->size = 0;
    }
    libdeflate_free_compressor(compressor);
    return compressed->size > 0;
}

// One band of the rows as raw deflate blocks, primed with the 32 KiB before it so that it
// compresses as it would inside one stream, ended with a sync flush (byte-aligned, not the last
// block) unless it is the last band. Its Adler-32 comes with it.
struct Band {
    size_t start, size;
    Compressed out;
    uLong adler = 0;
    bool ok = false;
};

void CompressBand(const Rows& filtered, bool last, Band* band)
{
    z_stream z{};
    if (deflateInit2(&z, kZlibLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const size_t primed = std::min<size_t>(band->start, 32768);
    bool ok = primed == 0 ||
              deflateSetDictionary(&z, filtered.data() + band->start - primed, static_cast<uInt>(primed)) == Z_OK;
    const size_t bound = deflateBound(&z, band->size) + 16;
    try {
        band->out.bytes.reset(new uint8_t[bound]);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (ok) {
        z.next_in = const_cast<Bytef*>(filtered.data() + band->start);
        z.avail_in = static_cast<uInt>(band->size);
        z.next_out = band->out.bytes.get();
        z.avail_out = static_cast<uInt>(bound);
        ok = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH) == (last ? Z_STREAM_END : Z_OK) && z.avail_in == 0;
        band->out.size = bound - z.avail_out;
    }
    deflateEnd(&z);
    band->adler = adler32(1, filtered.data() + band->start, static_cast<uInt>(band->size));
    band->ok = ok;
}

// The filtered rows as one zlib stream made of bands of whole rows, compressed on `threads` threads.
bool CompressInBands(const Rows& filtered, size_t stride, size_t threads, Compressed* compressed)
{
    const size_t rows = filtered.size() / stride;
    const size_t bands = std::clamp<size_t>(filtered.size() / kBandBytes, 1, rows);
    std::vector<Band> parts(bands);
    for (size_t i = 0; i < bands; ++i) {
        const size_t first = rows * i / bands, end = rows * (i + 1) / bands;
        parts[i].start = first * stride;
        parts[i].size = (end - first) * stride;
    }
    ShareOut(bands, threads, [&](size_t i) { CompressBand(filtered, i + 1 == bands, &parts[i]); });
    uLong adler = parts[0].adler;
    size_t size = 2 + 4;
    for (size_t i = 0; i < bands; ++i) {
        if (!parts[i].ok)
            return false;
        if (i > 0)
            adler = adler32_combine(adler, parts[i].adler, static_cast<z_off_t>(parts[i].size));
        size += parts[i].out.size;
    }
    compressed->bytes.reset(new uint8_t[size]);
    uint8_t* out = compressed->bytes.get();
    *out++ = 0x78;  // deflate, a 32 KiB window
    *out++ = 0x9c;  // the default level; the check bits make the pair a multiple of 31
    for (const Band& part : parts)
        out = std::copy_n(part.out.data(), part.out.size, out);
    for (int shift = 24; shift >= 0; shift -= 8)
        *out++ = static_cast<uint8_t>(adler >> shift);
    compressed->size = size;
    return true;
}

bool Encode(const QImage& image, bool alpha, int threads, std::string* png)
{
    const size_t stride = static_cast<size_t>(image.width()) * (alpha ? 4 : 3) + 1;
    const size_t rows = static_cast<size_t>(image.height());
    // Left unset until the filter writes it (by its bands' threads, for a large picture).
    const std::unique_ptr<uint8_t[]> bytes(new uint8_t[stride * rows]);
    const Rows filtered{bytes.get(), stride * rows};
    // A picture worth splitting is filtered and compressed in bands on the threads given; every
    // other in one piece.
    Compressed compressed;
    if (threads > 1 && filtered.size() >= kSplitBytes && rows > 1) {
        const size_t workers = static_cast<size_t>(threads), parts = std::min(workers, rows);
        ShareOut(parts, workers, [&](size_t i) {
            FilterRows(image, alpha, static_cast<int>(rows * i / parts), static_cast<int>(rows * (i + 1) / parts),
                       bytes.get());
        });
        if (!CompressInBands(filtered, stride, workers, &compressed))
            return false;
    } else {
        FilterRows(image, alpha, 0, image.height(), bytes.get());
        if (!CompressWhole(filtered, &compressed))
            return false;
    }
    const size_t size = compressed.size;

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

Result<std::string> EncodePng(const QImage& image, int threads)
{
    if (image.isNull())
        return Fail("the picture is empty");
    std::string png;
    bool encoded = false;
    try {
        const bool alpha = image.hasAlphaChannel();
        const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        const QImage rows = image.format() == format ? image : image.convertToFormat(format);
        encoded = !rows.isNull() && Encode(rows, alpha, threads, &png);
    } catch (const std::bad_alloc&) {
        encoded = false;
    }
    if (!encoded)
        return Fail("out of memory");
    return png;
}
