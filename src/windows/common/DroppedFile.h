// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

class QMimeData;

namespace ostrelin::ui
{

// The local file of a drop, when the drop is one local file whose name `accepts` takes.
std::optional<std::filesystem::path>
DroppedFile(const QMimeData* data, bool (*accepts)(const std::filesystem::path& file));

} // namespace ostrelin::ui
