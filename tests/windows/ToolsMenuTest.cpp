// SPDX-License-Identifier: GPL-3.0-or-later
// The "Outils" menu of the main window: its place between "Stock" and "Info", its items, the
// profile and coverage windows it opens without blocking the others, the commands that follow the
// results as the printout does, the PDF and CSV exports through the file dialog seam, and what a
// screen reader hears of the main window's controls and menus.

#include "app/StartUp.h"
#include "common/Seams.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "main/TfrmMain.h"
#include "reports/CourseCsvFile.h"
#include "support/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Gives the name Qt's accessibility layer exposes for the object, the text a screen reader speaks.
// Qt keeps the interface in its own cache, so it is not deleted here. An object without an
// interface gives an empty string, which then fails the caller's comparison instead of crashing.
QString NameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// The names a screen reader reads for the entries of a menu bar or a menu, separators left out.
QStringList EntryNames(QWidget* menu)
{
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
    // The null test sits in the loop condition, so a widget without an interface gives an empty
    // list. Separators count in childCount() and are skipped by role, so positions in the returned
    // list can differ from the child indexes.
    for (int k = 0; iface != nullptr && k < iface->childCount(); ++k) {
        QAccessibleInterface* entry = iface->child(k);
        if (entry->role() != QAccessible::Separator)
            names << entry->text(QAccessible::Name);
    }
    return names;
}

// The document title pdfinfo reads from a PDF file; empty without poppler-utils.
QString PdfTitle(const QString& file)
{
    // Without the tool the title cannot be read; the export test takes an empty result as nothing
    // to compare, so it still runs on such a machine.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return {};
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {file});
    // Waits up to 30 seconds; a failed start or a timeout also gives an empty title.
    if (!process.waitForFinished(30000))
        return {};
    for (const QString& line :
         QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // "Title:" is six characters long, so mid(6) keeps what follows and trimmed() drops the
        // padding: "Title:          Stock de cibles FT" gives "Stock de cibles FT".
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return {};
}

} // namespace

// Drives the real main window through its actions, buttons and keys, then checks what opened, what
// is enabled and what was written. Qt Test calls init() before each test row and cleanup() after
// it, so every row starts with a new context and new windows. Functions ending in _data supply the
// rows for the test of the same name. Tests that need results call showMain() and then
// calculate().
class ToolsMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outilsSitsBetweenStockAndInfo();
    void keysAndItemsOpenTheWindowsWithoutBlocking_data();
    void keysAndItemsOpenTheWindowsWithoutBlocking();
    void bothWindowsStayOpenBesideTheMainWindow();
    void nothingOpensBeforeTheSecondaryWindowsExist();
    void courseCommandsFollowTheResults();
    void exportsWriteTheChosenFile_data();
    void exportsWriteTheChosenFile();
    void screenReaderNamesOfTheMainWindow();

private:
    // Goes through m_windows on each call, so it follows the pointer when a test rebuilds the
    // windows; a reference kept from before the rebuild would dangle.
    TfrmMain& main() { return m_windows->main(); }
    template <typename T> T* child(const char* name) { return findControl<T>(main(), name); }
    bool enabled(const char* action) { return child<QAction>(action)->isEnabled(); }
    // Shortcuts only match in the active window, so tests that press F5 or F6 on the main window
    // call this first. The QVERIFY returns from this helper alone: a failure is recorded, but the
    // calling test goes on.
    void showMain()
    {
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    // Two targets, one easy (15.62) and one difficult (35.31): an accepted calculation.
    void calculate()
    {
        writeLine(m_test->context.course, 1, "40", "45", {3});
        writeLine(m_test->context.course, 2, "16", "9", {3});
        // click() runs the handler before it returns, so the two checks below see the finished
        // calculation: no message was shown, and the print button, which follows the results, is
        // enabled.
        child<QPushButton>("btnCalculer")->click();
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QVERIFY(child<QPushButton>("btnImprimer")->isEnabled());
    }

    // Declared before m_windows, which is built on its context: members are destroyed in reverse
    // order, so the windows go first even without cleanup().
    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<OstrelinWindows> m_windows;
};

void ToolsMenuTest::init()
{
    // The messages are kept outside the fixture. Left from an earlier test, they would fail the
    // checks that none was shown.
    MessageBoxes::clearLastMessages();
    m_test = std::make_unique<TestContext>();
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
}

void ToolsMenuTest::cleanup()
{
    // The windows work on the context held by m_test, so they must go before it.
    m_windows.reset();
    m_test.reset();
}

void ToolsMenuTest::outilsSitsBetweenStockAndInfo()
{
    QStringList titles;
    for (QAction* a : main().menuBar()->actions())
        titles << a->text();
    const qsizetype outils = titles.indexOf(QStringLiteral("Outils"));
    // indexOf() gives -1 when the title is absent and 0 when it comes first; both fail here, so
    // the index outils - 1 below stays valid.
    QVERIFY(outils > 0);
    QCOMPARE(titles.at(outils - 1), QStringLiteral("Stock"));
    QCOMPARE(titles.at(outils + 1), QStringLiteral("Info"));
    QCOMPARE(titles.last(), QStringLiteral("Info"));
    // The titles were collected from this same action list in order, so the index found there also
    // picks the action here.
    QMenu* menu = main().menuBar()->actions().at(outils)->menu();
    QCOMPARE(menu, child<QMenu>("mnuOutils"));

    // The rows are in menu order and are matched by position, so an item added to or moved in the
    // menu needs the same change here. An empty QKeySequence requires that the action has no
    // shortcut.
    const struct {
        const char* name; // "-" for a separator
        const char* caption;
        QKeySequence shortcut;
    } items[] = {
        {"mnuProfil", "Profil du parcours...", QKeySequence(Qt::Key_F5)},
        {"mnuCouverture", "Couverture par le stock...", QKeySequence(Qt::Key_F6)},
        {"mnuReglement", "Conformité au règlement...", QKeySequence(Qt::Key_F7)},
        {"mnuMiseEnPlace", "Fiche de mise en place...", QKeySequence(Qt::Key_F8)},
        {"mnuCartesScore", "Cartes de score...", QKeySequence()},
        {"mnuResultats", "Résultats du match...", QKeySequence(Qt::Key_F9)},
        {"-", "", QKeySequence()},
        {"mnuExporterParcoursPdf", "Exporter le parcours en PDF...", QKeySequence()},
        {"mnuExporterStockPdf", "Exporter le stock en PDF...", QKeySequence()},
        {"mnuExporterParcoursCsv", "Exporter le parcours en CSV...", QKeySequence()},
        {"mnuLangue", "Langue", QKeySequence()},
    };
    const QList<QAction*> actions = menu->actions();
    // Checked before the loop, because items[k] is indexed by the menu's own count.
    QCOMPARE(actions.size(), qsizetype(std::size(items)));
    for (qsizetype k = 0; k < actions.size(); ++k) {
        const auto& item = items[k];
        QAction* action = actions.at(k);
        if (qstrcmp(item.name, "-") == 0) {
            QVERIFY(action->isSeparator());
            continue;
        }
        QCOMPARE(action->objectName(), QString::fromLatin1(item.name));
        // The captions hold accented letters and are read as UTF-8; the object names are plain
        // ASCII, for which Latin-1 is enough.
        QCOMPARE(action->text(), QString::fromUtf8(item.caption));
        QCOMPARE(action->shortcut(), item.shortcut);
    }
}

void ToolsMenuTest::keysAndItemsOpenTheWindowsWithoutBlocking_data()
{
    // Each row uses one way in: an empty action means the key is pressed, otherwise the action is
    // triggered and the key, 0, is ignored.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("profile, F5") << "" << int(Qt::Key_F5) << "TfrmProfil";
    QTest::newRow("profile, menu") << "mnuProfil" << 0 << "TfrmProfil";
    QTest::newRow("coverage, F6") << "" << int(Qt::Key_F6) << "TfrmCouverture";
    QTest::newRow("coverage, menu") << "mnuCouverture" << 0 << "TfrmCouverture";
}

void ToolsMenuTest::keysAndItemsOpenTheWindowsWithoutBlocking()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(QString, window);
    showMain();
    // The profile command is disabled until there are results, so its rows need this. The coverage
    // command is enabled either way.
    calculate();
    // The program starts with its six windows only; a tool window is made when first opened.
    QVERIFY(!m_windows->hasProfil() && !m_windows->hasCouverture());

    // Used twice, for the first opening and for the reopening. The key goes to the main window, as
    // a user's would, and reaches the command through its shortcut; trigger() takes the menu's
    // path without showing the menu.
    const auto open = [&] {
        if (action.isEmpty())
            QTest::keyClick(&main(), Qt::Key(key));
        else
            child<QAction>(qPrintable(action))->trigger();
    };
    open();
    // Looked up by object name before the accessors below are called: couverture() makes its
    // window when there is none, so asking it first would hide a command that opened nothing.
    auto* target = main().findChild<QDialog*>(window);
    QVERIFY(target != nullptr);
    // Both branches are cast to QDialog* because the conditional operator needs one common type.
    QCOMPARE(target, window == QLatin1String("TfrmProfil")
                         ? static_cast<QDialog*>(&m_windows->profil())
                         : static_cast<QDialog*>(&m_windows->couverture()));
    QVERIFY(target->isVisible());
    QVERIFY(!target->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr); // the handler has returned
    // Activation arrives through window system events, so this is polled rather than tested once.
    QTRY_VERIFY(target->isActiveWindow());

    // Closed, it is hidden, not destroyed; opened again, it is the same window, in front.
    target->close();
    QVERIFY(!target->isVisible());
    main().activateWindow();
    // The main window must be active again for the shortcut to match, and so that the last check
    // shows the reopened window coming to the front rather than having stayed there.
    QTRY_VERIFY(main().isActiveWindow());
    open();
    // A second window made by the reopening would have the same object name and bring the count to
    // 2.
    QCOMPARE(main().findChildren<QDialog*>(window).size(), 1);
    QVERIFY(target->isVisible());
    QTRY_VERIFY(target->isActiveWindow());
}

void ToolsMenuTest::bothWindowsStayOpenBesideTheMainWindow()
{
    showMain();
    calculate();
    QTest::keyClick(&main(), Qt::Key_F5);
    TfrmProfil& profil = m_windows->profil();
    QTRY_VERIFY(profil.isActiveWindow());
    // The main window still takes commands while the profile is open.
    main().activateWindow();
    // Without this wait F6 could be sent while the profile is still the active window, and the
    // shortcut would not match.
    QTRY_VERIFY(main().isActiveWindow());
    QTest::keyClick(&main(), Qt::Key_F6);
    TfrmCouverture& couverture = m_windows->couverture();
    QTRY_VERIFY(couverture.isActiveWindow());
    QVERIFY(profil.isVisible());
    // As children of the main window, both are found by findChild() on it and are deleted with it.
    QVERIFY(couverture.parentWidget() == &main() && profil.parentWidget() == &main());
}

void ToolsMenuTest::nothingOpensBeforeTheSecondaryWindowsExist()
{
    // The program makes the secondary windows right after the main window's first frame;
    // until then the tool commands do nothing, as the others.
    m_windows.reset();
    // make_unique builds the new object before the assignment frees the old one; without the
    // reset() above, two sets of windows would exist on the same context for a moment.
    m_windows =
        std::make_unique<OstrelinWindows>(m_test->context, OstrelinWindows::Secondary::Later);
    child<QAction>("mnuCouverture")->trigger();
    QVERIFY(!m_windows->hasCouverture());
    QVERIFY(main().findChildren<QDialog*>().isEmpty());

    // Asked for early, a tool window still comes after the five others.
    m_windows->couverture();
    QVERIFY(m_windows->hasSecondaryWindows());
    // Direct children only, so that a dialog nested inside another window is not counted.
    const QList<QDialog*> dialogs = main().findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(dialogs.size(), 6);
    // Qt lists children in the order they were added, so the last of the six is the newest: five
    // secondary windows, then the coverage window.
    QCOMPARE(dialogs.last()->objectName(), QStringLiteral("TfrmCouverture"));
}

void ToolsMenuTest::courseCommandsFollowTheResults()
{
    showMain();
    // The commands that need a calculated course. Those in the second list work from the stock and
    // must stay enabled throughout.
    const char* const course[] = {"mnuProfil", "mnuExporterParcoursPdf", "mnuExporterParcoursCsv"};
    const char* const always[] = {"mnuCouverture", "mnuExporterStockPdf"};
    // Checks one whole state: the print button and the course commands must agree with `expected`.
    // The action's name is passed as the message, so a failure tells which one differs.
    const auto courseCommands = [&](bool expected) {
        QCOMPARE(child<QPushButton>("btnImprimer")->isEnabled(), expected);
        for (const char* name : course)
            QVERIFY2(enabled(name) == expected, name);
        for (const char* name : always)
            QVERIFY2(enabled(name), name);
    };

    // At the start: disabled, and F5 opens nothing.
    courseCommands(false);
    // A disabled action ignores its shortcut too, so no profile window is even created.
    QTest::keyClick(&main(), Qt::Key_F5);
    QVERIFY(!m_windows->hasProfil());

    // A calculation that finds no hit zone gives no results.
    child<QPushButton>("btnCalculer")->click();
    // The sheet is still empty at this point, so the button was pressed with no target to rate.
    courseCommands(false);

    calculate();
    courseCommands(true);

    // Any key in the sheet blanks the results.
    QWidget* sheet = child<QWidget>("StringGrid1");
    sheet->setFocus();
    // The right arrow enters nothing, so this shows the results going without any value being
    // changed.
    QTest::keyClick(sheet, Qt::Key_Right);
    courseCommands(false);
}

void ToolsMenuTest::exportsWriteTheChosenFile_data()
{
    // `chosen` is the name typed in the dialog and `written` the file expected from it: "parcours"
    // gains ".pdf", while "parcours.PDF" is kept as it is, since its extension counts whatever its
    // case. The title is empty for CSV, where it is not read.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("title");
    QTest::newRow("course PDF") << "mnuExporterParcoursPdf"
                                << "parcours"
                                << "parcours.pdf"
                                << "Parcours FT";
    QTest::newRow("course PDF, extension given") << "mnuExporterParcoursPdf"
                                                 << "parcours.PDF"
                                                 << "parcours.PDF"
                                                 << "Parcours FT";
    QTest::newRow("stock PDF") << "mnuExporterStockPdf"
                               << "stock"
                               << "stock.pdf"
                               << "Stock de cibles FT";
    QTest::newRow("course CSV") << "mnuExporterParcoursCsv"
                                << "parcours"
                                << "parcours.csv"
                                << "";
}

void ToolsMenuTest::exportsWriteTheChosenFile()
{
    QFETCH(QString, action);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, title);
    showMain();
    calculate();
    const QString folder = m_test->dir.path() + QLatin1Char('/');
    // Stands in for the user's choice, and must be set before the trigger because the handler asks
    // for the file name while trigger() runs.
    FileDialogs::setNextFileName(folder + chosen);
    child<QAction>(qPrintable(action))->trigger();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());

    const std::filesystem::path file = m_test->file(qPrintable(written));
    QVERIFY(std::filesystem::exists(file));
    const std::string bytes = readFile(file);
    // This comparison is case-sensitive; "parcours.PDF" rightly takes the other branch, as does
    // every other PDF row.
    if (written.endsWith(QLatin1String(".csv"))) {
        // The file must match, byte for byte, what the writer produces from the same course and
        // decimal separator. The next check makes sure that this content itself starts with the
        // byte order mark.
        QCOMPARE(bytes, CourseCsvBytes(m_test->context.course, DecimalSeparator()));
        QVERIFY(bytes.starts_with(Utf8ByteOrderMark));
    } else {
        // Every PDF file starts with this signature, so the format is checked even where pdfinfo
        // is not installed.
        QVERIFY(bytes.starts_with("%PDF-"));
        const QString read = PdfTitle(folder + written);
        if (!read.isEmpty())
            QCOMPARE(read, title);
    }

    // Cancelling the dialog writes nothing.
    std::filesystem::remove(file);
    // An empty name is what the dialog gives when cancelled. The first export was removed just
    // above, so a file found afterwards could only come from this second trigger.
    FileDialogs::setNextFileName(QString());
    child<QAction>(qPrintable(action))->trigger();
    QVERIFY(!std::filesystem::exists(file));
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

void ToolsMenuTest::screenReaderNamesOfTheMainWindow()
{
    // The window names its controls itself, as it is built.
    showMain();
    calculate();
    // The accessible name carries the computed class as well as the label, so it depends on the
    // calculate() above: one easy and one difficult target give "Modéré".
    QCOMPARE(NameOf(child<QWidget>("sttClassification")),
             QStringLiteral("Classification du parcours : Modéré"));
    QCOMPARE(NameOf(child<QWidget>("btnCalculer")), QStringLiteral("Calculer le parcours"));

    // The menu bar reads each menu by its title, "Outils" among them; each menu as it opens
    // has a name of its own.
    QCOMPARE(NameOf(main().menuBar()), QStringLiteral("Menu principal"));
    QCOMPARE(
        EntryNames(main().menuBar()),
        (QStringList{QStringLiteral("Fichier"), QStringLiteral("Édition"), QStringLiteral("Cible"),
                     QStringLiteral("Stock"), QStringLiteral("Outils"), QStringLiteral("Info")}));
    // A menu has two names: its entry in the bar reads "Stock", while the menu itself, once
    // opened, reads "Menu Stock".
    const struct {
        const char* menu;
        const char* name;
    } menus[] = {{"mnuFichier", "Menu Fichier"}, {"mnuEdition", "Menu Édition"},
                 {"mnuCible", "Menu Cible"},     {"mnuStock", "Menu Stock"},
                 {"mnuOutils", "Menu Outils"},   {"mnuInfo", "Menu Info"}};
    for (const auto& m : menus)
        QCOMPARE(NameOf(child<QMenu>(m.menu)), QString::fromUtf8(m.name));

    // The tool items read as their captions, with their keys.
    auto* outils = child<QMenu>("mnuOutils");
    // Ten names for eleven menu entries: EntryNames() leaves out the separator after "Résultats du
    // match...".
    QCOMPARE(
        EntryNames(outils),
        (QStringList{QStringLiteral("Profil du parcours..."),
                     QStringLiteral("Couverture par le stock..."),
                     QStringLiteral("Conformité au règlement..."),
                     QStringLiteral("Fiche de mise en place..."),
                     QStringLiteral("Cartes de score..."), QStringLiteral("Résultats du match..."),
                     QStringLiteral("Exporter le parcours en PDF..."),
                     QStringLiteral("Exporter le stock en PDF..."),
                     QStringLiteral("Exporter le parcours en CSV..."), QStringLiteral("Langue")}));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(outils);
    // child() counts separators, unlike EntryNames(). Entries 0 and 1 come before the separator,
    // so their indexes agree with the list above; the first export is child 7 but name 6.
    QCOMPARE(menu->child(0)->text(QAccessible::Accelerator), QStringLiteral("F5"));
    QCOMPARE(menu->child(1)->text(QAccessible::Accelerator), QStringLiteral("F6"));

    // Every window of the program names its controls itself, as the main window does.
    const struct {
        // Filling this table calls the accessors, and couverture() makes its window on request, so
        // no menu command has to be triggered and none of these windows is shown.
        QWidget* window;
        const char* control;
        const char* name;
    } controls[] = {
        {&m_windows->hitZone(), "StringGridHZ", "Inventaire des cibles nécessaires"},
        {&m_windows->testCible(), "mskDiametre", "Diamètre de la Hit Zone en millimètres"},
        {&m_windows->aide(), "RichEdit", "Texte de l'aide"},
        {&m_windows->about(), "ProgramIcon", "Image du programme"},
        {&m_windows->stock(), "chkAvantPlan", "Maintenir la fenêtre en avant-plan"},
        {&m_windows->profil(), "chartProfil", "Graphique du profil du parcours"},
        {&m_windows->couverture(), "StringGridCouverture", "Couverture du parcours par le stock"},
    };
    for (const auto& c : controls) {
        auto* widget = c.window->findChild<QWidget*>(QString::fromLatin1(c.control));
        // Stops on a missing control with its name in the message, before NameOf() is handed a
        // null pointer.
        QVERIFY2(widget != nullptr, c.control);
        QCOMPARE(NameOf(widget), QString::fromUtf8(c.name));
    }
}

// Supplies main() with a QApplication and runs the slots. The class is defined in this source
// file, so its moc output has to be included after it.
QTEST_MAIN(ToolsMenuTest)
#include "ToolsMenuTest.moc"
