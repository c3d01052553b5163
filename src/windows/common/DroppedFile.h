// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace ostrelin::ui
{

using AcceptsFile = bool (*)(const std::filesystem::path& file);

// The local file of a drop, when the drop is one local file whose name `accepts` takes.
std::optional<std::filesystem::path> DroppedFile(const QMimeData* data, AcceptsFile accepts);

// Makes a window take drops of one such file: the drag is accepted, and `open` runs with the
// file from the window's event loop, once the drop has ended and before any box it shows.
class FileDropTarget : public QObject
{
    Q_OBJECT
public:
    FileDropTarget(QWidget& window, AcceptsFile accepts,
                   std::function<void(const std::filesystem::path&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AcceptsFile m_accepts;
    std::function<void(const std::filesystem::path&)> m_open;
};

} // namespace ostrelin::ui
