#pragma once

// Reports, on standard output, the monotonic clock at the moment the window
// named `name` has been painted and flushed to the screen for the first time,
// then ends the event loop. Both start-up programs of the benchmark use it,
// so both are measured the same way.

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String(m_name)) {
            m_seen = true;
            // The paint event comes before the children's and before the
            // flush; a zero timer runs once the whole update is done.
            QTimer::singleShot(0, [] {
                std::printf("painted %lld\n", monotonicNanoseconds());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const char *m_name;
    bool m_seen = false;
};
