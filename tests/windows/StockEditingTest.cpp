// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the stock sheet: undo and redo of every kind of change, the "Édition" menu, paste from
// a spreadsheet, line insertion, a dropped stock file, the stock dialogs' folder, and stock files
// handed to the main window opening in the stock window. Boxes and dialogs answer through the
// seams.

#include "app/StartUp.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmStock.h"
#include "files/StockFile.h"
#include "main/CourseSession.h"
#include "main/TfrmMain.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

const char* const ThreeTargets = "||Renard||40||-||\r\n||Pie||35||15||\r\n||Lapin||25||-||\r\n";

// A cell's or a path's text, compared as Qt text for readable failures.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The stock window over a stock file of three targets, loaded at its start.
struct Window {
    TestContext test;
    std::unique_ptr<TfrmStock> stock;

    Window()
    {
        MessageBoxes::clearLastMessages();
        writeFile(test.file("club.stk"), ThreeTargets);
        writeFile(test.file("autre.stk"), "||Buse||30||10||\r\n");
        test.context.stock.lastStockFile = test.file("club.stk").string();
        stock = std::make_unique<TfrmStock>(test.context);
        stock->show();
        stock->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(stock.get()));
    }
    TStockSheet& sheet() { return test.context.stock.sheet; }
    QTableView* grid() { return findControl<QTableView>(*stock, "StringGrid1"); }
    QAction* action(const char* name) { return findControl<QAction>(*stock, name); }
    void trigger(const char* name) { action(name)->trigger(); }
    QModelIndex index(int column, int line) { return grid()->model()->index(line - 1, column - 1); }
    // Makes the cell current, which designates it, as a click does.
    void select(int column, int line) { grid()->setCurrentIndex(index(column, line)); }
    void selectBlock(int column0, int line0, int column1, int line1)
    {
        select(column0, line0);
        grid()->selectionModel()->select(
            QItemSelection(index(column0, line0), index(column1, line1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Types a cell's text as a user does and ends the edit with Return.
    void type(int column, int line, const QString& text)
    {
        select(column, line);
        grid()->setFocus();
        QTest::keyClicks(grid(), text.left(1));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
    }
    // Every cell of the lines, label included, a line a row.
    std::string cells()
    {
        std::string all;
        for (int line = 1; line <= TStockSheet::Lines; ++line) {
            for (int column = 0; column < TStockSheet::Columns; ++column)
                all += sheet().cell(column, line) + '|';
            all += '\n';
        }
        return all;
    }
};

// A drop of one local file on a window; true when the window took the drag.
bool Drop(QWidget& window, const std::filesystem::path& file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    return true;
}

} // namespace

class StockEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void theEditMenuFollowsTheFileMenuWithItsShortcuts()
    {
        Window w;
        const QList<QAction*> menus = findControl<QMenuBar>(*w.stock, "mnuStock")->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.at(0)->text(), QStringLiteral("Fichier"));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("Édition"));
        QStringList items;
        for (QAction* item : findControl<QMenu>(*w.stock, "mnuStockEdition")->actions())
            if (!item->isSeparator())
                items << item->text() + QLatin1Char(' ') + item->shortcut().toString();
        QCOMPARE(items, QString::fromUtf8("Annuler Ctrl+Z,Rétablir Ctrl+Y,Couper Ctrl+X,Copier "
                                          "Ctrl+C,Coller Ctrl+V,Insérer une ligne ")
                            .split(QLatin1Char(',')));
        QVERIFY(w.action("mnuRetablir")
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        // Nothing to undo or redo in the sheet as loaded at the start.
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());
        QVERIFY(!w.action("mnuRetablir")->isEnabled());
        // The stock is no document: the title carries no file name or modified mark.
        w.type(1, 4, QStringLiteral("Buse"));
        QCOMPARE(w.stock->windowTitle(), QStringLiteral("Gestion du stock de cibles FT"));
        QVERIFY(!w.stock->isWindowModified());
        QVERIFY(w.action("mnuAnnuler")->isEnabled());
    }

    void everyKindOfChangeIsUndoneAndRedone()
    {
        // Each change is made on a block of cells selected first (one cell when both corners
        // are the same), with the clipboard holding `clipboard`; a menu command, else a key, a
        // typed text or a dragged label.
        const struct {
            const char* name;
            int column0, line0, column1, line1;
            const char* clipboard;
            const char* command;
            std::function<void(Window&)> other;
        } cases[] = {
            {"line deletion", 2, 1, 2, 1, "", "mnuPopEffacerLigne", {}},
            {"new stock", 1, 1, 1, 1, "", "mnuNewStock", {}},
            {"paste", 1, 3, 1, 3, "Buse\t30\t10\n", "mnuColler", {}},
            {"cut", 1, 1, 2, 2, "", "mnuCouper", {}},
            {"insert", 1, 2, 1, 2, "", "mnuInsererLigne", {}},
            // One key typed: each key typed goes into the cell at once, a step of its own.
            {"typing in a cell", 2, 1, 2, 1, "", nullptr,
             [](Window& w) { w.type(2, 1, QStringLiteral("7")); }},
            {"Delete", 1, 2, 1, 2, "", nullptr,
             [](Window& w) { QTest::keyClick(w.grid(), Qt::Key_Delete); }},
            {"line moved", 1, 1, 1, 1, "", nullptr,
             [](Window& w) { w.grid()->verticalHeader()->moveSection(2, 0); }},
        };
        for (const auto& c : cases) {
            Window w;
            const std::string before = w.cells();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            w.selectBlock(c.column0, c.line0, c.column1, c.line1);
            if (c.other)
                c.other(w);
            if (c.command)
                w.trigger(c.command);
            const std::string after = w.cells();
            QVERIFY2(after != before, c.name);
            QVERIFY2(w.action("mnuAnnuler")->isEnabled(), c.name);
            QVERIFY2(!w.action("mnuRetablir")->isEnabled(), c.name);
            w.trigger("mnuAnnuler");
            QVERIFY2(w.cells() == before, c.name);
            QVERIFY2(!w.action("mnuAnnuler")->isEnabled(), c.name);
            QVERIFY2(w.action("mnuRetablir")->isEnabled(), c.name);
            // The grid shows the sheet brought back.
            QCOMPARE(w.grid()->model()->data(w.index(1, 1)).toString(), q(w.sheet().cell(1, 1)));
            w.trigger("mnuRetablir");
            QVERIFY2(w.cells() == after, c.name);
            QVERIFY2(!w.action("mnuRetablir")->isEnabled(), c.name);
        }
    }

    void aLoadStartsTheHistoryOfTheFileItLoaded()
    {
        // The loaded file is written back at the end: undoing the load would write the sheet of
        // the stock before it into that file. A load cannot be undone; what follows it can.
        Window w;
        w.type(1, 4, QStringLiteral("Buse"));
        const auto other = w.test.file("autre.stk");
        FileDialogs::setNextFileName(q(other.string()));
        w.trigger("mnuChargerStock");
        const std::string loaded = w.cells();
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());
        w.trigger("mnuAnnuler");
        QVERIFY(w.cells() == loaded);
        w.type(2, 4, QStringLiteral("X"));
        w.trigger("mnuAnnuler");
        QVERIFY(w.cells() == loaded);
    }

    void manyLevelsOfUndoAndANewChangeEndsTheRedo()
    {
        Window w;
        const std::string start = w.cells();
        w.type(1, 4, QStringLiteral("B"));
        const std::string typed = w.cells();
        w.select(1, 1);
        QTest::keyClick(w.grid(), Qt::Key_Delete);
        w.select(1, 1);
        w.trigger("mnuInsererLigne");
        w.trigger("mnuAnnuler");
        w.trigger("mnuAnnuler");
        QVERIFY(w.cells() == typed);
        w.trigger("mnuAnnuler");
        QVERIFY(w.cells() == start);
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());
        w.trigger("mnuRetablir");
        QVERIFY(w.cells() == typed);
        // A change after an undo: what was undone cannot come back.
        w.type(2, 4, QStringLiteral("3"));
        QVERIFY(!w.action("mnuRetablir")->isEnabled());
        w.trigger("mnuAnnuler");
        QVERIFY(w.cells() == typed);
        // A cell edit is one step, whatever the number of keys: the cell goes back to what it
        // held before the edit, and comes back whole.
        w.type(1, 5, QStringLiteral("Pic"));
        w.trigger("mnuAnnuler");
        QCOMPARE(q(w.sheet().cell(1, 5)), QString());
        w.trigger("mnuRetablir");
        QCOMPARE(q(w.sheet().cell(1, 5)), QStringLiteral("Pic"));
    }

    void anEditStillOpenIsUndoneWholeAndABlockIsShown()
    {
        Window w;
        w.type(1, 1, QStringLiteral("Lapin"));
        const QString held = q(w.sheet().cell(1, 2));
        // Typed, the editor still open: Ctrl+Z takes back the whole pending edit and closes it.
        w.select(1, 2);
        w.grid()->setFocus();
        QTest::keyClicks(w.grid(), QStringLiteral("R"));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
        QTest::keyClicks(editor, QStringLiteral("enard"));
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(q(w.sheet().cell(1, 2)), held);
        QCOMPARE(q(w.sheet().cell(1, 1)), QStringLiteral("Lapin"));
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(q(w.sheet().cell(1, 2)), QStringLiteral("Renard"));

        // A selected block is tinted: its cells differ from the same column's other cells.
        w.selectBlock(1, 1, 2, 3);
        const QColor outside = cellBackground(w.grid(), 2, 6);
        QVERIFY(cellBackground(w.grid(), 2, 2) != outside);
        QVERIFY(cellBackground(w.grid(), 2, 3) != outside);
        QCOMPARE(cellBackground(w.grid(), 2, 4), outside);
    }

    void aCalcBlockIsPastedAndABarRefusesTheWholePaste()
    {
        Window w;
        // Three rows as LibreOffice Calc puts them on the clipboard: CR LF line ends, a trailing
        // one, an empty cell between tabs.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Buse\t30\t\r\nCorbeau\t35\t10\r\nGrive\t20\t5\r\n"));
        w.select(1, 2);
        w.trigger("mnuColler");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList());
        QCOMPARE(q(w.sheet().cell(1, 2)), QStringLiteral("Buse"));
        QCOMPARE(q(w.sheet().cell(3, 2)), QString());
        QCOMPARE(q(w.sheet().cell(3, 4)), QStringLiteral("5"));
        QCOMPARE(q(w.sheet().cell(0, 4)), QStringLiteral("Cible 4"));
        QCOMPARE(w.grid()->model()->data(w.index(1, 3)).toString(), QStringLiteral("Corbeau"));
        // Copied back: trimmed cells, tab-separated.
        w.selectBlock(1, 2, 2, 3);
        w.trigger("mnuCopier");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Buse\t30\nCorbeau\t35\n"));

        // A "|" cannot be stored in a stock file: nothing is pasted, the cell is named.
        const std::string before = w.cells();
        QGuiApplication::clipboard()->setText(QStringLiteral("Merle\t15\t\nMé|sange\t12\t\n"));
        w.select(1, 10);
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuColler");
        QVERIFY(w.cells() == before);
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY2(MessageBoxes::lastMessages().first().contains(QStringLiteral("ligne 11")),
                 qPrintable(MessageBoxes::lastMessages().first()));
        QVERIFY2(MessageBoxes::lastMessages().first().contains(QStringLiteral("Silhouette")),
                 qPrintable(MessageBoxes::lastMessages().first()));
        MessageBoxes::clearLastMessages();

        // What falls beyond the last column or line is left out, and said.
        QGuiApplication::clipboard()->setText(QStringLiteral("25\t5\tde trop\n40\t-\n30\t8\n"));
        w.select(2, 49);
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuColler");
        QCOMPARE(q(w.sheet().cell(3, 50)), QStringLiteral("-"));
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY(MessageBoxes::lastMessages().first().contains(QStringLiteral("ligne 50")));
    }

    void cutEmptiesTheBlockAndPasteNeedsAClipboard()
    {
        Window w;
        QGuiApplication::clipboard()->clear();
        w.select(1, 1);
        QVERIFY(!w.action("mnuColler")->isEnabled());
        w.selectBlock(2, 1, 3, 2);
        w.trigger("mnuCouper");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("40\t\n35\t15\n"));
        QCOMPARE(q(w.sheet().cell(1, 1)), QStringLiteral("Renard"));
        QCOMPARE(q(w.sheet().cell(2, 1)), QString());
        QCOMPARE(q(w.sheet().cell(3, 2)), QString());
        QCOMPARE(q(w.sheet().cell(2, 3)), QStringLiteral("25"));
        QVERIFY(w.action("mnuColler")->isEnabled());
    }

    void aLineIsInsertedUnlessTheStockIsFull()
    {
        Window w;
        w.select(3, 2);
        w.trigger("mnuInsererLigne");
        QCOMPARE(q(w.sheet().cell(1, 2)), QString());
        QCOMPARE(q(w.sheet().cell(1, 3)), QStringLiteral("Pie"));
        QCOMPARE(q(w.sheet().cell(0, 3)), QStringLiteral("Cible 3"));
        QCOMPARE(w.grid()->model()->headerData(2, Qt::Vertical).toString(),
                 QStringLiteral("Cible 3"));

        // A full stock: every line taken, the last one too.
        for (int line = 1; line <= TStockSheet::Lines; ++line) {
            w.sheet().setCell(1, line, "S" + std::to_string(line));
            w.sheet().setCell(2, line, "20");
        }
        w.select(3, 1);
        w.type(3, 1, QStringLiteral("5")); // the grid and the menu learn of the full sheet
        QVERIFY(!w.action("mnuInsererLigne")->isEnabled());
        const std::string full = w.cells();
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.action("mnuInsererLigne")->setEnabled(true); // as if the menu were still open
        w.trigger("mnuInsererLigne");
        QVERIFY(w.cells() == full);
        QCOMPARE(MessageBoxes::lastMessages(),
                 QStringList{QStringLiteral(
                     "Impossible d'insérer une ligne : la dernière ligne du tableau n'est pas "
                     "vide.")});
    }

    void aDroppedStockFileIsLoaded()
    {
        Window w;
        writeFile(w.test.file("parcours.dat"), "||35||45||x||-||-||-||-||-||-||-||\r\n");
        QVERIFY(!Drop(*w.stock, w.test.file("parcours.dat"))); // a course: refused
        QVERIFY(Drop(*w.stock, w.test.file("autre.stk")));
        QTRY_COMPARE(q(w.sheet().cell(1, 1)), QStringLiteral("Buse"));
        QCOMPARE(q(w.sheet().cell(1, 2)), QString());
        QCOMPARE(findControl<QLabel>(*w.stock, "sttFilename")->text(), QStringLiteral("autre.stk"));
        QCOMPARE(q(w.test.context.stock.lastStockFile), q(w.test.file("autre.stk").string()));
        QCOMPARE(w.grid()->model()->data(w.index(1, 1)).toString(), QStringLiteral("Buse"));
        // The history starts from the file as loaded.
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());

        // A dropped file that went missing: its box, and nothing changes.
        std::filesystem::remove(w.test.file("autre.stk"));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.stock->openStock(w.test.file("autre.stk"));
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QCOMPARE(q(w.sheet().cell(1, 1)), QStringLiteral("Buse"));
    }

    void theStockDialogsRememberTheirFolder()
    {
        Window w;
        // Installed: the dialogs open where the last file of their kind was chosen.
        w.test.context.dialogFolders = {true, w.test.context.appDir, w.test.context.appDir};
        const auto folder = w.test.file("stocks");
        std::filesystem::create_directory(folder);
        writeFile(folder / "salle.stk", ThreeTargets);
        FileDialogs::setNextFileName(q((folder / "salle.stk").string()));
        w.trigger("mnuChargerStock");
        QCOMPARE(q(w.test.context.stock.lastStockFile), q((folder / "salle.stk").string()));
        QCOMPARE(q(DialogFolderFor(w.test.context, StockFiles).string()), q(folder.string()));

        const auto other = w.test.file("sauvegardes");
        std::filesystem::create_directory(other);
        FileDialogs::setNextFileName(q((other / "copie").string()));
        w.trigger("mnuSauvegarderStock");
        QVERIFY(std::filesystem::exists(other / "copie.stk"));
        QCOMPARE(q(DialogFolderFor(w.test.context, StockFiles).string()), q(other.string()));
        // A cancelled dialog changes nothing.
        FileDialogs::setNextFileName(QString());
        w.trigger("mnuChargerStock");
        QCOMPARE(q(DialogFolderFor(w.test.context, StockFiles).string()), q(other.string()));
    }

    void aStockFileGivenToTheMainWindowOpensInTheStockWindow()
    {
        TestContext test;
        writeFile(test.file("club.stk"), ThreeTargets);
        writeFile(test.file("parcours.dat"), "||35||45||x||-||-||-||-||-||-||-||\r\n");
        OstrelinWindows windows(test.context);
        TfrmMain& main = windows.main();
        main.show();
        QVERIFY(!windows.stock().isVisible());
        main.openFile(test.file("club.stk"));
        QVERIFY(windows.stock().isVisible());
        QCOMPARE(q(test.context.stock.sheet.cell(1, 2)), QStringLiteral("Pie"));
        QCOMPARE(q(test.context.stock.lastStockFile), q(test.file("club.stk").string()));
        // The course is left alone; any other file is a course.
        QVERIFY(!main.session().hasFile());
        main.openFile(test.file("parcours.dat"));
        QVERIFY(main.session().hasFile());
        QCOMPARE(q(test.context.course.sheet.cell(1, 1)).trimmed(), QStringLiteral("45"));
        QCOMPARE(q(test.context.stock.sheet.cell(1, 2)), QStringLiteral("Pie"));
    }
};

QTEST_MAIN(StockEditingTest)
#include "StockEditingTest.moc"
