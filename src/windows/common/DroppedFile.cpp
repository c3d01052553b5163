// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DroppedFile.h"

#include "common/CoreBridge.h"

#include <QMimeData>
#include <QUrl>

namespace ostrelin::ui
{

std::optional<std::filesystem::path> DroppedFile(const QMimeData* data,
                                                 bool (*accepts)(const std::filesystem::path& file))
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return std::nullopt;
    std::filesystem::path file = FromQPath(data->urls().first().toLocalFile());
    if (!accepts(file))
        return std::nullopt;
    return file;
}

} // namespace ostrelin::ui
