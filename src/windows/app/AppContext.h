#pragma once

#include "files/StockSheet.h"
#include "sheet/CourseState.h"

#include <QString>

#include <filesystem>

namespace ostrelin::ui
{

// The program-wide values, created once at start-up and passed to every window: the program
// folder, the version text, the saved height, the course (main window) and the stock with the
// stock file in use. No other mutable globals.
struct AppContext {
    std::filesystem::path appDir; // AppDir: where the settings, scratch files and dialogs live
    // The installation's share/ostrelin/, where the help document is read when AppDir has
    // none; empty when unknown.
    std::filesystem::path installedDataDir;
    QString versionText;      // VersionText, "1.0"
    int settingsHeight = 750; // SettingsHeight
    CourseState course;       // the main window's sheet, results and inventory
    StockState stock;         // the stock sheet and LastStockFile (stock.lastStockFile)
};

// The decimal separator of the system locale, as the core takes it.
char DecimalSeparator();

} // namespace ostrelin::ui
