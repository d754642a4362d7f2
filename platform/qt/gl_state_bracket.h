// The bracket around 2-D drawing into the view's GL context (the overlay's pixels, or any painter
// on it): such drawing changes the program, enables, blending, depth, pixel transfer, bound
// buffers, vertex arrays and texture units, and every frame relies on the state of
// render/gl_state.h. The bracket saves all of that on entry and puts it back on exit, and leaves
// the context current only if it was current before.
#pragma once

#include <array>

class QOpenGLContext;
class QSurface;

class GLStateBracket {
public:
    // Makes the context current on the surface and saves the state. Without a valid context (or
    // when it cannot be made current) it does nothing.
    GLStateBracket(QOpenGLContext& context, QSurface& surface);
    ~GLStateBracket();
    GLStateBracket(const GLStateBracket&) = delete;
    GLStateBracket& operator=(const GLStateBracket&) = delete;

private:
    QSurface& m_surface;
    QOpenGLContext* m_context = nullptr;  // null: nothing saved
    bool m_wasCurrent = false;
    int m_program = 0;
    int m_arrayBuffer = 0;
    int m_vertexArray = 0;
    int m_drawFramebuffer = 0;
    int m_readFramebuffer = 0;
    int m_renderbuffer = 0;
    bool m_hasVertexArrays = false;
};
