// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace ostrelin::ui
{

// Lets a window see the keys pressed in it before the control that has the focus, also while an
// editor inside it (a grid's cell editor, for instance) is open: while the window is shown, a
// filter on the whole application catches the given keys, whatever modifiers are held, when
// they are pressed in one of the window's own controls, and runs the action instead of letting
// the control have them. Keys that open a window in another window's menu (F1 to F4) are caught
// before any shortcut sees them.
class WindowKeyPreview : public QObject
{
public:
    WindowKeyPreview(QWidget& window, std::initializer_list<int> keys, std::function<void()> action)
        : QObject(&window), m_window(&window), m_keys(keys), m_action(std::move(action))
    {
        window.installEventFilter(this);
        if (window.isVisible())
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show)
                qApp->installEventFilter(this);
            else if (event->type() == QEvent::Hide)
                qApp->removeEventFilter(this);
            return false;
        }
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (target == nullptr || m_window.isNull() || target->window() != m_window)
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (!isWatched(keyEvent->key()))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Claim the key, so that it arrives as a key press rather than as a shortcut.
            event->accept();
            return true;
        }
        m_action();
        return true;
    }

private:
    bool isWatched(int key) const
    {
        for (int k : m_keys) {
            if (k == key)
                return true;
        }
        return false;
    }

    QPointer<QWidget> m_window;
    std::vector<int> m_keys;
    std::function<void()> m_action;
};

} // namespace ostrelin::ui
