// The program's entry: the one application object, the Qt backend and the framework's start-up,
// after the viewer's own --design option has been taken out of the arguments. Nothing else
// happens here.
#include <cstdio>
#include <memory>

#include <QApplication>

#include "app/app_resources.h"
#include "app/design_option.h"
#include "app/velkor2_app.h"
#include "platform/gl_threads.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_start.h"
#include "render/drawn_engine.h"

// Constructed during static initialisation, before the framework's start-up runs.
CVelkor2App theApp;

int main(int argc, char** argv)
{
    // A design is built, or refused as bad input, before any window.
    const auto designed = TakeDesignOption(argc, argv);
    if (!designed) {
        std::fprintf(stderr, "%s\n", designed.Reason().c_str());
        return 2;
    }
    if (*designed)
        SetDrawnEngine((*designed)->Description());
    ChooseSoftwareGLThreads();  // before Qt, and so before any GL context
    const std::unique_ptr<QApplication> application = StartQtApplication(argc, argv);
    if (!application)
        return 1;
    // The desktop entry's name: a Wayland compositor matches the window to its entry and icon by it.
    QGuiApplication::setDesktopFileName(VELKOR_APP_ID);
    QtBackend backend;
    AfxSetResourceProvider(&AppResources());
    return AfxWinMain(backend, argc, argv);
}
