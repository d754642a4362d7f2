// The animated WebP writer: each frame encoded alone by libwebp as a still of the rectangle where
// it differs from the frame before (offsets even, as the container wants), and laid out as an ANMF
// chunk that replaces that rectangle of the canvas (no blending, nothing disposed), so the canvas
// is every frame exactly as drawn when lossless. The file begins with a header of placeholders that
// is written over once the size and the alpha flag are known.
#include "tools/render/output/webp_animation.h"

#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/view_state.h"

namespace {
constexpr int kHeaderBytes = 12 + 18 + 14;  // RIFF and WEBP, VP8X, ANIM
constexpr int kMaxDurationMs = 0xffffff;    // what a frame's 24 bits hold

void Put24(std::string* out, uint32_t v)
{
    const char bytes[3] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16)};
    out->append(bytes, 3);
}

void Put32(std::string* out, uint32_t v)
{
    Put24(out, v);
    out->push_back(static_cast<char>(v >> 24));
}

uint32_t Get32(const std::string& s, size_t at)
{
    const auto* b = reinterpret_cast<const uint8_t*>(s.data() + at);
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// The still file's image chunks (ALPH and VP8, or VP8L), without the RIFF header and VP8X.
std::string ImageChunks(const std::string& webp)
{
    std::string chunks;
    for (size_t at = 12; at + 8 <= webp.size();) {
        const size_t size = Get32(webp, at + 4), whole = 8 + size + (size & 1);
        if (webp.compare(at, 4, "VP8X") != 0)
            chunks.append(webp, at, std::min(whole, webp.size() - at));
        at += whole;
    }
    return chunks;
}

// Whether two pixels count as the same: exactly for a lossless animation; for a lossy one when no
// channel differs by more than the quality allows (libwebp's own measure: 31 levels at quality 0,
// 1 at 100), since the encoder would not keep such a difference anyway.
struct Alike {
    int maxDifference;
    bool operator()(uint32_t a, uint32_t b) const
    {
        if (a == b)
            return true;
        for (int shift = 0; shift < 32; shift += 8) {
            const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
            if (d > maxDifference || d < -maxDifference)
                return false;
        }
        return true;
    }
};

Alike AlikeFor(const WebpSettings& settings)
{
    if (settings.quality < 0)
        return {0};
    const double q = std::sqrt(settings.quality / 100.0);
    return {static_cast<int>(std::lround(31 * (1 - q) + 1 * q))};
}

// The rectangle where two images of one size and 32-bit format differ, its corner moved to even
// coordinates; empty when they are alike.
QRect Changed(const QImage& a, const QImage& b, Alike alike)
{
    const int width = a.width(), height = a.height();
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    };
    const auto differ = [&](int y) {
        const uint32_t *pa = row(a, y), *pb = row(b, y);
        if (std::memcmp(pa, pb, static_cast<size_t>(width) * 4) == 0)
            return false;
        for (int x = 0; x < width; ++x)
            if (!alike(pa[x], pb[x]))
                return true;
        return false;
    };
    int top = 0;
    while (top < height && !differ(top))
        ++top;
    if (top == height)
        return {};
    int bottom = height - 1;
    while (!differ(bottom))
        --bottom;
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t *pa = row(a, y), *pb = row(b, y);
        int x = 0;
        while (x < left && alike(pa[x], pb[x]))
            ++x;
        left = std::min(left, x);
        x = width - 1;
        while (x > right && alike(pa[x], pb[x]))
            --x;
        right = std::max(right, x);
    }
    left &= ~1;
    top &= ~1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
}  // namespace

Result<WebpFrame> EncodeWebpFrame(const QImage& frame, const QImage& previous, const WebpSettings& settings)
{
    const QImage::Format format = frame.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = frame.convertToFormat(format);
    QRect rect = pixels.rect();
    if (!previous.isNull()) {
        const QImage before = previous.convertToFormat(format);
        rect = Changed(pixels, before, AlikeFor(settings));
        if (rect.isEmpty())
            return WebpFrame{true, false, false, 0, 0, 0, 0, {}};
    }
    QImage rgba = pixels.copy(rect).convertToFormat(QImage::Format_RGBA8888);
    // An opaque frame over the one before: what did not change is left transparent and blended
    // over the canvas, which keeps it, and costs the encoder almost nothing. Lossless, that is every
    // pixel that did not change; lossy, every 8 x 8 block whose pixels are all alike (in the flat
    // mean of what the canvas holds there), so that the alpha plane stays cheap.
    const bool blend = !previous.isNull() && format == QImage::Format_RGB32;
    if (blend && !rgba.isNull()) {
        const QImage before = previous.convertToFormat(format);
        const Alike alike = AlikeFor(settings);
        const auto was = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(before.constScanLine(rect.y() + y))[rect.x() + x];
        };
        const auto now = [&](int x, int y) {
            return reinterpret_cast<const uint32_t*>(pixels.constScanLine(rect.y() + y))[rect.x() + x];
        };
        if (settings.quality < 0) {
            for (int y = 0; y < rect.height(); ++y)
                for (int x = 0; x < rect.width(); ++x)
                    if (alike(now(x, y), was(x, y)))
                        rgba.scanLine(y)[4 * x + 3] = 0;
        } else {
            constexpr int kBlock = 8;
            for (int by = 0; by + kBlock <= rect.height(); by += kBlock)
                for (int bx = 0; bx + kBlock <= rect.width(); bx += kBlock) {
                    int sum[3] = {}, count = 0;
                    for (int y = by; y < by + kBlock; ++y)
                        for (int x = bx; x < bx + kBlock; ++x)
                            if (alike(now(x, y), was(x, y))) {
                                sum[0] += qRed(was(x, y));
                                sum[1] += qGreen(was(x, y));
                                sum[2] += qBlue(was(x, y));
                                ++count;
                            }
                    if (count < kBlock * kBlock)
                        continue;
                    for (int y = by; y < by + kBlock; ++y)
                        for (int x = bx; x < bx + kBlock; ++x) {
                            uint8_t* out = rgba.scanLine(y) + 4 * x;
                            for (int c = 0; c < 3; ++c)
                                out[c] = static_cast<uint8_t>(sum[c] / count);
                            out[3] = 0;
                        }
                }
        }
    }
    WebPConfig config;
    if (!WebPConfigInit(&config))
        return Fail("the WebP encoder's settings could not be set up");
    config.lossless = settings.quality < 0 ? 1 : 0;
    if (settings.quality >= 0)
        config.quality = static_cast<float>(settings.quality);
    config.method = settings.method;
    config.exact = 0;  // what lies under a transparent pixel is the encoder's to choose
    WebPPicture picture;
    if (!WebPPictureInit(&picture))
        return Fail("the WebP picture could not be set up");
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.use_argb = 1;
    picture.width = rect.width();
    picture.height = rect.height();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = !rgba.isNull() &&
                         WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine())) &&
                         WebPEncode(&config, &picture);
    const int code = picture.error_code;
    WebPPictureFree(&picture);
    if (!encoded) {
        WebPMemoryWriterClear(&writer);
        return Fail(code == VP8_ENC_ERROR_OUT_OF_MEMORY ? "out of memory" : "libwebp's error " + std::to_string(code));
    }
    WebpFrame encodedFrame{false,         frame.hasAlphaChannel(),
                           blend,         rect.x(),
                           rect.y(),      rect.width(),
                           rect.height(), std::string(reinterpret_cast<const char*>(writer.mem), writer.size)};
    WebPMemoryWriterClear(&writer);
    return encodedFrame;
}

WebpAnimation::WebpAnimation(std::string path, int width, int height)
    : m_path(std::move(path)), m_width(width), m_height(height)
{}

Result<void> WebpAnimation::Add(WebpFrame&& frame)
{
    if (!m_opened) {
        if (Result<void> opened = m_file.Open(m_path); !opened)
            return opened;
        m_opened = true;
    }
    if (frame.same) {
        if (m_pendingMs + static_cast<int>(kFramePeriodMs) <= kMaxDurationMs) {
            m_pendingMs += static_cast<int>(kFramePeriodMs);
            return Done();
        }
        // Longer than a frame can be shown: the same rectangle again starts the next stretch.
        WebpFrame again = m_pending;
        if (Result<void> written = WritePending(); !written)
            return written;
        frame = std::move(again);
    } else if (!m_pending.webp.empty()) {
        if (Result<void> written = WritePending(); !written)
            return written;
    }
    m_pending = std::move(frame);
    m_pendingMs = static_cast<int>(kFramePeriodMs);
    return Done();
}

// The pending frame as an ANMF chunk; the first one written begins the file with its header.
Result<void> WebpAnimation::WritePending()
{
    std::string chunk;
    if (!m_animated) {
        chunk.assign(kHeaderBytes, '\0');  // written over at the end
        m_animated = true;
    }
    const std::string image = ImageChunks(m_pending.webp);
    chunk += "ANMF";
    Put32(&chunk, static_cast<uint32_t>(16 + image.size()));
    Put24(&chunk, static_cast<uint32_t>(m_pending.x / 2));
    Put24(&chunk, static_cast<uint32_t>(m_pending.y / 2));
    Put24(&chunk, static_cast<uint32_t>(m_pending.width - 1));
    Put24(&chunk, static_cast<uint32_t>(m_pending.height - 1));
    Put24(&chunk, static_cast<uint32_t>(m_pendingMs));
    // Blended over the canvas, or replacing that rectangle of it; nothing disposed.
    chunk.push_back(m_pending.blend ? '\0' : '\x02');
    chunk += image;
    m_alpha = m_alpha || m_pending.alpha || m_pending.blend;
    if (Result<void> written = m_file.Write(chunk.data(), chunk.size()); !written)
        return written;
    m_written += chunk.size();
    m_pending = WebpFrame{};
    return Done();
}

Result<void> WebpAnimation::Finish()
{
    if (m_pending.webp.empty())
        return Fail("the animation has no frame");
    if (!m_animated) {
        // A single frame: the file is that picture.
        if (Result<void> written = m_file.Write(m_pending.webp.data(), m_pending.webp.size()); !written)
            return written;
        return m_file.Commit();
    }
    if (Result<void> written = WritePending(); !written)
        return written;
    if (m_written - 8 > 0xfffffffe)
        return Fail("the animation is larger than a WebP file holds (4 GiB)");
    std::string header = "RIFF";
    Put32(&header, static_cast<uint32_t>(m_written - 8));
    header += "WEBPVP8X";
    Put32(&header, 10);
    header.push_back(static_cast<char>(0x02 | (m_alpha ? 0x10 : 0)));  // animation, alpha
    header.append(3, '\0');
    Put24(&header, static_cast<uint32_t>(m_width - 1));
    Put24(&header, static_cast<uint32_t>(m_height - 1));
    header += "ANIM";
    Put32(&header, 6);
    Put32(&header, 0xffffffff);  // background: opaque white
    header.append(2, '\0');      // loop count 0: for ever
    if (Result<void> written = m_file.WriteAt(0, header.data(), header.size()); !written)
        return written;
    return m_file.Commit();
}
