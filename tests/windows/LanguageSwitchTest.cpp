// SPDX-License-Identifier: GPL-3.0-or-later
// The language switched in the running program: Outils › Langue › English turns the main
// window (menus, buttons, panels, the sheet's line labels, its title, what a screen reader
// hears) into English at once, an open secondary window hears of it too, and Français gives back
// today's French texts exactly. The ratings keep their digits, a cell being typed keeps its text,
// and the choice is kept in the user's state for the next start.

#include "app/StartUp.h"
#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "common/Translations.h"
#include "dialogs/TfrmHitZone.h"
#include "files/UserState.h"
#include "grid/CourseSheetView.h"
#include "main/TfrmMain.h"
#include "sheet/CourseSheet.h"
#include "support/WindowTestSupport.h"
#include "text/Language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

// Every text the main window shows or gives a screen reader, one "what=text" a line: its
// title, the captions of its menus, entries, buttons, labels and group boxes, the names and
// descriptions of its named controls, and the sheet's headings and line labels.
QStringList TextsOf(QWidget& window)
{
    QStringList texts{QStringLiteral("title=") + window.windowTitle()};
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->objectName().isEmpty())
            texts << action->objectName() + QLatin1Char('=') + action->text();
    }
    for (const QMenu* menu : window.findChildren<QMenu*>())
        texts << menu->objectName() + QLatin1Char('=') + menu->title();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->objectName() + QLatin1Char('=') + button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        texts << group->objectName() + QLatin1Char('=') + group->title() + QLatin1Char('|') +
                     group->toolTip();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->objectName().isEmpty())
            texts << widget->objectName() + QStringLiteral(" reads ") + AccessibleName(widget) +
                         QLatin1Char('|') + AccessibleDescription(widget);
    }
    const auto* sheet = findControl<CourseSheetView>(window, "StringGrid1");
    const QAbstractItemModel* model = sheet->model();
    for (int c = 0; c < model->columnCount(); ++c)
        texts << QStringLiteral("heading=") + model->headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model->rowCount(); ++r)
        texts << QStringLiteral("label=") + model->headerData(r, Qt::Vertical).toString();
    return texts;
}

} // namespace

class LanguageSwitchTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchRetranslatesTheRunningWindows();
    void cellBeingTypedKeepsItsText();
    void choiceIsKeptForTheNextStart();
    void courseSavedInEnglishIsTheSameFile();

private:
    // Chooses the entry of Outils › Langue and waits until every window has heard of it.
    void choose(const char* entry);
    TfrmMain& main() const { return m_program->main(); }

    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<OstrelinWindows> m_program;
};

void LanguageSwitchTest::init()
{
    // The French of a French locale (the test runs under one): ratings with a decimal comma,
    // which the switch to English turns into a point.
    ApplyLanguage(LanguageFromEnvironment());
    m_test = std::make_unique<TestContext>();
    m_program = std::make_unique<OstrelinWindows>(m_test->context);
    main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
}

void LanguageSwitchTest::cleanup()
{
    m_program.reset();
    m_test.reset();
    ApplyLanguage(Language::French);
}

void LanguageSwitchTest::choose(const char* entry)
{
    findControl<QAction>(main(), entry)->trigger();
    const QString file =
        CurrentLanguage() == Language::French ? QStringLiteral("Fichier") : QStringLiteral("File");
    QTRY_COMPARE(findControl<QMenu>(main(), "mnuFichier")->title(), file);
    QCoreApplication::processEvents();
}

void LanguageSwitchTest::switchRetranslatesTheRunningWindows()
{
    writeLine(m_test->context.course, 1, "40", "25", {3});
    writeLine(m_test->context.course, 2, "16", "27", {4});
    findControl<QAbstractButton>(main(), "btnCalculer")->click();
    const QString frenchRating = findControl<QLabel>(main(), "sttTroyerRating")->text();
    QVERIFY2(frenchRating.contains(QLatin1Char(',')), qPrintable(frenchRating));
    // The inventory, open beside the main window.
    findControl<QAction>(main(), "popMenuInventaire")->trigger();
    TfrmHitZone& inventory = m_program->hitZone();
    QVERIFY(QTest::qWaitForWindowExposed(&inventory));
    const QString inventoryTitle = inventory.windowTitle();
    int heard = 0;
    struct LanguageChanges : QObject {
        int& count;
        explicit LanguageChanges(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LanguageChange ? 1 : 0;
            return false;
        }
    } listener(heard);
    inventory.installEventFilter(&listener);
    const QStringList french = TextsOf(main());

    choose("mnuLangueAnglais");
    QCOMPARE(CurrentLanguage(), Language::English);
    const struct {
        const char* name;
        const char* english;
    } captions[] = {{"mnuFichier", "File"},
                    {"mnuEdition", "Edit"},
                    {"mnuCible", "Target"},
                    {"mnuOutils", "Tools"},
                    {"mnuLangue", "Language"},
                    {"mnuCharger", "Open course..."},
                    {"mnuProfil", "Course profile..."},
                    {"mnuAnnuler", "Undo"},
                    {"mnuLangueFrancais", "Français"},
                    {"popMenuInventaire", "Targets required..."}};
    for (const auto& caption : captions) {
        const QString name = QString::fromLatin1(caption.name);
        const auto* menu = main().findChild<QMenu*>(name);
        QCOMPARE(menu ? menu->title() : findControl<QAction>(main(), caption.name)->text(),
                 QString::fromUtf8(caption.english));
    }
    QCOMPARE(findControl<QAbstractButton>(main(), "btnCalculer")->text(),
             QStringLiteral("&Calculate Course"));
    QCOMPARE(findControl<QAbstractButton>(main(), "rdoTresGenant")->text(),
             QStringLiteral("Very troublesome"));
    QCOMPARE(findControl<QGroupBox>(main(), "GroupBoxStat")->title(),
             QStringLiteral("[ Statistics ]"));
    QCOMPARE(findControl<QLabel>(main(), "lblReferenceParcours")->text(),
             QStringLiteral("Reference for a course"));
    QVERIFY(main().windowTitle().startsWith(
        QStringLiteral("Program to help build an FT or HFT course  -  version ")));
    const QAbstractItemModel* sheet = findControl<CourseSheetView>(main(), "StringGrid1")->model();
    QCOMPARE(sheet->headerData(6, Qt::Vertical).toString(), QStringLiteral("    Line 7"));
    // What a screen reader hears, the legend's scale in words among it.
    QCOMPARE(AccessibleName(findControl<QWidget>(main(), "btnCalculer")),
             QStringLiteral("Calculate the course"));
    QVERIFY(AccessibleDescription(findControl<QWidget>(main(), "StringGrid1"))
                .contains(QStringLiteral("required. Columns: Hit ")));
    QVERIFY(AccessibleDescription(findControl<QWidget>(main(), "GroupBoxRef"))
                .endsWith(QStringLiteral("A course's Troyer Rating differs from a target's Troyer "
                                         "Rating.")));
    // The ratings keep their digits, written with the point.
    QString englishRating = frenchRating;
    englishRating.replace(QLatin1Char(','), QLatin1Char('.'));
    QCOMPARE(findControl<QLabel>(main(), "sttTroyerRating")->text(), englishRating);
    QCOMPARE(AccessibleName(findControl<QWidget>(main(), "sttTroyerRating")),
             QStringLiteral("Troyer Rating of the course: ") + englishRating);
    // The open inventory heard of the change and names its controls in English.
    QVERIFY(heard > 0);
    QCOMPARE(AccessibleName(findControl<QWidget>(inventory, "btnFermer")), QStringLiteral("Close"));
    QVERIFY(findControl<QAction>(main(), "mnuLangueAnglais")->isChecked());

    choose("mnuLangueFrancais");
    QCOMPARE(CurrentLanguage(), Language::French);
    QCOMPARE(TextsOf(main()), french);
    QCOMPARE(inventory.windowTitle(), inventoryTitle);
    QCOMPARE(AccessibleName(findControl<QWidget>(inventory, "btnFermer")),
             QStringLiteral("Fermer"));
    QVERIFY(findControl<QAction>(main(), "mnuLangueFrancais")->isChecked());
}

void LanguageSwitchTest::cellBeingTypedKeepsItsText()
{
    // A hit zone half typed when the language changes: the editor stays open with its text,
    // and what it holds reaches the sheet when it closes.
    auto* sheet = findControl<CourseSheetView>(main(), "StringGrid1");
    sheet->requestEdit(col::HitZone, 3);
    QLineEdit* editor = sheet->cellEditor();
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("3"));

    choose("mnuLangueAnglais");
    QCOMPARE(sheet->cellEditor(), editor);
    QCOMPARE(editor->text(), QStringLiteral("3"));
    QTest::keyClicks(editor, QStringLiteral("5"));
    sheet->finishEditing();
    QCOMPARE(QString::fromStdString(m_test->context.course.sheet.cell(col::HitZone, 3)).trimmed(),
             QStringLiteral("35"));
}

void LanguageSwitchTest::choiceIsKeptForTheNextStart()
{
    choose("mnuLangueAnglais");
    QCOMPARE(m_test->context.userState.language, std::optional(Language::English));
    // The next start reads the user's state from the disk and starts in the chosen language,
    // whatever the environment says (the test runs under LANGUAGE=fr).
    const UserState read = ReadUserState(UserStatePath(m_test->context.appDir));
    QCOMPARE(read.language, std::optional(Language::English));
    QCOMPARE(StartLanguage(read), Language::English);
    m_program.reset();
    ApplyLanguage(Language::French);
    ApplyLanguage(StartLanguage(read), read.language.has_value());
    TestContext next;
    next.context.userState = read;
    OstrelinWindows started(next.context);
    QCOMPARE(findControl<QMenu>(started.main(), "mnuFichier")->title(), QStringLiteral("File"));
    QVERIFY(findControl<QAction>(started.main(), "mnuLangueAnglais")->isChecked());

    // And back to French the same way.
    findControl<QAction>(started.main(), "mnuLangueFrancais")->trigger();
    QTRY_COMPARE(findControl<QMenu>(started.main(), "mnuFichier")->title(),
                 QStringLiteral("Fichier"));
    QCOMPARE(ReadUserState(UserStatePath(next.context.appDir)).language,
             std::optional(Language::French));
}

void LanguageSwitchTest::courseSavedInEnglishIsTheSameFile()
{
    // The same course, calculated and saved in each language: the files are the same bytes.
    writeLine(m_test->context.course, 1, "40", "25", {3, 6});
    writeLine(m_test->context.course, 2, "16", "27", {4});
    const auto save = [this](const char* name) {
        findControl<QAbstractButton>(main(), "btnCalculer")->click();
        FileDialogs::setNextFileName(QString::fromStdString(m_test->file(name).string()));
        findControl<QAction>(main(), "mnuSauvegarder")->trigger();
        QFile file(QString::fromStdString(m_test->file(name).string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray french = save("francais.dat");
    QVERIFY(french.contains("16"));
    choose("mnuLangueAnglais");
    QCOMPARE(save("english.dat"), french);
}

QTEST_MAIN(LanguageSwitchTest)
#include "LanguageSwitchTest.moc"
