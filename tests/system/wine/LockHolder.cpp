// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the program's single-instance lock as the start-up does, says whether it got it, and
// when it did keeps it until the file named on the command line appears (or a minute passes):
//   lock_holder.exe RELEASE_FILE
// Prints "tenu" and exits 0 after the release when it held the lock, prints "refusé" and exits 3
// when another process holds it.

#include "platform/Platform.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage : lock_holder.exe FICHIER_DE_FIN\n", stderr);
        return 64;
    }
    const ostrelin::platform::InstanceLock lock("Ostrelin");
    if (!lock.held()) {
        std::puts("refusé");
        return 3;
    }
    std::puts("tenu");
    std::fflush(stdout);
    const std::filesystem::path release(argv[1]);
    for (int tick = 0; tick < 600 && !std::filesystem::exists(release); ++tick)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
