// The animated WebP writer: one WebPAnimEncoder, frames added with their start times, assembled
// into the mux container with a loop count of 0 (for ever).
#include "tools/render/webp_animation.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/view_state.h"

// Encodes QImages into an animated WebP held in memory. The constructor cannot report failure, so
// it leaves m_encoder null and AddFrame and Finish check for that. m_frames counts the frames
// accepted so far and also gives the next start time, which keeps the times rising evenly. Call
// AddFrame for each frame in order, then Finish once; both write through error on failure, so it
// must not be null.
WebpAnimation::WebpAnimation(int width, int height, int quality)
    : m_width(width), m_height(height), m_quality(quality)
{
    WebPAnimEncoderOptions options;
    if (WebPAnimEncoderOptionsInit(&options)) {
        options.anim_params.loop_count = 0;
        m_encoder = WebPAnimEncoderNew(width, height, &options);
    }
}

WebpAnimation::~WebpAnimation()
{
    if (m_encoder)
        WebPAnimEncoderDelete(m_encoder);
}

bool WebpAnimation::AddFrame(const QImage& frame, std::string* error)
{
    if (!m_encoder) {
        *error = "the WebP encoder could not be set up";
        return false;
    }
    const QImage rgba = frame.convertToFormat(QImage::Format_RGBA8888);
    WebPConfig config;
    if (!WebPConfigInit(&config)) {
        *error = "the WebP encoder's settings could not be set up";
        return false;
    }
    config.lossless = m_quality < 0 ? 1 : 0;
    if (m_quality >= 0)
        config.quality = static_cast<float>(m_quality);
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) {
        *error = "the WebP picture could not be set up";
        return false;
    }
    // Set before the import so that the pixels are kept as ARGB, which lossless encoding needs,
    // and not converted to YUV.
    picture.use_argb = 1;
    picture.width = m_width;
    picture.height = m_height;
    // The size check comes first because the import reads m_width by m_height pixels from the
    // frame's buffer.
    const bool imported = rgba.width() == m_width && rgba.height() == m_height &&
                          WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()));
    const bool added = imported && WebPAnimEncoderAdd(m_encoder, &picture, m_frames * static_cast<int>(kFramePeriodMs), &config);
    // Freed before the result is looked at, so success and failure both release the pixels.
    WebPPictureFree(&picture);
    if (!added) {
        const char* reason = WebPAnimEncoderGetError(m_encoder);
        *error = std::string("frame ") + std::to_string(m_frames) + " could not be encoded" +
                 (reason && *reason ? std::string(": ") + reason : std::string());
        return false;
    }
    // Counted only on success, so a failed frame does not use up a time slot.
    ++m_frames;
    return true;
}

bool WebpAnimation::Finish(QByteArray* bytes, std::string* error)
{
    // A last call without a picture ends the last frame 50 ms after its start.
    if (!m_encoder || !WebPAnimEncoderAdd(m_encoder, nullptr, m_frames * static_cast<int>(kFramePeriodMs), nullptr)) {
        *error = "the animation could not be finished";
        return false;
    }
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(m_encoder, &data)) {
        const char* reason = WebPAnimEncoderGetError(m_encoder);
        *error = std::string("the animation could not be assembled") + (reason && *reason ? std::string(": ") + reason : "");
        return false;
    }
    *bytes = QByteArray(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    // QByteArray has made its own copy, so the assembled buffer can go.
    WebPDataClear(&data);
    return true;
}
