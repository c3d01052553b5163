// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/StockFile.h"
#include "files/UserState.h"
#include "setout/StockAssignment.h"
#include "sheet/CourseDocument.h"
#include "sheet/CourseState.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

namespace ostrelin::ui
{

// The program-wide values, created once at start-up and passed to every window: the program
// folder, the version text, the saved height, the course (main window) and the stock with the
// stock file in use. No other mutable globals; what belongs to one document (its file in use,
// unsaved changes, history, recovery copy) is its session's.
struct AppContext {
    std::filesystem::path appDir; // AppDir: where the settings, scratch files and dialogs live
    // The installation's share/ostrelin/, where the help document is read when AppDir has
    // none; empty when unknown.
    std::filesystem::path installedDataDir;
    // The program file's folder, where the help document lies beside the program; it differs
    // from AppDir when AppDir is the user's folder. Empty when unknown.
    std::filesystem::path programDir;
    QString versionText;      // VersionText, "1.0"
    int settingsHeight = 750; // SettingsHeight
    CourseState course;       // the main window's sheet, results and inventory
    StockState stock;         // the stock sheet and LastStockFile (stock.lastStockFile)
    // Whether a reducer may come off: chosen in the setting-out window, followed by the coverage.
    SetOutOptions setOut;
    // The stock file in use has been read (ReadStockInUse): once, at the start, whether or not
    // its window is made then.
    bool stockRead = false;
    // The recent courses and the folders last used, kept beside the settings, and where the
    // file dialogs open.
    UserState userState;
    DialogFolders dialogFolders;
    // The main window's course as a document, owned by its session (file in use, unsaved
    // changes, history); null while there is none. Read here only to name exports.
    const CourseDocument* courseDocument = nullptr;
    // While held (HoldUserStateSaves), the writes of the user-state file are only noted, to be
    // made as one when released.
    mutable bool userStateSavesHeld = false;
    mutable bool userStateSavePending = false;
};

// The course file in use, if any: exports and printouts are named after it.
std::optional<std::filesystem::path> CourseFileInUse(const AppContext& context);

// The folder a file dialog for that kind of file opens in.
std::filesystem::path DialogFolderFor(const AppContext& context, const std::string& kind);
// Remembers the folder of a file chosen in a dialog of that kind, in the user-state file.
// Throws FileError when that file cannot be written.
void RememberChosenFile(AppContext& context, const std::string& kind,
                        const std::filesystem::path& file);
// Writes the user-state file, or notes that it is to be written while the writes are held.
// Throws FileError.
void SaveUserState(const AppContext& context);
// Holds the writes of the user-state file back until ReleaseUserStateSaves, which makes the one
// write they add up to, if any (throwing FileError as SaveUserState does). The start opens the
// course it is given, and shows it, before writing the list of recent courses to the disk.
void HoldUserStateSaves(AppContext& context);
void ReleaseUserStateSaves(AppContext& context);

// The decimal separator of the system locale, as the core takes it.
char DecimalSeparator();

} // namespace ostrelin::ui
