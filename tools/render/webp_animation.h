// Frames gathered into one looping animated WebP, encoded in memory at the viewer's frame rate
// (50 ms a frame). Writes no file; relies on libwebp's animation encoder and Qt's images.
#pragma once

#include <string>

#include <QByteArray>
#include <QImage>

struct WebPAnimEncoder;

class WebpAnimation {
public:
    // quality < 0: lossless; 0 to 100: lossy at that quality.
    WebpAnimation(int width, int height, int quality);
    ~WebpAnimation();
    WebpAnimation(const WebpAnimation&) = delete;
    WebpAnimation& operator=(const WebpAnimation&) = delete;

    // Adds the next frame (the size given above). False with the reason when it cannot be encoded.
    bool AddFrame(const QImage& frame, std::string* error);
    // The finished file: every frame shown 50 ms, looping for ever. The encoder joins consecutive
    // frames that are alike into one shown for their summed time, and when that leaves a single
    // frame (all alike, or only one) the file is that picture as a still WebP.
    bool Finish(QByteArray* bytes, std::string* error);

private:
    WebPAnimEncoder* m_encoder = nullptr;
    int m_width, m_height, m_quality;
    int m_frames = 0;
};
