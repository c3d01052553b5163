// SPDX-License-Identifier: GPL-3.0-or-later
// The stock, inventory, coverage, results and about windows in each language: their captions,
// headings, messages and the texts they make from the state; a change of language while they are
// open puts them in the state a window made in the new language shows, keeping what is being
// typed; files saved from them are the same bytes in either language.

#include "common/Seams.h"
#include "common/Translations.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmResultats.h"
#include "dialogs/TfrmStock.h"
#include "support/WindowTestSupport.h"

#include "sheet/CourseCalculation.h"
#include "text/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

// Lets a Language value sit in a test data column: QTest::addColumn and QFETCH, used by the two
// data-driven tests below, need the type to be known to Qt's meta-type system.
Q_DECLARE_METATYPE(ostrelin::Language)

namespace
{

// Every text a window shows, each with the control it is in: the title, the labels, buttons,
// group boxes, menus and their items, tabs, the headings and cells of its grids (with what a
// screen reader hears of a cell), the lines of its lists and text boxes. Qt's own unnamed menus
// (the menu bar's overflow) are left out: what they hold depends on the window's past widths.
QStringList ShownTexts(const QWidget& window)
{
    // Each entry reads "object name: text", so a failed comparison tells which control differs.
    // The entries follow the order in which findChildren walks the window, so two lists can match
    // only if both windows hold their controls in the same order.
    QStringList texts{QStringLiteral("title: ") + window.windowTitle()};
    const auto add = [&texts](const QObject* o, const QString& text) {
        texts << o->objectName() + QStringLiteral(": ") + text;
    };
    // The search is recursive and doesn't look at visibility, so controls on tabs that aren't in
    // front, and hidden ones, are included too. The casts below are tried in turn and a widget is
    // recorded by the first that fits; one that fits none adds nothing.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            add(w, group->title());
        else if (const auto* menu = qobject_cast<const QMenu*>(w);
                 menu && !menu->objectName().isEmpty()) {
            add(w, menu->title());
            // Actions aren't widgets, so findChildren<QWidget*> doesn't return them; they are
            // reached through their menu and recorded under their own names.
            for (const QAction* item : menu->actions())
                add(item, item->text());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int k = 0; k < tabs->count(); ++k)
                add(w, tabs->tabText(k));
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int k = 0; k < list->count(); ++k)
                add(w, list->item(k)->text());
        } else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
            add(w, edit->toPlainText());
        else if (const auto* view = qobject_cast<const QTableView*>(w)) {
            // Going through the model serves both kinds of grid: a QTableWidget is a QTableView,
            // so it lands here as well as a plain view with its own model.
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                add(w, model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r) {
                add(w, model->headerData(r, Qt::Vertical).toString());
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QModelIndex i = model->index(r, c);
                    // The displayed text and the accessible text are joined by '|', so a change in
                    // either one shows up. A cell without accessible text ends with a bare '|'.
                    add(w, i.data().toString() + QLatin1Char('|') +
                               i.data(Qt::AccessibleTextRole).toString());
                }
            }
        }
    }
    return texts;
}

// Installs the catalogues of a language as the Langue menu does, the events delivered.
void Speak(Language language)
{
    ApplyLanguage(language, true);
    // Delivers the events queued by the change before returning, so that callers can read the
    // windows' texts straight away.
    QApplication::processEvents();
}

QString Of(Language language, const char* french, const char* english)
{
    // The literals are UTF-8, as the accents and typographic quotes need. A language other than
    // French gets the English text.
    return QString::fromUtf8(language == Language::French ? french : english);
}

} // namespace

// Qt Test runs each test slot between init() and cleanup(), and once per row where a slot of the
// same name ending in _data supplies rows, so renaming such a test means renaming both. Each run
// starts in French with a new context holding the same course and stock; the tests then choose the
// language and make their own windows.
class StockCoverageResultsLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachWindowSpeaksTheLanguage_data();
    void eachWindowSpeaksTheLanguage();
    void aSwitchGivesWhatAWindowMadeInTheNewLanguageShows_data();
    void aSwitchGivesWhatAWindowMadeInTheNewLanguageShows();
    void aSwitchKeepsWhatIsBeingTyped();
    void filesSavedInEitherLanguageAreTheSameBytes();

private:
    // The windows, made in the language in use, over one state: a calculated course, a stock
    // with a value that is not counted, a match with its scores.
    struct Windows {
        // The windows are owned here and made without a parent. Each test keeps its Windows as a
        // local, so they are destroyed before cleanup() destroys the context they were made with.
        std::unique_ptr<TfrmStock> stock;
        std::unique_ptr<TfrmHitZone> inventory;
        std::unique_ptr<TfrmCouverture> coverage;
        std::unique_ptr<TfrmResultats> results;
        std::unique_ptr<TfrmAbout> about;
        // Non-owning pointers, valid while this Windows lives. The order is fixed: the switch test
        // pairs the windows of two sets by their index in this list.
        std::vector<QWidget*> all() const
        {
            return {stock.get(), inventory.get(), coverage.get(), results.get(), about.get()};
        }
    };
    Windows makeWindows();
    // The same path for the whole of a test, so a second set of windows made in that test works on
    // the same file as the first.
    std::filesystem::path base() const { return m_test->file("resultats.sqlite"); }

    std::unique_ptr<TestContext> m_test;
};

void StockCoverageResultsLanguageTest::init()
{
    // Comes first so that the context is built in a known language, whichever one the previous
    // test ended in.
    Speak(Language::French);
    m_test = std::make_unique<TestContext>();
    AppContext& context = m_test->context;
    context.versionText = QStringLiteral("1.0");
    // Diameters 40, 25, 40 and 25: two targets of each size, which is where the quantities
    // expected of the inventory and coverage windows come from.
    writeLine(context.course, 1, "40", "35", {4, 6});
    writeLine(context.course, 2, "25", "20", {3});
    writeLine(context.course, 3, "40", "12", {5, 9, 10});
    writeLine(context.course, 4, "25", "15", {3});
    // The windows are to show a calculated course. If the calculation is refused, the failure in
    // init() keeps the test itself from running.
    QVERIFY(CalculateCourse(context.course, DecimalSeparator()).accepted);
    TStockSheet& stock = context.stock.sheet;
    // Only Renard counts towards the coverage. Pie's diameter "25,5" and Corbeau's reducer "1.5"
    // put those two lines in the list of values set apart.
    const char* lines[][3] = {{"Renard", "40", ""}, {"Pie", "25,5", ""}, {"Corbeau", "40", "1.5"}};
    // Sheet cells are numbered from 1 with the column first, hence c + 1 before k + 1.
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            stock.setCell(c + 1, k + 1, lines[k][c]);
    context.setOut.allowReducerRemoval = false;
}

void StockCoverageResultsLanguageTest::cleanup()
{
    // Answers, messages and file names are held outside the test context, so they are cleared
    // here; otherwise one left over would reach the next test, and two tests compare the whole
    // list of messages.
    MessageBoxes::discardAnswers();
    MessageBoxes::clearLastMessages();
    FileDialogs::discardFileNames();
    m_test.reset();
    Speak(Language::French);
}

StockCoverageResultsLanguageTest::Windows StockCoverageResultsLanguageTest::makeWindows()
{
    Windows w;
    AppContext& context = m_test->context;
    w.stock = std::make_unique<TfrmStock>(context, nullptr);
    w.inventory = std::make_unique<TfrmHitZone>(context, nullptr);
    w.coverage = std::make_unique<TfrmCouverture>(context, nullptr);
    w.results = std::make_unique<TfrmResultats>(context, nullptr, base());
    w.about = std::make_unique<TfrmAbout>(context, nullptr);
    for (QWidget* window : w.all())
        window->show();
    // Lets the windows finish showing before a test reads or drives them.
    QApplication::processEvents();
    return w;
}

void StockCoverageResultsLanguageTest::eachWindowSpeaksTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("French") << Language::French;
    QTest::newRow("English") << Language::English;
}

void StockCoverageResultsLanguageTest::eachWindowSpeaksTheLanguage()
{
    QFETCH(Language, language);
    // The language is set before the windows are made, so this test covers texts set at
    // construction; changing the language of open windows is left to the switch test.
    Speak(language);
    const Windows w = makeWindows();

    // The stock window: its title, menus, option, popup item and buttons.
    QCOMPARE(w.stock->windowTitle(),
             Of(language, "Gestion du stock de cibles FT", "FT target stock"));
    QCOMPARE(findControl<QMenu>(*w.stock, "mnuStockFichier")->title(),
             Of(language, "Fichier", "File"));
    QCOMPARE(findControl<QAction>(*w.stock, "mnuChargerStock")->text(),
             Of(language, "Charger stock de cibles FT...", "Open FT target stock..."));
    QCOMPARE(findControl<QMenu>(*w.stock, "mnuStockEdition")->title(),
             Of(language, "Édition", "Edit"));
    QCOMPARE(findControl<QAbstractButton>(*w.stock, "chkAvantPlan")->text(),
             Of(language, "Maintenir la fenêtre en avant plan", "Keep the window on top"));
    QCOMPARE(findControl<QLabel>(*w.stock, "Label1")->text(),
             Of(language, "Gestion du stock en cours d'utilisation :", "Stock in use:"));
    QCOMPARE(findControl<QAction>(*w.stock, "mnuPopEffacerLigne")->text(),
             Of(language, "Effacer la ligne désignée", "Delete the current line"));
    QCOMPARE(findControl<QAbstractButton>(*w.stock, "btnImprimer")->text(),
             Of(language, "&Imprimer", "&Print"));

    // The inventory: a diameter's line as the window words it.
    auto* inventory = findControl<QTableWidget>(*w.inventory, "StringGridHZ");
    QCOMPARE(inventory->horizontalHeaderItem(1)->text(),
             Of(language, "Quantité nécessaire", "Quantity needed"));
    QCOMPARE(inventory->item(0, 0)->text(), Of(language, "Hit Zone de 40mm", "40mm hit zone"));
    // Targets 1 and 3 of the course are the two of 40 mm.
    QCOMPARE(inventory->item(0, 1)->text(), QStringLiteral("2"));

    // The coverage: headings, a shortfall as a screen reader hears it, the values set apart.
    auto* coverage = findControl<QTableWidget>(*w.coverage, "StringGridCouverture");
    QCOMPARE(w.coverage->windowTitle(),
             Of(language, "Couverture du parcours par le stock", "Stock coverage of the course"));
    QCOMPARE(coverage->horizontalHeaderItem(2)->text(), Of(language, "Dans le stock", "In stock"));
    // Two 40 mm targets are needed and only Renard counts, since Corbeau is set apart for its
    // reducer: 2 - 1 = 1 missing, in the singular.
    QCOMPARE(coverage->item(0, 3)->data(Qt::AccessibleTextRole).toString(),
             Of(language, "1 manquante", "1 missing"));
    // Two 25 mm targets are needed and Pie's "25,5" isn't counted: 2 - 0 = 2 missing, which checks
    // the plural.
    QCOMPARE(coverage->item(1, 3)->data(Qt::AccessibleTextRole).toString(),
             Of(language, "2 manquantes", "2 missing"));
    auto* apart = findControl<QListWidget>(*w.coverage, "lstAPart");
    // The number in each entry is the line in the stock, so Pie is 2 and Corbeau 3. The value is
    // quoted as it was typed, with its own comma or point, in both languages.
    QCOMPARE(apart->count(), 2);
    QCOMPARE(apart->item(0)->text(),
             Of(language, "Cible 2 (Pie) : Hit Zone « 25,5 »", "Target 2 (Pie): hit zone “25,5”"));
    QCOMPARE(apart->item(1)->text(), Of(language, "Cible 3 (Corbeau) : réducteur « 1.5 »",
                                        "Target 3 (Corbeau): reducer “1.5”"));

    // The results: tabs, headings, the note of a match without shooters, a command refused.
    TfrmResultats& results = *w.results;
    QCOMPARE(results.windowTitle(), Of(language, "Résultats du match", "Match results"));
    auto* tabs = findControl<QTabWidget>(results, "tabResultats");
    QCOMPARE(tabs->tabText(1), Of(language, "&Résultats", "&Results"));
    QCOMPARE(tabs->tabText(3), Of(language, "C&lassement", "&League"));
    // The match is made from the course but gets no shooters, which is what the calibration note
    // and the refused printing below depend on.
    results.newMatchFromCourseInUse(
        TfrmResultats::MatchAnswers{"Printemps", "2026-04-12", "2026", Discipline::FT});
    auto* scores = findControl<QTableWidget>(results, "StringGridScores");
    QCOMPARE(scores->horizontalHeaderItem(0)->text(), Of(language, "Tireur", "Shooter"));
    // Column 2 is the first target, as number, diameter and distance, taken from the course's
    // first line (40, 35). It holds no words, so it is the same in both languages.
    QCOMPARE(scores->horizontalHeaderItem(2)->text(), QStringLiteral("1\n40 mm\n35 m"));
    QCOMPARE(scores->horizontalHeaderItem(7)->text(), Of(language, "Rang", "Rank"));
    QCOMPARE(findControl<QTableWidget>(results, "StringGridCalibration")
                 ->horizontalHeaderItem(4)
                 ->text(),
             Of(language, "Rang rating", "Rating rank"));
    QCOMPARE(findControl<QLabel>(results, "sttCalibration")->text(),
             Of(language, "Pas encore de tireur dans ce match.", "No shooter in this match yet."));
    // The answer has to be set before the click, because the click itself raises the message.
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    findControl<QAbstractButton>(results, "btnImprimerResultats")->click();
    // Compares the whole list, so this also checks that nothing earlier in the test raised a
    // message.
    QCOMPARE(MessageBoxes::lastMessages(),
             QStringList{Of(language, "Pas de résultats à imprimer.", "No results to print.")});

    // The about window.
    QCOMPARE(w.about->windowTitle(), Of(language, "A propos", "About"));
    QCOMPARE(findControl<QLabel>(*w.about, "lblLicence")->text(),
             Of(language, "Licence GNU GPL version 3 ou ultérieure",
                "Licence GNU GPL version 3 or later"));
}

void StockCoverageResultsLanguageTest::aSwitchGivesWhatAWindowMadeInTheNewLanguageShows_data()
{
    QTest::addColumn<Language>("from");
    QTest::addColumn<Language>("to");
    QTest::newRow("French to English") << Language::French << Language::English;
    QTest::newRow("English to French") << Language::English << Language::French;
}

void StockCoverageResultsLanguageTest::aSwitchGivesWhatAWindowMadeInTheNewLanguageShows()
{
    QFETCH(Language, from);
    QFETCH(Language, to);
    Speak(from);
    // This set stays open through the change of language; the second set, made afterwards, is the
    // reference it is compared with.
    const Windows switched = makeWindows();
    switched.results->newMatchFromCourseInUse(
        TfrmResultats::MatchAnswers{"Printemps", "2026-04-12", "2026", Discipline::HFT});
    // One line per shooter, tab-separated: name, category, then a score for each of the four
    // targets. Bruno and Chloé leave the category empty, so their lines have two tabs in a row.
    switched.results->pasteScores(
        QStringLiteral("Anne\tJunior\t2\t1\t0\t2\nBruno\t\t1\t1\t2\t0\nChloé\t\t0\t0\t1\t1\n"));
    const std::vector<QWidget*> before = switched.all();
    std::vector<QStringList> textsBefore;
    // The texts are copied now because the change of language rewrites them in the same controls.
    for (const QWidget* window : before)
        textsBefore.push_back(ShownTexts(*window));

    Speak(to);
    // Made after the change, over the same context and the same results file as the first set. The
    // new results window is given no match or scores here, so it has to find them there to show
    // the same texts.
    const Windows made = makeWindows();
    const std::vector<QWidget*> after = switched.all();
    const std::vector<QWidget*> fresh = made.all();
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        const QStringList texts = ShownTexts(*after[k]);
        QCOMPARE(texts, ShownTexts(*fresh[k]));
        // And the switch changed something in every window.
        QVERIFY2(texts != textsBefore[k], qPrintable(fresh[k]->objectName()));
    }
}

void StockCoverageResultsLanguageTest::aSwitchKeepsWhatIsBeingTyped()
{
    const Windows w = makeWindows();

    // A stock cell being typed stays open with its text, and goes into the sheet afterwards.
    w.stock->activateWindow();
    // Typed keys and the focus checks below need an active window, so the test waits for it rather
    // than assume it.
    QVERIFY(QTest::qWaitForWindowActive(w.stock.get()));
    auto* grid = findControl<QTableView>(*w.stock, "StringGrid1");
    // Model index (row 4, column 0) counts from 0 with the row first; it is the sheet's cell(1,
    // 5), two rows below the three stock lines set in init().
    grid->setCurrentIndex(grid->model()->index(4, 0));
    grid->setFocus();
    // The first key is sent to the grid: it opens the cell's editor and becomes its first letter.
    // The editor then has the focus, so the rest is typed into it, giving "G" + "eai" = "Geai".
    QTest::keyClicks(grid, QStringLiteral("G"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("eai"));
    Speak(Language::English);
    // Compares the pointer, so an editor closed and replaced by another with the same text would
    // fail.
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), QStringLiteral("Geai"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Retries, because the view may store the value only after the key event has returned.
    QTRY_COMPARE(m_test->context.stock.sheet.cell(1, 5), std::string("Geai"));

    // Undoing that edit, made in the other language, keeps the headings and labels in this one.
    const QAbstractItemModel* model = grid->model();
    // Read after the change to English, so these are the English headings that undoing must leave
    // in place, although the edit was begun in French.
    const QString heading = model->headerData(0, Qt::Horizontal).toString();
    const QString label = model->headerData(0, Qt::Vertical).toString();
    findControl<QAction>(*w.stock, "mnuAnnuler")->trigger();
    // Row 5 was empty before the edit, so undoing brings back an empty cell.
    QCOMPARE(m_test->context.stock.sheet.cell(1, 5), std::string());
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), heading);
    QCOMPARE(model->headerData(0, Qt::Vertical).toString(), label);

    // The results keep their match, the current cell and a shooter's name being typed.
    Speak(Language::French);
    TfrmResultats& results = *w.results;
    results.newMatchFromCourseInUse(
        TfrmResultats::MatchAnswers{"Printemps", "2026-04-12", "2026", Discipline::FT});
    // Anne takes row 0 of the grid, so the name typed below goes in row 1.
    results.pasteScores(QStringLiteral("Anne\t\t1\t1\t0\t1\n"));
    results.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&results));
    auto* scores = findControl<QTableWidget>(results, "StringGridScores");
    scores->setFocus();
    scores->setCurrentCell(1, 0);
    scores->editItem(scores->currentItem());
    // The editor must have the focus before it can be fetched through focusWidget().
    QApplication::processEvents();
    auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(name != nullptr);
    // Left unconfirmed on purpose: the change of language has to happen while the editor is open.
    QTest::keyClicks(name, QStringLiteral("Bru"));
    const long long match = results.currentMatch();
    Speak(Language::English);
    // The grid and editor pointers fetched before the change are used again from here on, so the
    // window has to retranslate its controls in place, not rebuild them.
    QCOMPARE(results.currentMatch(), match);
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Bru"));
    QCOMPARE(scores->currentRow(), 1);
    QCOMPARE(scores->currentColumn(), 0);
    QCOMPARE(scores->item(0, 0)->text(), QStringLiteral("Anne"));
}

void StockCoverageResultsLanguageTest::filesSavedInEitherLanguageAreTheSameBytes()
{
    const Windows w = makeWindows();
    w.results->newMatchFromCourseInUse(
        TfrmResultats::MatchAnswers{"Printemps", "2026-04-12", "2026", Discipline::FT});
    w.results->pasteScores(QStringLiteral("Anne\tJunior\t1\t1\t0\t0\nBruno\t\t0\t1\t1\t1\n"));

    std::string stockBytes[2];
    std::string scoresBytes[2];
    // The same windows save twice, in French and then in English, so the second pair of files
    // comes from windows whose language changed while they were open.
    for (const Language language : {Language::French, Language::English}) {
        Speak(language);
        const int k = language == Language::French ? 0 : 1;
        const std::filesystem::path stock = m_test->file(k == 0 ? "fr.stk" : "en.stk");
        // Set before the action is triggered, which then takes this name in place of asking for
        // one.
        FileDialogs::setNextFileName(QString::fromStdString(stock.string()));
        findControl<QAction>(*w.stock, "mnuSauvegarderStock")->trigger();
        stockBytes[k] = readFile(stock);
        const std::filesystem::path scores = m_test->file(k == 0 ? "fr.csv" : "en.csv");
        w.results->exportScores(scores);
        scoresBytes[k] = readFile(scores);
    }
    // Neither language's saves may raise a message, such as a report of failure.
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    // Shows that the file has real content; two empty files would also be equal. The search for
    // "Anne" does the same for the scores.
    QVERIFY(stockBytes[0].find("Renard") != std::string::npos);
    QCOMPARE(stockBytes[1], stockBytes[0]);
    QVERIFY(scoresBytes[0].find("Anne") != std::string::npos);
    QCOMPARE(scoresBytes[1], scoresBytes[0]);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file included after it
// holds the meta-object code for the Q_OBJECT class, needed here because the class is declared in
// a .cpp file.
QTEST_MAIN(StockCoverageResultsLanguageTest)
#include "StockCoverageResultsLanguageTest.moc"
