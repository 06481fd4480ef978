#pragma once

// Measures a start-up the same way in both programs of the benchmark: the
// monotonic clock when the window named `name` has been painted and flushed
// to the screen for the first time. Once that has happened and the event
// loop is running (start-up is over, whatever came after the paint), it
// prints the time and ends the loop.
//
// Use: install it as the application's event filter before the windows are
// made, and call started() from a zero timer set just before exec().

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

#include "monotonic.h"

class PaintProbe : public QObject
{
public:
    explicit PaintProbe(const char *name) : m_name(name) {}

    void started()
    {
        m_started = true;
        report();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String(m_name)) {
            m_seen = true;
            // The window's paint event comes before its children's and the
            // flush; a zero timer runs once the whole update is done.
            QTimer::singleShot(0, this, [this] {
                m_painted = monotonicNanoseconds();
                report();
            });
        }
        return false;
    }

private:
    void report()
    {
        if (!m_started || m_painted == 0)
            return;
        std::printf("painted %lld\n", m_painted);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const char *m_name;
    bool m_seen = false;
    bool m_started = false;
    long long m_painted = 0;
};
