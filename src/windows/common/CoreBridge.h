// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The conversions between the core's plain values and Qt's, in one place. Each goes one way:
// ToQ... from the core to Qt, From... from Qt to the core.

#include "rating/DifficultyClass.h"
#include "rtf/RichDocument.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelin::ui
{

// A colour of the core (blue in the high byte, red in the low byte).
inline QColor ToQColor(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// A colour of a rich-text document.
inline QColor ToQColor(const rtf::Colour& colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// A UTF-8 text of the core.
inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A path of the core, in the file system's own encoding (UTF-16 on Windows).
inline QString ToQPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

// A file's name as a message or a report shows it: control characters and bytes that are not
// UTF-8 replaced (DisplayedName).
inline QString ToShownName(const std::filesystem::path& path)
{
    return ToQString(DisplayedName(PathToUtf8(path)));
}

// A text for the core, in UTF-8.
inline std::string FromQString(const QString& text)
{
    return text.toStdString();
}

// A file name chosen in a window, for the core, in the file system's own encoding.
inline std::filesystem::path FromQPath(const QString& name)
{
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

inline std::optional<std::filesystem::path> FromQPath(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    return FromQPath(*name);
}

} // namespace ostrelin::ui
