#pragma once

// Waiting for what a test expects by the events that bring it, not by the clock: the event loop
// runs, and `done` is looked at after every event that arrives (no pause between looks), until
// it holds or `ms` have passed. The time is only a bound for a test that would otherwise hang.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

inline bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    QDeadlineTimer deadline(ms);
    QTimer wake; // an event at the bound, so that the wait ends even when nothing else happens
    wake.setSingleShot(true);
    wake.start(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
