// A headless GL context for the renderer tool, the image tests and the benchmarks: EGL on Mesa's
// surfaceless platform, a desktop GL compatibility context, drawing into a framebuffer object with
// a 24-bit depth buffer. No display or window system is needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HeadlessGLContext {
public:
    HeadlessGLContext() = default;
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    // Creates the context and a width x height framebuffer and makes them current. On failure
    // returns false with a one-line reason and leaves nothing current; without memory for the
    // framebuffer's buffers it throws std::bad_alloc, as the read-back does.
    bool Create(int width, int height, std::string* reason);
    // The framebuffer as RGBA bytes, top row first (as an image file stores it).
    std::vector<uint8_t> ReadPixels() const;
    // The framebuffer as 32-bit pixels, blue, green, red and alpha bytes in that order, top row
    // first, into Height() rows of `bytesPerLine` bytes at `top`: the layout of a 32-bit RGB
    // picture on this little-endian machine, so nothing is converted on the way.
    void ReadPixelsBgra(uint8_t* top, size_t bytesPerLine) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    void Destroy();
    // Reads the framebuffer in `format` into rows of `bytesPerLine` bytes, top row first.
    void ReadTopDown(unsigned format, uint8_t* top, size_t bytesPerLine) const;

    void* m_display = nullptr;
    void* m_context = nullptr;
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depth = 0;
    int m_width = 0;
    int m_height = 0;
};
