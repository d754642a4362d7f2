// Frames gathered into one looping animated WebP at the viewer's frame rate (50 ms a frame),
// written into its file as they come, so that its memory is a few frames' however long it runs.
// Each frame is encoded alone (any thread) as the rectangle where it differs from the frame before,
// then added in order (one thread). Relies on libwebp's encoder and the whole-file writer.
#pragma once

#include <string>

#include <QImage>

#include "tools/io/save_file.h"

struct WebpSettings {
    int quality = -1;  // < 0: lossless; 0 to 100: lossy at that quality
    int method = 4;    // libwebp's effort, 0 (fastest) to 6
};

// One frame, encoded: where it goes on the canvas and its WebP bytes (a still file of that
// rectangle), or nothing when it is the frame before again.
struct WebpFrame {
    bool same = false;
    bool alpha = false;  // the picture has an alpha channel
    bool blend = false;  // its transparent pixels keep the canvas's
    int x = 0, y = 0, width = 0, height = 0;
    std::string webp;
};

// Encodes `frame` where it differs from `previous` (a null image for the first frame: all of it).
// Fails with the reason when libwebp cannot. Safe to call from several threads at once.
Result<WebpFrame> EncodeWebpFrame(const QImage& frame, const QImage& previous, const WebpSettings& settings);

class WebpAnimation {
public:
    WebpAnimation(std::string path, int width, int height);

    // Adds the next frame (the size given above), in order; the first opens the file. Fails with
    // the reason when it cannot be written.
    Result<void> Add(WebpFrame&& frame);
    // Writes the rest and commits the file: every frame shown 50 ms, looping for ever. Consecutive
    // frames that are alike are one frame shown for their summed time, and when that leaves a
    // single frame the file is that picture as a still WebP. Until then the name keeps what it had.
    Result<void> Finish();

private:
    Result<void> WritePending();

    std::string m_path;
    int m_width, m_height;
    WholeFile m_file;
    bool m_opened = false, m_animated = false, m_alpha = false;
    WebpFrame m_pending;  // the last distinct frame, until its time is known
    int m_pendingMs = 0;
    size_t m_written = 0;  // bytes in the file so far
};
