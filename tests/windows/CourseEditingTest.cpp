// SPDX-License-Identifier: GPL-3.0-or-later
// The course as a document in the main window: undo and redo of every kind of change, copy and
// paste with a spreadsheet, line insertion, the quit question, the title, recent courses, the
// recovery copy, dropped files and the export names. Boxes and dialogs answer through the seams.

#include "common/Seams.h"
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "files/UserState.h"
#include "grid/CourseSheetModel.h"
#include "grid/CourseSheetView.h"
#include "main/CourseSession.h"
#include "main/TfrmMain.h"
#include "sheet/SheetLines.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <functional>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

struct Window {
    TestContext test;
    TfrmMain main{test.context};

    Window()
    {
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
    }
    CourseState& course() { return test.context.course; }
    CourseSheetView* sheet() { return findControl<CourseSheetView>(main, "StringGrid1"); }
    CourseSheetModel* model() { return static_cast<CourseSheetModel*>(sheet()->model()); }
    QAction* action(const char* name) { return findControl<QAction>(main, name); }
    void trigger(const char* name) { action(name)->trigger(); }
    // A line typed in the sheet: the core's cells, then the view told, as an edit does.
    void type(int line, const std::string& hitZone, const std::string& distance,
              std::initializer_list<int> marks = {})
    {
        writeLine(course(), line, hitZone, distance, marks);
        model()->sheetChanged();
    }
    // A click on a cell: it becomes current and designated, as for a user.
    void click(int column, int line)
    {
        QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, {},
                          sheet()->visualRect(cellIndex(sheet(), column, line)).center());
    }
    // Keys to whatever has the keyboard focus, the sheet or its open editor, as a user types.
    void keys(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    bool editorOpen() { return sheet()->cellEditor() != nullptr; }
    QString trimmed(int column, int line) { return q(course().sheet.cell(column, line)).trimmed(); }
    void select(int column0, int line0, int column1, int line1)
    {
        sheet()->setCurrentIndex(cellIndex(sheet(), column0, line0));
        sheet()->selectionModel()->select(
            QItemSelection(cellIndex(sheet(), column0, line0), cellIndex(sheet(), column1, line1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Every typed cell of the sheet, line by line (a blank line counts, unlike in a file).
    std::string bytes()
    {
        std::string all;
        for (int line = 1; line <= TCourseSheet::Lines; ++line) {
            for (int column = 1; column <= 10; ++column)
                all += q(course().sheet.cell(column, line)).trimmed().toStdString() + '|';
            all += '\n';
        }
        return all;
    }
};

} // namespace

class CourseEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MessageBoxes::clearLastMessages();
        QGuiApplication::clipboard()->clear();
    }

    void everyKindOfChangeIsUndoneAndRedone()
    {
        // Each change, made from a course of two lines, is undone to exactly that course and
        // redone to exactly what it made; an undo resets the results as a key does.
        const struct {
            const char* name;
            std::function<void(Window&)> change;
        } changes[] = {
            {"typing in a cell", [](Window& w) { w.type(3, "25", "20"); }},
            {"Delete",
             [](Window& w) {
                 w.click(4, 1); // a mark: no editor opens
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
             }},
            {"the line deletion",
             [](Window& w) {
                 w.click(4, 1);
                 w.trigger("mnuSuppressionLigne");
             }},
            {"a wind button",
             [](Window& w) {
                 QTest::mouseClick(findControl<QRadioButton>(w.main, "rdoVentGenant"),
                                   Qt::LeftButton);
             }},
            {"a new course",
             [](Window& w) {
                 MessageBoxes::setNextAnswer(QMessageBox::Discard); // the typed course goes
                 w.trigger("mnuNouveauParcours");
             }},
            {"a load",
             [](Window& w) {
                 const auto file = w.test.file("autre.dat");
                 writeFile(file, "||35||45||x||-||-||-||-||-||-||-||\r\n");
                 FileDialogs::setNextFileName(q(file.string()));
                 MessageBoxes::setNextAnswer(QMessageBox::Discard);
                 w.trigger("mnuCharger");
             }},
            {"an import",
             [](Window& w) {
                 const auto file = w.test.file("club.stk");
                 writeFile(file, "||Lapin||40||15||\r\n");
                 FileDialogs::setNextFileName(q(file.string()));
                 MessageBoxes::setNextAnswer(QMessageBox::Discard);
                 w.trigger("mnuImporter");
             }},
            {"a paste",
             [](Window& w) {
                 QGuiApplication::clipboard()->setText(QStringLiteral("30\t22\n"));
                 w.click(1, 5);
                 w.trigger("mnuColler");
             }},
            {"a cut",
             [](Window& w) {
                 w.select(1, 1, 2, 2);
                 w.trigger("mnuCouper");
             }},
            {"an inserted line",
             [](Window& w) {
                 w.click(1, 1);
                 w.trigger("mnuInsererLigne");
             }},
        };
        for (const auto& c : changes) {
            Window w;
            w.type(1, "40", "35", {4});
            w.type(2, "20", "12", {3, 6});
            const std::string before = w.bytes();
            c.change(w);
            const std::string after = w.bytes();
            QVERIFY2(after != before, c.name);
            QVERIFY2(w.action("mnuAnnuler")->isEnabled(), c.name);

            w.trigger("mnuAnnuler");
            QVERIFY2(w.bytes() == before, c.name);
            QVERIFY2(w.action("mnuRetablir")->isEnabled(), c.name);
            QVERIFY2(w.course().panel.troyerRating.empty(), c.name);
            QVERIFY2(!w.course().panel.resultCommandsEnabled, c.name);

            w.trigger("mnuRetablir");
            QVERIFY2(w.bytes() == after, c.name);
            QVERIFY2(!w.action("mnuRetablir")->isEnabled(), c.name);
        }
    }

    void manyLevelsAndTheKeys()
    {
        Window w;
        for (int line = 1; line <= 30; ++line)
            w.type(line, "40", std::to_string(10 + line));
        const std::string full = w.bytes();
        QCOMPARE(w.action("mnuAnnuler")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(w.action("mnuRetablir")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        w.sheet()->setFocus();
        for (int k = 0; k < 30; ++k)
            QTest::keyClick(w.sheet(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(w.course().sheet.isBlank(1, 1));
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());
        for (int k = 0; k < 15; ++k)
            QTest::keyClick(w.sheet(), Qt::Key_Y, Qt::ControlModifier);
        for (int k = 0; k < 15; ++k)
            QTest::keyClick(w.sheet(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.bytes(), full);

        // A change after an undo drops what could be redone.
        w.trigger("mnuAnnuler");
        w.type(40, "15", "9");
        QVERIFY(!w.action("mnuRetablir")->isEnabled());
    }

    void aCellEditIsOneStepAndTheKeysWorkInItsEditor()
    {
        // Ctrl+Z and the redo keys reach the sheet's history whether the edit is pending in the
        // open editor or already left for the next cell's editor; each edit of several keys
        // goes and comes back whole, and the editor never writes an undone text back.
        const struct {
            const char* name;
            bool leaveWithTab;
            Qt::KeyboardModifiers redo;
        } cases[] = {
            {"left with Tab, redone with Ctrl+Y", true, Qt::ControlModifier},
            {"pending, redone with Ctrl+Y", false, Qt::ControlModifier},
            {"left with Tab, redone with Ctrl+Shift+Z", true,
             Qt::ControlModifier | Qt::ShiftModifier},
        };
        for (const auto& c : cases) {
            Window w;
            w.type(1, "25", "30");
            const std::string before = w.bytes();
            w.click(2, 2);
            w.keys("40");
            QVERIFY2(w.editorOpen(), c.name);
            if (c.leaveWithTab) {
                w.key(Qt::Key_Tab);
                QVERIFY2(w.editorOpen(), c.name); // the next cell's editor holds the focus
                QVERIFY2(w.sheet()->currentColumn() == 3, c.name);
            }
            QVERIFY2(w.action("mnuAnnuler")->isEnabled(), c.name);

            w.key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(w.bytes() == before, c.name);
            QVERIFY2(w.trimmed(2, 2).isEmpty(), c.name);
            QVERIFY2(!w.editorOpen(), c.name);
            // One step: the "40" was the whole change, and the course before stays.
            QVERIFY2(w.action("mnuAnnuler")->isEnabled(), c.name); // the typed line 1
            w.click(5, 5);
            QVERIFY2(w.trimmed(2, 2).isEmpty(), c.name); // no editor writes "40" back

            // Redone from another cell's editor, opened with nothing typed yet.
            w.key(Qt::Key_F2);
            QVERIFY2(w.editorOpen(), c.name);
            w.key(c.redo == Qt::ControlModifier ? Qt::Key_Y : Qt::Key_Z, c.redo);
            QVERIFY2(w.trimmed(2, 2) == QStringLiteral("40"), c.name);
            QVERIFY2(!w.action("mnuRetablir")->isEnabled(), c.name);
            w.trigger("mnuAnnuler");
            QVERIFY2(w.bytes() == before, c.name);
        }
    }

    void cellEditsAndCommandsAreStepsOfTheirOwn()
    {
        // Two edits in a row, Tab between them: two steps. A paste chosen from the menu while
        // an edit is pending ends that edit first: the paste is a step of its own.
        Window w;
        w.click(1, 1);
        w.keys("25");
        w.key(Qt::Key_Tab);
        w.keys("30");
        w.key(Qt::Key_Tab);
        w.keys("7");
        QGuiApplication::clipboard()->setText(QStringLiteral("45\t12\n"));
        w.click(1, 4);
        w.keys("9");
        w.trigger("mnuColler");
        QCOMPARE(w.trimmed(1, 4), QStringLiteral("45"));
        QCOMPARE(w.trimmed(2, 4), QStringLiteral("12"));

        w.trigger("mnuAnnuler"); // the paste
        QCOMPARE(w.trimmed(1, 4), QStringLiteral("9"));
        QVERIFY(w.trimmed(2, 4).isEmpty());
        w.trigger("mnuAnnuler"); // the "9"
        QVERIFY(w.trimmed(1, 4).isEmpty());
        w.trigger("mnuAnnuler"); // the "7"
        QVERIFY(w.trimmed(3, 1).isEmpty());
        QCOMPARE(w.trimmed(2, 1), QStringLiteral("30"));
        w.trigger("mnuAnnuler"); // the "30", whole
        QVERIFY(w.trimmed(2, 1).isEmpty());
        QCOMPARE(w.trimmed(1, 1), QStringLiteral("25"));
        w.trigger("mnuAnnuler"); // the "25", whole
        QVERIFY(w.trimmed(1, 1).isEmpty());
        QVERIFY(!w.action("mnuAnnuler")->isEnabled());
    }

    void aLoadWhileAnEditIsPendingIsAStepOfItsOwn()
    {
        // "7" typed, its editor still open, when another course is loaded: the loaded course is
        // shown as it is in its file, the editor writes nothing into it, and the first undo
        // brings back the sheet with the "7".
        Window w;
        w.type(1, "25", "30");
        const auto file = w.test.file("autre.dat");
        writeFile(file, "||35||45||x||-||-||-||-||-||-||-||\r\n");
        w.click(1, 3);
        w.keys("7");
        QVERIFY(w.editorOpen());
        MessageBoxes::setNextAnswer(QMessageBox::Discard); // the typed course goes
        FileDialogs::setNextFileName(q(file.string()));
        w.trigger("mnuCharger");
        w.click(5, 5);
        QCOMPARE(w.trimmed(1, 1), QStringLiteral("45"));
        QVERIFY(w.trimmed(1, 3).isEmpty());
        w.trigger("mnuAnnuler");
        QCOMPARE(w.trimmed(1, 1), QStringLiteral("25"));
        QCOMPARE(w.trimmed(1, 3), QStringLiteral("7"));
    }

    void copyAndPasteWithASpreadsheet()
    {
        Window w;
        w.type(1, "40", "35", {4});
        w.type(2, "20", "12", {3, 6});
        w.select(1, 1, 4, 2);
        w.trigger("mnuCopier");
        // Trimmed cells, tab-separated, one line per row.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("40\t35\t\tx\n20\t12\tx\t\n"));

        // A block as LibreOffice Calc puts it on the clipboard: ten rows, line feeds, a
        // trailing one, empty cells between tabs.
        QString calc;
        for (int k = 0; k < 10; ++k)
            calc += QStringLiteral("%1\t%2\t\tx\n").arg(25 + k).arg(10 + k);
        QGuiApplication::clipboard()->setText(calc);
        w.sheet()->setCurrentIndex(cellIndex(w.sheet(), 1, 5));
        w.trigger("mnuColler");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList());
        QCOMPARE(q(w.course().sheet.cell(1, 5)), QStringLiteral("     25"));
        QCOMPARE(q(w.course().sheet.cell(2, 14)), QStringLiteral("     19"));
        QCOMPARE(q(w.course().sheet.cell(4, 14)).trimmed(), QStringLiteral("x"));
        QVERIFY(w.course().sheet.isBlank(1, 15));
        // One paste, one undo step.
        w.trigger("mnuAnnuler");
        QVERIFY(w.course().sheet.isBlank(1, 5));
        QCOMPARE(q(w.course().sheet.cell(1, 2)).trimmed(), QStringLiteral("20"));
    }

    void aPasteThatCannotBeStoredIsRefusedWhole()
    {
        const struct {
            QByteArray text;
            const char* said; // part of the message: the cell is named
        } cases[] = {
            {"30\t22\n18\t2|5\n", "ligne 6"},
            {"30\t22\n18\t\xce\xa9\n", "ligne 6"},
            {QByteArrayLiteral("30\t22\n18\t2\0005\n"),
             "ligne 6, colonne 2 (Distance (m)) contient le caractère de contrôle de code 0"},
            {"30\t22\n18\t\x1B[2J\n", "ligne 6, colonne 2 (Distance (m)) contient le caractère de "
                                      "contrôle de code 27"},
            // Refused as it stands, before it is split into millions of cells.
            {QByteArray(10'000'000, '\t'),
             "cellule de la ligne 5, colonne 1 (Hit Zone (mm)) dépasse 1 Mo"},
        };
        for (const auto& c : cases) {
            Window w;
            const std::string before = w.bytes();
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
            w.sheet()->setCurrentIndex(cellIndex(w.sheet(), 1, 5));
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            w.trigger("mnuColler");
            QCOMPARE(w.bytes(), before); // nothing pasted, not even the first row
            QCOMPARE(MessageBoxes::lastMessages().size(), 1);
            QVERIFY2(MessageBoxes::lastMessages().first().contains(QString::fromUtf8(c.said)),
                     qPrintable(MessageBoxes::lastMessages().first()));
            QVERIFY(!w.action("mnuAnnuler")->isEnabled());
            MessageBoxes::clearLastMessages();
        }
    }

    void whatFallsOutsideTheSheetIsLeftOutAndSaid()
    {
        Window w;
        // From line 49: two rows fit, the third falls beyond line 50; a column falls on the
        // rating.
        QGuiApplication::clipboard()->setText(QStringLiteral("x\t\t\t35\n\tx\t\t\n\t\tx\t\n"));
        w.sheet()->setCurrentIndex(cellIndex(w.sheet(), 7, 49));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuColler");
        QCOMPARE(q(w.course().sheet.cell(7, 49)).trimmed(), QStringLiteral("x"));
        QCOMPARE(q(w.course().sheet.cell(8, 50)).trimmed(), QStringLiteral("x"));
        QVERIFY(w.course().sheet.isBlank(11, 49));
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY(MessageBoxes::lastMessages().first().contains(QStringLiteral("ligne 50")));
    }

    void aLineIsInsertedUnlessTheLastOneIsTaken()
    {
        Window w;
        w.type(1, "40", "35");
        w.type(2, "20", "12");
        w.click(2, 2);
        w.trigger("mnuInsererLigne");
        QVERIFY(w.course().sheet.isBlank(1, 2));
        QCOMPARE(q(w.course().sheet.cell(1, 3)), QStringLiteral("     20"));
        QCOMPARE(q(w.course().sheet.cell(0, 3)).trimmed(), QStringLiteral("Ligne 3"));

        w.type(50, "15", "9");
        QVERIFY(!w.action("mnuInsererLigne")->isEnabled());
        const std::string full = w.bytes();
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.action("mnuInsererLigne")->setEnabled(true); // as if the menu were still open
        w.trigger("mnuInsererLigne");
        QCOMPARE(w.bytes(), full);
        QCOMPARE(MessageBoxes::lastMessages(),
                 QStringList{QStringLiteral(
                     "Impossible d'insérer une ligne : la dernière ligne du tableau n'est pas "
                     "vide.")});
    }

    void theQuitQuestion()
    {
        // No question when nothing changed since the start.
        {
            Window w;
            QVERIFY(w.main.close());
            QCOMPARE(MessageBoxes::lastMessages(), QStringList());
        }
        const QString question = QStringLiteral(
            "Le parcours a été modifié. Voulez-vous l'enregistrer avant de quitter ?");
        // Annuler keeps the program running.
        {
            Window w;
            w.type(1, "40", "35");
            MessageBoxes::setNextAnswer(QMessageBox::Cancel);
            QVERIFY(!w.main.close());
            QVERIFY(w.main.isVisible());
            QCOMPARE(MessageBoxes::lastMessages(), QStringList{question});
            MessageBoxes::clearLastMessages();
        }
        // Enregistrer with the save dialog cancelled: still running, nothing written.
        {
            Window w;
            w.type(1, "40", "35");
            MessageBoxes::setNextAnswer(QMessageBox::Save);
            FileDialogs::setNextFileName(QString());
            QVERIFY(!w.main.close());
            QVERIFY(!QFile::exists(q(w.test.file("parcours.dat").string())));
            MessageBoxes::clearLastMessages();
        }
        // Enregistrer and a name: saved, then the end.
        {
            Window w;
            w.type(1, "40", "35");
            MessageBoxes::setNextAnswer(QMessageBox::Save);
            FileDialogs::setNextFileName(q(w.test.file("parcours").string()));
            QVERIFY(w.main.close());
            QCOMPARE(readFile(w.test.file("parcours.dat")), CourseFileBytes(w.course().sheet));
            MessageBoxes::clearLastMessages();
        }
        // Ne pas enregistrer: the end, nothing written.
        {
            Window w;
            w.type(1, "40", "35");
            MessageBoxes::setNextAnswer(QMessageBox::Discard);
            QVERIFY(w.main.close());
            QCOMPARE(MessageBoxes::lastMessages(), QStringList{question});
            MessageBoxes::clearLastMessages();
        }
        // Saved, then unchanged: no question.
        {
            Window w;
            w.type(1, "40", "35");
            FileDialogs::setNextFileName(q(w.test.file("club").string()));
            w.trigger("mnuSauvegarder");
            QVERIFY(w.main.close());
            QCOMPARE(MessageBoxes::lastMessages(), QStringList());
        }
    }

    void everyReplacingCommandAsksBeforeUnsavedChangesGo()
    {
        // Each command that puts another course in the sheet, over a typed line, with each
        // answer: Enregistrer saves first (a cancelled save dialog cancels the command),
        // Ne pas enregistrer replaces, Annuler keeps everything as it was.
        const QString question =
            QStringLiteral("Le parcours a été modifié. Voulez-vous l'enregistrer ?");
        const std::string other = "||12||20||-||-||-||-||-||-||-||-||\r\n";
        const struct {
            const char* name;
            std::function<void(Window&)> run; // the command, its file dialog answered
        } commands[] = {
            {"Nouveau parcours", [](Window& w) { w.trigger("mnuNouveauParcours"); }},
            {"Charger parcours",
             [](Window& w) {
                 FileDialogs::setNextFileName(q(w.test.file("autre.dat").string()));
                 w.trigger("mnuCharger");
             }},
            {"a recent course",
             [](Window& w) { w.main.mnuParcoursRecentClick(w.test.file("autre.dat")); }},
            {"a dropped file",
             [](Window& w) {
                 QMimeData data;
                 data.setUrls({QUrl::fromLocalFile(q(w.test.file("autre.dat").string()))});
                 const QPoint at = w.main.rect().center();
                 QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                 QApplication::sendEvent(&w.main, &enter);
                 QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
                 QApplication::sendEvent(&w.main, &dropped);
                 QCoreApplication::processEvents();
             }},
            {"a file handed over by a later start",
             [](Window& w) { w.main.openFile(w.test.file("autre.dat")); }},
            {"Importer",
             [](Window& w) {
                 FileDialogs::setNextFileName(q(w.test.file("club.stk").string()));
                 w.trigger("mnuImporter");
             }},
        };
        enum class Answer { Save, SaveCancelled, Discard, Cancel };
        for (const auto& command : commands) {
            for (const Answer answer :
                 {Answer::Save, Answer::SaveCancelled, Answer::Discard, Answer::Cancel}) {
                Window w;
                writeFile(w.test.file("autre.dat"), other);
                writeFile(w.test.file("club.stk"), "||Lapin||40||15||\r\n");
                w.type(1, "40", "35", {4});
                const std::string typed = w.bytes();
                const std::string typedFile = CourseFileBytes(w.course().sheet);
                MessageBoxes::clearLastMessages();
                switch (answer) {
                case Answer::Save:
                    MessageBoxes::setNextAnswer(QMessageBox::Save);
                    FileDialogs::setNextFileName(q(w.test.file("gardé.dat").string()));
                    break;
                case Answer::SaveCancelled:
                    MessageBoxes::setNextAnswer(QMessageBox::Save);
                    FileDialogs::setNextFileName(QString());
                    break;
                case Answer::Discard:
                    MessageBoxes::setNextAnswer(QMessageBox::Discard);
                    break;
                case Answer::Cancel:
                    MessageBoxes::setNextAnswer(QMessageBox::Cancel);
                    break;
                }
                command.run(w);
                const QString name = QString::fromUtf8(command.name) +
                                     QStringLiteral(", answer %1").arg(static_cast<int>(answer));
                QVERIFY2(MessageBoxes::lastMessages() == QStringList{question}, qPrintable(name));
                const bool replaced = answer == Answer::Save || answer == Answer::Discard;
                QVERIFY2((w.bytes() != typed) == replaced, qPrintable(name));
                if (answer == Answer::Save)
                    QVERIFY2(readFile(w.test.file("gardé.dat")) == typedFile, qPrintable(name));
                else
                    QVERIFY2(!std::filesystem::exists(w.test.file("gardé.dat")), qPrintable(name));
                // What the command did not take: a cancelled one opens no dialog.
                MessageBoxes::discardAnswers();
                FileDialogs::discardFileNames();
                MessageBoxes::clearLastMessages();
            }
        }
        // Nothing unsaved: no question.
        Window w;
        writeFile(w.test.file("autre.dat"), other);
        w.main.openCourse(w.test.file("autre.dat"));
        w.trigger("mnuNouveauParcours");
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QVERIFY(w.course().sheet.isBlank(1, 1));
    }

    void undoingALoadOrANewCourseBringsBackTheFileInTheTitle()
    {
        Window w;
        const QString documented = TfrmMain::ProgramTitle(w.test.context.versionText);
        writeFile(w.test.file("printemps.dat"), "||35||40||-||-||-||-||-||-||-||-||\r\n");
        writeFile(w.test.file("hiver.dat"), "||12||20||-||-||-||-||-||-||-||-||\r\n");
        w.main.openCourse(w.test.file("printemps.dat"));
        w.type(2, "25", "30"); // unsaved in printemps.dat
        const std::string printemps = w.bytes();
        MessageBoxes::setNextAnswer(QMessageBox::Discard);
        w.main.openCourse(w.test.file("hiver.dat"));
        QCOMPARE(w.main.windowTitle(), documented + QStringLiteral("  -  hiver.dat[*]"));
        QVERIFY(!w.main.isWindowModified());

        // Undone: printemps.dat with its unsaved line; redone: hiver.dat as loaded.
        w.trigger("mnuAnnuler");
        QCOMPARE(w.bytes(), printemps);
        QCOMPARE(w.main.windowTitle(), documented + QStringLiteral("  -  printemps.dat[*]"));
        QVERIFY(w.main.isWindowModified());
        w.trigger("mnuRetablir");
        QCOMPARE(w.main.windowTitle(), documented + QStringLiteral("  -  hiver.dat[*]"));
        QVERIFY(!w.main.isWindowModified());

        // Ctrl+N then Ctrl+Z: the file again, unmodified.
        w.trigger("mnuNouveauParcours");
        QCOMPARE(w.main.windowTitle(), documented);
        w.trigger("mnuAnnuler");
        QCOMPARE(w.main.windowTitle(), documented + QStringLiteral("  -  hiver.dat[*]"));
        QVERIFY(!w.main.isWindowModified());
        QCOMPARE(q(w.course().sheet.cell(1, 1)).trimmed(), QStringLiteral("20"));
    }

    void savingOverAnotherFileAsksAndTheDialogOpensOnTheCourseFile()
    {
        const QString replace =
            QStringLiteral("Le fichier \"autre.dat\" existe déjà. Voulez-vous le remplacer ?");
        Window w;
        writeFile(w.test.file("autre.dat"), "ancien");
        w.type(1, "40", "35");
        const std::string typed = CourseFileBytes(w.course().sheet);

        // Non: the dialog again, on the name refused; a new name is then saved.
        MessageBoxes::setNextAnswer(QMessageBox::No);
        FileDialogs::setNextFileName(q(w.test.file("autre.dat").string()));
        FileDialogs::setNextFileName(q(w.test.file("neuf.dat").string()));
        w.trigger("mnuSauvegarder");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{replace});
        QCOMPARE(readFile(w.test.file("autre.dat")), std::string("ancien"));
        QCOMPARE(readFile(w.test.file("neuf.dat")), typed);

        // The course's own file: the dialog proposes it, and saving it asks nothing.
        MessageBoxes::clearLastMessages();
        w.type(2, "20", "12");
        FileDialogs::setNextFileName(q(w.test.file("neuf.dat").string()));
        w.trigger("mnuSauvegarder");
        QCOMPARE(FileDialogs::lastProposedName(), q(w.test.file("neuf.dat").string()));
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QCOMPARE(readFile(w.test.file("neuf.dat")), CourseFileBytes(w.course().sheet));

        // Oui replaces the other file.
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        FileDialogs::setNextFileName(q(w.test.file("autre.dat").string()));
        w.trigger("mnuSauvegarder");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{replace});
        QCOMPARE(readFile(w.test.file("autre.dat")), CourseFileBytes(w.course().sheet));
    }

    void theRecoveryCopyFollowsSteadyTypingAndKeepsLinesWithoutADistance()
    {
        // Shortened delays: the copy comes at the longest wait even while each change restarts
        // the short one, and holds the lines a course file leaves out.
        Window w;
        const auto recovery = RecoveryFilePath(w.test.context.appDir);
        w.main.session().setRecoveryDelays(300, 1000);
        QElapsedTimer clock;
        clock.start();
        for (int k = 1; !std::filesystem::exists(recovery) && clock.elapsed() < 3000; ++k) {
            w.type(1 + k % 40, std::to_string(10 + k % 30), "");
            QTest::qWait(100);
        }
        QVERIFY(std::filesystem::exists(recovery));
        QVERIFY(clock.elapsed() < 1500);
        QTest::qWait(400); // the copy of the last change
        TCourseSheet back;
        FillCourseSheet(back, ReadCourseFile(recovery));
        QVERIFY(SameStoredCells(back, w.course().sheet, col::Luminosite));
        QVERIFY(readFile(recovery).size() > 0);
        // Saved: the copy goes. A copy this run did not write stays at its orderly end.
        FileDialogs::setNextFileName(q(w.test.file("tapé.dat").string()));
        w.trigger("mnuSauvegarder");
        QVERIFY(!std::filesystem::exists(recovery));
        writeFile(recovery, "||35||40||-||-||-||-||-||-||-||-||\r\n");
        QTest::qWait(1200);
        w.main.session().endedInOrder();
        QVERIFY(std::filesystem::exists(recovery));
    }

    void theTitleNamesTheCourseFileAndMarksUnsavedChanges()
    {
        Window w;
        const QString documented = TfrmMain::ProgramTitle(w.test.context.versionText);
        QCOMPARE(w.main.windowTitle(), documented);
        w.type(1, "40", "35");
        QCOMPARE(w.main.windowTitle(), documented); // no file in use: exactly the documented one

        FileDialogs::setNextFileName(q(w.test.file("Épreuve").string()));
        w.trigger("mnuSauvegarder");
        QCOMPARE(w.main.windowTitle(), documented + QStringLiteral("  -  Épreuve.dat[*]"));
        QVERIFY(!w.main.isWindowModified());
        w.type(2, "20", "12");
        QVERIFY(w.main.isWindowModified());
        w.trigger("mnuAnnuler");
        QVERIFY(!w.main.isWindowModified());
        w.trigger("mnuNouveauParcours");
        QCOMPARE(w.main.windowTitle(), documented);
    }

    void recentCoursesNewestFirstAndAVanishedOneIsSaid()
    {
        TestContext test;
        const auto a = test.file("a.dat");
        const auto b = test.file("b.dat");
        writeFile(a, "||40||35||-||-||-||-||-||-||-||-||\r\n");
        writeFile(b, "||12||20||-||-||-||-||-||-||-||-||\r\n");
        {
            TfrmMain main(test.context);
            for (const auto& file : {a, b}) {
                FileDialogs::setNextFileName(q(file.string()));
                findControl<QAction>(main, "mnuCharger")->trigger();
            }
            auto* recents = findControl<QMenu>(main, "mnuParcoursRecents");
            QCOMPARE(recents->actions().size(), 2);
            QCOMPARE(recents->actions()[0]->text(), QStringLiteral("&1 b.dat"));
            QCOMPARE(recents->actions()[1]->text(), QStringLiteral("&2 a.dat"));
        }
        // Kept for the next start, in a file of its own; the settings keep their lines.
        QCOMPARE(ReadUserState(UserStatePath(test.context.appDir)).recentCourses,
                 (std::vector<std::filesystem::path>{b, a}));
        std::filesystem::remove(a);
        test.context.userState = ReadUserState(UserStatePath(test.context.appDir));
        TfrmMain main(test.context);
        auto* recents = findControl<QMenu>(main, "mnuParcoursRecents");
        recents->actions()[0]->trigger(); // b: opened
        QCOMPARE(q(test.context.course.sheet.cell(1, 1)), QStringLiteral("     20"));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        recents->actions()[1]->trigger(); // a: gone
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY(MessageBoxes::lastMessages().first().contains(QStringLiteral("introuvable")));
        QCOMPARE(recents->actions().size(), 1);
        QCOMPARE(ReadUserState(UserStatePath(test.context.appDir)).recentCourses,
                 (std::vector<std::filesystem::path>{b}));
        QCOMPARE(q(test.context.course.sheet.cell(1, 1)), QStringLiteral("     20"));

        // A vanished course whose name holds an escape sequence: the box shows the name with
        // its control characters replaced.
        const auto odd = test.file("\x1B[2Jc.dat");
        AddRecentCourse(test.context.userState, odd);
        TfrmMain again(test.context);
        MessageBoxes::clearLastMessages();
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        findControl<QMenu>(again, "mnuParcoursRecents")->actions()[0]->trigger();
        QCOMPARE(MessageBoxes::lastMessages(),
                 QStringList{QStringLiteral("Le fichier \"%1\" est introuvable : il est retiré "
                                            "des parcours récents.")
                                 .arg(q(test.file("").string()) + QChar::ReplacementCharacter +
                                      QStringLiteral("[2Jc.dat"))});
    }

    void theRecoveryCopyIsKeptWhileUnsavedAndOfferedBack()
    {
        TestContext test;
        const auto recovery = RecoveryFilePath(test.context.appDir);
        std::string unsaved;
        {
            TfrmMain main(test.context);
            writeLine(test.context.course, 1, "40", "35", {4});
            writeLine(test.context.course, 2, "20", "12", {3});
            static_cast<CourseSheetModel*>(
                findControl<CourseSheetView>(main, "StringGrid1")->model())
                ->sheetChanged();
            unsaved = CourseFileBytes(test.context.course.sheet);
            QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(recovery),
                                     CourseSession::RecoveryDelayMs + 3000);
            QCOMPARE(readFile(recovery), unsaved);
            // The program is cut off here: nothing removes the copy.
        }
        QVERIFY(std::filesystem::exists(recovery));

        // Non deletes it.
        {
            TestContext other;
            writeFile(RecoveryFilePath(other.context.appDir), unsaved);
            TfrmMain main(other.context);
            MessageBoxes::setNextAnswer(QMessageBox::No);
            main.offerRecovery();
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Un parcours non enregistré a été retrouvé. "
                                                "Voulez-vous le restaurer ?")});
            QVERIFY(!std::filesystem::exists(RecoveryFilePath(other.context.appDir)));
            QVERIFY(other.context.course.sheet.isBlank(1, 1));
            MessageBoxes::clearLastMessages();
        }
        // Oui fills the sheet from it, as a load, and the course counts as unsaved.
        test.context.course = CourseState();
        TfrmMain main(test.context);
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        main.offerRecovery();
        QCOMPARE(CourseFileBytes(test.context.course.sheet), unsaved);
        QVERIFY(main.session().isModified());
        // A save removes it; so does an orderly end.
        FileDialogs::setNextFileName(q(test.file("sauvé").string()));
        findControl<QAction>(main, "mnuSauvegarder")->trigger();
        QVERIFY(!std::filesystem::exists(recovery));
        QCOMPARE(readFile(test.file("sauvé.dat")), unsaved);
    }

    void aDroppedCourseFileIsLoaded()
    {
        Window w;
        const auto file = w.test.file("déposé.dat");
        writeFile(file, "||35||45||x||-||-||-||-||-||-||-||\r\n");
        const auto drop = [&w](const QString& path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            const QPoint at = w.main.rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&w.main, &enter);
            const bool accepted = enter.isAccepted();
            if (accepted) {
                QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&w.main, &dropped);
            }
            return accepted;
        };
        QVERIFY(!drop(q(w.test.file("stock.stk").string()))); // not a course: refused
        QVERIFY(drop(q(file.string())));
        QTRY_COMPARE(q(w.course().sheet.cell(1, 1)), QStringLiteral("     45"));
        QVERIFY(w.main.windowTitle().contains(QStringLiteral("déposé.dat")));
    }

    void exportsProposeANameAndAskBeforeReplacing()
    {
        Window w;
        w.type(1, "40", "35", {3});
        FileDialogs::setNextFileName(q(w.test.file("club").string()));
        w.trigger("mnuSauvegarder");
        w.trigger("mnuExporterParcoursCsv"); // the export needs the results first
        QVERIFY(!w.action("mnuExporterParcoursCsv")->isEnabled());
        QTest::mouseClick(findControl<QWidget>(w.main, "btnCalculer"), Qt::LeftButton);
        QVERIFY(w.action("mnuExporterParcoursCsv")->isEnabled());

        const auto csv = w.test.file("club.csv");
        writeFile(csv, "ancien");
        // Declined: the old file stays.
        FileDialogs::setNextFileName(q(csv.string()));
        MessageBoxes::setNextAnswer(QMessageBox::No);
        w.trigger("mnuExporterParcoursCsv");
        QCOMPARE(FileDialogs::lastProposedName().section(QLatin1Char('/'), -1),
                 QStringLiteral("club.csv"));
        QCOMPARE(MessageBoxes::lastMessages(),
                 QStringList{QStringLiteral(
                     "Le fichier \"club.csv\" existe déjà. Voulez-vous le remplacer ?")});
        QCOMPARE(readFile(csv), std::string("ancien"));
        // Accepted: replaced.
        FileDialogs::setNextFileName(q(csv.string()));
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        w.trigger("mnuExporterParcoursCsv");
        QVERIFY(readFile(csv) != "ancien");
    }
};

QTEST_MAIN(CourseEditingTest)
#include "CourseEditingTest.moc"
