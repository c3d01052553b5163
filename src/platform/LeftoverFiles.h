// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace ostrelin
{

// Whether a file name is one of the program's own temporary files: ".ostrelin-" and 10 letters
// or digits then ".tmp" (the atomic writer's), or "tempo-" and 8 letters or digits then ".dat"
// or ".stk" (a scratch file). A user's "tempo.dat" is not.
bool IsOwnTemporaryName(std::string_view name);

// How old a temporary file must be before it is taken for one that a killed run left: no save or
// print of a running program takes this long.
inline constexpr std::chrono::minutes LeftoverAge{10};

// Removes from `folder` (not its subfolders) the program's own temporary files that were last
// changed more than `age` before `now`: what a run killed during a save or a print left behind.
// To be called at start-up once the instance lock is held, so that no other run of the user is
// writing them. Only files and links are removed (a link itself, never what it points to), and
// only those that belong to the user running the program: in a folder shared by several users,
// another user's run may be writing its own at that very moment.
// Returns how many were removed; a folder that cannot be read gives 0.
int RemoveLeftoverTemporaryFiles(
    const std::filesystem::path& folder,
    std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now(),
    std::chrono::minutes age = LeftoverAge);

} // namespace ostrelin
