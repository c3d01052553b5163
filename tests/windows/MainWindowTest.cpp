// SPDX-License-Identifier: GPL-3.0-or-later
// The main window bound to the core: controls, initial state, the calculation command with its
// refusal, the wind buttons and their timer, the course commands with their dialogs, printing
// and the popup menu. Dialogs and message boxes are answered through the seams.

#include "common/Seams.h"
#include "files/CourseFile.h"
#include "grid/CourseSheetModel.h"
#include "grid/CourseSheetView.h"
#include "main/TfrmMain.h"
#include "sheet/CourseCalculation.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// A main window over a context of its own, shown and active.
struct Window {
    // Declared before the window, because members are built in order and the window is constructed
    // from this context; destruction runs the other way round, so the context outlives the window.
    TestContext test;
    TfrmMain main{test.context};

    // Tests that only read captions and properties pass false. The others need an active window,
    // since keyboard focus goes to the active window only.
    explicit Window(bool show = true)
    {
        if (show) {
            main.show();
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
        }
    }
    // The state shared by the window and the tests. A test that writes into it directly goes past
    // the model, hence sheetChanged() below for when the view has to follow.
    CourseState& course() { return test.context.course; }
    template <typename T> T* child(const char* name) { return findControl<T>(main, name); }
    CourseSheetView* sheet() { return child<CourseSheetView>("StringGrid1"); }
    // Tells the model that the core's sheet was changed behind its back. The cast relies on the
    // view's model being a CourseSheetModel.
    void sheetChanged() { static_cast<CourseSheetModel*>(sheet()->model())->sheetChanged(); }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    // The two buttons and the popup action must be enabled or disabled together, so one answer
    // stands for all three. A difference ends the program through qFatal, because QVERIFY returns
    // without a value and cannot be used in a function that returns one.
    bool commandsEnabled()
    {
        const bool imprimer = child<QPushButton>("btnImprimer")->isEnabled();
        const bool inventaire = child<QPushButton>("btnInventaire")->isEnabled();
        const bool pop = child<QAction>("popMenuInventaire")->isEnabled();
        if (imprimer != inventaire || inventaire != pop)
            qFatal("the three result commands differ");
        return imprimer;
    }
    // Sends a real left click to the middle of the button, so a disabled button does not react, as
    // for a user.
    void click(const char* button)
    {
        QTest::mouseClick(child<QAbstractButton>(button), Qt::LeftButton);
    }
    void trigger(const char* action) { child<QAction>(action)->trigger(); }
    // The course written so far is saved, so that the next command replaces it without a
    // question.
    void courseSaved(const char* name = "saisi.dat")
    {
        // The file name has to be waiting before the command runs, since the dialog is answered
        // while trigger() is still executing.
        FileDialogs::setNextFileName(QString::fromStdString(test.file(name).string()));
        trigger("mnuSauvegarder");
    }
};

// Reads the colour from the palette, not from the screen, so it also works for a window that was
// not shown.
QColor background(QLabel* label)
{
    return label->palette().color(QPalette::Window);
}

// The core keeps its texts as UTF-8 in std::string; this makes them comparable with Qt strings.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// Each test builds its own Window, so courses, results and files do not pass from one test to the
// next. The usual pattern is to write lines into the course, queue the answers for the coming
// dialogs, run a command, then compare the core's sheet, the panel's labels and the recorded
// messages.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every data row, so lastMessages() does not start
    // with the messages of an earlier one.
    void init() { MessageBoxes::clearLastMessages(); }

    void controlsAndCaptions()
    {
        Window w(false);
        QCOMPARE(w.main.windowTitle(),
                 QStringLiteral("Programme d'aide à la création d'un parcours FT ou HFT  -  "
                                "version 1.0"));
        // QAbstractButton covers push buttons and radio buttons alike. The ampersand marks the
        // access key and is part of text().
        const struct {
            const char* name;
            const char* caption;
        } buttons[] = {{"btnInventaire", "In&ventaire cibles nécessaires"},
                       {"btnCalculer", "&Calculer Parcours"},
                       {"btnImprimer", "&Imprimer Parcours"},
                       {"rdoVentPasGenant", "Pas gênant"},
                       {"rdoVentGenant", "Gênant"},
                       {"rdoTresGenant", "Très gênant"}};
        for (const auto& b : buttons)
            QCOMPARE(w.child<QAbstractButton>(b.name)->text(), QString::fromUtf8(b.caption));
        const struct {
            const char* name;
            const char* caption;
        } groups[] = {{"GroupBoxRef", "[Troyer Rating d'un parcours ]"},
                      {"GroupBoxStat", "[ Statistiques ]"},
                      {"GroupBoxVent", "[ Positionner globalement un vent ]"},
                      {"GroupBoxResultat", "[ Résultats des calculs pour votre parcours ]"}};
        for (const auto& g : groups)
            QCOMPARE(w.child<QGroupBox>(g.name)->title(), QString::fromUtf8(g.caption));
        QCOMPARE(w.child<QGroupBox>("GroupBoxRef")->toolTip(),
                 QStringLiteral("Le Troyer Rating d'un parcours est différent du Troyer Rating "
                                "d'une cible !..."));

        // The two spaces before "cible" belong to the expected text.
        auto* label6 = w.child<QLabel>("Label6");
        QCOMPARE(label6->text(), QStringLiteral("Remplissez le tableau, une ligne par  cible."));
        QVERIFY(label6->font().bold());
        QCOMPARE(label6->palette().color(QPalette::WindowText), QColor(0, 89, 0));

        // The legend: each class on its own colours, the ranges on the pale background.
        const auto legend = w.child<QGroupBox>("GroupBoxRef")->findChildren<QLabel*>();
        // The legend's labels are found by their visible text; the first match is returned, and a
        // missing entry stops the program, so callers can use the pointer at once.
        const auto find = [&legend](const QString& text) -> QLabel* {
            for (QLabel* l : legend)
                if (l->text() == text)
                    return l;
            qFatal("legend entry missing");
        };
        QCOMPARE(background(find(QStringLiteral("Classification"))), QColor(0, 128, 0));
        QCOMPARE(find(QStringLiteral("Troyer Rating"))->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(background(find(QStringLiteral("Facile"))), QColor(201, 255, 198));
        QCOMPARE(background(find(QStringLiteral("Modéré"))), QColor(124, 185, 0));
        QCOMPARE(background(find(QStringLiteral("Difficile"))), QColor(242, 157, 0));
        QCOMPARE(background(find(QStringLiteral("Très difficile"))), QColor(255, 60, 60));
        for (const char* range : {"0 - 24", "25 - 29", "30 - 35", "36+"})
            QCOMPARE(background(find(QString::fromUtf8(range))), QColor(254, 255, 242));
        QVERIFY(find(QStringLiteral("Référence pour un parcours")));

        // The statistics captions, in order from the top.
        QStringList captions;
        // findChildren gives the order of creation, which need not be the order on screen, so the
        // labels are sorted from top to bottom and, at equal height, from left to right.
        auto statLabels = w.child<QGroupBox>("GroupBoxStat")->findChildren<QLabel*>();
        std::sort(statLabels.begin(), statLabels.end(), [](QLabel* a, QLabel* b) {
            return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
        });
        // Captions have no object name here; the labels holding the values have one, such as
        // sttNbFacile, and are skipped.
        for (QLabel* l : statLabels)
            if (l->objectName().isEmpty())
                captions << l->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("Nb total de cibles : "),
                                        QStringLiteral("Nb de cibles faciles : "),
                                        QStringLiteral("Nb de cibles modérées : "),
                                        QStringLiteral("Nb de cibles difficiles : "),
                                        QStringLiteral("Nb de cibles très difficiles : ")}));

        // The timer exists from the start but waits for a wind button. Its first countdown is 3000
        // ms; windButtonsAndTheirTimer shows the later ones.
        auto* timer = w.main.findChild<QTimer*>(QStringLiteral("Timer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 3000);
    }

    // Compares by position instead of by text: legendRows gives one string per row of the legend,
    // the class and its range joined by a bar, so a range beside the wrong class fails even if all
    // the labels are present.
    void theLegendPairsEachCourseClassWithItsRange()
    {
        Window w(false);
        // The course thresholds 25, 30 and 36, each range beside its class, the headings above.
        QCOMPARE(legendRows(*w.child<QGroupBox>("GroupBoxRef")),
                 (QStringList{QStringLiteral("Classification | Troyer Rating"),
                              QStringLiteral("Facile | 0 - 24"), QStringLiteral("Modéré | 25 - 29"),
                              QStringLiteral("Difficile | 30 - 35"),
                              QStringLiteral("Très difficile | 36+"),
                              QStringLiteral("Référence pour un parcours")}));
    }

    void menusAndShortcuts()
    {
        Window w(false);
        // An empty QKeySequence in this table states that the action has no shortcut, which is
        // checked like the others.
        const struct {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        } items[] = {
            {"mnuImporter", "Importer cibles depuis un stock...",
             QKeySequence(Qt::CTRL | Qt::Key_I)},
            {"mnuNouveauParcours", "Nouveau parcours...", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"mnuCharger", "Charger parcours...", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"mnuSauvegarder", "Sauvegarder parcours...", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuQuitter", "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"mnuTesterCible", "Tester cible...", QKeySequence(Qt::Key_F3)},
            {"mnuGestionStock", "Gestion du stock des cibles FT...", QKeySequence(Qt::Key_F4)},
            {"mnuAide", "Aide...", QKeySequence(Qt::Key_F1)},
            {"mnuAbout", "A propos...", QKeySequence()},
            {"mnuSuppressionLigne", "Effacer la ligne désignée", QKeySequence()},
            {"popMenuInventaire", "Inventaire cibles requises...", QKeySequence(Qt::Key_F2)},
        };
        for (const auto& i : items) {
            auto* action = w.child<QAction>(i.name);
            QCOMPARE(action->text(), QString::fromUtf8(i.caption));
            QCOMPARE(action->shortcut(), i.shortcut);
        }
        QCOMPARE(w.main.menuBar()->objectName(), QStringLiteral("mnuMain"));

        // The four menus in this order, each with its items ("Fichier": import, separator, the
        // three course commands, separator, quit), "Info" last. Other menus may come between.
        const auto itemsOf = [](const QMenu* menu) {
            // A separator becomes "-" and any other entry its object name, so order, grouping and
            // contents are compared in one step. An entry without an object name becomes an empty
            // string.
            QStringList items;
            for (QAction* a : menu->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            return items;
        };
        const struct {
            const char* title;
            const char* name;
            QStringList items;
        } menus[] = {
            {"Fichier",
             "mnuFichier",
             {QStringLiteral("mnuImporter"), QStringLiteral("-"),
              QStringLiteral("mnuNouveauParcours"), QStringLiteral("mnuCharger"),
              QStringLiteral("mnuSauvegarder"), QString() /* the recent courses' submenu */,
              QStringLiteral("-"), QStringLiteral("mnuQuitter")}},
            {"Édition",
             "mnuEdition",
             {QStringLiteral("mnuAnnuler"), QStringLiteral("mnuRetablir"), QStringLiteral("-"),
              QStringLiteral("mnuCouper"), QStringLiteral("mnuCopier"), QStringLiteral("mnuColler"),
              QStringLiteral("-"), QStringLiteral("mnuInsererLigne")}},
            {"Cible", "mnuCible", {QStringLiteral("mnuTesterCible")}},
            {"Stock", "mnuStock", {QStringLiteral("mnuGestionStock")}},
            {"Info", "mnuInfo", {QStringLiteral("mnuAide"), QStringLiteral("mnuAbout")}},
        };
        const QList<QAction*> bar = w.main.menuBar()->actions();
        // Position on the bar from which the next expected menu is searched. It only moves
        // forward, so a menu standing before its predecessor is not found.
        qsizetype next = 0;
        for (const auto& m : menus) {
            // Steps over menus that are not in the table until the title matches or the bar ends.
            qsizetype at = next;
            while (at < bar.size() && bar[at]->text() != QString::fromUtf8(m.title))
                ++at;
            QVERIFY2(at < bar.size(), m.title); // missing, or before the menu it should follow
            QVERIFY(bar[at]->menu());
            QCOMPARE(bar[at]->menu()->objectName(), QString::fromLatin1(m.name));
            QCOMPARE(itemsOf(bar[at]->menu()), m.items);
            next = at + 1;
        }
        // next is one past the last menu found, so it equals the size only if "Info" is the last
        // one on the bar.
        QCOMPARE(next, bar.size()); // nothing after "Info"
        QStringList popup;
        for (QAction* a : w.child<QMenu>("PopupMenu1")->actions())
            popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(popup, (QStringList{QStringLiteral("mnuSuppressionLigne"), QStringLiteral("-"),
                                     QStringLiteral("popMenuInventaire"),
                                     QStringLiteral("mnuInsererLigne")}));
    }

    // The state before any command: empty results, white fields, no wind button selected and no
    // designated line.
    void startsBlankWithCommandsDisabledAndFocusOnCalculer()
    {
        Window w;
        for (const char* field :
             {"sttTroyerRating", "sttClassification", "sttNbCiblesTotal", "sttNbFacile",
              "sttNbModere", "sttNbDifficile", "sttNbTresDifficile"})
            QVERIFY(w.text(field).isEmpty());
        QCOMPARE(background(w.child<QLabel>("sttTroyerRating")), QColor(Qt::white));
        QCOMPARE(background(w.child<QLabel>("sttClassification")), QColor(Qt::white));
        QVERIFY(!w.commandsEnabled());
        for (const char* r : {"rdoVentPasGenant", "rdoVentGenant", "rdoTresGenant"})
            QVERIFY(!w.child<QRadioButton>(r)->isChecked());
        // Focus arrives through the event loop, so the comparison is retried for a while instead
        // of being made once.
        QTRY_COMPARE(QApplication::focusWidget(), w.child<QWidget>("btnCalculer"));
        // Headings and labels come from the core sheet.
        auto* model = w.sheet()->model();
        QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Troyer Rating"));
        QCOMPARE(model->headerData(6, Qt::Vertical).toString(), QStringLiteral("    Ligne 7"));
        // Lines start at 1, so 0 means that none has been designated yet.
        QCOMPARE(w.course().designatedLine, 0);
    }

    void acceptedCalculationFillsThePanel()
    {
        Window w;
        // The arguments are the line, the hit zone for column 1, the distance for column 2 and the
        // columns to mark with an x.
        writeLine(w.course(), 1, "40", "45", {3}); // 35.31, difficult
        writeLine(w.course(), 2, "16", "9", {3});  // 15.62, easy
        w.sheetChanged();
        w.click("btnCalculer");
        // The core writes ratings with its own decimal separator, so the expected texts are built
        // with it instead of a fixed point or comma.
        const char sep = DecimalSeparator();
        QString mean = QStringLiteral("25.47");
        mean.replace(QLatin1Char('.'), QLatin1Char(sep));
        // (35.31 + 15.62) / 2 is about 25.47, which lies in the range 25 - 29. The course is
        // therefore "Modéré" although neither target is: one counts as easy, the other as
        // difficult.
        QCOMPARE(w.text("sttTroyerRating"), mean);
        QCOMPARE(w.text("sttClassification"), QStringLiteral("Modéré"));
        QCOMPARE(background(w.child<QLabel>("sttClassification")), QColor(124, 185, 0));
        QCOMPARE(background(w.child<QLabel>("sttTroyerRating")), QColor(124, 185, 0));
        QCOMPARE(w.text("sttNbCiblesTotal"), QStringLiteral("2"));
        QCOMPARE(w.text("sttNbFacile"), QStringLiteral("1"));
        QCOMPARE(w.text("sttNbDifficile"), QStringLiteral("1"));
        QVERIFY(w.commandsEnabled());
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        // The sheet on screen shows what the core wrote: ratings and padded cells.
        QCOMPARE(w.sheet()->model()->data(cellIndex(w.sheet(), 11, 2)).toString(),
                 QStringLiteral("     15") + QLatin1Char(sep) + QStringLiteral("62"));
        QCOMPARE(w.sheet()->model()->data(cellIndex(w.sheet(), 4, 9)).toString(),
                 QString(9, QLatin1Char(' ')));

        // A very difficult course shows white text on red, the next one black again.
        writeLine(w.course(), 3, "10", "50", {5, 7, 9, 10});
        w.click("btnCalculer");
        QCOMPARE(w.text("sttClassification"), QStringLiteral("Très difficile"));
        QCOMPARE(w.child<QLabel>("sttClassification")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
        // Without clearing the lines, the new target would be averaged with the difficult ones
        // still below it.
        w.course().sheet.clearLines();
        writeLine(w.course(), 1, "45", "7", {3});
        w.click("btnCalculer");
        QCOMPARE(w.text("sttClassification"), QStringLiteral("Facile"));
        // White text belongs to the very difficult class alone, so the colour has to be set back
        // when the class changes.
        QCOMPARE(w.child<QLabel>("sttTroyerRating")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    }

    void refusedLineLeavesTheFaultyCellInEditingWithItsTextSelected()
    {
        Window w;
        writeLine(w.course(), 3, "20", "30", {3});
        writeLine(w.course(), 7, "25", "60", {3}); // distance out of range
        writeLine(w.course(), 8, "99", "20", {3}); // a later fault is not reported
        w.sheetChanged();
        // The answer is queued before the click because the message box opens inside it.
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.click("btnCalculer");

        QCOMPARE(MessageBoxes::lastMessages(), QStringList{q(RefusalMessage(2, 7))});
        QVERIFY(w.text("sttTroyerRating").isEmpty());
        QVERIFY(w.course().sheet.isBlank(11, 3)); // not even the correct line is rated
        QVERIFY(w.commandsEnabled());             // a hit zone is there

        CourseSheetView* view = w.sheet();
        // The editor may open after the click has returned, so the test waits for it.
        QTRY_VERIFY(view->cellEditor() != nullptr);
        QCOMPARE(view->currentColumn(), 2);
        QCOMPARE(view->currentRow(), 7);
        QLineEdit* editor = view->cellEditor();
        // The cell was written as "60"; the five spaces come from the padding, which has already
        // been applied when the editor opens.
        QCOMPARE(editor->text(), QStringLiteral("     60"));
        QCOMPARE(editor->selectedText(), editor->text());
        QTRY_VERIFY(editor->hasFocus());
        // The cell opened for correction also becomes the designated one, as if it had been
        // selected by hand.
        QCOMPARE(w.course().designatedColumn, 2);
        QCOMPARE(w.course().designatedLine, 7);

        // Typing replaces the selected text; leaving the cell pads it.
        QTest::keyClicks(editor, QStringLiteral("35"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(q(w.course().sheet.cell(2, 7)), QStringLiteral("     35"));
    }

    void windButtonsAndTheirTimer()
    {
        Window w;
        writeLine(w.course(), 1, "40", "35", {3});
        writeLine(w.course(), 2, "25", "", {3}); // a hit zone without distance
        w.course().sheet.setCell(7, 2, "x");
        w.sheetChanged();
        w.click("btnCalculer");
        // Enabled beforehand, so that the check after the click proves that choosing a wind
        // switches the commands off.
        QVERIFY(w.commandsEnabled());

        auto* timer = w.main.findChild<QTimer*>(QStringLiteral("Timer"));
        auto* genant = w.child<QRadioButton>("rdoVentGenant");
        auto* tres = w.child<QRadioButton>("rdoTresGenant");
        auto* pas = w.child<QRadioButton>("rdoVentPasGenant");

        // Started before the click, so the measured time covers the whole countdown.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(genant, Qt::LeftButton);
        QVERIFY(genant->isChecked());
        // "Gênant" marks column 6 and "Très gênant" column 7, on lines that have a distance.
        QCOMPARE(q(w.course().sheet.cell(6, 1)), QStringLiteral("x"));
        QVERIFY(w.course().sheet.isBlank(6, 2));
        QVERIFY(w.course().sheet.isBlank(7, 2)); // loses its wind mark, gets none
        QVERIFY(!w.commandsEnabled());
        QVERIFY(w.text("sttNbCiblesTotal").isEmpty());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);

        // A click on the selected button runs nothing.
        writeLine(w.course(), 3, "30", "20", {3});
        QTest::mouseClick(genant, Qt::LeftButton);
        QVERIFY(w.course().sheet.isBlank(6, 3));

        // Another button during the countdown rewrites the marks but does not restart it.
        QTest::qWait(1200);
        QTest::mouseClick(tres, Qt::LeftButton);
        QVERIFY(tres->isChecked() && !genant->isChecked());
        QVERIFY(w.course().sheet.isBlank(6, 1));
        QCOMPARE(q(w.course().sheet.cell(7, 3)), QStringLiteral("x"));
        // About 1800 ms of the 3000 are left after the wait; a restarted countdown would show
        // close to 3000.
        QVERIFY(timer->remainingTime() < 2000);

        QTRY_VERIFY_WITH_TIMEOUT(!tres->isChecked(), 4000);
        // Together the two limits pin the countdown to the first click: 3000 ms with some
        // tolerance. Had the second click restarted it, at least 1200 + 3000 = 4200 ms would have
        // passed.
        QVERIFY(clock.elapsed() >= 2900);
        QVERIFY(clock.elapsed() < 3600);
        QVERIFY(!timer->isActive());
        // The first countdown leaves the shorter interval behind for all clicks that follow.
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(!genant->isChecked() && !pas->isChecked());
        QCOMPARE(q(w.course().sheet.cell(7, 3)), QStringLiteral("x")); // clearing changes no cell

        // From now on the selection shows for one second.
        clock.restart();
        QTest::mouseClick(pas, Qt::LeftButton);
        // "Pas gênant" takes the mark away and puts none in its place.
        QVERIFY(w.course().sheet.isBlank(7, 3));
        QTRY_VERIFY_WITH_TIMEOUT(!pas->isChecked(), 2000);
        // The same kind of limits around one second.
        QVERIFY(clock.elapsed() >= 900);
        QVERIFY(clock.elapsed() < 1600);
    }

    void newCourseEmptiesTheSheetAndKeepsTheWindButtons()
    {
        Window w;
        writeLine(w.course(), 1, "40", "35", {3});
        // Saved here, so that the wind marks set afterwards are the only unsaved change when the
        // new course is asked for.
        w.courseSaved();
        w.click("btnCalculer");
        QTest::mouseClick(w.child<QRadioButton>("rdoVentGenant"), Qt::LeftButton);
        MessageBoxes::setNextAnswer(QMessageBox::Discard); // the wind marks are unsaved
        w.trigger("mnuNouveauParcours");
        // The cells are truly empty strings, whereas a calculation or a load leaves spaces in
        // blank cells; the line labels in column 0 remain.
        QVERIFY(w.course().sheet.cell(1, 1).empty()); // empty, not padded
        QVERIFY(w.course().sheet.cell(6, 1).empty());
        QCOMPARE(q(w.course().sheet.cell(0, 1)), QStringLiteral("    Ligne 1"));
        QVERIFY(!w.commandsEnabled());
        // Checked well within the three seconds of the countdown, after which the timer would
        // clear the button by itself.
        QVERIFY(w.child<QRadioButton>("rdoVentGenant")->isChecked());
    }

    void loadCourse()
    {
        Window w;
        const auto file = w.test.file("parcours.dat");
        writeFile(
            file,
            "||35||40||-||x||-||x||-||-||-||-||\r\nnote\r\n||20||25||x||-||-||-||-||-||-||-||\r\n");

        // Cancelled: nothing changes, not even the results.
        writeLine(w.course(), 1, "16", "9", {3});
        w.courseSaved();
        w.click("btnCalculer");
        // A copy of the whole sheet, compared after each failed attempt so that a change in any
        // cell would be noticed.
        const TCourseSheet before = w.course().sheet;
        // An empty file name stands for a cancelled dialog.
        FileDialogs::setNextFileName(QString());
        w.trigger("mnuCharger");
        QVERIFY(w.course().sheet == before);
        QVERIFY(w.commandsEnabled());

        // A missing file: the French error, the sheet as it was.
        FileDialogs::setNextFileName(QString::fromStdString(w.test.file("absent.dat").string()));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuCharger");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
        QVERIFY(w.course().sheet == before);

        // A name no file can have, even in a folder that is missing: the name is at fault.
        const std::string tooLong(300, 'n');
        for (const std::filesystem::path& name :
             {w.test.context.appDir / tooLong, w.test.file("absent") / tooLong}) {
            // Messages add up from one command to the next, so the list is emptied to leave only
            // this attempt's message.
            MessageBoxes::clearLastMessages();
            FileDialogs::setNextFileName(QString::fromStdString(name.string()));
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            w.trigger("mnuCharger");
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Nom de fichier incorrect")});
            QVERIFY(w.course().sheet == before);
        }

        // Loaded: the targets on lines 1 and 2, padded; results blank; wind buttons cleared.
        QTest::mouseClick(w.child<QRadioButton>("rdoVentGenant"), Qt::LeftButton);
        // The wind button has just changed the course, so it is saved again to keep the load from
        // asking about it.
        w.courseSaved("vent.dat");
        FileDialogs::setNextFileName(QString::fromStdString(file.string()));
        w.trigger("mnuCharger");
        QCOMPARE(q(w.course().sheet.cell(2, 1)), QStringLiteral("     35"));
        QCOMPARE(q(w.course().sheet.cell(1, 2)), QStringLiteral("     25"));
        // Marks are padded too: nine spaces before the x, and nine spaces alone for a "-" in the
        // file.
        QCOMPARE(q(w.course().sheet.cell(4, 1)), QStringLiteral("         x"));
        QCOMPARE(q(w.course().sheet.cell(5, 1)), QString(9, QLatin1Char(' ')));
        QVERIFY(w.course().sheet.isBlank(1, 3));
        QVERIFY(!w.commandsEnabled());
        QVERIFY(w.text("sttNbCiblesTotal").isEmpty());
        // Loading clears the wind buttons; starting a new course and importing leave them
        // selected.
        for (const char* r : {"rdoVentPasGenant", "rdoVentGenant", "rdoTresGenant"})
            QVERIFY(!w.child<QRadioButton>(r)->isChecked());
        // The view's model shows the loaded values without the test calling sheetChanged().
        QCOMPARE(w.sheet()->model()->data(cellIndex(w.sheet(), 2, 1)).toString(),
                 QStringLiteral("     35"));
    }

    // 50 targets fill the sheet exactly and give no message. Beyond that the text depends on the
    // surplus: singular for 51, plural with the number for 53 - 50 = 3, and another verb for an
    // import.
    void droppedLinesAreReported_data()
    {
        QTest::addColumn<int>("targets");
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("message");
        QTest::newRow("load 50") << 50 << false << QString();
        QTest::newRow("load 51")
            << 51 << false
            << QStringLiteral("Le fichier contient une cible de plus que les 50 lignes du "
                              "parcours : elle n'a pas été chargée.");
        QTest::newRow("load 53") << 53 << false
                                 << QStringLiteral(
                                        "Le fichier contient 3 cibles de plus que les 50 lignes du "
                                        "parcours : elles n'ont pas été chargées.");
        QTest::newRow("import 52")
            << 52 << true
            << QStringLiteral("Le fichier contient 2 cibles de plus que les 50 lignes du "
                              "parcours : elles n'ont pas été importées.");
    }

    void droppedLinesAreReported()
    {
        QFETCH(int, targets);
        QFETCH(bool, import);
        QFETCH(QString, message);
        Window w;
        std::string bytes;
        // Builds one record per target in the format of the chosen command, with hit zones or
        // distances running from 10 to 39.
        for (int i = 1; i <= targets; ++i)
            bytes +=
                import ? "||Lapin||" + std::to_string(10 + i % 30) + "||-||\r\n"
                       : "||20||" + std::to_string(10 + i % 30) + "||x||-||-||-||-||-||-||-||\r\n";
        const auto file = w.test.file(import ? "stock.stk" : "long.dat");
        writeFile(file, bytes);
        FileDialogs::setNextFileName(QString::fromStdString(file.string()));
        // An answer is queued only when a message box is expected.
        if (!message.isEmpty())
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger(import ? "mnuImporter" : "mnuCharger");
        QCOMPARE(MessageBoxes::lastMessages(),
                 message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!w.course().sheet.isBlank(1, 50));
    }

    void importFromStock()
    {
        Window w;
        const auto file = w.test.file("club.stk");
        // A stock record holds the name and two sizes. The second size is taken when there is one,
        // 15 for Lapin; with a dash there, the first is used, 40 for Renard.
        writeFile(file, "||Lapin||40||15||\r\n||Renard||40|| - ||\r\n");
        // A target far down the sheet, to show that an import replaces the course instead of
        // adding to it.
        writeLine(w.course(), 9, "30", "30", {3});
        QTest::mouseClick(w.child<QRadioButton>("rdoTresGenant"), Qt::LeftButton);
        w.courseSaved();

        FileDialogs::setNextFileName(QString());
        w.trigger("mnuImporter");
        // Still "30" without padding: a cancelled import does not even reformat the sheet.
        QCOMPARE(q(w.course().sheet.cell(1, 9)), QStringLiteral("30")); // cancelled: unchanged

        FileDialogs::setNextFileName(QString::fromStdString(file.string()));
        w.trigger("mnuImporter");
        QCOMPARE(q(w.course().sheet.cell(1, 1)), QStringLiteral("     15"));
        QCOMPARE(q(w.course().sheet.cell(1, 2)), QStringLiteral("     40"));
        // A stock gives hit zones only; the distances are left for the user to type.
        QVERIFY(w.course().sheet.cell(2, 1).empty());
        QVERIFY(w.course().sheet.cell(1, 9).empty());
        QVERIFY(!w.commandsEnabled());
        QVERIFY(w.child<QRadioButton>("rdoTresGenant")->isChecked()); // kept

        // A failed read loses nothing.
        w.courseSaved("importe.dat");
        // Taken from the imported course, so the failed read has something to lose.
        const TCourseSheet before = w.course().sheet;
        FileDialogs::setNextFileName(QString::fromStdString(w.test.file("absent.stk").string()));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuImporter");
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
        QVERIFY(w.course().sheet == before);
    }

    void saveCourse()
    {
        Window w;
        writeLine(w.course(), 2, "40", "35", {4, 6});
        // Chosen without an extension; the file is expected under the same name with .dat added.
        const auto chosen = w.test.file("mon parcours");
        FileDialogs::setNextFileName(QString::fromStdString(chosen.string()));
        w.trigger("mnuSauvegarder");
        QCOMPARE(readFile(w.test.file("mon parcours.dat")),
                 std::string("||35||40||-||x||-||x||-||-||-||-||\r\n"));

        // Cancelled: nothing is left in the program's folder (beside the settings, the list of
        // recent courses now holds the saved one).
        FileDialogs::setNextFileName(QString());
        w.trigger("mnuSauvegarder");
        QStringList left = QDir(w.test.dir.path()).entryList(QDir::Files);
        // Sorted by character code, which gives the order expected below: "-" comes before "." and
        // capitals before small letters.
        left.sort();
        QCOMPARE(left,
                 (QStringList{QStringLiteral("Ostrelin-recents.txt"),
                              QStringLiteral("Ostrelin.ini"), QStringLiteral("mon parcours.dat")}));

        // A text a course file cannot hold is refused with its message; nothing is written.
        w.course().sheet.setCell(1, 2, "4Ω");
        FileDialogs::setNextFileName(QString::fromStdString(w.test.file("autre.dat").string()));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        w.trigger("mnuSauvegarder");
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY(MessageBoxes::lastMessages().first().contains(QStringLiteral("2")));
        // The refusal must come before the file is created, or an empty or partial one would be
        // left.
        QVERIFY(!std::filesystem::exists(w.test.file("autre.dat")));
    }

    void aNameNoFileCanHaveIsNamedAsSuchWhenImportingAndSaving()
    {
        Window w;
        writeLine(w.course(), 2, "40", "35", {4, 6});
        w.courseSaved();
        const TCourseSheet before = w.course().sheet;
        const std::string tooLong(300, 'n');
        // Too long in the program's folder, and in a folder that does not exist, where the
        // system itself only says that the file is not there.
        for (const char* command : {"mnuImporter", "mnuSauvegarder"}) {
            // The first path fails on its name alone; in the second the folder is missing as well,
            // and the message must still be about the name.
            for (const std::filesystem::path& name :
                 {w.test.context.appDir / tooLong, w.test.file("absent") / tooLong}) {
                MessageBoxes::clearLastMessages();
                FileDialogs::setNextFileName(QString::fromStdString(name.string()));
                MessageBoxes::setNextAnswer(QMessageBox::Ok);
                w.trigger(command);
                // The failure text names the command and lists the messages received, since the
                // same check runs four times in these loops.
                QVERIFY2(MessageBoxes::lastMessages() ==
                             QStringList{QStringLiteral("Nom de fichier incorrect")},
                         qPrintable(QString::fromUtf8(command) + QStringLiteral(": ") +
                                    MessageBoxes::lastMessages().join(QLatin1Char('|'))));
                QVERIFY(w.course().sheet == before);
            }
        }
        // Looks for any trace of the long name, including a shortened one, among the files of the
        // folder.
        QStringList left = QDir(w.test.dir.path()).entryList(QDir::Files);
        QVERIFY2(!left.join(QLatin1Char(' ')).contains(QStringLiteral("nnnn")),
                 qPrintable(left.join(QLatin1Char(' '))));
    }

    void printingAsksFirst()
    {
        Window w;
        writeLine(w.course(), 1, "40", "35", {3});
        w.click("btnCalculer");
        QStringList titles;
        QString printed;
        // The sink receives the document instead of a printer. It writes to locals of this test,
        // so it has to be removed before they go out of scope.
        Printing::setSink([&](const QTextDocument& document, const QString& title) {
            titles << title;
            printed = document.toPlainText();
        });
        // Refused first: the question is asked but nothing reaches the sink.
        MessageBoxes::setNextAnswer(QMessageBox::No);
        w.click("btnImprimer");
        QVERIFY(titles.isEmpty());
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        w.click("btnImprimer");
        Printing::setSink({});
        QCOMPARE(titles, QStringList{QStringLiteral("Parcours FT")});
        QVERIFY(w.child<QWidget>("RichEdit1")->isHidden()); // printed through, never shown
        // Hit zone 40 at distance 35 gives a rating that starts with 24, still in the easy range.
        // The text is compared up to the whole number, so the decimal separator does not matter.
        QVERIFY(printed.startsWith(QStringLiteral("Parcours : Facile  -  Troyer Rating : 24")));
        // Asked once per click, whatever the answer was.
        QCOMPARE(MessageBoxes::lastMessages(),
                 (QStringList{QStringLiteral("Confirmez-vous l'impression ?"),
                              QStringLiteral("Confirmez-vous l'impression ?")}));
        // Nothing stays behind in the program's folder.
        QCOMPARE(QDir(w.test.dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Ostrelin.ini")});
    }

    // With no designated line the command has nothing to delete, so the lines, the results and the
    // enabled commands must all stay as the calculation left them.
    void popupDeletionBeforeAnySelection()
    {
        Window w;
        writeLine(w.course(), 1, "40", "45", {3});
        writeLine(w.course(), 2, "16", "9", {3});
        w.click("btnCalculer");
        QCOMPARE(w.course().designatedLine, 0);
        w.trigger("mnuSuppressionLigne");
        QCOMPARE(q(w.course().sheet.cell(1, 1)), QStringLiteral("     40")); // no line moved
        QCOMPARE(w.text("sttNbCiblesTotal"), QStringLiteral("2"));
        QCOMPARE(w.text("sttNbFacile"), QStringLiteral("1"));
        QCOMPARE(w.text("sttClassification"), QStringLiteral("Modéré"));
        QVERIFY(w.commandsEnabled());
    }

    void popupDeletesTheDesignatedLineNotTheOneUnderTheMouse()
    {
        Window w;
        for (int line = 1; line <= 5; ++line)
            writeLine(w.course(), line, std::to_string(20 + line), "30", {3});
        w.click("btnCalculer");
        CourseSheetView* view = w.sheet();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(cellIndex(view, 2, 3)).center());
        QCOMPARE(w.course().designatedLine, 3);

        // A right click elsewhere opens the popup and leaves the current cell alone.
        const QPoint elsewhere = view->visualRect(cellIndex(view, 5, 5)).center();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, elsewhere);
        // QTest::mouseClick sends press and release only; the context menu event that the system
        // would add is sent by hand, with the position in both local and global coordinates.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, elsewhere,
                                    view->viewport()->mapToGlobal(elsewhere));
        QApplication::sendEvent(view->viewport(), &menuEvent);
        auto* popup = w.child<QMenu>("PopupMenu1");
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(view->currentRow(), 3);
        QCOMPARE(view->currentColumn(), 2);
        popup->hide();

        w.trigger("mnuSuppressionLigne");
        QCOMPARE(q(w.course().sheet.cell(1, 3)), QStringLiteral("     24"));
        QCOMPARE(q(w.course().sheet.cell(1, 4)), QStringLiteral("     25"));
        QVERIFY(w.course().sheet.isBlank(1, 5));
        // The labels in column 0 stay with their position and do not move with the lines.
        QCOMPARE(q(w.course().sheet.cell(0, 3)), QStringLiteral("    Ligne 3"));
        // The statistics are brought up to date by the deletion, without another calculation.
        QCOMPARE(w.text("sttNbCiblesTotal"), QStringLiteral("4"));
        QCOMPARE(w.sheet()->model()->data(cellIndex(view, 1, 3)).toString(),
                 QStringLiteral("     24"));
    }

    // Outils › Langue › English puts the grid's headings and labels and the refused line's
    // message in English at once, the typed lines kept; Français puts them back as they were.
    void aLanguageSwitchRewritesTheHeadingsLabelsAndTheRefusal()
    {
        Window w;
        writeLine(w.course(), 7, "25", "60", {3}); // distance out of range
        w.sheetChanged();
        // English first, then French again. The two headings differ only in the capital of "Zone",
        // so the comparison must be exact.
        const struct {
            const char* action;
            const char* heading;
            const char* label;
            const char* refusal;
        } cases[] = {
            {"mnuLangueAnglais", "Hit zone (mm)", "    Line 7", "Input error on line 7:"},
            {"mnuLangueFrancais", "Hit Zone (mm)", "    Ligne 7", "Erreur de saisie ligne n° 7 :"},
        };
        QAbstractItemModel* model = w.sheet()->model();
        for (const auto& c : cases) {
            w.trigger(c.action);
            // Retried, so that a heading rewritten through the event loop is accepted as well.
            QTRY_COMPARE(model->headerData(0, Qt::Horizontal).toString(),
                         QString::fromUtf8(c.heading));
            QCOMPARE(model->headerData(6, Qt::Vertical).toString(), QString::fromUtf8(c.label));
            // Trimmed because the refused calculation of the first round pads the cell, while the
            // value itself has to survive the switch.
            QCOMPARE(q(w.course().sheet.cell(col::Distance, 7)).trimmed(), QStringLiteral("60"));

            MessageBoxes::clearLastMessages();
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            w.click("btnCalculer");
            QCOMPARE(MessageBoxes::lastMessages().size(), 1);
            QVERIFY2(MessageBoxes::lastMessages().front().startsWith(QString::fromUtf8(c.refusal)),
                     qPrintable(MessageBoxes::lastMessages().front()));
            // The refusal opens the faulty cell for editing in both languages. The same 60 is put
            // back, so the line is still out of range for the next round.
            QTRY_VERIFY(w.sheet()->cellEditor() != nullptr);
            w.sheet()->cellEditor()->setText(QStringLiteral("60"));
        }
        // The language belongs to the whole process, not to one window, so it has to end as
        // French, which the other tests' captions and messages rely on.
        QCOMPARE(CurrentLanguage(), Language::French);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
