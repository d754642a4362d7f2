// Surfaceless EGL context with an FBO. The framebuffer-object entry points are looked up through
// EGL, since the GL 1.1 headers the rest of the program uses do not declare them.
#include "platform/headless/egl_context.h"

#include <cstring>
#include <new>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace {
// Builds an OpenGL context that has no window or surface, draws into a framebuffer object and
// hands the picture back with its top row first. Create works in a fixed order: display, API,
// configuration, context, function table, buffers, extension check. The size is stored last, so a
// size of 0 marks an object without a framebuffer. Handles are stored before the next step that
// can fail, which lets Destroy undo a Create that stopped halfway. Both public read-backs go
// through ReadTopDown, which relies on the context still being current and the framebuffer still
// bound, as Create leaves them.
struct FboFunctions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGETRENDERBUFFERPARAMETERIVPROC getRenderbufferParameteriv = nullptr;

    // Succeeds only if all the entry points were found, so Create can call them afterwards without
    // checking each one.
    bool Load()
    {
        genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(eglGetProcAddress("glGenFramebuffers"));
        deleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(eglGetProcAddress("glDeleteFramebuffers"));
        bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(eglGetProcAddress("glBindFramebuffer"));
        genRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(eglGetProcAddress("glGenRenderbuffers"));
        deleteRenderbuffers = reinterpret_cast<PFNGLDELETERENDERBUFFERSPROC>(
            eglGetProcAddress("glDeleteRenderbuffers"));
        bindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(eglGetProcAddress("glBindRenderbuffer"));
        renderbufferStorage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(
            eglGetProcAddress("glRenderbufferStorage"));
        framebufferRenderbuffer = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(
            eglGetProcAddress("glFramebufferRenderbuffer"));
        checkFramebufferStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
            eglGetProcAddress("glCheckFramebufferStatus"));
        getRenderbufferParameteriv = reinterpret_cast<PFNGLGETRENDERBUFFERPARAMETERIVPROC>(
            eglGetProcAddress("glGetRenderbufferParameteriv"));
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && genRenderbuffers && deleteRenderbuffers &&
               bindRenderbuffer && renderbufferStorage && framebufferRenderbuffer && checkFramebufferStatus &&
               getRenderbufferParameteriv;
    }
};

// One table for the whole process, made on first use and shared by all contexts. Its pointers stay
// null until Load has run, which Destroy has to allow for.
FboFunctions& Fbo()
{
    static FboFunctions f;
    return f;
}

// Always returns false, so that a caller can report and leave in one statement; a null reason
// drops the text.
bool Fail(std::string* reason, const char* what)
{
    if (reason)
        *reason = what;
    return false;
}
}  // namespace

HeadlessGLContext::~HeadlessGLContext() { Destroy(); }

bool HeadlessGLContext::Create(int width, int height, std::string* reason)
{
    // Checked before EGL is touched, so there is nothing to undo: 16384 passes, 0 and 16385 are
    // refused.
    if (width < 1 || height < 1 || width > 16384 || height > 16384)
        return Fail(reason, "the image size must be between 1 and 16384 pixels per side");

    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Without the extension's entry point the display is EGL_NO_DISPLAY and takes the same error
    // path as one that cannot be initialized.
    EGLDisplay display = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return Fail(reason, "no surfaceless EGL display (is Mesa's EGL installed?)");
    m_display = display;

    // EGL starts out bound to OpenGL ES; without this call eglCreateContext would not make a
    // desktop context.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        Destroy();
        return Fail(reason, "EGL cannot bind the desktop OpenGL API");
    }
    // Name and value pairs, closed by EGL_NONE. The surface type is given because EGL's default
    // asks for window support, which is not needed here.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_DEPTH_SIZE,
                                    24,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed and yet match nothing, hence the check of count as well.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        Destroy();
        return Fail(reason, "no EGL configuration for desktop OpenGL");
    }
    // No version or profile attributes: a legacy context, which is a compatibility context.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        Destroy();
        return Fail(reason, "the OpenGL context could not be created");
    }
    // Stored before it is made current, so that Destroy also frees a context for which
    // eglMakeCurrent fails.
    m_context = context;
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        Destroy();
        return Fail(reason, "the OpenGL context could not be made current");
    }
    // If this fails, m_framebuffer is still 0, so Destroy makes no call through a table that may
    // be partly null.
    if (!Fbo().Load()) {
        Destroy();
        return Fail(reason, "this OpenGL has no framebuffer objects");
    }

    FboFunctions& f = Fbo();
    f.genFramebuffers(1, &m_framebuffer);
    // Stays bound after Create returns: with no EGL surface there is no default framebuffer to
    // draw into or read from.
    f.bindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    f.genRenderbuffers(1, &m_colour);
    f.bindRenderbuffer(GL_RENDERBUFFER, m_colour);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    f.genRenderbuffers(1, &m_depth);
    f.bindRenderbuffer(GL_RENDERBUFFER, m_depth);
    f.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    f.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    if (f.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Without memory for its storage a buffer is left with no size (and no GL error is raised).
        bool sized = true;
        // Asked while the context still exists. For a width of 800, a colour buffer reporting 800
        // and a depth buffer reporting 0 make sized false, which ends in std::bad_alloc instead of
        // a reason text.
        for (GLuint buffer : {m_colour, m_depth}) {
            GLint bufferWidth = 0;
            f.bindRenderbuffer(GL_RENDERBUFFER, buffer);
            f.getRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &bufferWidth);
            sized = sized && bufferWidth == width;
        }
        Destroy();
        if (!sized)
            throw std::bad_alloc();
        return Fail(reason, "the framebuffer object is incomplete");
    }
    // Mesa hands the rows over top first as it reads them back (every driver of it has done so
    // for twenty years); the pictures made from them start at the top.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || std::strstr(extensions, "GL_MESA_pack_invert") == nullptr) {
        Destroy();
        return Fail(reason, "this OpenGL cannot read its rows back top first (no GL_MESA_pack_invert)");
    }
    m_width = width;
    m_height = height;
    return true;
}

std::vector<uint8_t> HeadlessGLContext::ReadPixels() const
{
    // Four bytes per pixel: the largest image, 16384 x 16384, takes 1073741824 bytes. Before a
    // successful Create the size is 0 x 0 and the result is an empty vector.
    std::vector<uint8_t> image(static_cast<size_t>(m_width) * m_height * 4);
    if (!image.empty())
        ReadTopDown(GL_RGBA, image.data(), static_cast<size_t>(m_width) * 4);
    return image;
}

// The caller provides the memory: Height() rows, each at least Width() * 4 bytes long.
void HeadlessGLContext::ReadPixelsBgra(uint8_t* top, size_t bytesPerLine) const
{
    ReadTopDown(GL_BGRA, top, bytesPerLine);
}

void HeadlessGLContext::ReadTopDown(unsigned format, uint8_t* top, size_t bytesPerLine) const
{
    if (m_width < 1 || m_height < 1)
        return;
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts this in pixels, so bytesPerLine must be a multiple of 4. An image 100 pixels wide
    // with 416 bytes per line gives 104, and the 16 bytes after each row's pixels are skipped.
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(bytesPerLine / 4));
    glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);  // GL's first row is the bottom one
    glReadPixels(0, 0, m_width, m_height, format, GL_UNSIGNED_BYTE, top);
    // Pack settings belong to the context and would otherwise also apply to later glReadPixels
    // calls.
    glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
}

// Frees what exists and sets the handles and the size back to their initial values, so it can run
// after a failed Create and once more from the destructor, where it then finds nothing to do.
void HeadlessGLContext::Destroy()
{
    auto display = static_cast<EGLDisplay>(m_display);
    if (m_context && display) {
        FboFunctions& f = Fbo();
        // The GL objects are deleted before their context is released; the context goes next and
        // the display last.
        if (m_framebuffer && f.deleteFramebuffers) {
            f.bindFramebuffer(GL_FRAMEBUFFER, 0);
            f.deleteFramebuffers(1, &m_framebuffer);
            f.deleteRenderbuffers(1, &m_colour);
            f.deleteRenderbuffers(1, &m_depth);
        }
        // eglDestroyContext only marks a context for deletion while it is current, so it is
        // released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, static_cast<EGLContext>(m_context));
    }
    if (display)
        eglTerminate(display);
    m_display = m_context = nullptr;
    m_framebuffer = m_colour = m_depth = 0;
    m_width = m_height = 0;
}
