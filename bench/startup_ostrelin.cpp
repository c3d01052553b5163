// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's start-up (single-instance guard, settings, translations, the six windows)
// with a measuring hook that the program itself never has: at its first shown frame it prints
// the time (nanoseconds of CLOCK_REALTIME) on standard output and ends.

#include "app/StartUp.h"

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv)
{
    ostrelin::ui::StartUpOptions options;
    options.firstFrameShown = [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    };
    return ostrelin::ui::RunOstrelin(argc, argv, options);
}
