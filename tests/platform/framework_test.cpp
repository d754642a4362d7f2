// The toolkit-free framework on the null backend: the current-context rule of the wgl layer,
// a refused WM_CREATE, paints that gather, the command route and the update rule, and the
// caption of a frame that adds its document's title.
#include <gtest/gtest.h>

#include "platform/create_context.h"
#include "platform/doc_template.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"
#include "platform/null/null_backend.h"
#include "platform/view.h"
#include "platform/wgl.h"
#include "platform/win_app.h"

namespace {
// A view that counts its paints, can refuse its creation and handles command 100.
class TestView : public CView {
public:
    static const CRuntimeClass classTestView;
    // Static because the framework creates the view from its runtime class: a test has no object
    // to set this on before OnCreate runs. The value outlives a test, so SetUp resets it.
    static inline bool refuseCreate = false;
    static inline int commands = 0;
    int paints = 0;

    void OnDraw(CDC*) override { ++paints; }
    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* ui, AFX_CMDHANDLERINFO* info) override
    {
        // A null info means the command is to be run, and it is counted. With info given the
        // caller only asks whether a handler exists, so the answer is TRUE with no count. Other
        // ids and codes go on to CView.
        if (nID == 100 && nCode == CN_COMMAND) {
            if (!info)
                ++commands;
            return TRUE;
        }
        return CView::OnCmdMsg(nID, nCode, ui, info);
    }

protected:
    int OnCreate(CREATESTRUCT* cs) override
    {
        // The base class runs first even when the view is to refuse, so the refusal comes from a
        // view whose own creation step has already been done.
        if (CView::OnCreate(cs) == -1 || refuseCreate)
            return -1;
        return 0;
    }
};
const CRuntimeClass TestView::classTestView = {"TestView", 0xFFFF, &CreateObjectOf<TestView>, &CView::classCView};

class TestDoc : public CDocument {
public:
    static const CRuntimeClass classTestDoc;
    const CRuntimeClass* GetRuntimeClass() const override { return &classTestDoc; }
};
const CRuntimeClass TestDoc::classTestDoc = {"TestDoc", 0xFFFF, &CreateObjectOf<TestDoc>, &CDocument::classCDocument};

// A frame captioned "Frame" that takes `drop` out of the framework's style.
class TitledFrame : public CFrameWnd {
public:
    static const CRuntimeClass classTitledFrame;
    const CRuntimeClass* GetRuntimeClass() const override { return &classTitledFrame; }
    // Static for the same reason as the view's flag: the document template creates the frame, and
    // PreCreateWindow reads this during that creation.
    static inline std::uint32_t drop = 0;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The base class goes first so that its style bits are in place before any are cleared; a
        // drop of 0 leaves them as they are.
        if (!CFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.style &= ~drop;
        cs.lpszName = "Frame";
        return TRUE;
    }
};
const CRuntimeClass TitledFrame::classTitledFrame = {"TitledFrame", 0xFFFF, &CreateObjectOf<TitledFrame>,
                                                     &CFrameWnd::classCFrameWnd};

struct RecordingCmdUI : CCmdUI {
    // Starts at -1, so an update that never calls Enable is told apart from one that disables with
    // 0.
    int enabled = -1;
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int) override {}
};

class Framework : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetBackend(&backend);
        TestView::refuseCreate = false;
        TestView::commands = 0;
    }
    void TearDown() override
    {
        // A frame still alive is destroyed here, while the backend member it was created on still
        // exists. The pointer must be null or valid: a test whose frame has ended itself has to
        // clear it first.
        if (frame && frame->IsWindow())
            frame->DestroyWindow();
    }
    BOOL MakeFrame()
    {
        frame = new CFrameWnd;
        // LoadFrame creates the view from the class named here, which is what makes the unchecked
        // cast in View() valid after a successful MakeFrame.
        CCreateContext context{RUNTIME_CLASS(TestView), nullptr};
        return frame->LoadFrame(128, &context);
    }
    TestView* View() const { return static_cast<TestView*>(frame->GetActiveView()); }

    NullBackend backend;
    CFrameWnd* frame = nullptr;
};
}  // namespace

TEST_F(Framework, OneContextIsCurrentAtATimeAndDeletingReleasesIt)
{
    ASSERT_TRUE(MakeFrame());
    // The device context is a local, so it is released before TearDown destroys the view's window.
    CClientDC dc(View());
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    EXPECT_EQ(SetPixelFormat(dc.m_hDC, ChoosePixelFormat(dc.m_hDC, &pfd), &pfd), TRUE);
    EXPECT_EQ(SetPixelFormat(dc.m_hDC, 1, &pfd), FALSE);  // once per window
    HGLRC rc = wglCreateContext(dc.m_hDC);
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(wglMakeCurrent(dc.m_hDC, rc), TRUE);
    EXPECT_EQ(wglGetCurrentContext(), rc);
    EXPECT_TRUE(backend.View()->surface.current);
    EXPECT_EQ(wglMakeCurrent(nullptr, rc), FALSE);  // a context draws only into its own window
    // The context is still current at this point and nothing releases it first, so the two checks
    // that follow show the deletion doing so.
    EXPECT_EQ(wglDeleteContext(rc), TRUE);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(backend.View()->surface.current);
    EXPECT_EQ(wglMakeCurrent(nullptr, nullptr), TRUE);  // releasing with nothing current is fine
}

TEST_F(Framework, WithoutAPixelFormatNoContextIsMade)
{
    ASSERT_TRUE(MakeFrame());
    CClientDC dc(View());
    EXPECT_EQ(wglCreateContext(dc.m_hDC), nullptr);
    // A null context asks for a release, which succeeds even though the window has no pixel
    // format.
    EXPECT_EQ(wglMakeCurrent(dc.m_hDC, nullptr), TRUE);
    EXPECT_EQ(SwapBuffers(dc.m_hDC), FALSE);
}

TEST_F(Framework, ARefusedCreationStillDestroysTheWindow)
{
    TestView::refuseCreate = true;
    EXPECT_FALSE(MakeFrame());
    // Without this, TearDown would call IsWindow on a frame that no longer exists.
    frame = nullptr;  // ended itself
    const auto lines = backend.Log().Lines();
    // Matches whole lines and not their order: the three checks show that each step happened, not
    // which came first.
    const auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("DefWindowProc view WM_DESTROY"));
    EXPECT_TRUE(has("Destroy view"));
    EXPECT_TRUE(has("Destroy frame"));
}

TEST_F(Framework, InvalidationsGatherIntoOnePaint)
{
    ASSERT_TRUE(MakeFrame());
    // Uses up the paints left over from creation, so that the count taken next is a steady
    // baseline.
    backend.PumpMessages();
    const int before = View()->paints;
    for (int i = 0; i < 5; ++i)
        View()->InvalidateRect(nullptr, FALSE);
    backend.PumpMessages();
    EXPECT_EQ(View()->paints, before + 1);
    backend.PumpMessages();
    EXPECT_EQ(View()->paints, before + 1);  // nothing invalid, no paint
}

TEST_F(Framework, CommandRouteAndTheEnableRule)
{
    ASSERT_TRUE(MakeFrame());
    // The frame receives the command and the view counts it: the route ends in TestView::OnCmdMsg
    // with a null info, taking commands from 0 to 1.
    frame->SendMessage(WM_COMMAND, 100);
    EXPECT_EQ(TestView::commands, 1);
    const struct {
        UINT id;
        int enabled;
    } cases[] = {{100, 1}, {101, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RecordingCmdUI ui;
        ui.m_nID = c.id;
        // For 100 the view answers the probe with TRUE, so enabled becomes 1; nobody claims 101,
        // so it becomes 0.
        UpdateCommandUI(*frame, ui);
        EXPECT_EQ(ui.enabled, c.enabled);
    }
    EXPECT_EQ(TestView::commands, 1);  // probing for a handler runs none
}

TEST_F(Framework, AFrameThatAddsTheDocumentTitleShowsItAfterNewAndOpen)
{
    CWinApp app;
    app.m_pszAppName = "app";
    const struct {
        const char* name;
        std::uint32_t dropStyle;  // what the frame class takes out of the framework's style
        const char* afterOpen;
        const char* afterNew;
    } cases[] = {
        {"the framework's frame adds it", 0, "data.bin - app", "app"},
        {"a frame without the flag keeps its caption", FWS_ADDTOTITLE, "Frame", "Frame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the document is opened, since opening it creates the frame.
        TitledFrame::drop = c.dropStyle;
        CSingleDocTemplate docTemplate(128, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TitledFrame),
                                       RUNTIME_CLASS(TestView));
        // Only the last part of the path reaches the caption: data.bin, then the application's
        // name, gives "data.bin - app".
        ASSERT_NE(docTemplate.OpenDocumentFile("/some/folder/data.bin"), nullptr);
        auto* window = app.m_pMainWnd;
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(backend.Frame()->caption, c.afterOpen);
        // A null path asks for a new document, which has no title to add, so the first case falls
        // back to "app" alone.
        ASSERT_NE(docTemplate.OpenDocumentFile(nullptr), nullptr);  // the same document, new again
        EXPECT_EQ(backend.Frame()->caption, c.afterNew);
        // The fixture's frame stays null in this test, so TearDown destroys nothing; each pass
        // ends its own window and clears the pointer before the next template makes another.
        window->DestroyWindow();
        app.m_pMainWnd = nullptr;
    }
}
