// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Résultats du match": a match made from the course in use, shooters and scores
// typed in the grid and written to the base at once, rows pasted from a spreadsheet, the
// calibration tab in the class colours, and the base reopened after a process was killed in
// the middle of an import.

#include "app/StartUp.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmResultats.h"
#include "output/PagedOutput.h"
#include "support/WindowTestSupport.h"

#include "rating/DifficultyClass.h"
#include "results/ResultsBase.h"
#include "sheet/CourseCalculation.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Runs the results window on a base file in the test's own folder. init() writes a three-line
// course without calculating it; tests then make matches from it and bring in shooters by keys,
// paste or file import. Results are read from the window's accessors and grids, and from a second
// ResultsBase on the same file where storage matters. File dialogs, message boxes and printing go
// through seams, whose answers must be set before the action that needs them. Checks on PDF text
// and fonts need the poppler tools and are skipped without them.
bool HavePoppler()
{
    return haveTools({"pdftotext", "pdffonts"});
}

// Called only after HavePoppler() has said yes.
QString PdfText(const std::filesystem::path& file)
{
    return pdfLayoutText(QString::fromStdString(file.string()));
}

// Name, date, season and discipline, shared by most tests. With FT a target scores 1 or 0 and
// nothing else, which the typing and pasting tests rely on.
const TfrmResultats::MatchAnswers Spring{"Printemps", "2026-04-12", "2026", Discipline::FT};

// init() and cleanup() run around each test, so no test finds a match left in the base by another.
class ResultsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_test = std::make_unique<TestContext>();
        // Three target lines: 40 mm at 35 m kneeling in the wind, 25 mm at 20 m free, 15 mm at
        // 12 m standing on a steep slope in poor light.
        writeLine(m_test->context.course, 1, "40", "35", {4, 6});
        writeLine(m_test->context.course, 2, "25", "20", {3});
        writeLine(m_test->context.course, 3, "15", "12", {5, 9, 10});
    }
    void cleanup()
    {
        // An answer queued but never used would otherwise reply to a message box of the next test.
        MessageBoxes::discardAnswers();
        m_test.reset();
    }

    void typingAMatchWritesEachScoreAtOnce()
    {
        TfrmResultats window(m_test->context, nullptr, base());
        // The window has to be active, or the cell editors get no focus and
        // QApplication::focusWidget() cannot find them.
        showAndWaitActive(window);
        window.newMatchFromCourseInUse(Spring);
        // 0 means that no match is open.
        QVERIFY(window.currentMatch() != 0);
        auto* grid = findControl<QTableWidget>(window, "StringGridScores");
        // Grid columns: 0 is the name, 1 the class, 2 to 4 the three targets, 5 the total and 6
        // the rank.
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("1\n40 mm\n35 m"));

        // A name on the last row, Enter, then one digit per target.
        for (const char* name : {"Anne", "Bruno"}) {
            grid->setFocus();
            // The number of shooters is also the index of the row after the last one: row 0 for
            // Anne, row 1 for Bruno.
            grid->setCurrentCell(static_cast<int>(window.scores().shooters.size()), 0);
            grid->editItem(grid->currentItem());
            // Lets the new editor take the focus before it is looked up.
            QApplication::processEvents();
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(qobject_cast<QLineEdit*>(editor) != nullptr);
            QTest::keyClicks(editor, QString::fromUtf8(name));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            QCOMPARE(grid->currentColumn(), 1); // on the new shooter's class
            grid->editItem(grid->currentItem());
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Junior"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QCOMPARE(grid->currentColumn(), 2); // on the new shooter's first target
            // Sent to the grid itself, with no editor open: each digit is stored and moves on to
            // the next target. Anne gets 1, 0, 1; Bruno gets 1 on the first target and his others
            // stay 0.
            QTest::keyClicks(grid, std::string(name) == "Anne" ? QStringLiteral("101")
                                                               : QStringLiteral("1"));
        }
        // A 2 is not an FT score: refused, nothing changes; Delete sets 0.
        grid->setCurrentCell(1, 3);
        // On Bruno's second target. The refused 2 does not move the cell, so the 1 that follows
        // lands on the same target; Delete then clears his first one. His row goes from 1, 0, 0 to
        // 0, 1, 0.
        QTest::keyClick(grid, Qt::Key_2);
        QTest::keyClicks(grid, QStringLiteral("1"));
        grid->setCurrentCell(1, 2);
        QTest::keyClick(grid, Qt::Key_Delete);

        // Another connection sees every score at once: nothing to save.
        ResultsBase reader(base(), ResultsBase::Opening::ExistingOnly);
        // Read while the window is still open, so nothing can have been written by closing it.
        const MatchScores stored = reader.scores(window.currentMatch());
        QCOMPARE(stored.shooters.size(), std::size_t{2});
        QCOMPARE(stored.shooters[0].scores, (std::vector<int>{1, 0, 1}));
        QCOMPARE(stored.shooters[1].scores, (std::vector<int>{0, 1, 0}));
        QCOMPARE(stored.shooters[1].className, std::string("Junior"));
        // Enter on a class left as it is goes on to the first target.
        grid->setCurrentCell(0, 1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(grid->currentRow(), 0);
        // The totals and ranks follow.
        QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("2"));
        // Anne has two hits and comes first, Bruno has one and comes second.
        QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("1"));
        QCOMPARE(grid->item(1, 6)->text(), QStringLiteral("2"));
        QVERIFY(window.resultsLines().size() > 3);
    }

    void aNameBeingTypedWhenTheWindowGoesIsKept()
    {
        // The program ends with the window open and a new shooter's name half typed.
        long long match = 0;
        {
            // This block ends the window's life with the name editor still open: neither Enter nor
            // Tab has been sent, so the name has to be stored as the window is destroyed.
            TfrmResultats window(m_test->context, nullptr, base());
            showAndWaitActive(window);
            window.newMatchFromCourseInUse(Spring);
            // Copied out because the window no longer exists when the base is read.
            match = window.currentMatch();
            auto* grid = findControl<QTableWidget>(window, "StringGridScores");
            grid->setFocus();
            grid->setCurrentCell(0, 0);
            grid->editItem(grid->currentItem());
            QApplication::processEvents();
            QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Anne"));
        }
        ResultsBase reader(base(), ResultsBase::Opening::ExistingOnly);
        const MatchScores stored = reader.scores(match);
        QCOMPARE(stored.shooters.size(), std::size_t{1});
        QCOMPARE(stored.shooters[0].name, std::string("Anne"));
    }

    void pastedRowsAreCheckedAndAdded()
    {
        // Never shown: pasting and the scores file work without a visible window.
        TfrmResultats window(m_test->context, nullptr, base());
        window.newMatchFromCourseInUse(Spring);
        // One row per shooter, fields split by tabs: name, class, then one score per target.
        // Chloé's empty class is stored as NoClassName.
        window.pasteScores(QStringLiteral("Bruno\tSénior\t1\t1\t1\r\nChloé\t\t0\t1\t0\r\n"));
        QCOMPARE(window.scores().shooters.size(), std::size_t{2});
        QCOMPARE(window.scores().shooters[1].className, std::string(NoClassName));
        // A faulty row: refused with its row and column, nothing of it kept.
        try {
            // Denis's row is valid, Emma's is not. Columns count from 1 with the name, so her 3 is
            // in column 4.
            window.pasteScores(QStringLiteral("Denis\t\t1\t1\t1\nEmma\t\t1\t3\t1\n"));
            QFAIL("accepted");
        } catch (const ScoresError& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Presse-papiers, ligne 3, colonne 4 : « 3 » : un score FT "
                                    "est 1 (tombée) ou 0."));
        }
        // Still Bruno and Chloé: a paste is taken whole or not at all, so Denis is dropped with
        // Emma.
        QCOMPARE(window.scores().shooters.size(), std::size_t{2});
        // Export and import of the scores file give the same scores.
        const auto file = m_test->file("scores.csv");
        window.exportScores(file);
        TfrmResultats other(m_test->context, nullptr, m_test->file("other.sqlite"));
        // The import goes into a match on the same course in a separate base, so equal scores can
        // only have come through the file.
        other.newMatchFromCourseInUse(Spring);
        other.importScores(file);
        QCOMPARE(other.scores(), window.scores());
    }

    void calibrationTabInTheClassColours()
    {
        TfrmResultats window(m_test->context, nullptr, base());
        window.newMatchFromCourseInUse(Spring);
        // Per target line, 1, 4 and 2 of the four shooters hit. The failure rates are 75 %, 0 %
        // and 50 %, and their mean is the 41.7 % expected below. CalculateCourse has not been
        // called: the ratings do not wait for it.
        window.pasteScores(
            QStringLiteral("A\t\t0\t1\t1\nB\t\t1\t1\t1\nC\t\t0\t1\t0\nD\t\t0\t1\t0\n"));
        QVERIFY(window.calibration().has_value());
        auto* grid = findControl<QTableWidget>(window, "StringGridCalibration");
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("42.53"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Très difficile"));
        QCOMPARE(grid->item(0, 2)->background().color(),
                 toQColor(ClassBackground(TDifficultyClass::TresDifficile)));
        QCOMPARE(grid->item(1, 2)->background().color(),
                 toQColor(ClassBackground(TDifficultyClass::Modere)));
        QCOMPARE(grid->item(0, 7)->text(), QStringLiteral("a été plus difficile que son rating"));
        // The mean failure rate is on the last line of the text.
        QVERIFY(window.calibrationLines().back().find("41.7 %") != std::string::npos);

        // The PDF is the calibration table with its figures and notes, in the program's font
        // alone; the printout is the results table.
        const auto pdf = m_test->file("calibration.pdf");
        // Set before the click, which asks for the file name and writes the PDF before returning.
        FileDialogs::setNextFileName(QString::fromStdString(pdf.string()));
        findControl<QPushButton>(window, "btnPdfCalibration")->click();
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QVERIFY(std::filesystem::file_size(pdf) > 1000);
        QCOMPARE(readFile(pdf).substr(0, 5), std::string("%PDF-"));
        QString printedTitle;
        QString printed;
        // This sink gets a function that paints pages, not a document, so the job is written to a
        // PDF to have text to look at.
        Printing::setPageSink([&](const Printing::PagePainter& painter, const QString& title) {
            printedTitle = title;
            const auto job = m_test->file("job.pdf");
            WritePagedPdf(painter, title, job);
            if (HavePoppler())
                printed = PdfText(job);
        });
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        findControl<QPushButton>(window, "btnImprimerResultats")->click();
        // cleanup() does not clear this sink, and it holds references to locals of this test.
        Printing::setPageSink({});
        QCOMPARE(printedTitle, QStringLiteral("Résultats du match"));
        // Placed after the checks that need no tool, so those run on every machine.
        if (!HavePoppler())
            QSKIP("pdftotext and pdffonts (poppler-utils) are needed");

        const QString text = PdfText(pdf);
        for (const char* expected :
             {"Calibration du parcours : 3 lignes de cibles, 4 tireurs", "Printemps", "42.53",
              "Très difficile", "Réussite (%)", "a été plus difficile que son rating",
              "Corrélation de Spearman entre rating et difficulté observée",
              "Difficulté observée du parcours (taux d'échec moyen) : 41.7 %", "Page 1 / 1"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        // 66.67 % is shooter A with two hits out of three.
        for (const char* expected : {"Résultats FT : 3 lignes de cibles, 4 tireurs",
                                     "Toutes classes", "Sans classe", "66.67 %", "Pourcentage"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), qPrintable(printed));
        // The text has been checked by now; only the font check depends on an installed family.
        const QString family = ProgramFontFamily();
        if (family.isEmpty())
            QSKIP("neither Liberation Sans nor Arial is installed");
        for (const auto& file : {pdf, m_test->file("job.pdf")}) {
            // Under the two heading lines, one line per font embedded.
            const QStringList fonts = poppler("pdffonts", {QString::fromStdString(file.string())})
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                          .mid(2);
            // An empty list would let the loop below pass without checking a font.
            QVERIFY(!fonts.isEmpty());
            // Font names inside a PDF have no spaces and may carry a subset prefix, so the family
            // is compared without its spaces and as a part of the name.
            for (const QString& font : fonts)
                QVERIFY2(font.contains(QString(family).remove(QLatin1Char(' '))), qPrintable(font));
        }
    }

    void seasonLeagueOfTheBestMatches()
    {
        TfrmResultats window(m_test->context, nullptr, base());
        // Match name, then the rows to paste: the same two shooters each time.
        const char* matches[][2] = {{"Un", "A\tS\t1\t1\t1\nB\tS\t0\t1\t1\n"},
                                    {"Deux", "A\tS\t0\t0\t0\nB\tS\t1\t1\t1\n"},
                                    {"Trois", "A\tS\t1\t0\t1\nB\tS\t1\t0\t1\n"}};
        int day = 1;
        for (const auto& m : matches) {
            // The dates run from 2026-05-01 to 2026-05-03, all in the season that the league is
            // asked for.
            window.newMatchFromCourseInUse(TfrmResultats::MatchAnswers{
                m[0], "2026-05-0" + std::to_string(day++), "2026", Discipline::FT});
            // Goes into the match just made, which is now the current one.
            window.pasteScores(QString::fromUtf8(m[1]));
        }
        // A: 100, 0, 100; B: 66.67, 100, 100.
        window.showLeague(QStringLiteral("2026"), 2);
        // With two matches counted, A drops the 0 and B the 66.67: both have 200.00 and share rank
        // 1. Each line is searched for in the whole list, so the order of the tied shooters does
        // not matter.
        const std::vector<std::string> two = window.leagueLines();
        QVERIFY(std::find(two.begin(), two.end(), "     1  A       200.00         2 sur 3") !=
                two.end());
        QVERIFY(std::find(two.begin(), two.end(), "     1  B       200.00         2 sur 3") !=
                two.end());
        // With all three counted A stays at 200 and B reaches 266.67, so B must be on the first
        // line under the column heading.
        window.showLeague(QStringLiteral("2026"), 3);
        QCOMPARE(QString::fromStdString(window.leagueLines()[3]),
                 QStringLiteral("  Rang  Tireur  Points  Matchs retenus"));
        QCOMPARE(QString::fromStdString(window.leagueLines()[4]),
                 QStringLiteral("     1  B       266.67         3 sur 3"));
    }

    void scoreCardsStartAMatchOnTheSameCourse()
    {
        // The default base, in the user's data folder: here the test's own folder.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // Set before the windows are built, so the default base is looked for in the test's folder
        // and the user's own is left alone.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(m_test->file("data").string()));
        {
            // The windows are destroyed at the end of this block, before the base is opened again
            // below.
            OstrelinWindows windows(m_test->context, OstrelinWindows::Secondary::Now);
            // The cards come from the calculated course.
            CalculateCourse(m_test->context.course, '.');
            TfrmCartesScore& cards = windows.cartesScore();
            // Called directly because the cards window is never shown here.
            cards.FormActivate();
            // Queued before the click: the click blocks in the modal dialog's own event loop, and
            // only there can this run and fill in the dialog.
            QTimer::singleShot(0, [] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog != nullptr);
                findControl<QLineEdit>(*dialog, "edtNomMatch")->setText(QStringLiteral("Été"));
                // Ends the dialog's loop, which lets the click below return.
                static_cast<QDialog*>(dialog)->accept();
            });
            findControl<QPushButton>(cards, "btnCommencerMatch")->click();
            TfrmResultats& results = windows.resultats();
            QVERIFY(results.isVisible());
            QVERIFY(results.currentMatch() != 0);
            // The match keeps the line numbers of the course.
            QCOMPARE(results.scores().lines, (std::vector<int>{1, 2, 3}));
        }
        // ExistingOnly makes the test depend on the base being at this path already.
        ResultsBase stored(m_test->file("data") / "ostrelin" / "resultats.sqlite",
                           ResultsBase::Opening::ExistingOnly);
        QCOMPARE(stored.matches().at(0).name, std::string("Été"));
        // A variable that was not set gives a null array, one set to nothing an empty array; each
        // is put back as it was.
        if (saved.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", saved);
    }

    void baseReopenedAfterAKillHoldsNoHalfMatch()
    {
        {
            // The block closes this base before the fork, since an open SQLite connection must not
            // be carried into a child process.
            ResultsBase first(base());
            first.importMatch({"Avant", "2026-03-01", "2026", Discipline::FT,
                               "||35||40||x||-||-||-||-||-||-||-||\r\n"},
                              MatchScores{{1}, {{"Anne", "", {1}}}});
        }
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        // The child opens a connection of its own and must never return into Qt Test. Should the
        // kill not happen, ::_exit ends it without running the exit handlers it inherited from the
        // parent.
        if (child == 0) {
            ResultsBase killed(base());
            MatchScores many{{1}, {}};
            for (int k = 0; k < 50; ++k)
                many.shooters.push_back({"T" + std::to_string(k), "", {1}});
            // The callback runs during the import and kills the process at 20, with 50 shooters to
            // store. SIGKILL cannot be caught, so no destructor gets to undo or finish the work.
            killed.importMatch({"Pendant", "2026-04-01", "2026", Discipline::FT, "x"}, many,
                               [](std::size_t k) {
                                   if (k == 20)
                                       ::raise(SIGKILL);
                               });
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Proves that the child died in the import; had it run to the end, it would have exited
        // normally. It is also gone for certain before the base is reopened.
        QVERIFY(WIFSIGNALED(status));
        TfrmResultats window(m_test->context, nullptr, base());
        auto* matches = findControl<QComboBox>(window, "cboMatch");
        // Only the match stored before the kill: the interrupted one has left not even its name.
        QCOMPARE(matches->count(), 1);
        QVERIFY(matches->itemText(0).contains(QStringLiteral("Avant")));
        // Anne alone, with none of the shooters the child was storing.
        QCOMPARE(window.scores().shooters.size(), std::size_t{1});
    }

    void unusableBaseIsSaidAndTheWindowStaysOpen()
    {
        writeFile(base(), "pas une base");
        // Queued before the window is built, because the constructor itself opens the base and
        // reports the error.
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        TfrmResultats window(m_test->context, nullptr, base());
        QVERIFY(MessageBoxes::lastMessages().join(QString()).contains(
            QStringLiteral("ce n'est pas une base de résultats lisible")));
        QCOMPARE(window.currentMatch(), 0LL);
        // The file must keep its content: it may be something else of the user's, so it is not
        // replaced by a new base.
        QCOMPARE(readFile(base()), std::string("pas une base"));
    }

private:
    // Lies in the current test's folder, so it names a new file for each test and may be called
    // only between init() and cleanup().
    std::filesystem::path base() const { return m_test->file("base.sqlite"); }
    std::unique_ptr<TestContext> m_test;
};

} // namespace

// The include below brings in the moc output, needed here because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(ResultsWindowTest)
#include "ResultsWindowTest.moc"
