// The animated WebP writer on its own: frames alike joined into one shown for their summed time,
// a single frame left as a still picture, and a stretch longer than a frame's 24-bit time split.
#include <gtest/gtest.h>

#include <webp/decode.h>
#include <webp/demux.h>

#include <QImage>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/succeeded.h"
#include "tools/render/output/webp_animation.h"

namespace {
// Writes small pictures through EncodeWebpFrame and WebpAnimation into a scratch folder, then
// reads the file back with libwebp's decoder, so the expectations rest on the bytes written.
// Filled makes the pictures and Decode turns a file into durations and colours. Frames go in
// order, and the joining test encodes each against the one before; Finish must succeed before the
// file is read, and the second test drops the writer without it.
class WebpAnimationTest : public ScratchFolderTest {
protected:
    WebpAnimationTest() : ScratchFolderTest("velkor-webp") {}
};

QImage Filled(QRgb colour)
{
    // The size must match the 16 x 12 given to WebpAnimation and assumed by Decode when it wraps
    // the canvas.
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(3, 5, qRgb(1, 2, 3));  // one pixel of its own, alike in every picture
    return image;
}

struct Decoded {
    bool animated = false;
    std::vector<int> durations;
    std::vector<QRgb> colours;  // of each canvas at (10, 10)
};

Decoded Decode(const std::string& bytes)
{
    Decoded d;
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPBitstreamFeatures features;
    // Bytes that don't parse give no colours, which fails the comparison in every case.
    if (WebPGetFeatures(data.bytes, data.size, &features) != VP8_STATUS_OK)
        return d;
    d.animated = features.has_animation;
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder)
        return d;
    uint8_t* canvas = nullptr;
    int timestamp = 0, before = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &canvas, &timestamp)) {
        // The decoder reports when a frame ends, not how long it lasts: ends at 100, 250 and 300
        // give 100, 150 and 50.
        d.durations.push_back(timestamp - before);
        before = timestamp;
        // The image only borrows the decoder's canvas, so the pixel is taken before the next frame
        // overwrites it.
        d.colours.push_back(QImage(canvas, 16, 12, QImage::Format_ARGB32).pixel(10, 10));
    }
    WebPAnimDecoderDelete(decoder);
    return d;
}
}  // namespace

TEST_F(WebpAnimationTest, FramesAlikeAreJoinedAndALongStretchIsSplit)
{
    const QRgb a = qRgb(200, 30, 30), b = qRgb(30, 200, 30);
    const struct {
        const char* name;
        std::vector<QRgb> frames;
        int repeatLast;  // times the last frame comes again
        bool animated;
        std::vector<int> durations;
        std::vector<QRgb> colours;
    } cases[] = {
        {"one frame", {a}, 0, false, {0}, {a}},
        {"frames alike", {a, a, a}, 0, false, {0}, {a}},
        {"two", {a, b}, 0, true, {50, 50}, {a, b}},
        {"runs", {a, a, b, b, b, a}, 0, true, {100, 150, 50}, {a, b, a}},
        // 24 bits hold 16,777,215 ms: 335,544 frames of 50 ms, and the next begins a new stretch.
        {"longer than a frame's time", {b, a}, 335544, true, {50, 16777200, 50}, {b, a, a}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (m_dir / "a.webp").string();
        WebpAnimation animation(path, 16, 12);
        // Null for the first frame, which has no picture before it.
        QImage previous;
        const WebpSettings settings;
        std::vector<QRgb> frames = c.frames;
        // In the last case one a and 335,544 repeats make 335,545 frames, or 16,777,250 ms:
        // 16,777,200 and 50 over.
        frames.insert(frames.end(), c.repeatLast, frames.back());
        for (QRgb colour : frames) {
            const QImage frame = Filled(colour);
            Result<WebpFrame> encoded = EncodeWebpFrame(frame, previous, settings);
            ASSERT_TRUE(Succeeded(encoded));
            ASSERT_TRUE(Succeeded(animation.Add(std::move(*encoded))));
            previous = frame;
        }
        ASSERT_TRUE(Succeeded(animation.Finish()));
        const Decoded d = Decode(ReadBytes(m_dir / "a.webp"));
        EXPECT_EQ(d.animated, c.animated);
        // A still picture's duration is not compared; its single colour is.
        if (c.animated) {
            EXPECT_EQ(d.durations, c.durations);
        }
        EXPECT_EQ(d.colours, c.colours);
    }
}

TEST_F(WebpAnimationTest, AFileNeverFinishedLeavesTheNameAsItWas)
{
    const std::string path = (m_dir / "a.webp").string();
    {
        WebpAnimation animation(path, 16, 12);
        for (QRgb colour : {qRgb(1, 1, 1), qRgb(200, 200, 200), qRgb(1, 1, 1)}) {
            Result<WebpFrame> encoded = EncodeWebpFrame(Filled(colour), QImage(), WebpSettings{});
            ASSERT_TRUE(Succeeded(encoded));
            ASSERT_TRUE(Succeeded(animation.Add(std::move(*encoded))));
        }
    }
    // Checked after the inner scope, once the writer has been destroyed.
    EXPECT_TRUE(Names(m_dir).empty());
}
