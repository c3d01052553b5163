// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's start-up (single-instance guard, settings, translations, the windows) with
// a measuring hook that the program itself never has. Usage: startup_ostrelin [frame|key|ready]
// [FILE]: FILE is the program's own argument (a course to open); the first prints the time of
// the moment named (FrameProbe.h) and ends; "ready" is when the start-up's work, the file's
// opening among it, is done.

#include "FrameProbe.h"
#include "app/StartUp.h"

#include <QApplication>
#include <QMainWindow>

#include <vector>

int main(int argc, char** argv)
{
    using ostrelin::bench::FrameProbe;
    FrameProbe probe(FrameProbe::MomentOf(argc > 1 ? argv[1] : nullptr));
    // The program sees its own name and the file, not the moment.
    std::vector<char*> arguments{argv[0]};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    int programArgc = static_cast<int>(arguments.size()) - 1;

    ostrelin::ui::StartUpOptions options;
    options.firstFrameShown = [&probe] {
        probe.install();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<QMainWindow*>(widget)) {
                probe.firstFrame(*main);
                return;
            }
        }
    };
    options.startUpDone = [&probe] { probe.ready(); };
    return ostrelin::ui::RunOstrelin(programArgc, arguments.data(), options);
}
