// SPDX-License-Identifier: GPL-3.0-or-later
// The course setter's windows of the "Outils" menu: the rule-set check, the setting-out sheet and
// the score cards. Their items and keys, the rule set opened through the file dialog seam and
// remembered apart from the settings, the list of rules and the selection of the lines at fault
// in the sheet, the setting-out table from the stock window's sheet, and the PDFs and printouts
// read back with pdftotext (poppler-utils).

#include "app/StartUp.h"
#include "common/Accessibility.h"
#include "common/CoreBridge.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmMiseEnPlace.h"
#include "dialogs/TfrmReglement.h"
#include "files/UserState.h"
#include "grid/SheetLook.h"
#include "main/TfrmMain.h"
#include "output/PagedOutput.h"
#include "output/SetOutPrintout.h"
#include "rules/RuleSetFiles.h"
#include "support/WindowTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Tests that are all about a PDF's contents skip without these tools. Tests where the PDF is one
// check among several, such as the file name or the print job's title, leave out just that check
// and still run.
bool HavePoppler()
{
    return haveTools({"pdftotext", "pdfinfo"});
}

// The text of a PDF, laid out as on the page, one string per page.
QStringList PdfPages(const QString& file)
{
    // pdftotext ends a page with a form feed, so the split leaves an empty part after the last
    // one. Dropping empty parts makes the list's size the page count that the tests compare. A
    // page with no text at all would be dropped as well.
    return pdfLayoutText(file).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// Gives the value of one "key: value" line of pdfinfo, trimmed, or an empty string when the key is
// absent, so a missing entry shows up as a failed comparison in the caller.
QString PdfInfo(const QString& file, const QString& key)
{
    for (const QString& line : poppler("pdfinfo", {file}).split(QLatin1Char('\n'))) {
        // The colon belongs to the match: without it, a key that begins another one would take the
        // wrong line, as "Page" would take "Pages:".
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

// Asks for the name through the accessibility interface, as a screen reader would, rather than
// reading a property of the widget. A widget without an interface gives an empty name, which fails
// the caller's check instead of crashing it.
QString NameOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// The rule files are read from the source tree, whose root the build passes in, so these tests
// check the files themselves: a change to their rules or limits can change the counts and verdicts
// expected below. A test that needs a file it can delete copies one to its own directory first.
const std::filesystem::path RuleSets =
    std::filesystem::path(OSTRELIN_SOURCE_DIR) / "data" / "regles";

// One line of a course as it would be typed, hence the texts: {"25", "20", 3} is a 25 mm hit zone
// at 20 m, shot free.
struct Target {
    const char* hitZone;
    const char* distance;
    int position; // sheet column 3 (free), 4 (kneeling) or 5 (standing)
};

} // namespace

// Each test works on a fresh TestContext, which holds the data and the files' directory, and on
// fresh windows built over it. The usual path is to write lines straight into the context's course
// or stock sheet, press the main window's calculate button, open a tool window by its key, and
// read its controls or its PDF. Message boxes, file dialogs and the printer are reached through
// seams, so the answer or file name must be set before the click that asks for it.
class CourseSetterToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemsAndKeysOpenTheWindows_data();
    void itemsAndKeysOpenTheWindows();
    void ruleCheckWaitsForARuleSetAndACalculation();
    void ruleCheckListsEveryRuleAndSelectsTheLinesAtFault();
    void aClickOnALineAtFaultShowsItSelectedInTheSheet();
    void ruleWindowOpensBesideTheMainWindow();
    void ruleCheckNamesTheLinesItCouldNotCheck();
    void theLastRuleSetIsRememberedApartFromTheSettings();
    void anInvalidRuleSetIsRefusedWithItsLine();
    void aRememberedHostileRuleSetNeverBreaksTheWindow_data();
    void aRememberedHostileRuleSetNeverBreaksTheWindow();
    void setOutSheetFollowsTheStockAndTheReducerOption();
    void setOutSheetOfAMillionUnreadableTargetsOpensAtOnce();
    void setOutPdfIsATableWithPageNumbers();
    void setOutPrintoutKeepsRowsOnOneLine_data();
    void setOutPrintoutKeepsRowsOnOneLine();
    void scoreCardsPdfHasTwoCardsAPage();
    void scoreCardsKeepEveryCellWholeInTheProgramFont();
    void printoutsAreNamedAfterTheCourseFile_data();
    void printoutsAreNamedAfterTheCourseFile();
    void printingAsksAndGoesToThePrinter_data();
    void printingAsksAndGoesToThePrinter();
    void screenReaderNames();

private:
    // Goes through m_windows at each call, so a test that rebuilds the windows gets the new main
    // window. Between the reset and the rebuild there is none, and neither this nor child() may be
    // called; pointers to controls taken before the reset are dangling after it.
    TfrmMain& main() { return m_windows->main(); }
    template <typename T> T* child(const char* name) { return findControl<T>(main(), name); }
    // A failed QVERIFY in a helper returns from the helper alone: the failure is recorded, but the
    // test function that called it runs on. The same goes for calculate().
    void showMain()
    {
        main().show();
        main().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    void writeCourse(std::initializer_list<Target> targets)
    {
        int line = 0;
        for (const Target& t : targets)
            writeLine(m_test->context.course, ++line, t.hitZone, t.distance, {t.position});
    }
    // 30 targets within the shipped HFT format (its distances in yards, these in metres): 24
    // free targets in the five bands, 3 standing and 3 kneeling; `lastFree` is the distance
    // of line 24.
    void writeHftCourse(const char* lastFree)
    {
        int line = 0;
        const auto put = [&](const char* hz, const char* d, int position) {
            writeLine(m_test->context.course, ++line, hz, d, {position});
        };
        for (const char* d : {"12", "15", "18", "20", "22"})
            put("15", d, 3);
        for (const char* d : {"10", "20", "27"})
            put("20", d, 3);
        for (const char* d : {"15", "20", "25", "30"})
            put("25", d, 3);
        for (const char* d : {"33", "34", "36"})
            put("30", d, 3);
        for (const char* d : {"10", "14", "18", "22", "26", "30", "34", "38"})
            put("40", d, 3);
        put("40", lastFree, 3);
        // Standing and kneeling alternate from here: 25, 27 and 29 are standing at 20 m, and 26,
        // 28 and 30 are kneeling at 25 m.
        for (int n = 0; n < 3; ++n) {
            put("40", "20", 5);
            put("40", "25", 4);
        }
    }
    // Presses the real button, so the calculation goes through the main window as it does for a
    // user. The message list is not cleared here: a message left from an earlier step of the same
    // test would fail this check too.
    void calculate()
    {
        child<QPushButton>("btnCalculer")->click();
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QVERIFY(child<QPushButton>("btnImprimer")->isEnabled());
    }
    void setStock(std::initializer_list<std::array<const char*, 3>> lines)
    {
        int line = 0;
        for (const auto& l : lines) {
            ++line;
            for (int c = 0; c < 3; ++c)
                m_test->context.stock.sheet.setCell(c + 1, line, l[static_cast<std::size_t>(c)]);
        }
    }
    QString pdfPath(const char* name) const
    {
        return m_test->dir.path() + QLatin1Char('/') + QLatin1String(name);
    }
    // Sends F7 to the main window and then takes the dialog from its accessor. The key is what
    // shows it; tests that go through the accessor alone show the window themselves when they need
    // it visible.
    TfrmReglement& openReglement()
    {
        QTest::keyClick(&main(), Qt::Key_F7);
        return m_windows->reglement();
    }

    // Declared before m_windows because the windows are built on this context and use it until
    // they are destroyed. Members are destroyed in reverse order, so the windows go first even
    // where cleanup() has not run.
    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<OstrelinWindows> m_windows;
};

// The message list is shared by the whole program, not held by the context, so it is emptied
// before each test; otherwise messages of the previous test would fail the isEmpty() checks.
void CourseSetterToolsTest::init()
{
    MessageBoxes::clearLastMessages();
    m_test = std::make_unique<TestContext>();
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
}

// The page sink outlives a test function, while the one set in the printing test holds references
// to that function's locals, so it is removed here. The windows are then destroyed before the
// context they were built on.
void CourseSetterToolsTest::cleanup()
{
    Printing::setPageSink({});
    m_windows.reset();
    m_test.reset();
}

// Each row opens a window in one way: an empty action means the key is pressed, and a key of 0
// means the menu item is triggered. The score cards have a menu row alone.
void CourseSetterToolsTest::itemsAndKeysOpenTheWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("rule set, F7") << "" << int(Qt::Key_F7) << "TfrmReglement";
    QTest::newRow("rule set, menu") << "mnuReglement" << 0 << "TfrmReglement";
    QTest::newRow("setting-out, F8") << "" << int(Qt::Key_F8) << "TfrmMiseEnPlace";
    QTest::newRow("setting-out, menu") << "mnuMiseEnPlace" << 0 << "TfrmMiseEnPlace";
    QTest::newRow("score cards, menu") << "mnuCartesScore" << 0 << "TfrmCartesScore";
}

// Opens the window, checks that it is not modal, closes it with Esc and opens it again. The has…()
// calls ask whether a window exists without making it, which the plain accessors would do.
void CourseSetterToolsTest::itemsAndKeysOpenTheWindows()
{
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(QString, window);
    showMain();
    // Made when first asked for, after the six windows of the start.
    QVERIFY(!m_windows->hasReglement() && !m_windows->hasMiseEnPlace() &&
            !m_windows->hasCartesScore());
    QVERIFY(main().findChild<QDialog*>(window) == nullptr);

    const auto open = [&] {
        if (action.isEmpty())
            QTest::keyClick(&main(), Qt::Key(key));
        else
            child<QAction>(qPrintable(action))->trigger();
    };
    open();
    // Found by object name among the main window's children, so this also checks that the dialog
    // is owned by the main window.
    auto* target = main().findChild<QDialog*>(window);
    QVERIFY(target != nullptr);
    QVERIFY(target->isVisible());
    QVERIFY(!target->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_VERIFY(target->isActiveWindow());

    // Esc closes it (and the key that opened it, for those that have one); opened again, it is
    // the same window.
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!target->isVisible());
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());
    open();
    QTRY_VERIFY(target->isActiveWindow());
    // A second dialog made at each opening would pass the checks on visibility; counting the
    // children of that name shows that the first one was used again.
    QCOMPARE(main().findChildren<QDialog*>(window).size(), 1);
    // The menu rows have key 0 and nothing to press here, so they end with the window open and
    // leave it to cleanup().
    if (key != 0) {
        QVERIFY(pressKeyIn(*target, QStringLiteral("btnFermer"), key));
        QVERIFY(!target->isVisible());
    }
}

// Goes through the two states in which there is nothing to check, in the order a user meets them:
// first no rule set, then a rule set but no calculated course. In both the list of rules stays
// empty and the label says what is awaited.
void CourseSetterToolsTest::ruleCheckWaitsForARuleSetAndACalculation()
{
    showMain();
    TfrmReglement& window = openReglement();
    auto* tree = findControl<QTreeWidget>(window, "TreeRegles");
    auto* bilan = findControl<QLabel>(window, "sttBilan");
    QCOMPARE(bilan->text(), QString::fromUtf8(RuleCheckNeedsRuleSet));
    QCOMPARE(tree->topLevelItemCount(), 0);

    // Cancelling the file dialog changes nothing.
    FileDialogs::setNextFileName(QString());
    findControl<QPushButton>(window, "btnOuvrirRegles")->click();
    QCOMPARE(bilan->text(), QString::fromUtf8(RuleCheckNeedsRuleSet));

    FileDialogs::setNextFileName(ToQPath(RuleSets / "hft-royaume-uni.toml"));
    findControl<QPushButton>(window, "btnOuvrirRegles")->click();
    QCOMPARE(findControl<QLabel>(window, "sttFichierRegles")->text(),
             QStringLiteral("hft-royaume-uni.toml"));
    QVERIFY(!findControl<QLabel>(window, "sttNomRegles")->text().isEmpty());
    // A course not calculated has no rated line to check.
    writeHftCourse("41");
    // The course was written behind a window that is already active, so no activation event comes
    // to refresh it. The handler is called directly instead.
    window.FormActivate();
    QCOMPARE(bilan->text(), QString::fromUtf8(RuleCheckNeedsCalculation));
    QCOMPARE(tree->topLevelItemCount(), 0);
}

void CourseSetterToolsTest::ruleCheckListsEveryRuleAndSelectsTheLinesAtFault()
{
    showMain();
    writeHftCourse("41");
    calculate();
    TfrmReglement& window = openReglement();
    QVERIFY(window.openRuleSet(RuleSets / "hft-royaume-uni.toml"));
    auto* tree = findControl<QTreeWidget>(window, "TreeRegles");
    auto* bilan = findControl<QLabel>(window, "sttBilan");
    QCOMPARE(bilan->text(), QStringLiteral("Toutes les règles sont respectées."));
    const int rules = tree->topLevelItemCount();
    QCOMPARE(rules, 12);
    // A rule that holds has no child items. Children stand for lines at fault, which is what lets
    // the steps below recognise a rule by its number of children.
    for (int k = 0; k < rules; ++k) {
        QCOMPARE(tree->topLevelItem(k)->text(1), QStringLiteral("Respectée"));
        QCOMPARE(tree->topLevelItem(k)->childCount(), 0);
    }

    // Line 24 moved to 42 m, beyond 45 yd: the distance rule and the bands are broken there.
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());
    m_test->context.course.sheet.setCell(2, 24, "42");
    calculate();
    // Coming back to the window is what makes it check again: the rule set is not reopened, and
    // the verdict read next comes from the new calculation.
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(bilan->text(), QStringLiteral("2 règles sur 12 ne sont pas respectées."));
    QTreeWidgetItem* distance = nullptr;
    int broken = 0;
    for (int k = 0; k < rules; ++k) {
        QTreeWidgetItem* item = tree->topLevelItem(k);
        if (item->text(1) != QStringLiteral("Non respectée"))
            continue;
        ++broken;
        QVERIFY(item->isExpanded());
        QCOMPARE(item->childCount(), 1);
        QCOMPARE(item->child(0)->text(0), QStringLiteral("Ligne 24 : 40 mm à 42 m, libre"));
        if (item->text(0).startsWith(QLatin1String("Distance de chaque cible")))
            distance = item;
    }
    QCOMPARE(broken, 2);
    QVERIFY(distance != nullptr);
    QCOMPARE(distance->text(2), QStringLiteral("1 cible hors limites"));

    // Clicking the line at fault selects that line of the sheet, as a click there would.
    auto* sheet = child<QTableView>("StringGrid1");
    QTreeWidgetItem* line = distance->child(0);
    // visualItemRect gives a place inside the viewport, and an item scrolled out of it could not
    // be clicked there. The scroll must therefore come before the rectangle is taken.
    tree->scrollToItem(line);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(line).center());
    QCOMPARE(sheet->currentIndex(), cellIndex(sheet, 1, 24));
    QCOMPARE(m_test->context.course.designatedLine, 24);
    const QModelIndexList selected = sheet->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 11);
    for (const QModelIndex& index : selected)
        QCOMPARE(index.row(), 23);
    // The list stays open, in front, for the next line.
    QVERIFY(window.isActiveWindow());
    QVERIFY(window.isVisible());

    // A rule with several lines at fault selects them all; a rule that holds selects none.
    // Lines 3 and 5, 15 mm targets at 35 m, fall out of every band as line 24 does.
    m_test->context.course.sheet.setCell(2, 3, "35");
    m_test->context.course.sheet.setCell(2, 5, "35");
    calculate();
    // This window did not lose the focus while the cells were changed, so its activation handler
    // is called by hand to check the new calculation.
    window.FormActivate();
    QTreeWidgetItem* bands = nullptr;
    for (int k = 0; k < tree->topLevelItemCount(); ++k) {
        if (tree->topLevelItem(k)->childCount() == 3)
            bands = tree->topLevelItem(k);
    }
    QVERIFY(bands != nullptr);
    tree->scrollToItem(bands);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(bands).center());
    // The selection lists cells, not lines, so the set reduces the many cells of a line to one
    // number, counted from 1 as in the sheet.
    QSet<int> rows;
    for (const QModelIndex& index : sheet->selectionModel()->selectedIndexes())
        rows.insert(index.row() + 1);
    QCOMPARE(rows, (QSet<int>{3, 5, 24}));
    QCOMPARE(sheet->currentIndex(), cellIndex(sheet, 1, 3));
}

void CourseSetterToolsTest::aClickOnALineAtFaultShowsItSelectedInTheSheet()
{
    // Line 24 at 42 m breaks the distance rule; the sheet shows its last lines, line 24 out of
    // view, when the line is clicked in the rule window.
    showMain();
    writeHftCourse("42");
    calculate();
    auto* sheet = child<QTableView>("StringGrid1");
    sheet->scrollToBottom();
    // True when the whole cell in column 3 lies inside the visible part of the sheet; a cell cut
    // by the edge does not count as in view.
    const auto inView = [sheet](int line) {
        return sheet->viewport()->rect().contains(sheet->visualRect(cellIndex(sheet, 3, line)));
    };
    QVERIFY(!inView(24));
    TfrmReglement& window = openReglement();
    QVERIFY(window.openRuleSet(RuleSets / "hft-royaume-uni.toml"));
    auto* tree = findControl<QTreeWidget>(window, "TreeRegles");
    QTreeWidgetItem* line = nullptr;
    for (int k = 0; k < tree->topLevelItemCount() && line == nullptr; ++k)
        if (tree->topLevelItem(k)->childCount() == 1)
            line = tree->topLevelItem(k)->child(0);
    QVERIFY(line != nullptr);
    tree->scrollToItem(line);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(line).center());

    // The line is scrolled into view and painted selected: its cells differ from the same
    // column's unselected cells by the selection's tint.
    QVERIFY(inView(24));
    const TCourseSheet& cells = m_test->context.course.sheet;
    for (int column : {3, 6, 11}) {
        const auto look = DataCellLook(cells, column, 24, DecimalSeparator());
        QVERIFY(look);
        // The expected colour is worked out from the cell's own look passed through the
        // selection's tint, not written as a constant, so the test follows a change of palette.
        // Both the painting and this line must use the same functions for that to hold.
        QCOMPARE(cellBackground(sheet, column, 24), toQColor(SelectedCellLook(*look).background));
        const auto unselected = DataCellLook(cells, column, 25, DecimalSeparator());
        if (unselected->background == look->background)
            QCOMPARE(cellBackground(sheet, column, 25), toQColor(unselected->background));
    }
}

// Opens the rule window twice with the main window in different places: it must sit against the
// main window's right edge when there is room, and against the left edge otherwise, level with its
// top and without covering the sheet.
void CourseSetterToolsTest::ruleWindowOpensBesideTheMainWindow()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.width() < 2200)
        QSKIP("needs a screen with room for both windows side by side (the wideScreen run)");
    showMain();
    auto* sheet = child<QTableView>("StringGrid1");
    // Worked out at each call, since the main window moves between the two cases and a rectangle
    // kept from the first would be out of date.
    const auto sheetOnScreen = [sheet] {
        return QRect(sheet->mapToGlobal(QPoint(0, 0)), sheet->size());
    };
    const struct {
        const char* what;
        int mainLeft;
        bool right;
    } cases[] = {
        {"room on the right", 100, true},
        {"the main window at the screen's right edge: on its left", -1, false},
    };
    for (const auto& c : cases) {
        // A negative mainLeft asks for the screen's right edge. QRect::right() is the last column
        // inside, so 1 is added: on a screen from 0 to 2559 with a main window 1000 wide, left is
        // 2559 + 1 - 1000 = 1560. The comparisons below add 1 to right() for the same reason.
        const int left =
            c.mainLeft >= 0 ? c.mainLeft : screen.right() + 1 - main().frameGeometry().width();
        main().move(left, 60);
        main().activateWindow();
        QTRY_VERIFY(main().isActiveWindow());
        TfrmReglement& window = openReglement();
        QTRY_VERIFY(window.isActiveWindow());
        const QRect frame = window.frameGeometry();
        const QRect owner = main().frameGeometry();
        if (c.right)
            QVERIFY2(frame.left() == owner.right() + 1, c.what);
        else
            QVERIFY2(frame.right() + 1 == owner.left(), c.what);
        QVERIFY2(frame.top() == owner.top(), c.what);
        QVERIFY2(!frame.intersects(sheetOnScreen()), c.what);
        QVERIFY2(screen.contains(frame), c.what);
        // Closed so that the next case opens it anew and its place is chosen again from where the
        // main window then stands.
        window.close();
    }
}

void CourseSetterToolsTest::ruleCheckNamesTheLinesItCouldNotCheck()
{
    // A distance without a hit zone is not rated: the verdict is followed by the sentence of
    // the text report.
    showMain();
    writeHftCourse("41");
    writeLine(m_test->context.course, 31, "", "20", {3});
    calculate();
    TfrmReglement& window = openReglement();
    QVERIFY(window.openRuleSet(RuleSets / "hft-royaume-uni.toml"));
    QCOMPARE(findControl<QLabel>(window, "sttBilan")->text(),
             QStringLiteral("Toutes les règles sont respectées.\n"
                            "Lignes non vérifiées (distance sans hit zone) : 31."));
}

// Goes through three starts on the same context: one opens a rule set, the next must find it
// again, and the last starts after the file has been deleted. Rebuilding m_windows while keeping
// m_test plays the part of leaving the program and starting it again.
void CourseSetterToolsTest::theLastRuleSetIsRememberedApartFromTheSettings()
{
    showMain();
    writeHftCourse("41");
    calculate();
    // A copy of its own, so that the remembered path is the test's.
    const std::filesystem::path copy = m_test->file("club.toml");
    std::filesystem::copy_file(RuleSets / "ft-club-britannique.toml", copy);
    FileDialogs::setNextFileName(ToQPath(copy));
    findControl<QPushButton>(openReglement(), "btnOuvrirRegles")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    // The remembered file holds one line, the absolute path, so a later start does not depend on
    // the directory it is run from.
    QCOMPARE(readFile(LastRuleSetFilePath(m_test->context.appDir)),
             std::filesystem::absolute(copy).string() + "\n");

    // The next start opens it again; the settings file keeps its own eight lines.
    m_windows.reset();
    const std::string settings = readFile(m_test->context.appDir / "Ostrelin.ini");
    QCOMPARE(std::count(settings.begin(), settings.end(), '\n'), 8);
    QVERIFY(settings.find("club.toml") == std::string::npos);
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
    TfrmReglement& again = m_windows->reglement();
    QCOMPARE(findControl<QLabel>(again, "sttFichierRegles")->text(), QStringLiteral("club.toml"));

    // A remembered file that has gone away leaves the choice to the user, without a message.
    m_windows.reset();
    std::filesystem::remove(copy);
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
    QCOMPARE(findControl<QLabel>(m_windows->reglement(), "sttFichierRegles")->text(),
             QStringLiteral("-"));
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

// A valid rule set is opened first so that the refusal has something to leave in place. The bad
// file must then change neither the name shown, nor the list of rules, nor the remembered path.
void CourseSetterToolsTest::anInvalidRuleSetIsRefusedWithItsLine()
{
    showMain();
    writeHftCourse("41");
    calculate();
    TfrmReglement& window = openReglement();
    QVERIFY(window.openRuleSet(RuleSets / "hft-royaume-uni.toml"));
    const std::filesystem::path bad = m_test->file("faux.toml");
    writeFile(bad, "nom = \"Essai\"\n\n[cibles]\nmin = \"trente\"\n");
    // The refusal opens a message box; its answer is set beforehand.
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    QVERIFY(!window.openRuleSet(bad));
    const QStringList messages = MessageBoxes::lastMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QLatin1String("ligne 4")), qPrintable(messages.first()));
    // The rule set in use stays, and stays remembered.
    QCOMPARE(findControl<QLabel>(window, "sttFichierRegles")->text(),
             QStringLiteral("hft-royaume-uni.toml"));
    QCOMPARE(findControl<QTreeWidget>(window, "TreeRegles")->topLevelItemCount(), 12);
    QVERIFY(readFile(LastRuleSetFilePath(m_test->context.appDir)).find("hft-royaume-uni") !=
            std::string::npos);
}

// Each row gives a file's bytes and the message expected for it. The three refused files must name
// the line at fault; the last one is valid and must be read.
void CourseSetterToolsTest::aRememberedHostileRuleSetNeverBreaksTheWindow_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error"); // empty: the rule set is read
    std::string dotted = "a";
    std::string header = "[a";
    for (int k = 1; k < 50000; ++k) {
        dotted += ".a";
        header += ".a";
    }
    const QString deep = QStringLiteral(
        "Règlement « club.toml » non valide, ligne %1 : clé ou table imbriquée sur plus de 16 "
        "niveaux.");
    QTest::newRow("deep dotted key")
        << QByteArray::fromStdString("nom = \"Club\"\n" + dotted + " = 1\n") << deep.arg(2);
    QTest::newRow("deep header") << QByteArray::fromStdString(header + "]\n") << deep.arg(1);
    // 1e-300 is above zero, so a check for a positive number alone would let it through; the range
    // from 1 to 100 mm is what refuses it.
    QTest::newRow("tiny bound") << QByteArray("[limites]\nhit_zone = { min = 1e-300 }\n")
                                << QStringLiteral("Règlement « club.toml » non valide, ligne 2 : "
                                                  "« min » doit être un nombre de 1 à 100 mm.");
    QTest::newRow("escapes in the texts")
        << QByteArray("nom = \"\\u001b[2JClub\\u0007\"\nsource = \"\\u009b31m\"\n"
                      "[hit_zones_reduites]\nsous = 40\nmax_pourcent = 5e-324\n")
        << QString();
}

// A rule set remembered from an earlier start that is now hostile: each opening of the window
// says why it cannot be used, and it stays remembered until another one is opened. One that
// can be read shows its texts and numbers cleaned and whole.
void CourseSetterToolsTest::aRememberedHostileRuleSetNeverBreaksTheWindow()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    // The file and the remembered path are put in place while no window exists, and the new
    // windows then find them as a start of the program would.
    m_windows.reset();
    const std::filesystem::path file = m_test->file("club.toml");
    writeFile(file, text.toStdString());
    WriteLastRuleSet(m_test->context.appDir, file);
    const std::string remembered = readFile(LastRuleSetFilePath(m_test->context.appDir));
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
    showMain();
    writeHftCourse("41");
    calculate();
    // Opened twice, because the reason must be shown again at the second opening and not be used
    // up by the first. It stands in the window's label, not in a message box, and the remembered
    // file must be the same byte for byte after each closing.
    for (int opening = 0; opening < 2; ++opening) {
        TfrmReglement& window = openReglement();
        QTRY_VERIFY(window.isVisible());
        const QString bilan = findControl<QLabel>(window, "sttBilan")->text();
        if (!error.isEmpty()) {
            QCOMPARE(bilan, error + QLatin1Char('\n') + QString::fromUtf8(RuleCheckNeedsRuleSet));
            QCOMPARE(findControl<QLabel>(window, "sttFichierRegles")->text(), QStringLiteral("-"));
            QCOMPARE(findControl<QTreeWidget>(window, "TreeRegles")->topLevelItemCount(), 0);
        } else {
            // The control characters become U+FFFD one for one. What followed the escape
            // character, "[2J", stays as ordinary text.
            QCOMPARE(findControl<QLabel>(window, "sttNomRegles")->text(),
                     QStringLiteral("\uFFFD[2JClub\uFFFD\nSource : \uFFFD31m"));
            auto* tree = findControl<QTreeWidget>(window, "TreeRegles");
            QCOMPARE(tree->topLevelItemCount(), 1);
            // 5e-324 in plain decimals is a 0, the separator, 323 zeros and a 5. The number must
            // appear whole, neither rounded to 0 nor cut.
            QCOMPARE(tree->topLevelItem(0)->text(0),
                     QStringLiteral("Hit zones réduites (moins de 40 mm) : au plus 0") +
                         QLatin1Char(DecimalSeparator()) + QString(323, QLatin1Char('0')) +
                         QStringLiteral("5 % des cibles"));
        }
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        window.close();
        QCOMPARE(readFile(LastRuleSetFilePath(m_test->context.appDir)), remembered);
    }
    // Another rule set opened takes its place, and the reason goes with it.
    TfrmReglement& window = openReglement();
    QVERIFY(window.openRuleSet(RuleSets / "hft-royaume-uni.toml"));
    QCOMPARE(findControl<QLabel>(window, "sttBilan")->text(),
             QStringLiteral("Toutes les règles sont respectées."));
}

// Follows one course of three lines through three states of the stock: reducers may be taken off,
// reducers stay on, then a target added for the line that had none.
void CourseSetterToolsTest::setOutSheetFollowsTheStockAndTheReducerOption()
{
    showMain();
    writeCourse({{"25", "20", 3}, {"40", "30", 4}, {"15", "12", 5}});
    calculate();
    // Taken first come first served, the fox's reducer would serve line 1 and leave line 2
    // without a 40; the sheet takes its reducer off for line 2 instead.
    setStock({{"Renard", "40", "25"}, {"Pie", "25", ""}});
    // The stock window writes its sheet back there at the end.
    m_test->context.stock.lastStockFile = m_test->file("club.stk").string();
    QTest::keyClick(&main(), Qt::Key_F8);
    TfrmMiseEnPlace& window = m_windows->miseEnPlace();
    QTRY_VERIFY(window.isActiveWindow());
    auto* grid = findControl<QTableWidget>(window, "StringGridMiseEnPlace");
    QCOMPARE(findControl<QLabel>(window, "sttFichierStock")->text(), QStringLiteral("club.stk"));
    QCOMPARE(grid->rowCount(), 3);
    // Joins a row's eight cells with bars so that one comparison covers them all, empty ones
    // included: line, distance, hit zone, position, marks, stock target, silhouette and what to do
    // with the reducer.
    const auto row = [grid](int r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->item(r, c)->text();
        return cells.join(QLatin1Char('|'));
    };
    QCOMPARE(row(0), QStringLiteral("1|20 m|25 mm|libre||Cible 2|Pie|"));
    QCOMPARE(row(1), QStringLiteral("2|30 m|40 mm|à genou||Cible 1|Renard|retirer le réducteur "
                                    "de 25 mm"));
    QCOMPARE(row(2), QStringLiteral("3|12 m|15 mm|debout||aucune||"));
    // A line without a target has a background of its own. Row 2 is compared with row 0, which has
    // one, so no colour is fixed here.
    QVERIFY(grid->item(2, 0)->background().color() != grid->item(0, 0)->background().color());
    QVERIFY(findControl<QLabel>(window, "sttResume")
                ->text()
                .startsWith(QStringLiteral("Diamètres à trouver : 1 de 15 mm.\nLignes sans "
                                           "cible : 3.")));

    // Reducers kept on: the fox can only serve line 1, the magpie no line.
    findControl<QCheckBox>(window, "chkRetraitReducteurs")->click();
    QCOMPARE(row(0), QStringLiteral("1|20 m|25 mm|libre||Cible 1|Renard|garder le réducteur de "
                                    "25 mm"));
    QCOMPARE(row(1), QStringLiteral("2|30 m|40 mm|à genou||aucune||"));
    findControl<QCheckBox>(window, "chkRetraitReducteurs")->click();

    // A change in the stock window's sheet shows the next time the window is active.
    m_test->context.stock.sheet.setCell(1, 3, "Lapin");
    m_test->context.stock.sheet.setCell(2, 3, "15");
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    QCOMPARE(row(2), QStringLiteral("3|12 m|15 mm|debout||Cible 3|Lapin|"));
    QCOMPARE(findControl<QLabel>(window, "sttResume")->text(),
             QStringLiteral("Chaque ligne a sa cible dans le stock.\nRéducteurs à retirer : 1."));
}

void CourseSetterToolsTest::setOutSheetOfAMillionUnreadableTargetsOpensAtOnce()
{
    showMain();
    writeCourse({{"25", "20", 3}});
    calculate();
    setStock({{"Pie", "25", ""}});
    KeptLines& extra = m_test->context.stock.extraLines;
    // Room for 16 bytes a line: the text below has 14 characters, and one more is left for a line
    // end.
    extra.reserve(std::size_t{1'000'000} * 16);
    // The diameter is "4O" with the letter O, not a zero, so it cannot be read as a number and
    // each of these lines counts as an unreadable target.
    for (int k = 0; k < 1'000'000; ++k)
        extra.appendLine("||Rat||4O||-||");

    QElapsedTimer timer;
    // Started after the lines have been added, so that the time measured is that of opening the
    // window and not of building the stock.
    timer.start();
    QTest::keyClick(&main(), Qt::Key_F8);
    TfrmMiseEnPlace& window = m_windows->miseEnPlace();
    QTRY_VERIFY(window.isActiveWindow());
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    const QStringList notes =
        findControl<QLabel>(window, "sttResume")->text().split(QLatin1Char('\n'));
    // The notes are the summary line, the unreadable targets listed one by one up to the limit,
    // and a last line that counts the rest. With 999,970 others out of a million, 30 are listed.
    QCOMPARE(notes.size(), 1 + int(SetOutListedUnreadable) + 1);
    QCOMPARE(notes.first(), QStringLiteral("Chaque ligne a sa cible dans le stock."));
    QCOMPARE(notes.last(), QStringLiteral("… et 999 970 autres cibles illisibles."));
    // The printout carries the same notes.
    QCOMPARE(window.printout().notes, notes);
}

// Exports the sheet through the window's own button and reads the file back: the title and page
// size from pdfinfo, the table from the text of its two pages.
void CourseSetterToolsTest::setOutPdfIsATableWithPageNumbers()
{
    if (!HavePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
    showMain();
    writeHftCourse("41");
    m_test->context.course.sheet.setCell(7, 30, "x"); // a mark, in the "Autres marques" column
    calculate();
    setStock({{"Sanglier de la forêt domaniale", "40", "-"}, {"Renard", "40", "25"}});
    QTest::keyClick(&main(), Qt::Key_F8);
    TfrmMiseEnPlace& window = m_windows->miseEnPlace();
    QTRY_VERIFY(window.isActiveWindow());
    findControl<QLineEdit>(window, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));

    // The name is given without an extension; the export must add ".pdf", as the next lines look
    // for fiche.pdf.
    FileDialogs::setNextFileName(pdfPath("fiche"));
    findControl<QPushButton>(window, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    const QString file = pdfPath("fiche.pdf");
    QVERIFY(std::filesystem::exists(FromQPath(file)));
    QCOMPARE(PdfInfo(file, QStringLiteral("Title")),
             QStringLiteral("Fiche de mise en place : Coupe d'hiver"));
    // In points, 842 x 595 is A4 lying on its side. The score cards, by contrast, are upright.
    QVERIFY(PdfInfo(file, QStringLiteral("Page size")).contains(QLatin1String("842 x 595")));

    const QStringList pages = PdfPages(file);
    QCOMPARE(pages.size(), 2);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    int tableRows = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QString& page = pages[p];
        // Every page: the course's name, the date, the stock, the headings and its number.
        QVERIFY(page.contains(QLatin1String("Fiche de mise en place : Coupe d'hiver")));
        QVERIFY(page.contains(today));
        QVERIFY(page.contains(QLatin1String("Stock de cibles : -")));
        QVERIFY(page.contains(QRegularExpression(
            QStringLiteral("Ligne\\s+Distance\\s+Hit zone\\s+Position\\s+Autres marques\\s+"
                           "Cible du stock\\s+Silhouette\\s+Réducteur"))));
        QVERIFY(page.contains(QStringLiteral("Page %1 / 2").arg(p + 1)));
        // Each row on one line of text: number, distance, hit zone and position together.
        static const QRegularExpression rowLine(
            QStringLiteral("^\\s*(\\d+)\\s+\\d+ m\\s+\\d+ mm\\s+(libre|à genou|debout)\\b"),
            QRegularExpression::MultilineOption);
        // Counts the matches over both pages. A row split over two lines of text would not match,
        // and the total of 30 below would fall short.
        for (auto it = rowLine.globalMatch(page); it.hasNext(); it.next())
            ++tableRows;
    }
    QCOMPARE(tableRows, 30);
    QVERIFY(pages[0].contains(
        QRegularExpression(QStringLiteral("1\\s+12 m\\s+15 mm\\s+libre\\s+aucune"))));
    // The fox keeps its reducer for the first 25 mm line; the last line shows its mark.
    QVERIFY(pages[0].contains(QRegularExpression(
        QStringLiteral("\\b9\\s+15 m\\s+25 mm\\s+libre\\s+Cible 2\\s+Renard\\s+garder le "
                       "réducteur de 25 mm"))));
    QVERIFY(pages[1].contains(QRegularExpression(
        QStringLiteral("30\\s+25 m\\s+40 mm\\s+à genou\\s+Venteux \\+\\+\\s+aucune"))));
    QVERIFY(pages.join(QString()).contains(QStringLiteral("Sanglier de la forêt domaniale")));
    QVERIFY(pages[1].contains(QStringLiteral("Diamètres à trouver :")));
}

// The page count is fixed for each row. With no rows there is still one page, and 40 notes after
// 24 rows run on to a third page instead of being cut off.
void CourseSetterToolsTest::setOutPrintoutKeepsRowsOnOneLine_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("textLength"); // of the silhouette and the marks of every row
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("pages");
    QTest::newRow("nothing calculated") << 0 << 0 << 1 << 1;
    QTest::newRow("one page") << 20 << 10 << 2 << 1;
    QTest::newRow("texts too long for any size") << 5 << 150 << 1 << 1;
    QTest::newRow("two pages") << 30 << 20 << 2 << 2;
    QTest::newRow("notes running on") << 24 << 10 << 40 << 3;
}

// Paints a printout filled in by hand, without a calculation or a window, so that the layout is
// tested alone with lengths that a real course would seldom reach.
void CourseSetterToolsTest::setOutPrintoutKeepsRowsOnOneLine()
{
    QFETCH(int, rows);
    QFETCH(int, textLength);
    QFETCH(int, notes);
    QFETCH(int, pages);
    if (!HavePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
    SetOutPrintout p;
    p.courseName = QStringLiteral("Essai");
    p.stockName = QStringLiteral("club.stk");
    p.date = QStringLiteral("05/01/2027");
    p.reducerNote = QStringLiteral("Réducteurs : peuvent être retirés");
    for (const std::string& h : SetOutHeadings())
        p.headings << ToQString(h);
    const QString longText = QString(textLength, QLatin1Char('w'));
    for (int r = 1; r <= rows; ++r) {
        // The row's number stands in the first cell and again in the last, as "bout7" for row 7.
        // Finding both on one line of text, and equal, shows that the row was not wrapped or mixed
        // with another. There must be as many cells as headings.
        p.rows << QStringList{QString::number(r),
                              QStringLiteral("%1 m").arg(10 + r),
                              QStringLiteral("40 mm"),
                              QStringLiteral("libre"),
                              longText,
                              QStringLiteral("Cible %1").arg(r),
                              longText,
                              QStringLiteral("bout%1").arg(r)};
        p.withoutTarget << (r % 3 == 0);
    }
    for (int n = 1; n <= notes; ++n)
        p.notes << QStringLiteral("Remarque numéro %1.").arg(n);

    const QString file = pdfPath("essai.pdf");
    // The painter holds p by reference, so p has to live until the PDF is written, as it does
    // here.
    WritePagedPdf([&p](QPagedPaintDevice& device) { PaintSetOutSheet(device, p); },
                  SetOutTitle(p.courseName), FromQPath(file));
    const QStringList text = PdfPages(file);
    QCOMPARE(text.size(), pages);
    QCOMPARE(PdfInfo(file, QStringLiteral("Pages")), QString::number(pages));
    int rowsSeen = 0;
    int notesSeen = 0;
    for (int k = 0; k < pages; ++k) {
        QVERIFY(text[k].contains(QStringLiteral("Page %1 / %2").arg(k + 1).arg(pages)));
        QVERIFY(text[k].contains(QLatin1String("Fiche de mise en place : Essai")));
        for (const QString& line : text[k].split(QLatin1Char('\n'))) {
            // A row is whole on its line: its number, first cell, and its last cell.
            static const QRegularExpression row(
                QStringLiteral("^\\s*(\\d+)\\s+\\d+ m\\s.*bout(\\d+)\\s*$"));
            const QRegularExpressionMatch m = row.match(line);
            if (m.hasMatch()) {
                QCOMPARE(m.captured(1), m.captured(2));
                // The counter runs on over the pages, so this checks more than the total: rows
                // must come in order, with none missing or repeated at a page break. The notes are
                // counted in the same way.
                QCOMPARE(m.captured(1).toInt(), ++rowsSeen);
            }
            if (line.contains(QStringLiteral("Remarque numéro")))
                QVERIFY2(line.trimmed() == QStringLiteral("Remarque numéro %1.").arg(++notesSeen),
                         qPrintable(line));
        }
    }
    QVERIFY2(rowsSeen == rows, qPrintable(text.join(QString())));
    QCOMPARE(notesSeen, notes);
    // Texts too long for the page are shortened, never wrapped.
    QCOMPARE(text.join(QString()).contains(QChar(0x2026)), textLength > 100);
}

// The program's font and the narrowest cells are tested together, since whether "11 mm" fits
// depends on the width of the font in use.
void CourseSetterToolsTest::scoreCardsKeepEveryCellWholeInTheProgramFont()
{
    // 50 targets: the rows go in several narrow blocks, where "11 mm" once showed as "11…".
    if (!HavePoppler() || QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("pdftotext, pdfinfo and pdffonts (poppler-utils) are needed");
    showMain();
    const char* hitZones[] = {"11", "15", "20", "25", "35", "40"};
    for (int line = 1; line <= 50; ++line)
        writeLine(m_test->context.course, line, hitZones[line % 6], "20", {3});
    calculate();
    child<QAction>("mnuCartesScore")->trigger();
    TfrmCartesScore& window = m_windows->cartesScore();
    findControl<QSpinBox>(window, "spnNombreCartes")->setValue(2);
    findControl<QRadioButton>(window, "rdoHFT")->click(); // scored 2, 1 or 0
    FileDialogs::setNextFileName(pdfPath("cinquante.pdf"));
    findControl<QPushButton>(window, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    const QString file = pdfPath("cinquante.pdf");
    const QStringList pages = PdfPages(file);
    QCOMPARE(pages.size(), 1);
    // Every hit zone followed by its unit, and no cell shortened.
    QCOMPARE(pages[0].count(QRegularExpression(QStringLiteral("\\b(11|15|20|25|35|40) mm"))),
             2 * 50);
    QVERIFY2(!pages[0].contains(QChar(0x2026)), qPrintable(pages[0]));
    QVERIFY(pages[0].contains(QStringLiteral("Position")));
    // HFT boxes in the heading of each of the four blocks of a card; two signatures a card.
    const std::pair<const char*, int> counts[] = {
        {"Score 2 · 1 · 0", 2 * 4}, {"Signature du tireur", 2}, {"Signature du marqueur", 2}};
    for (const auto& [text, expected] : counts)
        QCOMPARE(static_cast<int>(pages[0].count(QString::fromUtf8(text))), expected);

    // The texts in the program's font.
    const QString family = ProgramFontFamily();
    // Placed after the checks on the layout, so these still run on a machine without either font.
    if (family.isEmpty())
        QSKIP("neither Liberation Sans nor Arial is installed");
    const QString fonts = poppler("pdffonts", {file});
    // The font names inside a PDF have no spaces, so "Liberation Sans" is looked for as
    // "LiberationSans".
    QVERIFY2(fonts.contains(QString(family).remove(QLatin1Char(' '))), qPrintable(fonts));
    // One character missing from the program's font is enough for Qt to bring in another font,
    // which pdffonts would then list as well.
    QVERIFY2(!fonts.contains(QLatin1String("DejaVu")), qPrintable(fonts));
}

// Three cards at two a page fill one page and half of the next, so the second page shows that an
// odd number of cards leaves its other half empty.
void CourseSetterToolsTest::scoreCardsPdfHasTwoCardsAPage()
{
    if (!HavePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
    showMain();
    writeCourse({{"40", "25", 3}, {"20", "18", 4}, {"35", "30", 5}});
    calculate();
    child<QAction>("mnuCartesScore")->trigger();
    TfrmCartesScore& window = m_windows->cartesScore();
    findControl<QSpinBox>(window, "spnNombreCartes")->setValue(3);
    findControl<QLineEdit>(window, "edtNomParcours")->setText(QStringLiteral("Grand Prix"));
    QCOMPARE(findControl<QLabel>(window, "sttContenu")->text(),
             QStringLiteral("3 cibles par carte, 3 cartes sur 2 pages A4."));

    FileDialogs::setNextFileName(pdfPath("cartes.pdf"));
    findControl<QPushButton>(window, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    const QString file = pdfPath("cartes.pdf");
    QCOMPARE(PdfInfo(file, QStringLiteral("Title")),
             QStringLiteral("Cartes de score : Grand Prix"));
    QVERIFY(PdfInfo(file, QStringLiteral("Page size")).contains(QLatin1String("595 x 842")));
    const QStringList pages = PdfPages(file);
    QCOMPARE(pages.size(), 2);
    const auto count = [](const QString& text, const QString& what) {
        return static_cast<int>(text.count(what));
    };
    for (int p = 0; p < 2; ++p) {
        // Page 0 carries two cards and page 1 the third; the counts below are multiplied by this
        // number.
        const int cards = p == 0 ? 2 : 1;
        const QString& page = pages[p];
        QCOMPARE(count(page, QStringLiteral("Carte de score : Grand Prix")), cards);
        for (const char* blank : {"Match :", "Date :", "Tireur :", "Classe :", "Total :"})
            QCOMPARE(count(page, QString::fromUtf8(blank)), cards);
        // One row per target: line, distance and hit zone together (the position's symbol is
        // drawn as a shape, which has no text).
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\b1\\s+25 m\\s+40 mm"))), cards);
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\b2\\s+18 m\\s+20 mm"))), cards);
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("\\b3\\s+30 m\\s+35 mm"))), cards);
    }

    // Before a calculation there is nothing to print.
    QWidget* sheet = child<QWidget>("StringGrid1");
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());
    sheet->setFocus();
    // Moving to another cell of the sheet is enough to undo the calculation. The window is then
    // refreshed by hand, and both its buttons must be off.
    QTest::keyClick(sheet, Qt::Key_Right);
    window.FormActivate();
    QVERIFY(!findControl<QPushButton>(window, "btnExporterPdf")->isEnabled());
    QVERIFY(!findControl<QPushButton>(window, "btnImprimer")->isEnabled());
}

// Two names are checked apart. The file proposed follows the course file even when a name is
// typed, while the title follows the typed name and falls back on the course file: typing "Coupe"
// still proposes printemps-mise-en-place.pdf.
void CourseSetterToolsTest::printoutsAreNamedAfterTheCourseFile_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("title");
    QTest::newRow("sheet, no name typed") << "TfrmMiseEnPlace"
                                          << ""
                                          << "printemps-mise-en-place.pdf"
                                          << "Fiche de mise en place : printemps";
    QTest::newRow("sheet, a name typed") << "TfrmMiseEnPlace"
                                         << "Coupe"
                                         << "printemps-mise-en-place.pdf"
                                         << "Fiche de mise en place : Coupe";
    QTest::newRow("cards, no name typed") << "TfrmCartesScore"
                                          << ""
                                          << "printemps-cartes.pdf"
                                          << "Cartes de score : printemps";
}

void CourseSetterToolsTest::printoutsAreNamedAfterTheCourseFile()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, proposed);
    QFETCH(QString, title);
    showMain();
    writeCourse({{"40", "25", 3}});
    calculate();
    // The course saved as printemps.dat: the file in use names the printouts.
    FileDialogs::setNextFileName(QString::fromStdString(m_test->file("printemps.dat").string()));
    main().mnuSauvegarderClick();
    // The two windows are of different classes, and the conditional operator needs one common
    // type, hence the casts. The accessors make the window without showing it, so show() comes
    // next.
    QDialog* dialog = window == QLatin1String("TfrmMiseEnPlace")
                          ? static_cast<QDialog*>(&m_windows->miseEnPlace())
                          : static_cast<QDialog*>(&m_windows->cartesScore());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* name = findControl<QLineEdit>(*dialog, "edtNomParcours");
    QCOMPARE(name->placeholderText(), QStringLiteral("printemps"));
    name->setText(typed);
    // The seam returns this name whatever the window proposes, so the file is written as
    // choisi.pdf while lastProposedName() keeps the suggestion that is checked below.
    FileDialogs::setNextFileName(pdfPath("choisi.pdf"));
    findControl<QPushButton>(*dialog, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QCOMPARE(QFileInfo(FileDialogs::lastProposedName()).fileName(), proposed);
    if (HavePoppler())
        QCOMPARE(PdfInfo(pdfPath("choisi.pdf"), QStringLiteral("Title")), title);
}

// No course file is saved and no name is typed in these cases, so the job titles are the bare kind
// of document, without the " : name" part.
void CourseSetterToolsTest::printingAsksAndGoesToThePrinter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("setting-out sheet") << "TfrmMiseEnPlace"
                                       << "Fiche de mise en place"
                                       << "Page 1 / 1";
    QTest::newRow("score cards") << "TfrmCartesScore"
                                 << "Cartes de score"
                                 << "Carte de score";
}

// Presses the print button three times: refused at the question, accepted, then accepted with a
// printer that fails. The sink stands in for the printer, so nothing is sent to a real one.
void CourseSetterToolsTest::printingAsksAndGoesToThePrinter()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QString, expected);
    showMain();
    writeCourse({{"40", "25", 3}, {"20", "18", 4}});
    calculate();
    QDialog* dialog = window == QLatin1String("TfrmMiseEnPlace")
                          ? static_cast<QDialog*>(&m_windows->miseEnPlace())
                          : static_cast<QDialog*>(&m_windows->cartesScore());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QStringList titles;
    QString printed;
    // Paints the job to a PDF through the painter it is handed, so the pages can be read back as
    // text. The lambda refers to this function's locals, which is why cleanup() takes it away.
    Printing::setPageSink([&](const Printing::PagePainter& painter, const QString& jobTitle) {
        titles << jobTitle;
        const QString file = pdfPath("job.pdf");
        WritePagedPdf(painter, jobTitle, FromQPath(file));
        if (HavePoppler())
            printed = PdfPages(file).join(QString());
    });
    auto* print = findControl<QPushButton>(*dialog, "btnImprimer");

    MessageBoxes::setNextAnswer(QMessageBox::No);
    print->click();
    // After the answer No the sink must not have been called: the list of titles is filled there
    // and nowhere else.
    QVERIFY(titles.isEmpty());
    QCOMPARE(MessageBoxes::lastMessages(),
             QStringList{QStringLiteral("Confirmez-vous l'impression ?")});

    MessageBoxes::setNextAnswer(QMessageBox::Yes);
    print->click();
    QCOMPARE(titles, QStringList{title});
    if (HavePoppler())
        QVERIFY2(printed.contains(expected), qPrintable(printed));

    // A printer that fails: its French message in the error box.
    Printing::setPageSink([](const Printing::PagePainter&, const QString&) {
        throw std::runtime_error("Aucune imprimante par défaut n'est disponible.");
    });
    MessageBoxes::clearLastMessages();
    // Two answers for one click, used in the order set: Yes for the question, then Ok for the
    // error box that follows.
    MessageBoxes::setNextAnswer(QMessageBox::Yes);
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    print->click();
    QCOMPARE(MessageBoxes::lastMessages(),
             (QStringList{QStringLiteral("Confirmez-vous l'impression ?"),
                          QStringLiteral("Aucune imprimante par défaut n'est disponible.")}));
}

void CourseSetterToolsTest::screenReaderNames()
{
    // Each window names its own controls; a misspelt entry would leave a control unnamed.
    QWidget* windows[] = {&m_windows->reglement(), &m_windows->miseEnPlace(),
                          &m_windows->cartesScore()};
    for (QWidget* window : windows) {
        int named = 0;
        for (const AccessibleEntry& entry : AccessibleEntries()) {
            // The table holds the entries of more than one window; an entry belongs to the window
            // whose object name it gives.
            if (window->objectName() != QLatin1String(entry.window))
                continue;
            auto* widget = window->findChild<QWidget*>(QString::fromLatin1(entry.control));
            QVERIFY2(widget != nullptr, entry.control);
            // Compared by its beginning, because a label that shows a result has its text added
            // after the name, as sttBilan does in the last check.
            QVERIFY2(NameOf(widget).startsWith(QString::fromUtf8(entry.name)), entry.control);
            ++named;
        }
        // Without this count, a window whose object name matched no entry would pass with none of
        // its controls looked at.
        QVERIFY2(named > 0, qPrintable(window->objectName()));
    }
    QCOMPARE(NameOf(findControl<QWidget>(m_windows->reglement(), "sttBilan")),
             QStringLiteral("Bilan de la vérification : ") +
                 QString::fromUtf8(RuleCheckNeedsRuleSet));
}

// Makes the application object and runs the private slots in the order they are declared. The
// class with Q_OBJECT is defined in this source file, so the moc output has to be included here,
// after it.
QTEST_MAIN(CourseSetterToolsTest)
#include "CourseSetterToolsTest.moc"
