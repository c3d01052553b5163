// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Accessibility.h"
#include "common/AccessibleTexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace ostrelin::ui
{

namespace
{

constexpr const char* AccessibleContext = "ostrelin::ui::Accessibility";

// The dynamic property that marks a result field and holds what it is called.
constexpr const char* ResultCaptionProperty = "ostrelinResultCaption";

// The entry every window with a close button shares.
const AccessibleEntry SharedEntries[] = {
    {"*", "btnFermer", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Fermer"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Ferme la fenêtre")},
};

// A result field reads as its caption followed by its text. The label itself announces every
// change of its text as a name change, as long as it has no fixed accessible name of its own.
class ResultFieldAccessible : public QAccessibleWidget
{
public:
    explicit ResultFieldAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name: {
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
            const QString caption = ResultFieldCaption(*label);
            const QString content = label->text().trimmed();
            return content.isEmpty()
                       ? caption
                       : QCoreApplication::translate("ostrelin::ui::Accessibility", "%1 : %2")
                             .arg(caption, content);
        }
        case QAccessible::Value:
            return label->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* ResultFieldFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->property(ResultCaptionProperty).isValid())
        return new ResultFieldAccessible(label);
    return nullptr;
}

void InstallFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ResultFieldFactory);
        return true;
    }();
    (void)installed;
}

// An interface made before the field was marked (Qt makes them on demand and keeps them) is
// dropped, so that the next query makes the result field's own.
void RenewInterface(QWidget& widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    if (iface != nullptr && dynamic_cast<ResultFieldAccessible*>(iface) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QStringList ColumnHeadings(const QAbstractItemView& view)
{
    QStringList headings;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return headings;
    const int columns = model->columnCount(view.rootIndex());
    // Models without headings of their own number their columns 1, 2, 3...
    bool named = false;
    for (int c = 0; c < columns; ++c) {
        const QString heading =
            model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        headings.append(heading);
        named = named || (!heading.isEmpty() && heading != QString::number(c + 1));
    }
    if (!named && model->rowCount(view.rootIndex()) > 0) {
        // Headings kept in the first row of the model, as a fixed row of a string grid.
        headings.clear();
        for (int c = 0; c < columns; ++c)
            headings.append(model->index(0, c, view.rootIndex()).data().toString().trimmed());
    }
    headings.removeAll(QString());
    return headings;
}

void Apply(QWidget& widget, const AccessibleEntry& entry)
{
    const QString name = AccessibleText(entry.name);
    auto* label = qobject_cast<QLabel*>(&widget);
    if (entry.result && label != nullptr) {
        // No fixed accessible name: the label's name follows its text.
        label->setAccessibleName(QString());
        label->setProperty(ResultCaptionProperty, name);
        RenewInterface(widget);
    } else {
        widget.setAccessibleName(name);
    }
    QString description =
        entry.description != nullptr ? AccessibleText(entry.description) : QString();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        const QStringList headings = ColumnHeadings(*view);
        if (!headings.isEmpty()) {
            if (!description.isEmpty() && !description.endsWith(QLatin1Char('.')))
                description += QLatin1Char('.');
            if (!description.isEmpty())
                description += QLatin1Char(' ');
            description +=
                QCoreApplication::translate("ostrelin::ui::Accessibility", "Colonnes : %1.")
                    .arg(headings.join(QStringLiteral(", ")));
        }
    }
    if (!description.isEmpty())
        widget.setAccessibleDescription(description);
}

void ApplyEntries(QWidget& window)
{
    const QString windowName = window.objectName();
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->objectName().isEmpty())
            continue;
        // A control of another program window parented to this one is that window's; a popup
        // menu is a window of its own but belongs to this one.
        if (child->window() != &window &&
            child->window()->objectName().startsWith(QLatin1String("Tfrm")))
            continue;
        if (const AccessibleEntry* entry = FindAccessibleEntry(windowName, child->objectName()))
            Apply(*child, *entry);
    }
}

// Gives a window's controls their names again in the language the user switched to. The window
// and its controls hear of the change first, so that what the names are made of (a grid's
// headings) is in the new language already.
class AccessibleTextsRenewal : public QObject
{
public:
    explicit AccessibleTextsRenewal(QWidget& window) : QObject(&window), m_window(window)
    {
        setObjectName(QStringLiteral("AccessibleTextsRenewal"));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window || event->type() != QEvent::LanguageChange)
            return false;
        // The change goes on to the window's other filters and to the window itself, this
        // filter standing aside meanwhile; then the names follow.
        m_window.removeEventFilter(this);
        QCoreApplication::sendEvent(&m_window, event);
        m_window.installEventFilter(this);
        ApplyEntries(m_window);
        return true;
    }

private:
    QWidget& m_window;
};

} // namespace

QString AccessibleText(const char* french)
{
    return QCoreApplication::translate(AccessibleContext, french);
}

std::span<const AccessibleEntry> SharedAccessibleTexts()
{
    return SharedEntries;
}

const AccessibleEntry* FindAccessibleEntry(const QString& window, const QString& control)
{
    const AccessibleEntry* shared = nullptr;
    for (const AccessibleEntry& entry : AccessibleEntries()) {
        if (control != QLatin1String(entry.control))
            continue;
        if (window == QLatin1String(entry.window))
            return &entry;
        if (qstrcmp(entry.window, "*") == 0)
            shared = &entry;
    }
    return shared;
}

QString ResultFieldCaption(const QWidget& widget)
{
    return widget.property(ResultCaptionProperty).toString();
}

void ApplyAccessibility(QWidget& window)
{
    InstallFactoryOnce();
    ApplyEntries(window);
    // Once per window, however often the window applies its names.
    static const QString renewal = QStringLiteral("AccessibleTextsRenewal");
    if (window.findChild<QObject*>(renewal, Qt::FindDirectChildrenOnly) == nullptr)
        new AccessibleTextsRenewal(window);
}

} // namespace ostrelin::ui
