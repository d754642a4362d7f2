// The program's entry: the one application object, the Qt backend and the framework's start-up.
// Nothing else happens here.
#include <memory>

#include <QApplication>

#include "app/app_resources.h"
#include "app/velkor2_app.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_start.h"

// Constructed during static initialisation, before the framework's start-up runs.
CVelkor2App theApp;

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = StartQtApplication(argc, argv);
    if (!application)
        return 1;
    // The desktop entry's name: a Wayland compositor matches the window to its entry and icon by it.
    QGuiApplication::setDesktopFileName(VELKOR_APP_ID);
    QtBackend backend;
    AfxSetResourceProvider(&AppResources());
    return AfxWinMain(backend, argc, argv);
}
