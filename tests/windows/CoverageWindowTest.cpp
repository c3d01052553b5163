// SPDX-License-Identifier: GPL-3.0-or-later
// The stock coverage window bound to the core: the table of needed, offered and missing targets
// with the shortfalls in red, the summary line, the values listed apart, the refresh on
// activation from the stock sheet as it stands, and the keys that close it.

#include "dialogs/TfrmCouverture.h"
#include "sheet/CourseCalculation.h"
#include "support/WindowTestSupport.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

class CoverageWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsEachDiameterWithItsShortfallInRed();
    void summarisesACoveredCourse();
    void listsApartTheValuesThatAreNotWholeNumbers();
    void followsTheStockSheetWhenItBecomesActiveAgain();
    void emptyInventory();
    void escapeAndF6CloseTheWindow_data();
    void escapeAndF6CloseTheWindow();

private:
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    QTableWidget* grid() { return child<QTableWidget>("StringGridCouverture"); }
    QString cell(int row, int column) { return grid()->item(row, column)->text(); }
    QString summary() { return child<QLabel>("sttResume")->text(); }
    void open()
    {
        m_window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // The course needs 40 x2, 25 x2, 15 x1.
    void calculate()
    {
        CourseState& course = m_test->context.course;
        writeLine(course, 1, "40", "20", {3});
        writeLine(course, 2, "25", "20", {3});
        writeLine(course, 3, "40", "30", {3});
        writeLine(course, 5, "15", "10", {3});
        writeLine(course, 6, "25", "12", {3});
        QVERIFY(CalculateCourse(course, DecimalSeparator()).accepted);
    }
    void stockLine(int line, const char* silhouette, const char* hitZone, const char* reducer)
    {
        TStockSheet& sheet = m_test->context.stock.sheet;
        sheet.setCell(1, line, silhouette);
        sheet.setCell(2, line, hitZone);
        sheet.setCell(3, line, reducer);
    }

    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<TfrmCouverture> m_window;
};

void CoverageWindowTest::init()
{
    m_test = std::make_unique<TestContext>();
    m_window = std::make_unique<TfrmCouverture>(m_test->context, nullptr);
}

void CoverageWindowTest::cleanup()
{
    m_window.reset();
    m_test.reset();
}

void CoverageWindowTest::listsEachDiameterWithItsShortfallInRed()
{
    calculate();
    stockLine(1, "Renard", "40", "");
    stockLine(2, "Pie", "35", "15"); // presents its reducer
    stockLine(4, "Corbeau", "40", "-");
    stockLine(5, "Lapin", "25", "   ");
    m_test->context.stock.lastStockFile = "/club/stocks/club.stk";
    open();
    QVERIFY(!m_window->isModal());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Couverture du parcours par le stock"));
    QCOMPARE(child<QLabel>("sttFichierStock")->text(), QStringLiteral("club.stk"));

    const QStringList headings = {QStringLiteral("Diamètre de Hit Zone"),
                                  QStringLiteral("Nécessaires"), QStringLiteral("Dans le stock"),
                                  QStringLiteral("Manquantes")};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(grid()->horizontalHeaderItem(c)->text(), headings[c]);
    QCOMPARE(grid()->rowCount(), 3);
    const char* rows[3][4] = {
        {"40 mm", "2", "2", "0"}, {"25 mm", "2", "1", "1"}, {"15 mm", "1", "1", "0"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(cell(r, c), QString::fromLatin1(rows[r][c]));
    }
    // Only the shortfall is red, in white text.
    QCOMPARE(grid()->item(1, 3)->background().color(), QColor(255, 60, 60));
    QCOMPARE(grid()->item(1, 3)->foreground().color(), QColor(255, 255, 255));
    QCOMPARE(grid()->item(1, 3)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("1 manquante"));
    QCOMPARE(grid()->item(0, 3)->background().style(), Qt::NoBrush);
    QCOMPARE(grid()->item(1, 2)->background().style(), Qt::NoBrush);

    QCOMPARE(summary(), QStringLiteral("Il manque 1 cible : 1 de 25 mm."));
    QCOMPARE(child<QLabel>("sttResume")->palette().color(QPalette::WindowText), QColor(190, 0, 0));
    QVERIFY(!child<QGroupBox>("GroupBoxAPart")->isVisible());
}

void CoverageWindowTest::summarisesACoveredCourse()
{
    calculate();
    const char* hitZones[] = {"40", "40", "25", "25", "15", "30"};
    for (int k = 0; k < 6; ++k)
        stockLine(k + 1, "Cible", hitZones[k], "");
    open();
    QCOMPARE(summary(), QStringLiteral("Le stock couvre tout le parcours."));
    QCOMPARE(child<QLabel>("sttFichierStock")->text(), QStringLiteral("-"));
    for (int r = 0; r < grid()->rowCount(); ++r)
        QCOMPARE(cell(r, 3), QStringLiteral("0"));
}

void CoverageWindowTest::listsApartTheValuesThatAreNotWholeNumbers()
{
    calculate();
    stockLine(1, "Renard", "40", "");
    stockLine(3, "Pie", "25,5", "");
    stockLine(4, "Corbeau", "40", "1.5");
    // Reducers kept in place (the setting-out window's choice): the plate behind an unreadable
    // reducer cannot be used either.
    m_test->context.setOut.allowReducerRemoval = false;
    open();
    QVERIFY(child<QGroupBox>("GroupBoxAPart")->isVisible());
    auto* list = child<QListWidget>("lstAPart");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Cible 3 (Pie) : Hit Zone « 25,5 »"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("Cible 4 (Corbeau) : réducteur « 1.5 »"));
    // Not guessed: neither counts as a 25 or a 40.
    QCOMPARE(cell(0, 2), QStringLiteral("1"));
    QCOMPARE(cell(1, 2), QStringLiteral("0"));
    QCOMPARE(summary(), QStringLiteral("Il manque 4 cibles : 1 de 40 mm, 2 de 25 mm, 1 de 15 mm."));

    // Reducers removable: the Corbeau's plate serves a 40 and is not listed apart any more.
    m_test->context.setOut.allowReducerRemoval = true;
    m_window->hide();
    open();
    QCOMPARE(list->count(), 1);
    QCOMPARE(cell(0, 2), QStringLiteral("2"));
}

void CoverageWindowTest::followsTheStockSheetWhenItBecomesActiveAgain()
{
    calculate();
    open();
    QCOMPARE(summary(), QStringLiteral("Il manque 5 cibles : 2 de 40 mm, 2 de 25 mm, 1 de 15 mm."));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Edited in the stock window meanwhile, not saved.
    stockLine(1, "Renard", "40", "");
    stockLine(2, "Pie", "40", "");
    QCOMPARE(cell(0, 2), QStringLiteral("0")); // not active: unchanged
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(cell(0, 2), QStringLiteral("2"));
    QCOMPARE(cell(0, 3), QStringLiteral("0"));
    QCOMPARE(grid()->item(0, 3)->background().style(), Qt::NoBrush);
    QCOMPARE(summary(), QStringLiteral("Il manque 3 cibles : 2 de 25 mm, 1 de 15 mm."));
}

void CoverageWindowTest::emptyInventory()
{
    stockLine(1, "Renard", "40", "");
    open();
    QCOMPARE(grid()->rowCount(), 0);
    QCOMPARE(summary(), QStringLiteral("Aucune cible nécessaire : calculez d'abord le parcours."));
}

void CoverageWindowTest::escapeAndF6CloseTheWindow_data()
{
    addCloseKeyRows({"StringGridCouverture", "btnFermer"}, Qt::Key_F6);
}

void CoverageWindowTest::escapeAndF6CloseTheWindow()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    calculate();
    open();
    QVERIFY(pressKeyIn(*m_window, control, key));
    QVERIFY(!m_window->isVisible());

    open();
    child<QPushButton>("btnFermer")->click();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(CoverageWindowTest)
#include "CoverageWindowTest.moc"
