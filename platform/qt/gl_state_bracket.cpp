// Saving and restoring the GL state around 2-D drawing in the view's context. What the attribute stacks
// hold (enables, blend, depth, viewport, scissor, lighting, texture units, matrix mode, client
// arrays, pixel store) is pushed; the rest (program, buffer, vertex-array, framebuffer and
// renderbuffer bindings, the three matrix stacks) is read and put back by hand.
#include "platform/qt/gl_state_bracket.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <GL/gl.h>

namespace {
constexpr GLenum kMatrixModes[] = {GL_MODELVIEW, GL_PROJECTION, GL_TEXTURE};
constexpr GLenum kVertexArrayBinding = 0x85B5;      // GL_VERTEX_ARRAY_BINDING
constexpr GLenum kDrawFramebufferBinding = 0x8CA6;  // GL_DRAW_FRAMEBUFFER_BINDING
constexpr GLenum kReadFramebufferBinding = 0x8CAA;  // GL_READ_FRAMEBUFFER_BINDING
constexpr GLenum kDrawFramebuffer = 0x8CA9;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kRenderbufferBinding = 0x8CA7;
constexpr GLenum kRenderbuffer = 0x8D41;
constexpr GLenum kCurrentProgram = 0x8B8D;
constexpr GLenum kArrayBufferBinding = 0x8894;
constexpr GLenum kArrayBuffer = 0x8892;
}  // namespace

GLStateBracket::GLStateBracket(QOpenGLContext& context, QSurface& surface) : m_surface(surface)
{
    if (!context.isValid())
        return;
    m_wasCurrent = QOpenGLContext::currentContext() == &context;
    if (!context.makeCurrent(&surface))
        return;
    m_context = &context;
    QOpenGLExtraFunctions* f = context.extraFunctions();
    m_hasVertexArrays = context.format().version() >= qMakePair(3, 0);
    f->glGetIntegerv(kCurrentProgram, &m_program);
    f->glGetIntegerv(kArrayBufferBinding, &m_arrayBuffer);
    if (m_hasVertexArrays) {
        f->glGetIntegerv(kVertexArrayBinding, &m_vertexArray);
        f->glGetIntegerv(kDrawFramebufferBinding, &m_drawFramebuffer);
        f->glGetIntegerv(kReadFramebufferBinding, &m_readFramebuffer);
        f->glGetIntegerv(kRenderbufferBinding, &m_renderbuffer);
    }
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    for (GLenum mode : kMatrixModes) {
        glMatrixMode(mode);
        glPushMatrix();
    }
    glMatrixMode(static_cast<GLenum>(matrixMode));
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
}

GLStateBracket::~GLStateBracket()
{
    if (m_context == nullptr)
        return;
    m_context->makeCurrent(&m_surface);  // the drawing may have left another context current
    QOpenGLExtraFunctions* f = m_context->extraFunctions();
    if (m_hasVertexArrays) {
        f->glBindVertexArray(static_cast<GLuint>(m_vertexArray));
        f->glBindFramebuffer(kDrawFramebuffer, static_cast<GLuint>(m_drawFramebuffer));
        f->glBindFramebuffer(kReadFramebuffer, static_cast<GLuint>(m_readFramebuffer));
        f->glBindRenderbuffer(kRenderbuffer, static_cast<GLuint>(m_renderbuffer));
    }
    f->glUseProgram(static_cast<GLuint>(m_program));
    f->glBindBuffer(kArrayBuffer, static_cast<GLuint>(m_arrayBuffer));
    glPopAttrib();  // the matrix mode among the rest
    glPopClientAttrib();
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    for (GLenum mode : kMatrixModes) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    glMatrixMode(static_cast<GLenum>(matrixMode));
    if (!m_wasCurrent)
        m_context->doneCurrent();
}
