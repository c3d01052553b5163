// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DroppedFile.h"

#include "common/CoreBridge.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace ostrelin::ui
{

// Reduces a drag or drop on a window to at most one local path and hands that path to a callback.
// The filter asks DroppedFile the same question when the drag enters and again at the drop, so a
// file refused at entry is refused on release too. Both events stop at the filter, so the window's
// own handlers do not see them.
std::optional<std::filesystem::path> DroppedFile(const QMimeData* data, AcceptsFile accepts)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return std::nullopt;
    std::filesystem::path file = FromQPath(data->urls().first().toLocalFile());
    if (!accepts(file))
        return std::nullopt;
    return file;
}

FileDropTarget::FileDropTarget(QWidget& window, AcceptsFile accepts,
                               std::function<void(const std::filesystem::path&)> open)
    : QObject(&window), m_accepts(accepts), m_open(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (DroppedFile(enter->mimeData(), m_accepts))
            enter->acceptProposedAction();
        else
            enter->ignore();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (const auto file = DroppedFile(drop->mimeData(), m_accepts)) {
            drop->acceptProposedAction();
            // The path is copied because the event and its data end with the drop; with this as
            // context, the call is dropped if the filter dies first.
            QTimer::singleShot(0, this, [this, path = *file] { m_open(path); });
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ostrelin::ui
