// The real window under a display: the overlay drawn into the GL view's back buffer must leave
// the GL state exactly as it found it, so every frame starts from the state set at creation.
// Also shows why the bracket is needed: a bare QPainter in the view's context does change the state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "app/app_resources.h"
#include "app/velkor2_view.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/wgl.h"
#include "platform/win_app.h"
#include "tests/support/atlas_file.h"
#include "tests/support/view_app.h"

namespace {
using Snapshot = std::map<std::string, std::vector<double>>;

// The state a frame relies on, read back from the current context.
Snapshot ReadState()
{
    Snapshot s;
    QOpenGLExtraFunctions* f = QOpenGLContext::currentContext()->extraFunctions();
    const struct {
        const char* name;
        GLenum cap;
        // clang-format off
    } enables[] = {
        {"LIGHTING", GL_LIGHTING},     {"LIGHT0", GL_LIGHT0},         {"DEPTH_TEST", GL_DEPTH_TEST},
        {"NORMALIZE", GL_NORMALIZE},   {"BLEND", GL_BLEND},           {"CULL_FACE", GL_CULL_FACE},
        {"TEXTURE_2D", GL_TEXTURE_2D}, {"SCISSOR_TEST", GL_SCISSOR_TEST}, {"STENCIL_TEST", GL_STENCIL_TEST},
        {"ALPHA_TEST", GL_ALPHA_TEST}, {"COLOR_MATERIAL", GL_COLOR_MATERIAL},
        {"VERTEX_ARRAY", GL_VERTEX_ARRAY}, {"TEXTURE_COORD_ARRAY", GL_TEXTURE_COORD_ARRAY},
        {"COLOR_ARRAY", GL_COLOR_ARRAY}, {"NORMAL_ARRAY", GL_NORMAL_ARRAY},
    };
    // clang-format on
    for (const auto& e : enables)
        s[e.name] = {static_cast<double>(glIsEnabled(e.cap))};
    const struct {
        const char* name;
        GLenum pname;
        int count;
        // clang-format off
    } integers[] = {
        {"BLEND_SRC", GL_BLEND_SRC, 1}, {"BLEND_DST", GL_BLEND_DST, 1}, {"CULL_FACE_MODE", GL_CULL_FACE_MODE, 1},
        {"SHADE_MODEL", GL_SHADE_MODEL, 1}, {"POLYGON_MODE", GL_POLYGON_MODE, 2}, {"DEPTH_FUNC", GL_DEPTH_FUNC, 1},
        {"DEPTH_WRITEMASK", GL_DEPTH_WRITEMASK, 1}, {"COLOR_WRITEMASK", GL_COLOR_WRITEMASK, 4},
        {"FRONT_FACE", GL_FRONT_FACE, 1}, {"MATRIX_MODE", GL_MATRIX_MODE, 1}, {"VIEWPORT", GL_VIEWPORT, 4},
        {"CURRENT_PROGRAM", 0x8B8D, 1}, {"ARRAY_BUFFER_BINDING", 0x8894, 1},
        {"ELEMENT_ARRAY_BUFFER_BINDING", 0x8895, 1}, {"VERTEX_ARRAY_BINDING", 0x85B5, 1},
        {"ACTIVE_TEXTURE", 0x84E0, 1}, {"TEXTURE_BINDING_2D", GL_TEXTURE_BINDING_2D, 1},
        {"UNPACK_ALIGNMENT", GL_UNPACK_ALIGNMENT, 1}, {"PACK_ALIGNMENT", GL_PACK_ALIGNMENT, 1},
    };
    // clang-format on
    for (const auto& i : integers) {
        GLint v[4] = {};
        f->glGetIntegerv(i.pname, v);
        s[i.name] = std::vector<double>(v, v + i.count);
    }
    for (GLuint a = 0; a < 8; ++a) {
        GLint on = 0;
        f->glGetVertexAttribiv(a, 0x8622 /* VERTEX_ATTRIB_ARRAY_ENABLED */, &on);
        s["VERTEX_ATTRIB_ARRAY_ENABLED " + std::to_string(a)] = {static_cast<double>(on)};
    }
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    s["MODELVIEW_MATRIX"] = std::vector<double>(m, m + 16);
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    s["PROJECTION_MATRIX"] = std::vector<double>(m, m + 16);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m);
    s["COLOR_CLEAR_VALUE"] = std::vector<double>(m, m + 4);
    glGetLightfv(GL_LIGHT0, GL_POSITION, m);
    s["LIGHT0_POSITION"] = std::vector<double>(m, m + 4);
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, m);
    s["LIGHT_MODEL_TWO_SIDE"] = {m[0]};
    glGetFloatv(GL_CURRENT_COLOR, m);
    s["CURRENT_COLOR"] = std::vector<double>(m, m + 4);
    return s;
}

std::vector<std::string> Differences(const Snapshot& a, const Snapshot& b, const std::vector<std::string>& skip = {})
{
    std::vector<std::string> out;
    for (const auto& [name, value] : a) {
        if (std::find(skip.begin(), skip.end(), name) != skip.end())
            continue;
        auto it = b.find(name);
        if (it == b.end() || it->second != value)
            out.push_back(name);
    }
    return out;
}

// The engine view, reading the state back at creation and at the start of every paint.
class ProbeView : public CVelkor2View {
public:
    static const CRuntimeClass classProbeView;
    static inline Snapshot atCreation;
    static inline std::vector<Snapshot> atPaint;
    static inline int barePainterAtPaint = -1;  // after this paint, a QPainter without the bracket

protected:
    int OnCreate(CREATESTRUCT* cs) override
    {
        const int result = CVelkor2View::OnCreate(cs);
        State().m_speed = 3.0f;  // a turning engine: every paint draws a frame and its overlay
        CClientDC dc(this);
        wglMakeCurrent(dc.m_hDC, State().m_hGLRC);
        atCreation = ReadState();
        wglMakeCurrent(dc.m_hDC, nullptr);
        return result;
    }

    // After the paint's device context (and its bracket) is gone, still inside the paint.
    void OnPaint() override
    {
        CVelkor2View::OnPaint();
        if (static_cast<int>(atPaint.size()) == barePainterAtPaint) {
            CClientDC dc(this);
            wglMakeCurrent(dc.m_hDC, State().m_hGLRC);
            {
                QOpenGLPaintDevice device(QSize(200, 100));
                QPainter painter(&device);
                painter.setPen(Qt::yellow);
                painter.drawText(10, 20, QStringLiteral("bare"));
            }
            wglMakeCurrent(dc.m_hDC, nullptr);
        }
    }

    void OnDraw(CDC* pDC) override
    {
        wglMakeCurrent(pDC->m_hDC, State().m_hGLRC);
        atPaint.push_back(ReadState());
        wglMakeCurrent(pDC->m_hDC, nullptr);
        CVelkor2View::OnDraw(pDC);
        if (atPaint.size() == 8)  // closed from the loop, as a user would, not inside the paint
            QTimer::singleShot(0, [] { AfxGetApp()->m_pMainWnd->SendMessage(WM_CLOSE); });
    }
};
const CRuntimeClass ProbeView::classProbeView = {"ProbeView", 0xFFFF, &CreateObjectOf<ProbeView>,
                                                 &CVelkor2View::classCVelkor2View};

}  // namespace

TEST(OverlayGLState, FramesAfterAnOverlaySeeTheStateSetAtCreation)
{
    const auto scratch = std::filesystem::temp_directory_path() / ("velkor-glstate-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    std::filesystem::current_path(scratch);
    ASSERT_TRUE(WriteUniformAtlas("image.dat", '\x20'));
    static int argc = 1;
    static char name[] = "overlay_gl_state_test";
    static char* argv[] = {name, nullptr};
    QApplication qapp(argc, argv);
    QtBackend backend;
    AfxSetResourceProvider(&AppResources());
    ViewApp app(RUNTIME_CLASS(ProbeView));
    ProbeView::barePainterAtPaint = 5;
    AfxWinMain(backend, argc, argv);

    ASSERT_GE(ProbeView::atPaint.size(), 6u);
    ASSERT_FALSE(ProbeView::atCreation.empty());
    // Creation has no projection yet and a viewport of Qt's choosing; the rest is the fixed state.
    const std::vector<std::string> sizeDependent = {"VIEWPORT", "PROJECTION_MATRIX"};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("paint " + std::to_string(i + 1));
        EXPECT_EQ(Differences(ProbeView::atCreation, ProbeView::atPaint[i], sizeDependent), std::vector<std::string>{});
        EXPECT_EQ(Differences(ProbeView::atPaint[0], ProbeView::atPaint[i]), std::vector<std::string>{});
    }
    EXPECT_EQ(ProbeView::atCreation["LIGHTING"], std::vector<double>{1});
    EXPECT_EQ(ProbeView::atCreation["BLEND"], std::vector<double>{1});
    // The control: after a QPainter without the bracket the next frame starts from other state.
    const auto changed = Differences(ProbeView::atPaint[0], ProbeView::atPaint[5]);
    EXPECT_NE(changed, std::vector<std::string>{});
    std::string list;
    for (const std::string& n : changed)
        list += n + " ";
    RecordProperty("changed_by_a_bare_painter", list);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(scratch);
}
