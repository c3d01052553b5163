// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScreenFit.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ostrelin::ui
{

namespace
{

const char* const ScrollAreaName = "ScreenFitScrollArea";

ScreenRect toScreenRect(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

std::vector<ScreenRect> usableAreas()
{
    std::vector<ScreenRect> areas;
    // The primary screen first: a window outside every screen goes there on a tie.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(toScreenRect(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(toScreenRect(screen->availableGeometry()));
    }
    return areas;
}

QScrollArea* newScrollArea(QWidget* contents)
{
    auto* area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(ScrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

// Puts the window's contents into a scroll area that fills the window; the menu bar stays
// above it. The contents keep the size they need: a laid-out panel its layout's minimum, a panel
// placed by hand its own minimum size or else its present size. Done once per window.
void makeScrollable(QWidget& window)
{
    if (window.findChild<QScrollArea*>(QString::fromLatin1(ScrollAreaName),
                                       Qt::FindDirectChildrenOnly))
        return;
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->centralWidget();
        if (!central)
            return;
        if (!central->layout() && central->minimumSize().isNull())
            central->setMinimumSize(central->size());
        main->takeCentralWidget();
        main->setCentralWidget(newScrollArea(central));
        return;
    }
    QLayout* layout = window.layout();
    if (!layout)
        return;
    QWidget* menuBar = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto* contents = new QWidget;
    contents->setLayout(layout); // takes the layout and its controls from the window
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (menuBar)
        outer->setMenuBar(menuBar);
    outer->addWidget(newScrollArea(contents));
}

// Whether the window's minimum size says how small its contents can be: a layout, or a central
// panel that lays its controls out itself and says so by its own minimum size. Controls placed
// by hand can lie anywhere.
bool knowsItsLeastSize(const QWidget& window)
{
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
        const QWidget* central = main->centralWidget();
        return central && (central->layout() || !central->minimumSize().isNull());
    }
    return window.layout() != nullptr;
}

QMargins knownFrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The window's frame around its client area. Before the window manager has framed the window
// it is not known yet: then the frame of another window of the program, or failing that a
// title bar and thin borders, so that the title bar does not end up above the screen.
QMargins frameMargins(const QWidget& window)
{
    const QMargins own = knownFrameMargins(window);
    if (!own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->windowType() == Qt::Window) {
            const QMargins theirs = knownFrameMargins(*other);
            if (!theirs.isNull())
                return theirs;
        }
    }
    return {4, 32, 4, 4};
}

class ScreenFitFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog)) {
                // Now for the size, again once the window has placed itself (a window centred
                // over another in its own show handling), and once more when the window
                // manager has had the time to frame it.
                FitWindowToScreen(*widget);
                for (int delay : {0, 300}) {
                    QTimer::singleShot(delay, widget, [window = QPointer<QWidget>(widget)] {
                        if (window && window->isVisible())
                            FitWindowToScreen(*window);
                    });
                }
            }
        }
        return QObject::eventFilter(object, event);
    }
};

} // namespace

void PlaceBesideOwner(QWidget& window, const QWidget& owner, const QWidget& keepClear)
{
    const QScreen* screen = owner.screen();
    if (screen == nullptr || !owner.isVisible())
        return;
    window.ensurePolished();
    if (QLayout* layout = window.layout())
        layout->activate();
    // The window's frame is taken to be the owner's, both being framed by the same desktop.
    const QRect ownerFrame = owner.frameGeometry();
    const QPoint frameOffset = owner.geometry().topLeft() - ownerFrame.topLeft();
    const QSize frame = window.size() + ownerFrame.size() - owner.size();
    const QRect clear(keepClear.mapToGlobal(QPoint(0, 0)), keepClear.size());
    const auto place = PlaceBeside(toScreenRect(ownerFrame), toScreenRect(clear), frame.width(),
                                   frame.height(), toScreenRect(screen->availableGeometry()));
    // The place of the window's own area, not of its frame: the desktop then frames it where
    // it is, whatever it makes of a frame's place asked for before the window had a frame.
    if (place)
        window.setGeometry(QRect(QPoint(place->left, place->top) + frameOffset, window.size()));
}

void FitWindowToScreen(QWidget& window)
{
    const std::vector<ScreenRect> areas = usableAreas();
    if (areas.empty())
        return;
    const QRect client = window.geometry();
    const QRect frame = client.marginsAdded(frameMargins(window));
    const ScreenRect fitted = FitOnScreens(toScreenRect(frame), areas);

    const int clientWidth = fitted.width - (frame.width() - client.width());
    const int clientHeight = fitted.height - (frame.height() - client.height());
    if (clientWidth < client.width() || clientHeight < client.height()) {
        // A window whose layout can become as small as needed only gets smaller; the others
        // scroll.
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        if (!knowsItsLeastSize(window) || least.width() > clientWidth ||
            least.height() > clientHeight || window.minimumSize() == window.maximumSize())
            makeScrollable(window);
        const bool fixedSize = window.minimumSize() == window.maximumSize();
        const int width = std::min(clientWidth, client.width());
        const int height = std::min(clientHeight, client.height());
        if (fixedSize) {
            window.setFixedSize(width, height);
        } else {
            window.setMinimumSize(std::min(window.minimumWidth(), width),
                                  std::min(window.minimumHeight(), height));
            window.resize(width, height);
        }
    }
    if (QPoint(fitted.left, fitted.top) != frame.topLeft()) {
        // A dialog that was never moved by hand is centred again at its next opening: moving
        // it here must not take that away.
        const bool moved = window.testAttribute(Qt::WA_Moved);
        window.move(fitted.left, fitted.top);
        window.setAttribute(Qt::WA_Moved, moved);
    }
}

void KeepWindowsOnScreen(QApplication& application)
{
    application.installEventFilter(new ScreenFitFilter(&application));
}

} // namespace ostrelin::ui
