// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"

#include <QLocale>

namespace ostrelin::ui
{

char DecimalSeparator()
{
    // The core takes one byte. The few locales whose decimal point is not an ASCII character
    // fall back to the point.
    // The default locale is the system's, or the locale of a language the user chose.
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::filesystem::path DialogFolderFor(const AppContext& context, const std::string& kind)
{
    return DialogFolder(context.dialogFolders, context.userState, kind);
}

void RememberChosenFile(AppContext& context, const std::string& kind,
                        const std::filesystem::path& file)
{
    if (!context.dialogFolders.installed)
        return; // run from its own folder, the dialogs always open there
    RememberFolder(context.userState, kind, file);
    SaveUserState(context);
}

std::optional<std::filesystem::path> CourseFileInUse(const AppContext& context)
{
    if (!context.courseDocument)
        return std::nullopt;
    return context.courseDocument->file();
}

void SaveUserState(const AppContext& context)
{
    if (context.userStateSavesHeld) {
        context.userStateSavePending = true;
        return;
    }
    WriteUserState(UserStatePath(context.appDir), context.userState);
}

void HoldUserStateSaves(AppContext& context)
{
    context.userStateSavesHeld = true;
}

void ReleaseUserStateSaves(AppContext& context)
{
    context.userStateSavesHeld = false;
    if (!context.userStateSavePending)
        return;
    context.userStateSavePending = false;
    SaveUserState(context);
}

} // namespace ostrelin::ui
