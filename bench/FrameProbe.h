// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measuring hook shared by the real program's start-up and its yardstick: it prints the time
// (nanoseconds of CLOCK_REALTIME) on standard output and ends the program once the moment being
// measured is on the screen.
//  - FirstFrame: the window's first frame has been painted.
//  - FirstKey: a key (Down, in the window's table) posted at the first frame has been handled
//    and its answer painted: the program answers the first key the user can press.
//  - Ready: ready() was called (the real program: the file named on the command line is open)
//    and the next frame after it has been painted.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace ostrelin::bench
{

class FrameProbe : public QObject
{
public:
    enum class Moment { FirstFrame, FirstKey, Ready };

    // The moment named by the program's first argument: "frame", "key" or "ready".
    static Moment MomentOf(const char* argument)
    {
        if (argument && std::strcmp(argument, "key") == 0)
            return Moment::FirstKey;
        if (argument && std::strcmp(argument, "ready") == 0)
            return Moment::Ready;
        return Moment::FirstFrame;
    }

    explicit FrameProbe(Moment moment) : m_moment(moment) {}

    // Watches every widget's events from now on.
    void install() { QCoreApplication::instance()->installEventFilter(this); }

    // The real program's first frame, as its own start-up reports it (the yardstick sees it in
    // its event filter).
    void firstFrame(QWidget& window)
    {
        if (m_firstFrameSeen)
            return;
        m_firstFrameSeen = true;
        switch (m_moment) {
        case Moment::FirstFrame:
            finishSoon();
            break;
        case Moment::FirstKey:
            pressDown(window);
            break;
        case Moment::Ready:
            if (m_ready) // ready before the first frame: that frame shows it
                finishSoon();
            break;
        }
    }

    void ready()
    {
        m_ready = true;
        if (m_moment == Moment::Ready && m_firstFrameSeen)
            m_waitingForPaint = true;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && object == m_keyTarget) {
            m_keyTarget = nullptr;
            m_waitingForPaint = true; // the answer is the next paint
        } else if (event->type() == QEvent::Paint && m_waitingForPaint) {
            m_waitingForPaint = false;
            finishSoon();
        }
        return QObject::eventFilter(object, event);
    }

private:
    void pressDown(QWidget& window)
    {
        QWidget* target = window.findChild<QAbstractItemView*>();
        if (!target)
            target = &window;
        m_keyTarget = target;
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        QCoreApplication::postEvent(
            target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
    }

    void finishSoon()
    {
        if (m_finished)
            return;
        m_finished = true;
        // Queued: the paint is flushed to the screen first.
        QMetaObject::invokeMethod(
            this,
            [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }

    Moment m_moment;
    QObject* m_keyTarget = nullptr;
    bool m_firstFrameSeen = false;
    bool m_ready = false;
    bool m_waitingForPaint = false;
    bool m_finished = false;
};

} // namespace ostrelin::bench
