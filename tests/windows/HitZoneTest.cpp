// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"
#include "dialogs/TfrmHitZone.h"
#include "support/WindowTestSupport.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Checks that the hit zone window lists the course's inventory, one diameter and quantity per row,
// and closes by key or button. Each test writes an inventory into the shared context, shows the
// window and reads the resulting table back by its object name. The window fills its table when it
// becomes active, so a change made in the context shows up only after the next activation. The
// window and context are built afresh for each test.
void SetInventory(HitZoneInventory& inventory, const std::vector<std::pair<int, int>>& rows)
{
    // Starts from a fresh inventory, so no rows of a longer earlier one remain past the new count.
    inventory = HitZoneInventory{};
    // Row 0 holds the count and the entries start at row 1: {{40, 1}} gives rows[0][0] = 1 and
    // rows[1] = 40, 1.
    inventory.rows[0][0] = static_cast<int>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        inventory.rows[k + 1][0] = rows[k].first;
        inventory.rows[k + 1][1] = rows[k].second;
    }
}

} // namespace

class HitZoneTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each data row.
    void init();
    void cleanup();
    void showsTheHeadingsAndAnEmptyListForAnEmptyInventory();
    void listsEveryDiameterWithItsQuantity();
    void aShorterInventoryLeavesNothingOfALongerOne();
    void refillsWhenItBecomesActiveAgainWhileOpen();
    void escapeAndF2CloseTheWindow_data();
    void escapeAndF2CloseTheWindow();

private:
    QTableWidget* grid()
    {
        return m_window->findChild<QTableWidget*>(QStringLiteral("StringGridHZ"));
    }
    void open() { showAndWaitActive(*m_window); }
    // QTableWidget::item returns null where no item was set, so this relies on the window giving
    // blank cells an item too.
    QString cell(int row, int column) // row 1 to 50 as in the list, under the headings
    {
        return grid()->item(row - 1, column)->text();
    }

    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmHitZone> m_window;
};

void HitZoneTest::init()
{
    m_context = std::make_unique<AppContext>();
    m_window = std::make_unique<TfrmHitZone>(*m_context, nullptr);
    // A failure here makes Qt Test skip the test function, so the tests can use grid() without
    // checking it.
    QVERIFY(grid() != nullptr);
}

void HitZoneTest::cleanup()
{
    // The window was built on a reference to the context, so it goes first.
    m_window.reset();
    m_context.reset();
}

void HitZoneTest::showsTheHeadingsAndAnEmptyListForAnEmptyInventory()
{
    open();
    QCOMPARE(grid()->rowCount(), 50);
    QCOMPARE(grid()->columnCount(), 2);
    QCOMPARE(grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Diamètre de Hit Zone"));
    QCOMPARE(grid()->horizontalHeaderItem(1)->text(), QStringLiteral("Quantité nécessaire"));
    for (int row = 1; row <= 50; ++row) {
        QCOMPARE(cell(row, 0), QString());
        QCOMPARE(cell(row, 1), QString());
    }
    QVERIFY(grid()->editTriggers() == QAbstractItemView::NoEditTriggers);
    QVERIFY(!grid()->verticalHeader()->isVisible());
}

void HitZoneTest::listsEveryDiameterWithItsQuantity()
{
    std::vector<std::pair<int, int>> rows;
    // Gives 36 rows in which the quantity equals the row number: 45 mm gives 1 in row 1, 10 mm
    // gives 36 in row 36. Row 37 is then the first blank one.
    for (int diameter = 45; diameter >= 10; --diameter)
        rows.emplace_back(diameter, 46 - diameter);
    SetInventory(m_context->course.inventory, rows);
    open();
    QCOMPARE(cell(1, 0), QStringLiteral("Hit Zone de 45mm"));
    QCOMPARE(cell(1, 1), QStringLiteral("1"));
    QCOMPARE(cell(36, 0), QStringLiteral("Hit Zone de 10mm"));
    QCOMPARE(cell(36, 1), QStringLiteral("36"));
    QCOMPARE(cell(37, 0), QString());
    QCOMPARE(grid()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
}

void HitZoneTest::aShorterInventoryLeavesNothingOfALongerOne()
{
    SetInventory(m_context->course.inventory, {{40, 3}, {35, 2}, {30, 1}, {25, 4}, {20, 5}});
    open();
    QCOMPARE(cell(5, 0), QStringLiteral("Hit Zone de 20mm"));
    m_window->close();

    SetInventory(m_context->course.inventory, {{45, 2}, {15, 1}, {12, 7}});
    open();
    QCOMPARE(cell(1, 0), QStringLiteral("Hit Zone de 45mm"));
    QCOMPARE(cell(3, 0), QStringLiteral("Hit Zone de 12mm"));
    QCOMPARE(cell(3, 1), QStringLiteral("7"));
    // These rows held 25 mm and 20 mm from the first inventory.
    for (int row : {4, 5}) {
        QCOMPARE(cell(row, 0), QString());
        QCOMPARE(cell(row, 1), QString());
    }
}

void HitZoneTest::refillsWhenItBecomesActiveAgainWhileOpen()
{
    // Opened without blocking the main window: the course changes meanwhile, and the list
    // follows when the user comes back to the window.
    SetInventory(m_context->course.inventory, {{40, 1}});
    open();
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is asynchronous: without this wait the inventory could change while the window is
    // still active.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    SetInventory(m_context->course.inventory, {{30, 2}, {20, 1}});
    QCOMPARE(cell(1, 0), QStringLiteral("Hit Zone de 40mm")); // not active: unchanged
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(cell(1, 0), QStringLiteral("Hit Zone de 30mm"));
    QCOMPARE(cell(2, 1), QStringLiteral("1"));
}

void HitZoneTest::escapeAndF2CloseTheWindow_data()
{
    // The rows must supply the columns "control" and "key", which the test fetches by name.
    addCloseKeyRows({"StringGridHZ", "btnFermer"}, Qt::Key_F2);
}

void HitZoneTest::escapeAndF2CloseTheWindow()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    open();
    QVERIFY(pressKeyIn(*m_window, control, key));
    // Closing must only hide the window: m_window still owns it, and it is opened again below.
    QVERIFY(!m_window->isVisible());

    // And the button closes it too.
    open();
    m_window->findChild<QPushButton*>(QStringLiteral("btnFermer"))->click();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(HitZoneTest)
#include "HitZoneTest.moc"
