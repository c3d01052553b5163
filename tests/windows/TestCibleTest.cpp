// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmTestCible.h"
#include "support/WindowTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// The neutral look of the result fields is black on white. Both also serve as text colours: black
// on the lighter class colours, white on the darkest.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

} // namespace

// Types into the two number boxes, clicks the radio buttons and reads the rating and class fields
// that the window updates as the inputs change. The fields have three states: blank after opening,
// "-" with "Sans objet" when no rating is possible, and a rating with its class and colours. init
// builds a new window for each test and data row but does not show it, so a test starts with
// open(). No files are involved.
class TestCibleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyOpeningStartsFromTheResetState();
    void showsTheRatingAndClassAsTheInputsChange_data();
    void showsTheRatingAndClassAsTheInputsChange();
    void missingOrOutOfRangeNumbersGiveTheNeutralResult_data();
    void missingOrOutOfRangeNumbersGiveTheNeutralResult();
    void aChoiceWithAnEmptyBoxShowsTheNeutralResult();
    void typingTwoDigitsRatesAfterTheSecond();
    void aTextThatIsNoNumberShowsItsMessageAndKeepsTheFields_data();
    void aTextThatIsNoNumberShowsItsMessageAndKeepsTheFields();
    void aClickSelectsTheTwoEntryPositions();
    void escapeAndF3CloseTheWindowFromAnyControl_data();
    void escapeAndF3CloseTheWindowFromAnyControl();
    void theReferenceTableShowsTheTargetScale();

private:
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    void open();
    // Types into a box as a user does: a click selects its two positions, then the keys.
    void type(const char* box, const QString& keys);
    // click() and not setChecked(), so that the button sends the same signals as under a user's
    // mouse.
    void check(const char* radio) { child<QRadioButton>(radio)->click(); }
    QString rating() { return child<QLabel>("sttTroyerRating")->text(); }
    QString className() { return child<QLabel>("sttClassification")->text(); }
    void verifyColours(const QColor& background, const QColor& text);

    // The window refers to the context, so it is declared after it and destroyed before it;
    // cleanup keeps the same order.
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmTestCible> m_window;
};

void TestCibleTest::init()
{
    MessageBoxes::clearLastMessages();
    m_context = std::make_unique<AppContext>();
    m_window = std::make_unique<TfrmTestCible>(*m_context, nullptr);
}

void TestCibleTest::cleanup()
{
    m_window.reset();
    m_context.reset();
}

void TestCibleTest::open()
{
    showAndWaitActive(*m_window);
}

void TestCibleTest::type(const char* box, const QString& keys)
{
    auto* edit = child<QLineEdit>(box);
    // The click selects the two entry positions, so the keys replace what was there. With empty
    // keys only the click happens and the box keeps its text.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClicks(edit, keys);
}

void TestCibleTest::verifyColours(const QColor& background, const QColor& text)
{
    for (const char* name : {"sttTroyerRating", "sttClassification"}) {
        const QLabel* field = child<QLabel>(name);
        // A label paints its Window colour only with autoFillBackground set. Without this check
        // the palette could be right and the colour still not be seen.
        QVERIFY(field->autoFillBackground());
        QCOMPARE(field->palette().color(QPalette::Window), background);
        QCOMPARE(field->palette().color(QPalette::WindowText), text);
    }
}

// The first opening moves both boxes and the four groups of buttons away from their defaults, so
// that a part which the next opening forgets to reset shows up.
void TestCibleTest::everyOpeningStartsFromTheResetState()
{
    open();
    type("mskDiametre", QStringLiteral("40"));
    type("mskDistance", QStringLiteral("25"));
    check("rdoPositionDebout");
    check("rdoPentePP");
    check("rdoObscure");
    check("rdoVentGenantPP");
    QVERIFY(!rating().isEmpty());
    // Space presses the focused button, so this closes the window by keyboard. The window object
    // stays and is opened again below.
    QTest::keyClick(child<QPushButton>("btnFermer"), Qt::Key_Space);
    QVERIFY(!m_window->isVisible());

    open();
    for (const char* box : {"mskDiametre", "mskDistance"}) {
        QCOMPARE(child<QLineEdit>(box)->text().trimmed(), QString());
        // The box has 13 positions: 11 blanks and then the two for the digits, shown as
        // underscores while empty. That is why the selection checked below runs from 11 to 13.
        QCOMPARE(child<QLineEdit>(box)->displayText(), QStringLiteral("           __"));
    }
    for (const char* first : {"rdoPositionLibre", "rdoNoPente", "rdoLumNormale", "rdoNoVent"})
        QVERIFY2(child<QRadioButton>(first)->isChecked(), first);
    // Blank and not "-": the neutral result appears only once something has been entered or
    // chosen.
    QCOMPARE(rating(), QString());
    QCOMPARE(className(), QString());
    verifyColours(White, Black);
    auto* diameter = child<QLineEdit>("mskDiametre");
    QCOMPARE(QApplication::focusWidget(), diameter);
    QCOMPARE(diameter->selectionStart(), 11);
    QCOMPARE(diameter->selectionEnd(), 13);
}

void TestCibleTest::showsTheRatingAndClassAsTheInputsChange_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("choice"); // a radio button to select, or empty
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    const QColor facile(201, 255, 198), modere(124, 185, 0), difficile(242, 157, 0),
        tres(255, 60, 60);
    // The base rating is the distance in yards divided by the diameter in inches. 25 m is 27.34
    // yards and 40 mm is 1.575 inches, which gives 17.36. Most rows below keep these two numbers,
    // so that the effect of the choice can be read off directly.
    QTest::newRow("free") << "40"
                          << "25"
                          << ""
                          << "17.36"
                          << "Facile" << facile << Black;
    // Kneeling adds half of the base: 17.36 x 1.5 = 26.04, which moves the target from the first
    // class to the second.
    QTest::newRow("kneeling") << "40"
                              << "25"
                              << "rdoPositionAGenou"
                              << "26.04"
                              << "Modéré" << modere << Black;
    // Standing adds three quarters: 17.36 x 1.75 = 30.38.
    QTest::newRow("standing") << "40"
                              << "25"
                              << "rdoPositionDebout"
                              << "30.38"
                              << "Difficile" << difficile << Black;
    // This row and the next lie on either side of the distance from which a supplement applies. 41
    // m is 44.84 yards, and 44.84 / 0.984 inches gives 45.56 with nothing added.
    QTest::newRow("44.84 yards, no supplement") << "25"
                                                << "41"
                                                << ""
                                                << "45.56"
                                                << "Très difficile" << tres << White;
    // One metre more is 45.93 yards. The plain quotient would be 46.67; the supplement multiplies
    // it by 1.13, which gives 52.73.
    QTest::newRow("45.93 yards, supplement") << "25"
                                             << "42"
                                             << ""
                                             << "52.73"
                                             << "Très difficile" << tres << White;
    // The lowest and highest accepted values are rated.
    QTest::newRow("10 mm at 7 m") << "10"
                                  << "7"
                                  << ""
                                  << "19.44"
                                  << "Facile" << facile << Black;
    // 50 m is 54.68 yards, so the supplement applies here too: 30.86 x 1.13 = 34.88.
    QTest::newRow("45 mm at 50 m") << "45"
                                   << "50"
                                   << ""
                                   << "34.88"
                                   << "Difficile" << difficile << Black;
    // The second position of the box stays blank, and the single digit must still be read as a
    // number.
    QTest::newRow("one-digit distance") << "40"
                                        << "8"
                                        << ""
                                        << "5.56"
                                        << "Facile" << facile << Black;
    // A quarter of the base is added: 17.36 x 1.25 = 21.70, shown without the final zero. The
    // slope and the light add the same quarter, and the stronger wind and slope add a half.
    QTest::newRow("each effect adds its term") << "40"
                                               << "25"
                                               << "rdoVentGenant"
                                               << "21.7"
                                               << "Modéré" << modere << Black;
    QTest::newRow("strong wind") << "40"
                                 << "25"
                                 << "rdoVentGenantPP"
                                 << "26.04"
                                 << "Modéré" << modere << Black;
    QTest::newRow("slope") << "40"
                           << "25"
                           << "rdoPente"
                           << "21.7"
                           << "Modéré" << modere << Black;
    QTest::newRow("steep slope") << "40"
                                 << "25"
                                 << "rdoPentePP"
                                 << "26.04"
                                 << "Modéré" << modere << Black;
    QTest::newRow("light") << "40"
                           << "25"
                           << "rdoObscure"
                           << "21.7"
                           << "Modéré" << modere << Black;
}

void TestCibleTest::showsTheRatingAndClassAsTheInputsChange()
{
    QFETCH(QString, diameter);
    QFETCH(QString, distance);
    QFETCH(QString, choice);
    QFETCH(QString, rating);
    QFETCH(QString, className);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    open();
    type("mskDiametre", diameter);
    type("mskDistance", distance);
    if (!choice.isEmpty())
        check(choice.toLatin1().constData());
    // The fetched variables have the same names as the two methods and hide them, hence this->.
    QCOMPARE(this->rating(), rating);
    QCOMPARE(this->className(), className);
    verifyColours(background, text);
    // The boxes are half filled while the keys arrive. Those states are neutral and must not bring
    // up a message.
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

// The limits are 10 to 45 mm and 7 to 50 m; the rows take the first value outside each of them.
// Their accepted counterparts are rated in the table further up.
void TestCibleTest::missingOrOutOfRangeNumbersGiveTheNeutralResult_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("messages"); // boxes shown on the way, while a sign stands alone
    QTest::newRow("no distance") << "40"
                                 << "" << 0;
    QTest::newRow("no diameter") << ""
                                 << "25" << 0;
    QTest::newRow("9 mm") << "9"
                          << "25" << 0;
    QTest::newRow("46 mm") << "46"
                           << "25" << 0;
    QTest::newRow("6 m") << "40"
                         << "6" << 0;
    QTest::newRow("51 m") << "40"
                          << "51" << 0;
    // A sign before a single digit is a number, below both lower bounds.
    QTest::newRow("signed diameter") << "+5"
                                     << "25" << 1;
    // No message here, although "-" stands alone for a moment: the distance is typed first, while
    // the diameter is still empty, and an empty box gives the neutral result before the sign
    // matters.
    QTest::newRow("negative distance") << "40"
                                       << "-9" << 0;
}

void TestCibleTest::missingOrOutOfRangeNumbersGiveTheNeutralResult()
{
    QFETCH(QString, diameter);
    QFETCH(QString, distance);
    QFETCH(int, messages);
    open();
    for (int i = 0; i < messages; ++i)
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    // The order decides the number of messages. With "25" in place, the "+" of "+5" is a text that
    // is no number and brings up a box; the "5" then makes it 5 mm, which is below 10 and neutral.
    type("mskDistance", distance);
    type("mskDiametre", diameter);
    QCOMPARE(MessageBoxes::lastMessages().size(), messages);
    QCOMPARE(rating(), QStringLiteral("-"));
    QCOMPARE(className(), QStringLiteral("Sans objet"));
    verifyColours(White, Black);
}

void TestCibleTest::aChoiceWithAnEmptyBoxShowsTheNeutralResult()
{
    open();
    type("mskDiametre", QStringLiteral("40"));
    QCOMPARE(rating(), QStringLiteral("-"));
    // Only a click, as no keys are given: the 40 stays, and the empty box is the distance.
    type("mskDiametre", QString());
    check("rdoPente");
    QCOMPARE(rating(), QStringLiteral("-"));
    QCOMPARE(className(), QStringLiteral("Sans objet"));

    // Before any key, the blank fields turn neutral at the first choice.
    m_window->close();
    open();
    QCOMPARE(rating(), QString());
    check("rdoPositionAGenou");
    QCOMPARE(rating(), QStringLiteral("-"));
    QCOMPARE(className(), QStringLiteral("Sans objet"));
}

void TestCibleTest::typingTwoDigitsRatesAfterTheSecond()
{
    open();
    // The distance comes first, so that the result depends on the diameter alone while its digits
    // arrive.
    type("mskDistance", QStringLiteral("25"));
    type("mskDiametre", QStringLiteral("4"));
    QCOMPARE(rating(), QStringLiteral("-")); // 4 mm is below 10
    // The key is sent without type(), whose click would select the "4" and let the "0" replace it.
    QTest::keyClicks(child<QLineEdit>("mskDiametre"), QStringLiteral("0"));
    QCOMPARE(rating(), QStringLiteral("17.36"));
}

void TestCibleTest::aTextThatIsNoNumberShowsItsMessageAndKeepsTheFields_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("message");
    QTest::newRow("sign alone") << "40"
                                << "-"
                                << "'-' n'est pas une valeur en virgule flottante correcte";
    QTest::newRow("sign after a digit")
        << "4-"
        << "25"
        << "'4-' n'est pas une valeur en virgule flottante correcte";
    QTest::newRow("two signs") << "+-"
                               << "25"
                               << "'+-' n'est pas une valeur en virgule flottante correcte";
    // Both texts are wrong, but only the distance is named: it is read first, and the first
    // failure ends the calculation.
    QTest::newRow("the distance first")
        << "+"
        << "2+"
        << "'2+' n'est pas une valeur en virgule flottante correcte";
}

// A valid rating is shown first, so that there is something to keep. The failing input may neither
// clear the fields nor turn them neutral.
void TestCibleTest::aTextThatIsNoNumberShowsItsMessageAndKeepsTheFields()
{
    QFETCH(QString, diameter);
    QFETCH(QString, distance);
    QFETCH(QString, message);
    open();
    type("mskDiametre", QStringLiteral("40"));
    type("mskDistance", QStringLiteral("25"));
    QCOMPARE(rating(), QStringLiteral("17.36"));

    // The texts are put in place without a key, then one key is released in the box.
    child<QLineEdit>("mskDiametre")->setText(diameter);
    child<QLineEdit>("mskDistance")->setText(distance);
    // Cleared just before the key, so the message compared below can only come from that release.
    MessageBoxes::clearLastMessages();
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    // Releasing Shift changes no text, but it is a key release in the box, and that makes the
    // window calculate. The release is in the distance box even for rows where the diameter is
    // wrong, so both boxes are read whichever one has the key.
    QTest::keyRelease(child<QLineEdit>("mskDistance"), Qt::Key_Shift);

    QCOMPARE(MessageBoxes::lastMessages(), QStringList{message});
    QCOMPARE(rating(), QStringLiteral("17.36"));
    QCOMPARE(className(), QStringLiteral("Facile"));
    verifyColours(QColor(201, 255, 198), Black);
    QVERIFY(m_window->isVisible());
    // What was typed stays in the boxes.
    QCOMPARE(child<QLineEdit>("mskDistance")->text().trimmed(), distance);
}

void TestCibleTest::aClickSelectsTheTwoEntryPositions()
{
    open();
    for (const char* name : {"mskDistance", "mskDiametre"}) {
        auto* box = child<QLineEdit>(name);
        // The click is 3 pixels from the left edge, far from the digits. The selection must still
        // cover positions 11 and 12; selectionEnd() is the position after the last one.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(3, box->height() / 2));
        QCOMPARE(box->selectionStart(), 11);
        QCOMPARE(box->selectionEnd(), 13);
    }
}

void TestCibleTest::escapeAndF3CloseTheWindowFromAnyControl_data()
{
    // The rows take one control of each kind beside the two boxes, since line edits, radio buttons
    // and push buttons handle keys differently.
    addCloseKeyRows({"mskDiametre", "mskDistance", "rdoVentGenant", "btnFermer"}, Qt::Key_F3);
}

void TestCibleTest::escapeAndF3CloseTheWindowFromAnyControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    open();
    QVERIFY(pressKeyIn(*m_window, control, key));
    QVERIFY(!m_window->isVisible());
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

// The table is fixed text, so it is compared both as rows and cell by cell for its colours. The
// class colours are the ones the result fields take, so a change to either has to be made in both
// places.
void TestCibleTest::theReferenceTableShowsTheTargetScale()
{
    open();
    auto* legend = child<QGroupBox>("GroupBox6");
    QCOMPARE(legend->title(), QStringLiteral("[Troyer Rating d'une cible ]"));
    QCOMPARE(legend->toolTip(), QStringLiteral("Le Troyer Rating d''une cible est différent du "
                                               "Troyer Rating d'un parcours !..."));
    QVERIFY(legend->font().bold());
    QCOMPARE(legend->palette().color(QPalette::WindowText), QColor(0, 64, 128));
    // Each class beside the ratings it covers, the target thresholds 20, 30 and 40.
    QCOMPARE(
        legendRows(*legend),
        (QStringList{QStringLiteral("Difficulté | Troyer Rating"),
                     QStringLiteral("Facile | 0 - 19"), QStringLiteral("Modéré | 20 - 29"),
                     QStringLiteral("Difficile | 30 - 39"), QStringLiteral("Très difficile | 40+"),
                     QStringLiteral("Référence pour une cible")}));

    // One entry for each kind of cell: the two white and bold headings, the four classes in their
    // own colours, and the first and last range, which share one background.
    const struct {
        const char* text;
        QColor background;
        QColor textColour;
        bool bold;
    } cells[] = {{"Difficulté", QColor(0, 128, 0), Qt::white, true},
                 {"Troyer Rating", QColor(0, 128, 0), Qt::white, true},
                 {"Facile", QColor(201, 255, 198), Black, false},
                 {"Modéré", QColor(124, 185, 0), Black, false},
                 {"Difficile", QColor(242, 157, 0), Black, false},
                 {"Très difficile", QColor(255, 60, 60), Qt::white, false},
                 {"0 - 19", QColor(254, 255, 242), Black, false},
                 {"40+", QColor(254, 255, 242), Black, false}};
    const QList<QLabel*> labels = legend->findChildren<QLabel*>();
    for (const auto& cell : cells) {
        // Labels are found by their exact text, so a changed wording fails here with the missing
        // text as the message. The literals are UTF-8 because of the accents.
        const auto found = std::find_if(labels.begin(), labels.end(), [&cell](QLabel* l) {
            return l->text() == QString::fromUtf8(cell.text);
        });
        QVERIFY2(found != labels.end(), cell.text);
        QVERIFY2((*found)->autoFillBackground(), cell.text);
        QCOMPARE((*found)->palette().color(QPalette::Window), cell.background);
        QCOMPARE((*found)->palette().color(QPalette::WindowText), cell.textColour);
        QCOMPARE((*found)->font().bold(), cell.bold);
    }

    // A screen reader hears the scale in words.
    QCOMPARE(QAccessible::queryAccessibleInterface(legend)->text(QAccessible::Description),
             QStringLiteral("Facile de 0 à 19, Modéré de 20 à 29, Difficile de 30 à 39, Très "
                            "difficile à partir de 40. Le Troyer Rating d'une cible est différent "
                            "du Troyer Rating d'un parcours."));
}

QTEST_MAIN(TestCibleTest)
#include "TestCibleTest.moc"
