// Idle time after each burst of events, through an application-wide event filter.
#include "platform/qt/qt_idle.h"

#include <QCoreApplication>

#include "platform/win_app.h"

QtIdleTime::QtIdleTime()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);  // fires once the queue is empty
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        if (CWinApp* app = AfxGetApp())
            app->OnIdle(0);
    });
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        m_timer.start();
    }
}

QtIdleTime::~QtIdleTime()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool QtIdleTime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_timer && !m_timer.isActive())
        m_timer.start();
    return QObject::eventFilter(watched, event);
}
