// SPDX-License-Identifier: GPL-3.0-or-later
// The secondary windows and the printouts in each language: Outils › Langue switches a running
// program, and the open tester, profile, rule check, set-out sheet and score cards take the new
// language at once while keeping what the user typed and chose; the PDFs of the course report,
// the set-out sheet and the score cards are headed, titled and numbered in the language in use
// (read back with pdftotext and pdfinfo, poppler-utils). Each test runs once per language.

#include "app/StartUp.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "common/Translations.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmMiseEnPlace.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmReglement.h"
#include "dialogs/TfrmTestCible.h"
#include "main/TfrmMain.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Runs the real windows in French and English and compares their captions, their kept input and
// their exported PDFs with the expected texts of each data row. init() builds a fresh context and
// window set for each row, and cleanup() takes them down and returns to French. Tests act as a
// user would, through menu items, typed keys and button clicks, while file names and message box
// answers are queued beforehand through FileDialogs and MessageBoxes. Exported PDFs are read back
// as text and as document information, which needs the poppler tools.
bool HavePoppler()
{
    return haveTools({"pdftotext", "pdfinfo"});
}

QString PdfText(const QString& file)
{
    return pdfLayoutText(file);
}

QString PdfTitle(const QString& file)
{
    // pdfinfo prints one "Label: value" pair per line. Only the six characters of "Title:" are
    // cut, so a colon within the title stays, as in "Set-out sheet: Coupe d'hiver". A PDF with no
    // title gives an empty string, which no expected title equals.
    for (const QString& line : poppler("pdfinfo", {file}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return {};
}

// The item of Outils › Langue that chooses the language of the row, and the other one.
const char* LanguageItem(bool english)
{
    return english ? "mnuLangueAnglais" : "mnuLangueFrancais";
}

} // namespace

class DialogLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openWindowsTakeTheLanguageAtOnce_data();
    void openWindowsTakeTheLanguageAtOnce();
    void printoutsAreInTheLanguage_data();
    void printoutsAreInTheLanguage();

private:
    // Valid only between init() and cleanup(), while m_windows is set; child() depends on it too.
    TfrmMain& main() { return m_windows->main(); }
    template <typename T> T* child(const char* name) { return findControl<T>(main(), name); }
    void showMain()
    {
        main().show();
        main().activateWindow();
        // Activation is asynchronous: the window system grants it later, so the test waits before
        // it relies on focus.
        QVERIFY(QTest::qWaitForWindowActive(&main()));
    }
    // Three targets, calculated.
    void writeAndCalculate()
    {
        // These three lines are where the "3 targets per card" expected from the score cards comes
        // from.
        writeLine(m_test->context.course, 1, "40", "25", {3});
        writeLine(m_test->context.course, 2, "20", "18", {4});
        writeLine(m_test->context.course, 3, "35", "30", {5});
        child<QPushButton>("btnCalculer")->click();
        // A box here would mean the calculation complained. It also leaves the message list empty
        // for the checks that follow.
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
    }
    // Chooses a language through Outils › Langue, as a user does; every window gets it.
    void choose(bool english)
    {
        child<QAction>(LanguageItem(english))->trigger();
        QCoreApplication::processEvents();
        // A null receiver means every object, so language change events still queued after the
        // first pass are delivered before the caller reads a caption.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QString pdfPath(const char* name) const
    {
        // The same name gives the same path within a test, which the second export of fiche.pdf
        // relies on.
        return m_test->dir.path() + QLatin1Char('/') + QLatin1String(name);
    }

    std::unique_ptr<TestContext> m_test;
    // Built on the context in m_test, so it is declared after it and goes first when members are
    // destroyed.
    std::unique_ptr<OstrelinWindows> m_windows;
};

void DialogLanguageTest::init()
{
    // The message record is shared by all tests, and several checks require it to be empty, so one
    // row's boxes must not reach the next.
    MessageBoxes::clearLastMessages();
    m_test = std::make_unique<TestContext>();
    m_windows = std::make_unique<OstrelinWindows>(m_test->context);
}

void DialogLanguageTest::cleanup()
{
    // The windows go before the context they were built on, as they may still use it while
    // closing.
    m_windows.reset();
    m_test.reset();
    // The next test starts in French, as the program does under a French locale.
    ApplyLanguage(Language::French);
}

void DialogLanguageTest::openWindowsTakeTheLanguageAtOnce_data()
{
    QTest::addColumn<bool>("english");
    // The order must be that of the windows list in the test, which pairs the two by index.
    QTest::addColumn<QStringList>("titles"); // tester, profile, rule check, set-out, cards, help
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("testerTarget");
    QTest::addColumn<QString>("testerKneeling");
    QTest::addColumn<QString>("testerClass"); // 30 mm at 25 m, kneeling
    QTest::addColumn<QString>("ruleHeading");
    QTest::addColumn<QString>("ruleState");
    QTest::addColumn<QString>("reducer");
    QTest::addColumn<QString>("cardCounts");
    QTest::addColumn<QString>("help");
    // A regular expression: the French one wants a space before the final colon, the English one a
    // colon right after the last character. "Total :" matches only the first and "Total:" only the
    // second.
    QTest::addColumn<QString>("captionEnd"); // how a caption ends before its field

    // French comes back byte for byte after a round through English.
    QTest::newRow("fr") << false
                        << QStringList{QStringLiteral("Tester l'influence des paramètres d'une "
                                                      "cible sur son Troyer Rating"),
                                       QStringLiteral("Profil du parcours"),
                                       QStringLiteral("Conformité au règlement"),
                                       QStringLiteral("Fiche de mise en place"),
                                       QStringLiteral("Cartes de score"),
                                       QStringLiteral("Aide")}
                        << "&Fermer"
                        << "[ Cible ]"
                        << "Position de tir à genou"
                        << "Difficile"
                        << "Règle"
                        << "Ouvrez un fichier de règlement pour vérifier le parcours."
                        << "&Retirer un réducteur pour présenter la Hit Zone de la plaque"
                        << "3 cibles par carte, 1 carte sur 1 page A4."
                        << "&Imprimer l'aide"
                        << "\\S :$";
    QTest::newRow("en") << true
                        << QStringList{QStringLiteral("Test how a target's parameters affect "
                                                      "its Troyer Rating"),
                                       QStringLiteral("Course profile"),
                                       QStringLiteral("Rule check"),
                                       QStringLiteral("Set-out sheet"),
                                       QStringLiteral("Score cards"),
                                       QStringLiteral("Help")}
                        << "&Close"
                        << "[ Target ]"
                        << "Kneeling shooting position"
                        << "Difficult"
                        << "Rule"
                        << "Open a rule set file to check the course."
                        << "&Remove a reducer to show the hit zone of the plate"
                        << "3 targets per card, 1 card on 1 A4 page."
                        << "&Print the help"
                        << "\\S:$";
}

void DialogLanguageTest::openWindowsTakeTheLanguageAtOnce()
{
    QFETCH(bool, english);
    QFETCH(QStringList, titles);
    QFETCH(QString, close);
    QFETCH(QString, testerTarget);
    QFETCH(QString, testerKneeling);
    QFETCH(QString, testerClass);
    QFETCH(QString, ruleHeading);
    QFETCH(QString, ruleState);
    QFETCH(QString, reducer);
    QFETCH(QString, cardCounts);
    QFETCH(QString, help);
    QFETCH(QString, captionEnd);

    showMain();
    writeAndCalculate();
    // Opened in the other language, the windows hold what the user typed and chose.
    choose(!english);
    TfrmTestCible& tester = m_windows->testCible();
    TfrmProfil& profile = m_windows->profil();
    TfrmReglement& rules = m_windows->reglement();
    TfrmMiseEnPlace& setOut = m_windows->miseEnPlace();
    TfrmCartesScore& cards = m_windows->cartesScore();
    TfrmAide& aide = m_windows->aide();
    // The list type is spelled out because pointers to different window classes do not deduce to
    // one element type. The help window is not shown here, yet its captions are checked below, so
    // a window need not be shown by the test to be held to the new language.
    for (QWidget* window : std::initializer_list<QWidget*>{&profile, &rules, &setOut, &cards})
        window->show();
    tester.show();
    for (const auto& [box, value] :
         {std::pair{"mskDiametre", "30"}, std::pair{"mskDistance", "25"}}) {
        auto* edit = findControl<QLineEdit>(tester, box);
        edit->setFocus();
        // Selects two characters from index 11, so typing "30" replaces exactly those two. The
        // index is the same for both boxes and both rows, so the figure must start there in either
        // language.
        edit->setSelection(11, 2);
        QTest::keyClicks(edit, QString::fromLatin1(value));
    }
    findControl<QRadioButton>(tester, "rdoPositionAGenou")->setChecked(true);
    // Proves that a result is on display before the switch; otherwise the later comparison could
    // not tell a result shown again from one made for the first time.
    QVERIFY(!findControl<QLabel>(tester, "sttTroyerRating")->text().isEmpty());
    findControl<QLineEdit>(setOut, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));
    findControl<QCheckBox>(setOut, "chkRetraitReducteurs")->setChecked(true);
    // One card gives the singular in the expected count, "1 carte sur 1 page A4" or "1 card on 1
    // A4 page".
    findControl<QSpinBox>(cards, "spnNombreCartes")->setValue(1);
    findControl<QRadioButton>(cards, "rdoHFT")->setChecked(true);
    // Read while the other language is still in use, to be compared after the switch.
    const QString profileFigure = findControl<QLabel>(profile, "sttNbCiblesNotees")->text();

    // The step under test: every value above was entered in the other language, so what is read
    // from here on has gone through a live change.
    choose(english);

    const QList<QWidget*> windows{&tester, &profile, &rules, &setOut, &cards, &aide};
    for (int k = 0; k < windows.size(); ++k)
        QCOMPARE(windows[k]->windowTitle(), titles[k]);
    // text() returns the caption with its mnemonic mark, which is why the rows say "&Close" and
    // not "Close".
    for (QWidget* window : windows)
        QCOMPARE(findControl<QPushButton>(*window, "btnFermer")->text(), close);

    QCOMPARE(findControl<QGroupBox>(tester, "GroupBox1")->title(), testerTarget);
    QCOMPARE(findControl<QRadioButton>(tester, "rdoPositionAGenou")->text(), testerKneeling);
    QVERIFY(findControl<QRadioButton>(tester, "rdoPositionAGenou")->isChecked());
    // The result is shown again in the language: its class and the locale's decimal separator.
    QCOMPARE(findControl<QLabel>(tester, "sttTroyerRating")->text(),
             QStringLiteral("34") + QLatin1Char(DecimalSeparator()) + QStringLiteral("72"));
    // The class is a translated word worked out from the result, not a fixed caption, so it
    // changes only if the window shows its result again.
    QCOMPARE(findControl<QLabel>(tester, "sttClassification")->text(), testerClass);

    QCOMPARE(findControl<QTreeWidget>(rules, "TreeRegles")->headerItem()->text(0), ruleHeading);
    // No rule file is opened in this test, so the label holds the invitation to open one.
    QCOMPARE(findControl<QLabel>(rules, "sttBilan")->text(), ruleState);

    QCOMPARE(findControl<QCheckBox>(setOut, "chkRetraitReducteurs")->text(), reducer);
    // The caption has just been checked in the new language; the tick must survive that change of
    // text.
    QVERIFY(findControl<QCheckBox>(setOut, "chkRetraitReducteurs")->isChecked());
    QCOMPARE(findControl<QLineEdit>(setOut, "edtNomParcours")->text(),
             QStringLiteral("Coupe d'hiver"));

    // Combines the three calculated targets with the one card chosen, so both the numbers and the
    // wording around them must be right.
    QCOMPARE(findControl<QLabel>(cards, "sttContenu")->text(), cardCounts);
    QCOMPARE(findControl<QSpinBox>(cards, "spnNombreCartes")->value(), 1);
    QVERIFY(findControl<QRadioButton>(cards, "rdoHFT")->isChecked());

    QCOMPARE(findControl<QPushButton>(aide, "btnImprimer")->text(), help);
    // The profile's figures are made again, their values kept.
    QCOMPARE(findControl<QLabel>(profile, "sttNbCiblesNotees")->text(), profileFigure);
    QVERIFY(findControl<QLabel>(profile, "lblNbCiblesNotees")
                ->text()
                .contains(QRegularExpression(captionEnd)));
}

void DialogLanguageTest::printoutsAreInTheLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("setOutTitle");
    QTest::addColumn<QString>("stockLine");
    QTest::addColumn<QString>("cardsTitle");
    QTest::addColumn<QString>("pageNumber");
    QTest::addColumn<QString>("replace");

    // The course name is the user's own text and is the same in both rows; only the words around
    // it change. The replace question names the file without its folder.
    QTest::newRow("fr") << false << "Fiche de mise en place : Coupe d'hiver"
                        << "Stock de cibles : -"
                        << "Cartes de score : Coupe d'hiver"
                        << "Page 1 / 1"
                        << "Le fichier \"fiche.pdf\" existe déjà. Voulez-vous le remplacer ?";
    QTest::newRow("en") << true << "Set-out sheet: Coupe d'hiver"
                        << "Target stock: -"
                        << "Score cards: Coupe d'hiver"
                        << "Page 1 of 1"
                        << "The file \"fiche.pdf\" already exists. Do you want to replace it?";
}

void DialogLanguageTest::printoutsAreInTheLanguage()
{
    // Skipped before any window is shown, since the checks below depend on reading PDFs back.
    if (!HavePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
    QFETCH(bool, english);
    QFETCH(QString, setOutTitle);
    QFETCH(QString, stockLine);
    QFETCH(QString, cardsTitle);
    QFETCH(QString, pageNumber);
    QFETCH(QString, replace);

    showMain();
    // Unlike the other test, the language is set before anything is calculated or opened, so this
    // covers output produced in it from the start.
    choose(english);
    writeAndCalculate();
    // The same day/month/year pattern is expected in both languages.
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    // The course report: numbered in the language, dated.
    FileDialogs::setNextFileName(pdfPath("parcours.pdf"));
    // The file name is queued before trigger(), because the export runs and asks for it before
    // trigger() returns.
    child<QAction>("mnuExporterParcoursPdf")->trigger();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    const QString report = PdfText(pdfPath("parcours.pdf"));
    // The whole extracted text is printed on failure, to show what the page held instead.
    QVERIFY2(report.contains(pageNumber), qPrintable(report));
    QVERIFY(report.contains(today));

    // The set-out sheet: its title, its stock line and its page numbers.
    TfrmMiseEnPlace& setOut = m_windows->miseEnPlace();
    setOut.show();
    findControl<QLineEdit>(setOut, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));
    FileDialogs::setNextFileName(pdfPath("fiche.pdf"));
    findControl<QPushButton>(setOut, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    // This reads the title from the document information; the check on the extracted text below
    // looks for the same title printed on the page.
    QCOMPARE(PdfTitle(pdfPath("fiche.pdf")), setOutTitle);
    const QString sheet = PdfText(pdfPath("fiche.pdf"));
    QVERIFY2(sheet.contains(setOutTitle), qPrintable(sheet));
    QVERIFY(sheet.contains(stockLine));
    QVERIFY(sheet.contains(pageNumber));
    QVERIFY(sheet.contains(today));
    // Exported again under the same name: asked in the language, and kept when declined.
    const QByteArray before = readBytes(pdfPath("fiche.pdf"));
    FileDialogs::setNextFileName(pdfPath("fiche.pdf"));
    MessageBoxes::setNextAnswer(QMessageBox::No);
    // Changes a choice on the sheet, so a file written in spite of the No would have other content
    // to betray it.
    findControl<QCheckBox>(setOut, "chkRetraitReducteurs")->toggle();
    findControl<QPushButton>(setOut, "btnExporterPdf")->click();
    // Comparing the whole list also proves that the question was asked once and that no other box
    // followed it.
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{replace});
    QCOMPARE(readBytes(pdfPath("fiche.pdf")), before);
    // The question stays recorded until cleared, and the score cards export below requires an
    // empty list.
    MessageBoxes::clearLastMessages();

    // The score cards: titled in the language, the course's name as typed.
    TfrmCartesScore& cards = m_windows->cartesScore();
    cards.show();
    findControl<QSpinBox>(cards, "spnNombreCartes")->setValue(2);
    // The name is typed again here: the test does not count on the set-out sheet passing it on.
    findControl<QLineEdit>(cards, "edtNomParcours")->setText(QStringLiteral("Coupe d'hiver"));
    FileDialogs::setNextFileName(pdfPath("cartes.pdf"));
    findControl<QPushButton>(cards, "btnExporterPdf")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QCOMPARE(PdfTitle(pdfPath("cartes.pdf")), cardsTitle);
}

// Supplies a main() with a QApplication and runs each test once per data row, with init() and
// cleanup() around every row.
QTEST_MAIN(DialogLanguageTest)
#include "DialogLanguageTest.moc"
