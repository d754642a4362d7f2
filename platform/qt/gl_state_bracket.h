// The bracket around 2-D painting on the GL widget. QPainter's GL engine changes the program,
// enables, blending, depth, bound buffers, vertex arrays and texture units, and every frame relies
// on the state of render/gl_state.h. The bracket saves all of that on entry and puts it back on
// exit, and leaves the context current only if it was current before.
#pragma once

#include <array>

class QOpenGLWidget;
class QOpenGLContext;

class GLStateBracket {
public:
    // Makes the widget's context current and saves the state. Without a context it does nothing.
    explicit GLStateBracket(QOpenGLWidget& widget);
    ~GLStateBracket();
    GLStateBracket(const GLStateBracket&) = delete;
    GLStateBracket& operator=(const GLStateBracket&) = delete;

private:
    QOpenGLWidget& m_widget;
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
