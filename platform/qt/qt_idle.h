// The application's idle time on Qt: once the event queue has drained after any event, a
// zero-interval single-shot timer gives the application its OnIdle. Events caused by the idle
// work itself arm it once more, which then changes nothing: the updates settle.
#pragma once

#include <QObject>
#include <QTimer>

class QtIdleTime : public QObject {
public:
    QtIdleTime();
    ~QtIdleTime() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_timer;
};
