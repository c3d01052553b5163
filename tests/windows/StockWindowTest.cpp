// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmStock.h"
#include "support/WindowTestSupport.h"

#include "files/StockFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Types any characters, also those that QTest::keyClicks cannot send.
void TypeText(QWidget* widget, const QString& text)
{
    // QTest::keyClicks works with key codes, which a sign such as "€" or U+4E2D does not have. The
    // event here carries the character in its text, and that text is what a line edit inserts.
    // sendEvent delivers before it returns, so the events can live on the stack and the widget has
    // handled one character before the next is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Comma-separated words; "a," gives "a" and an empty word.
QStringList Words(const char* text)
{
    // split keeps empty parts, so a trailing comma stands for a line that must be empty. The text
    // is read as Latin-1, which limits callers to plain ASCII words.
    return QString::fromLatin1(text).split(QLatin1Char(','));
}

// Two lines in the form the program itself writes, since tests compare saved files with it byte
// for byte: fields between double bars and CR LF at the end. The "-" in the first line stands for
// an empty third column, so Renard has 40 and nothing, and Pie has 35 and 15.
const QByteArray TwoTargets = "||Renard||40||-||\r\n||Pie||35||15||\r\n";

} // namespace

// Drives the stock window through its real controls and checks the result in the sheet, in the
// stock files and in the recorded messages. Qt Test runs init before and cleanup after each test
// function and each data row, so no test sees the folder, context or window of another. Two
// numberings meet here: the sheet counts lines and columns from 1 and keeps the line labels in
// column 0, while the grid's model counts both from 0 and has the labels as headers.
class StockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheStockFileInUseAtStartUp();
    void aStockFileThatCannotBeReadAtStartUpGivesAnEmptySheet();
    void writesTheSheetBackAtTheEnd();
    void aFailedWriteBackIsToldAndTheProgramEnds();
    void deleteEmptiesOnlyTheDesignatedCell();
    void deleteEmptiesTheWholeCellAlsoWhileItIsEdited();
    void nothingIsDesignatedBeforeACellIsSelected();
    void deletesTheDesignatedLine_data();
    void deletesTheDesignatedLine();
    void aRightClickKeepsTheCurrentCell();
    void headingsAndLabelsAreFixedCells();
    void draggingALineRenumbersTheLabels();
    void keepsItsStateBetweenOpenings();
    void escapeAndF4CloseTheWindowAlsoWhileEditing_data();
    void escapeAndF4CloseTheWindowAlsoWhileEditing();
    void cellEditorsRefuseWhatAFileCannotHold();
    void theStockCommandsAskForTheirFiles();
    void aStockCommandEndsTheEditInProgress();
    void printsTheStockReportAfterConfirmation();
    void aNameTheSettingsCannotHoldIsToldWhenChosen_data();
    void aNameTheSettingsCannotHoldIsToldWhenChosen();

private:
    // Looks the control up by its object name and dereferences m_window, so create() must have run
    // first.
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    QString path(const char* name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    void create();
    void open();
    QTableView* grid() { return child<QTableView>("StringGrid1"); }
    // Makes line `row`, column `column` (sheet numbering) the grid's current cell.
    void select(int column, int row);
    // Reads the sheet in the context and not the grid, so a test sees what would be saved,
    // whatever the view has painted. Column 0 gives the line label.
    std::string cell(int column, int row) const { return m_context->stock.sheet.cell(column, row); }
    void fillLines(int count);
    // Whether a cell editor is open in the grid (a closed one is hidden until Qt deletes it).
    bool editorShown()
    {
        // Closed editors can still be children of the grid until the event loop deletes them, so
        // finding a line edit proves nothing; only a visible one counts.
        for (const QLineEdit* editor : grid()->findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return true;
        }
        return false;
    }
    // Types into the current cell as a user does: the first key opens the cell editor, which
    // then has the focus and takes the other keys.
    void typeInGrid(const QString& text);
    // Return in the cell editor: the grid takes the text once the events have run.
    void endEdit();

    // The order matters: members are destroyed from last to first, so the window goes while the
    // context it refers to is alive, and the folder goes last because the window may still write a
    // file into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmStock> m_window;
};

// Leaves the window uncreated, because a test first has to set the stock file name that the window
// reads when it is built. The message list outlives a test, so it is cleared here; otherwise a
// comparison with lastMessages() would count the boxes of the test before.
void StockWindowTest::init()
{
    MessageBoxes::clearLastMessages();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_context = std::make_unique<AppContext>();
    // The program folder is the temporary one, so what the program writes there vanishes with it
    // and can be listed by a test.
    m_context->appDir = std::filesystem::path(m_dir->path().toStdString());
}

// Destroying the window writes the stock back, so it has to go before the context that holds the
// sheet and before the folder that holds the file. Tests that have already reset the window are
// fine, as a second reset does nothing.
void StockWindowTest::cleanup()
{
    m_window.reset();
    m_context.reset();
    m_dir.reset();
    // The printing test installs a sink that refers to its own local variables; an empty one
    // replaces it so that no later print reaches them.
    Printing::setSink({});
}

// Building the window loads the file named in stock.lastStockFile. Set that name, and queue the
// answer to any message the load will show, before calling this.
void StockWindowTest::create()
{
    m_window = std::make_unique<TfrmStock>(*m_context, nullptr);
}

// Waiting for activation is needed because QApplication::focusWidget() is null while no window of
// the program is active, and the typing helpers depend on it. A QVERIFY that fails in a helper
// leaves only the helper: the test is marked as failed but runs on.
void StockWindowTest::open()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void StockWindowTest::select(int column, int row)
{
    const QModelIndex index = grid()->model()->index(row - 1, column - 1);
    grid()->setCurrentIndex(index);
}

void StockWindowTest::typeInGrid(const QString& text)
{
    // The first key goes to the grid, which opens an editor over the current cell and gives it the
    // focus; the rest goes to that editor. With "Pie", the grid gets "P" and the editor gets "ie".
    // The text must not be empty, as without a first key no editor opens and the check fails.
    grid()->setFocus();
    QTest::keyClicks(grid(), text.left(1));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
    QTest::keyClicks(editor, text.mid(1));
}

void StockWindowTest::endEdit()
{
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes through queued events, so the focus is polled until it has left the line
    // edit. A test that went on at once could send its next key to the editor that is closing.
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr);
}

void StockWindowTest::fillLines(int count)
{
    for (int line = 1; line <= count; ++line) {
        m_context->stock.sheet.setCell(1, line, "S" + std::to_string(line));
        m_context->stock.sheet.setCell(2, line, std::to_string(20 + line));
        m_context->stock.sheet.setCell(3, line, std::to_string(line));
    }
    // The grid shows the sheet as it is when it paints; tell it the sheet changed.
    emit grid()->model()->layoutChanged();
}

// The name is put into the context before the window exists, so the load under test is the one
// made while the window is built.
void StockWindowTest::loadsTheStockFileInUseAtStartUp()
{
    writeBytes(path("club.stk"), TwoTargets);
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    create();
    open();
    QCOMPARE(grid()->model()->data(grid()->model()->index(0, 0)).toString(),
             QStringLiteral("Renard"));
    // The "-" of the file is a mark for an empty cell and must not appear as text in the grid.
    QCOMPARE(grid()->model()->data(grid()->model()->index(0, 2)).toString(), QString());
    QCOMPARE(grid()->model()->data(grid()->model()->index(1, 2)).toString(), QStringLiteral("15"));
    QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Silhouette cible"));
    QCOMPARE(grid()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Réducteur de HZ (mm)"));
    // Row 49 counted from 0 is the last of the 50 lines. The file fills only two, so the labels do
    // not depend on the content.
    QCOMPARE(grid()->model()->headerData(49, Qt::Vertical).toString(), QStringLiteral("Cible 50"));
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("club.stk"));
    QVERIFY(!child<QCheckBox>("chkAvantPlan")->isChecked());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

// The message appears while the window is being built, so its answer has to be queued before
// create(). The name of the missing file stays in the context although the load failed, which is
// why the end of the run needs a check of its own: a write back under that name would create a
// file holding an empty stock.
void StockWindowTest::aStockFileThatCannotBeReadAtStartUpGivesAnEmptySheet()
{
    m_context->stock.lastStockFile = path("gone.stk").toStdString();
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    create();
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
    for (int line = 1; line <= 50; ++line)
        QVERIFY(!m_context->stock.sheet.isStockTarget(line));
    QCOMPARE(child<QLabel>("sttFilename")->text(), QString());
    QCOMPARE(m_context->stock.lastStockFile, path("gone.stk").toStdString());

    // Nothing of the empty sheet replaces the file at the end.
    m_window.reset();
    QVERIFY(!QFile::exists(path("gone.stk")));
    // Still the one message from the start: skipping the write back is silent.
    QCOMPARE(MessageBoxes::lastMessages().size(), 1);
}

void StockWindowTest::writesTheSheetBackAtTheEnd()
{
    writeBytes(path("club.stk"), TwoTargets);
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    create();
    open();
    // An edit through the grid, not saved: it reaches the file when the program ends.
    select(1, 3);
    typeInGrid(QStringLiteral("Sanglier"));
    // Tab ends the edit of the silhouette and moves on to column 2 of the same line, where the
    // next text goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    typeInGrid(QStringLiteral("45"));
    endEdit();
    QCOMPARE(cell(1, 3), std::string("Sanglier"));
    m_window->close();
    // The write happens when the window is destroyed. The file is therefore read after this, and
    // close() alone is not relied on.
    m_window.reset();
    // The two loaded lines come back byte for byte, the new line follows with "-" for its empty
    // third column, and the 47 empty lines after it add nothing.
    QCOMPARE(readBytes(path("club.stk")), TwoTargets + "||Sanglier||45||-||\r\n");
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

void StockWindowTest::aFailedWriteBackIsToldAndTheProgramEnds()
{
    writeBytes(path("club.stk"), TwoTargets);
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    // This load has to succeed. After a failed one the end of the run writes nothing, and the
    // failing write would never be tried.
    create();
    // The folder of the stock file goes away during the run.
    m_context->stock.lastStockFile = path("gone/club.stk").toStdString();
    // The box is shown from the window's destructor, so the answer is queued before the reset. An
    // exception that left the destructor would end the whole test program.
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    m_window.reset(); // must not throw
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
}

void StockWindowTest::deleteEmptiesOnlyTheDesignatedCell()
{
    create();
    open();
    fillLines(5);
    select(2, 3);
    // A range selected with the mouse and Shift: only the designated cell is emptied.
    grid()->selectionModel()->select(
        QItemSelection(grid()->model()->index(1, 0), grid()->model()->index(3, 2)),
        QItemSelectionModel::Select);
    QTest::keyClick(grid(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(cell(2, 3), std::string());
    QCOMPARE(cell(1, 3), std::string("S3"));
    QCOMPARE(cell(3, 3), std::string("3"));
    QCOMPARE(cell(2, 2), std::string("22"));
    QCOMPARE(cell(2, 4), std::string("24"));
    QCOMPARE(grid()->model()->data(grid()->model()->index(2, 1)).toString(), QString());
}

void StockWindowTest::deleteEmptiesTheWholeCellAlsoWhileItIsEdited()
{
    create();
    open();
    fillLines(2);
    select(1, 2);
    typeInGrid(QStringLiteral("Pie"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    // Home puts the cursor before the "P". A line edit left to itself would then delete that one
    // letter and keep "ie", so an empty text shows that Delete was taken as the command for the
    // whole cell.
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->text(), QString());
    endEdit();
    QCOMPARE(cell(1, 2), std::string());
    QCOMPARE(cell(1, 1), std::string("S1"));
}

void StockWindowTest::nothingIsDesignatedBeforeACellIsSelected()
{
    create();
    open();
    fillLines(3);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    child<QAction>("mnuPopEffacerLigne")->trigger();
    for (int line = 1; line <= 3; ++line)
        QCOMPARE(cell(1, line), "S" + std::to_string(line));

    // A click on the cell that is current already designates it.
    const QRect first = grid()->visualRect(grid()->model()->index(0, 0));
    // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to the
    // grid around it.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(cell(1, 1), std::string());
}

void StockWindowTest::deletesTheDesignatedLine_data()
{
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("silhouettes"); // lines 1 to `filled` afterwards
    QTest::newRow("line 3 of 5") << 5 << 3 << Words("S1,S2,S4,S5,");
    QTest::newRow("line 1 of 2") << 2 << 1 << Words("S2,");
    QTest::newRow("line 50 of 50") << 50 << 50 << QStringList{};
}

void StockWindowTest::deletesTheDesignatedLine()
{
    QFETCH(int, filled);
    QFETCH(int, line);
    QFETCH(QStringList, silhouettes);
    create();
    open();
    fillLines(filled);
    // The third column is designated on purpose: the command takes the whole line, whichever of
    // its cells is current.
    select(3, line);
    child<QAction>("mnuPopEffacerLigne")->trigger();
    for (int i = 0; i < silhouettes.size(); ++i)
        QCOMPARE(QString::fromStdString(cell(1, i + 1)), silhouettes[i]);
    for (int column = 1; column <= 3; ++column)
        QCOMPARE(cell(column, 50), std::string());
    if (filled == 50)
        QCOMPARE(cell(1, 49), std::string("S49"));
    // The labels belong to the positions. They sit in column 0 of the same sheet, so a deletion
    // that moved that column too would leave a gap in the numbers.
    for (int n = 1; n <= 50; ++n)
        QCOMPARE(cell(0, n), "Cible " + std::to_string(n));
}

void StockWindowTest::aRightClickKeepsTheCurrentCell()
{
    create();
    open();
    fillLines(5);
    select(1, 2);
    const QRect other = grid()->visualRect(grid()->model()->index(4, 2));
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, Qt::NoModifier, other.center());
    // The window system follows a right click with a context menu request.
    QContextMenuEvent request(QContextMenuEvent::Mouse, other.center(),
                              grid()->viewport()->mapToGlobal(other.center()));
    QApplication::sendEvent(grid()->viewport(), &request);
    QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 0));
    auto* popup = child<QMenu>("PopupMenuStk");
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().first()->text(), QStringLiteral("Effacer la ligne désignée"));
    // Its item deletes the designated line, not the line under the mouse.
    popup->actions().first()->trigger();
    popup->close();
    QCOMPARE(cell(1, 2), std::string("S3"));
    QCOMPARE(cell(1, 5), std::string());
}

void StockWindowTest::headingsAndLabelsAreFixedCells()
{
    create();
    open();
    fillLines(5);
    select(2, 2);
    // Pressing the label of line 4 or the heading of column 3 selects nothing and moves no
    // cell: the designated cell is still the one Delete empties.
    QHeaderView* labels = grid()->verticalHeader();
    const QPoint label(labels->width() / 2, labels->sectionViewportPosition(3) + 5);
    QTest::mouseClick(labels->viewport(), Qt::LeftButton, Qt::NoModifier, label);
    QHeaderView* headings = grid()->horizontalHeader();
    const QPoint heading(headings->sectionViewportPosition(2) + 5, headings->height() / 2);
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, Qt::NoModifier, heading);
    QCOMPARE(grid()->currentIndex(), grid()->model()->index(1, 1));
    // The list has to hold exactly this one cell. Header clicks in a Qt table normally select the
    // whole row or column, which would show here even if the current cell had stayed.
    QCOMPARE(grid()->selectionModel()->selectedIndexes(),
             QModelIndexList{grid()->model()->index(1, 1)});
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(cell(2, 2), std::string());
    QCOMPARE(cell(1, 4), std::string("S4"));
    QCOMPARE(cell(3, 1), std::string("1"));
}

// The header only reports that a section was moved. The window has to move the line in the sheet
// and put the sections back in order, so that the position on screen and the line number stay the
// same.
void StockWindowTest::draggingALineRenumbersTheLabels()
{
    create();
    open();
    fillLines(8);
    QHeaderView* labels = grid()->verticalHeader();
    QVERIFY(labels->sectionsMovable());
    labels->moveSection(6, 0); // line 7 dragged to the top
    // Polled, so the sections may also be put back after the event that reported the move.
    QTRY_COMPARE(labels->logicalIndex(0), 0);
    QCOMPARE(cell(1, 1), std::string("S7"));
    QCOMPARE(cell(1, 2), std::string("S1"));
    QCOMPARE(cell(1, 7), std::string("S6"));
    QCOMPARE(cell(1, 8), std::string("S8"));
    for (int n = 1; n <= 50; ++n) {
        QCOMPARE(cell(0, n), "Cible " + std::to_string(n));
        QCOMPARE(grid()->model()->headerData(n - 1, Qt::Vertical).toString(),
                 QStringLiteral("Cible %1").arg(n));
    }
}

void StockWindowTest::keepsItsStateBetweenOpenings()
{
    writeBytes(path("club.stk"), TwoTargets);
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    create();
    open();
    select(1, 5);
    typeInGrid(QStringLiteral("Lapin"));
    endEdit();
    child<QCheckBox>("chkAvantPlan")->click();
    QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when its flags change, so after the stay-on-top flag is switched the
    // window has to be shown again. The same holds when it is switched off at the end.
    QVERIFY(m_window->isVisible());
    child<QPushButton>("btnFermer")->click();
    QVERIFY(!m_window->isVisible());

    // The same window object is shown again and nothing is reloaded: "Lapin" was never saved, so
    // reading the file once more would have lost it.
    open();
    QCOMPARE(cell(1, 5), std::string("Lapin"));
    QCOMPARE(cell(1, 1), std::string("Renard"));
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("club.stk"));
    QVERIFY(child<QCheckBox>("chkAvantPlan")->isChecked());
    QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
    child<QCheckBox>("chkAvantPlan")->click();
    QVERIFY(!(m_window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(m_window->isVisible());
}

void StockWindowTest::escapeAndF4CloseTheWindowAlsoWhileEditing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("F4") << int(Qt::Key_F4);
}

void StockWindowTest::escapeAndF4CloseTheWindowAlsoWhileEditing()
{
    QFETCH(int, key);
    create();
    open();
    select(1, 1);
    typeInGrid(QStringLiteral("Corbeau"));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
    // The key goes to the editor, where Qt's item delegates take Esc as giving up the edit. Here
    // it must close the window and still keep "Corbeau".
    QTest::keyClick(editor, Qt::Key(key));
    QVERIFY(!m_window->isVisible());
    QCOMPARE(cell(1, 1), std::string("Corbeau")); // what was typed stays

    // And from the grid itself, not editing.
    open();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key(key));
    QVERIFY(!m_window->isVisible());
}

void StockWindowTest::cellEditorsRefuseWhatAFileCannotHold()
{
    create();
    open();
    select(1, 1);
    typeInGrid(QStringLiteral("A"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QVERIFY(editor->validator() != nullptr);
    // Sent with TypeText, as these characters have no usable key code. The bar separates fields in
    // the file and U+4E2D is not in Windows-1252, so both are refused; "b" and "€" pass and the
    // cell ends as "Ab€".
    TypeText(editor, QStringLiteral("|b€") + QChar(0x4E2D));
    endEdit();
    QCOMPARE(cell(1, 1), std::string("Ab€"));
}

// One run through load, cancelled load, save, new stock and failed load. The steps build on each
// other: the saved bytes, for instance, are those of the file loaded first.
void StockWindowTest::theStockCommandsAskForTheirFiles()
{
    writeBytes(path("club.stk"), TwoTargets);
    writeBytes(path("autre.stk"), "||Pie||30||-||\r\n");
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    create();
    open();

    // Load: the chosen file replaces the sheet and is shown.
    FileDialogs::setNextFileName(path("autre.stk"));
    child<QAction>("mnuChargerStock")->trigger();
    QCOMPARE(cell(1, 1), std::string("Pie"));
    QCOMPARE(cell(1, 2), std::string());
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("autre.stk"));

    // A cancelled load changes nothing.
    FileDialogs::setNextFileName(QString());
    child<QAction>("mnuChargerStock")->trigger();
    QCOMPARE(cell(1, 1), std::string("Pie"));
    QCOMPARE(m_context->stock.lastStockFile, path("autre.stk").toStdString());

    // Save under a name without the extension: ".stk" is added and the file is in use.
    FileDialogs::setNextFileName(path("neuf"));
    child<QAction>("mnuSauvegarderStock")->trigger();
    QCOMPARE(readBytes(path("neuf.stk")), QByteArray("||Pie||30||-||\r\n"));
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("neuf.stk"));

    // New stock: empty sheet, no file in use.
    child<QAction>("mnuNewStock")->trigger();
    QCOMPARE(cell(1, 1), std::string());
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("-"));
    QVERIFY(m_context->stock.lastStockFile.empty());

    // A load that fails tells why and leaves the sheet as it was.
    select(1, 1);
    // The sheet is empty after the new stock, so something is typed into it first; otherwise a
    // failed load that cleared the sheet would go unnoticed.
    typeInGrid(QStringLiteral("Geai"));
    endEdit();
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    FileDialogs::setNextFileName(path("absent.stk"));
    child<QAction>("mnuChargerStock")->trigger();
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
    QCOMPARE(cell(1, 1), std::string("Geai"));
    QCOMPARE(child<QLabel>("sttFilename")->text(), QStringLiteral("-"));

    // The menu holds the three items in order.
    const QList<QAction*> items = child<QMenu>("mnuStockFichier")->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QStringLiteral("Nouveau stock"));
    QCOMPARE(items[1]->text(), QStringLiteral("Charger stock de cibles FT..."));
    QCOMPARE(items[2]->text(), QStringLiteral("Sauvegarder stock de cibles FT..."));
}

void StockWindowTest::aStockCommandEndsTheEditInProgress()
{
    create();
    open();
    select(1, 1);
    typeInGrid(QStringLiteral("Geai"));
    // Without an open editor at this point, the check after the command would pass without testing
    // anything.
    QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    // The new stock empties the sheet: the editor is closed first, so that nothing typed
    // afterwards reaches the new sheet.
    child<QAction>("mnuNewStock")->trigger();
    QVERIFY(!editorShown());
    QCOMPARE(cell(1, 1), std::string());
    TypeText(grid(), QStringLiteral("x"));
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
    // The new editor is still open, yet the sheet has the "x": typed text reaches the sheet as it
    // is typed and does not wait for Return.
    QCOMPARE(cell(1, 1), std::string("x"));
    endEdit();

    // Printing keeps what was typed into the cell being edited.
    select(2, 1);
    typeInGrid(QStringLiteral("40"));
    // The answer is No, so nothing is printed. The edit has to end before the question is asked,
    // whatever the answer.
    MessageBoxes::setNextAnswer(QMessageBox::No);
    child<QPushButton>("btnImprimer")->click();
    QVERIFY(!editorShown());
    QCOMPARE(cell(2, 1), std::string("40"));
}

void StockWindowTest::printsTheStockReportAfterConfirmation()
{
    writeBytes(path("club.stk"), TwoTargets);
    m_context->stock.lastStockFile = path("club.stk").toStdString();
    create();
    open();
    QStringList titles;
    QString printed;
    // The sink receives the document in place of a printer. It refers to the two local variables
    // above, which is why cleanup removes it.
    Printing::setSink([&](const QTextDocument& document, const QString& title) {
        titles.append(title);
        printed = document.toPlainText();
    });

    MessageBoxes::setNextAnswer(QMessageBox::No);
    child<QPushButton>("btnImprimer")->click();
    QVERIFY(titles.isEmpty());
    QCOMPARE(MessageBoxes::lastMessages(),
             QStringList{QStringLiteral("Confirmez-vous l'impression ?")});

    MessageBoxes::setNextAnswer(QMessageBox::Yes);
    child<QPushButton>("btnImprimer")->click();
    QCOMPARE(titles, QStringList{QStringLiteral("Stock de cibles FT")});
    const QString dashes(179, QLatin1Char('-'));
    const QString box =
        QStringLiteral("[") + QString(36, QLatin1Char(' ')) + QStringLiteral("]     -    ");
    // The file is given with its full path, unlike in the window, which shows only the name.
    // Renard has no value in the third column, so its line stops after the first measure; Pie has
    // 15 there and gets the longer form. A line with a single space follows each target.
    const QStringList expected{
        dashes,
        QStringLiteral("Fichier de gestion de stock : ") + path("club.stk"),
        dashes,
        box + QStringLiteral("Renard  =>  HZ : 40 mm"),
        QStringLiteral(" "),
        box + QStringLiteral("Pie  =>  HZ : 35 mm avec réducteur de HZ : 15 mm"),
        QStringLiteral(" "),
        dashes};
    QCOMPARE(printed.split(QLatin1Char('\n')), expected);
    // No scratch file is left in the program folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("club.stk")});
}

// Only expands to a main() that runs the private slots, so members can still be defined below it.
// The .moc file has to be included because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(StockWindowTest)
#include "StockWindowTest.moc"

void StockWindowTest::aNameTheSettingsCannotHoldIsToldWhenChosen_data()
{
    // Names are held in Windows-1252: "ê" exists there, while "Ł" and "ź" do not. The line break
    // is refused although each of its characters could be encoded.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Windows-1252 letters") << QStringLiteral("Forêt.stk") << true;
    QTest::newRow("outside Windows-1252") << QStringLiteral("Łódź.stk") << false;
    QTest::newRow("line break") << QStringLiteral("club\nhiver.stk") << false;
}

// A name that cannot be kept does not stop the work: the file is loaded and saved as usual, and
// the user gets one message for each time the name is chosen.
void StockWindowTest::aNameTheSettingsCannotHoldIsToldWhenChosen()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    const QString file = m_dir->filePath(name);
    writeBytes(file, TwoTargets);
    create();
    const QStringList told =
        kept ? QStringList()
             : QStringList{
                   QStringLiteral(
                       "Ce nom de fichier ne peut pas être retenu pour le prochain démarrage : ") +
                   // The name as messages show it: a line break is shown as U+FFFD.
                   QString(file).replace(QLatin1Char('\n'), QChar::ReplacementCharacter)};
    // Loaded: the file is in use, and the user hears once that the next start will not know it.
    if (!kept)
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    FileDialogs::setNextFileName(file);
    child<QAction>("mnuChargerStock")->trigger();
    QCOMPARE(cell(1, 1), std::string("Renard"));
    QCOMPARE(MessageBoxes::lastMessages(), told);

    // Saved under that name: the same.
    MessageBoxes::clearLastMessages();
    // The loaded file goes first, so the bytes read below can only come from the save.
    std::filesystem::remove(file.toStdString());
    if (!kept)
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    FileDialogs::setNextFileName(file);
    child<QAction>("mnuSauvegarderStock")->trigger();
    QCOMPARE(readBytes(file), TwoTargets);
    QCOMPARE(MessageBoxes::lastMessages(), told);

    // Nothing more at the end of the run, when the stock is written back.
    MessageBoxes::clearLastMessages();
    // The write back at the end uses the same name, but nobody has just chosen it, so the message
    // must not come again.
    m_window.reset();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}
