// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

namespace ostrelin::ui
{

// The fixed-size frame of the secondary windows: a title, the system menu and a close button.
inline constexpr Qt::WindowFlags SecondaryWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The tool windows of the Outils menu: modeless, fixed-size, a title, the system menu and a
// close button.
inline void SetUpToolWindow(QDialog& window, const QString& name, const QString& title)
{
    window.setObjectName(name);
    window.setWindowTitle(title);
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setModal(false);
}

// How a window's button reacts to Enter.
enum class EnterKey {
    Ignored,  // Qt's usual auto-default behaviour
    NotTaken, // never pressed by Enter
    Pressed,  // the window's default button
};

// A button of a secondary window: its caption, its object name and the hand pointer.
inline QPushButton* NewWindowButton(QWidget* parent, const QString& caption, const QString& name,
                                    EnterKey enter = EnterKey::Ignored)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    if (enter == EnterKey::NotTaken)
        button->setAutoDefault(false);
    else if (enter == EnterKey::Pressed)
        button->setDefault(true);
    return button;
}

// When a secondary window reads its contents again, through its FormActivate.
enum class Refresh {
    // Not modal: each time the window becomes active, and also on showing, before the dialog's
    // own show handling, so that the contents are right before the window is first painted.
    OnActivation,
    // Modal: once per opening, after the dialog's own show handling (its position, its focus).
    // A modal window becomes active again only when one of its own message boxes closes, which
    // must not refresh it.
    OnOpening,
};

// A secondary window that calls its FormActivate when it is shown and, in the Refresh mode
// given, when it becomes active.
class ActivatingDialog : public QDialog
{
public:
    ActivatingDialog(Refresh refresh, QWidget* parent) : QDialog(parent), m_refresh(refresh) {}

    // Shows the window without blocking the others and brings it to the front.
    void showAndActivate()
    {
        show();
        raise();
        activateWindow();
    }

protected:
    virtual void FormActivate() = 0;
    // OnOpening only: places the window once the dialog has placed itself, before FormActivate.
    virtual void placeOnOpening() {}

    bool event(QEvent* event) override
    {
        if (m_refresh == Refresh::OnActivation && event->type() == QEvent::WindowActivate)
            FormActivate();
        return QDialog::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        if (m_refresh == Refresh::OnActivation) {
            FormActivate();
            QDialog::showEvent(event);
        } else {
            QDialog::showEvent(event);
            placeOnOpening();
            FormActivate();
        }
    }

private:
    Refresh m_refresh;
};

} // namespace ostrelin::ui
