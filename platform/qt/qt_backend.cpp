// Window and toolbar creation, modal dialogs, message boxes, the file dialog and the message loop
// on Qt.
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QThread>
#include <QTranslator>
#include <cstdio>

#include "platform/frame_wnd.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_gl_view_surface.h"
#include "platform/qt/qt_plain_view_surface.h"
#include "platform/qt/qt_tool_bar.h"
#include "platform/qt/qt_view_peer.h"
#include "platform/view.h"

namespace {
QWidget* WidgetOf(CWnd* wnd)
{
    if (wnd == nullptr || wnd->GetPeer() == nullptr)
        return nullptr;
    if (auto* frame = dynamic_cast<QtFramePeer*>(wnd->GetPeer()))
        return frame->Window();
    return nullptr;
}

// Whether the platform can show a GL window nested in the frame and make the kind of context every
// view asks for. The window systems of desktops nest native windows (X11, Wayland); others (an
// off-screen or frame-buffer platform) cannot show the GL window inside the frame or refuse to mix
// it with the frame's raster window, and a display without any GL has no context to give: their
// views get a plain surface. Asked once: the answer does not change while the program runs.
bool PlatformShowsGLWindows()
{
    static const bool hasGL = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform != QStringLiteral("xcb") && !platform.startsWith(QStringLiteral("wayland")))
            return false;
        QOpenGLContext probe;
        probe.setFormat(QtGLViewSurface::CompatibilityFormat());
        return probe.create();
    }();
    return hasGL;
}

// Qt's own translation of its texts; Debian's qt6-translations-l10n carries it.
constexpr const char* kQtTranslation = "qtbase_ja";
}  // namespace

QtBackend::QtBackend() : m_translator(std::make_unique<QTranslator>())
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!m_translator->load(QString::fromLatin1(kQtTranslation), folder) ||
        !QCoreApplication::installTranslator(m_translator.get()))
        std::fprintf(stderr,
                     "%s: Qt's Japanese translation %s.qm cannot be loaded from %s: Qt's dialogs stay in English\n",
                     qPrintable(QCoreApplication::applicationName()), kQtTranslation, qPrintable(folder));
}

QtBackend::~QtBackend() { QCoreApplication::removeTranslator(m_translator.get()); }

std::unique_ptr<WindowPeer> QtBackend::CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs)
{
    return std::make_unique<QtFramePeer>(frame, cs.cx, cs.cy);
}

std::unique_ptr<WindowPeer> QtBackend::CreateViewPeer(CView& view, CFrameWnd& parent, const CREATESTRUCT&)
{
    auto* frameWindow = dynamic_cast<QtFramePeer*>(parent.GetPeer());
    if (frameWindow == nullptr || frameWindow->Window() == nullptr)
        return nullptr;
    QtViewSurface* surface = nullptr;
    if (PlatformShowsGLWindows())
        surface = new QtGLViewSurface(view);
    else
        surface = new QtPlainViewSurface(view);
    frameWindow->Window()->setCentralWidget(&surface->Widget());  // the frame window owns the widget
    return std::make_unique<QtViewPeer>(*surface);
}

std::unique_ptr<ToolBarPeer> QtBackend::CreateToolBarPeer(CFrameWnd& parent, std::uint32_t, std::uint32_t, UINT)
{
    // Flat, along the top, with tooltips, whatever the styles say: the one toolbar Qt offers here.
    auto* frameWindow = dynamic_cast<QtFramePeer*>(parent.GetPeer());
    if (frameWindow == nullptr || frameWindow->Window() == nullptr)
        return nullptr;
    return std::make_unique<QtToolBarPeer>(*frameWindow->Window());
}

int QtBackend::DoModal(CDialog& dialog, const DialogTemplate& dialogTemplate, CWnd* owner)
{
    return RunModalDialog(dialog, dialogTemplate, WidgetOf(owner));
}

int QtBackend::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT)
{
    // Owned by the visible frame window if there is one; a window still off the screen cannot
    // carry a dialog, so then it stands alone (still modal to the application).
    QWidget* parent = WidgetOf(owner);
    if (parent && !parent->isVisible())
        parent = nullptr;
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 1;  // IDOK: the only button
}

bool QtBackend::PromptOpenFileName(CWnd* owner, std::string* path)
{
    const QString name = AskOpenFileName(WidgetOf(owner));
    if (name.isEmpty())
        return false;
    *path = name.toStdString();
    return true;
}

LRESULT QtBackend::DefWindowProc(CWnd&, UINT, WPARAM, LPARAM)
{
    return 0;  // Qt does its own default work for every event after the view has seen it
}

int QtBackend::Run()
{
    if (m_quitPosted)
        return m_quitCode;
    return QApplication::exec();
}

void QtBackend::PostQuitMessage(int exitCode)
{
    m_quitPosted = true;
    m_quitCode = exitCode;
    // Outside any event loop Run() sees the flag; telling Qt then would make every later loop
    // (a dialog's too) end at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(exitCode);
}
