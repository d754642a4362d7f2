// The program's entry: the one application object, the Qt backend and the framework's start-up.
// Nothing else happens here.
#include <QApplication>

#include "app/app_resources.h"
#include "app/velkor2_app.h"
#include "platform/qt/qt_backend.h"

// Constructed during static initialisation, before the framework's start-up runs.
CVelkor2App theApp;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QtBackend backend;
    AfxSetResourceProvider(&AppResources());
    return AfxWinMain(backend, argc, argv);
}
