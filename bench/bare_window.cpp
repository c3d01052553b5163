// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up of ostrelin: a bare Qt Widgets program showing one main window
// with a 50 x 11 table. Given any argument, at its first shown frame it prints the time
// (nanoseconds of CLOCK_REALTIME) on standard output and ends.

#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>

#include <cstdio>
#include <ctime>

namespace
{

class QuitAfterFirstFrame : public QObject
{
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued: the paint is flushed to the screen first.
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec now{};
                    clock_gettime(CLOCK_REALTIME, &now);
                    std::printf("%lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(object, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    auto* table = new QTableWidget(50, 11, &window);
    window.setCentralWidget(table);
    window.resize(1024, 750);
    QuitAfterFirstFrame firstFrame;
    if (argc > 1)
        window.installEventFilter(&firstFrame);
    window.show();
    return QApplication::exec();
}
