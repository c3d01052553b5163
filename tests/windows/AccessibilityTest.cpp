// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the program's windows: the French names and descriptions of the
// documented controls, the result fields read with their content and announcing its changes,
// and the grids' column headings. The windows speak the language of the environment (LANGUAGE):
// the test runs in French and in English; the French texts are checked in the French run, what
// holds in every language in both.

#include "common/Accessibility.h"
#include "app/StartUp.h"
#include "common/Translations.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "main/TfrmMain.h"
#include "sheet/CourseCalculation.h"
#include "support/WindowTestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <vector>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Asks the accessible interface rather than QWidget::accessibleName(), because a name can be
// computed from the content while that property stays empty. A widget without an interface gives
// an empty string, which fails the comparison instead of crashing.
QString NameOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

QString DescriptionOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface != nullptr ? iface->text(QAccessible::Description) : QString();
}

} // namespace

// Builds the program's windows on a test context, applies the accessibility table to them and
// reads names and descriptions back through Qt's accessible interfaces. Each test gets new windows
// from init() and reaches them by object name through window() and control(). Tests that need
// figures first run a small calculation in the main window. Those that compare French texts alone
// skip themselves in another language, while the others run in whichever language initTestCase()
// applied.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void namesOfTheMainControls_data();
    void namesOfTheMainControls();
    void everyEntryNamesAControlOfItsWindow();
    void resultFieldsReadTheirContent();
    void gridsExposeTheirHeadings();
    void headingsKeptInTheFirstRow();
    void namesInTheLanguageInUse_data();
    void namesInTheLanguageInUse();

private:
    // Finds one of the windows listed by init(). An unknown name is a mistake in the test itself,
    // so qFatal() ends the whole run; it does not return, which is why no value follows it.
    QWidget* window(const QString& name)
    {
        for (QWidget* w : m_windows) {
            if (w->objectName() == name)
                return w;
        }
        qFatal("no window %s", qPrintable(name));
    }
    // Searches children at every depth, so controls inside group boxes are found too. The result
    // belongs to its window and is valid only until cleanup().
    QWidget* control(const QString& windowName, const QString& name)
    {
        QWidget* found = window(windowName)->findChild<QWidget*>(name);
        if (found == nullptr)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(windowName));
        return found;
    }

    // Writes two course lines straight into the shared context and calculates them with the real
    // button; the count of 2 expected by the tests comes from here. A failed QVERIFY leaves only
    // this helper: the calling test is marked as failed but carries on.
    void calculateInTheMainWindow()
    {
        writeLine(m_test->context.course, 1, "40", "25", {3});
        writeLine(m_test->context.course, 2, "16", "27", {4});
        m_program->main().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_program->main()));
        m_program->main().findChild<QPushButton*>(QStringLiteral("btnCalculer"))->click();
    }

    // The windows are built on the context and the last two on the main window as well, so the
    // members stand in order of dependence. m_windows only borrows its pointers.
    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<OstrelinWindows> m_program;
    std::unique_ptr<TfrmProfil> m_profil;
    std::unique_ptr<TfrmCouverture> m_couverture;
    std::vector<QWidget*> m_windows;
};

// The French texts are checked in the French run only.
constexpr const char* FrenchTextsOnly = "French texts: checked in the French run";

void AccessibilityTest::initTestCase()
{
    // Runs once, before the first init(), so the language is already set when the windows are
    // created.
    ApplyLanguage(LanguageFromEnvironment());
}

void AccessibilityTest::init()
{
    m_test = std::make_unique<TestContext>();
    m_program = std::make_unique<OstrelinWindows>(m_test->context);
    m_profil = std::make_unique<TfrmProfil>(m_test->context, &m_program->main());
    m_couverture = std::make_unique<TfrmCouverture>(m_test->context, &m_program->main());
    // Lists every window the tests can look up. A window left out here is unknown to window() and
    // is not covered by everyEntryNamesAControlOfItsWindow().
    m_windows = {&m_program->main(), &m_program->hitZone(), &m_program->testCible(),
                 &m_program->aide(), &m_program->about(),   &m_program->stock(),
                 m_profil.get(),     m_couverture.get()};
    // The profile and coverage windows apply the names themselves; applying them again to
    // every window changes nothing for those two.
    for (QWidget* w : m_windows)
        ApplyAccessibility(*w);
}

// Undoes init() in reverse. The borrowed pointers go first, then the profile and coverage windows
// before the program that holds the main window they were given, and the context last because all
// the windows use it.
void AccessibilityTest::cleanup()
{
    m_windows.clear();
    m_couverture.reset();
    m_profil.reset();
    m_program.reset();
    m_test.reset();
}

void AccessibilityTest::namesOfTheMainControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // A row without a description leaves it as an empty string, which the test takes as "not
    // compared", not as "must be empty".
    const auto row = [](const char* w, const char* c, const char* n, const char* d = "") {
        QTest::addRow("%s %s", w, c) << QString::fromUtf8(w) << QString::fromUtf8(c)
                                     << QString::fromUtf8(n) << QString::fromUtf8(d);
    };
    row("TfrmMain", "btnCalculer", "Calculer le parcours",
        "Vérifie chaque ligne puis calcule le Troyer Rating de chaque cible et du parcours");
    row("TfrmMain", "btnImprimer", "Imprimer le parcours");
    row("TfrmMain", "btnInventaire", "Inventaire des cibles nécessaires");
    row("TfrmMain", "StringGrid1", "Tableau du parcours");
    row("TfrmMain", "GroupBoxStat", "Statistiques");
    row("TfrmMain", "rdoTresGenant", "Vent très gênant",
        "Marque Venteux plus plus sur toutes les lignes qui ont une distance");
    row("TfrmMain", "sttTroyerRating", "Troyer Rating du parcours");
    // The legends read their scales in words.
    row("TfrmMain", "GroupBoxRef", "Classification d'un parcours",
        "Facile de 0 à 24, Modéré de 25 à 29, Difficile de 30 à 35, Très difficile à partir de 36. "
        "Le Troyer Rating d'un parcours est différent du Troyer Rating d'une cible.");
    row("TfrmTestCible", "GroupBox6", "Troyer Rating d'une cible",
        "Facile de 0 à 19, Modéré de 20 à 29, Difficile de 30 à 39, Très difficile à partir de 40. "
        "Le Troyer Rating d'une cible est différent du Troyer Rating d'un parcours.");
    row("TfrmHitZone", "StringGridHZ", "Inventaire des cibles nécessaires");
    row("TfrmHitZone", "btnFermer", "Fermer", "Ferme la fenêtre");
    row("TfrmTestCible", "mskDiametre", "Diamètre de la Hit Zone en millimètres",
        "Valeur comprise entre 10 et 45");
    row("TfrmTestCible", "rdoPositionAGenou", "Position de tir à genou");
    row("TfrmTestCible", "GroupBox4", "Effet du dénivelé");
    row("TfrmAide", "RichEdit", "Texte de l'aide");
    row("TfrmAide", "btnImprimer", "Imprimer l'aide");
    row("TfrmAbout", "ProgramIcon", "Image du programme");
    row("TfrmAbout", "ProductName", "Ostrelin"); // a static label reads its own text
    row("TfrmStock", "chkAvantPlan", "Maintenir la fenêtre en avant-plan");
    row("TfrmStock", "StringGrid1", "Tableau du stock de cibles");
    row("TfrmStock", "btnImprimer", "Imprimer le stock");
    row("TfrmProfil", "chartProfil", "Graphique du profil du parcours");
    row("TfrmProfil", "btnExporterImage", "Exporter l'image",
        "Enregistre le graphique dans un fichier PNG");
    row("TfrmCouverture", "StringGridCouverture", "Couverture du parcours par le stock");
    row("TfrmCouverture", "btnFermer", "Fermer", "Ferme la fenêtre");
}

void AccessibilityTest::namesOfTheMainControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    if (CurrentLanguage() != Language::French)
        QSKIP(FrenchTextsOnly);
    // The fetched variables hide the member functions of the same names, hence this->.
    QWidget* widget = this->control(window, control);
    QCOMPARE(NameOf(widget), name);
    if (!description.isEmpty())
        QCOMPARE(DescriptionOf(widget), description);
}

// Crosses each table entry with the listed windows. It needs no French run, because
// AccessibleText() gives the expected name in the language in use.
void AccessibilityTest::everyEntryNamesAControlOfItsWindow()
{
    // A misspelt object name in the table would leave a control unnamed without a word.
    for (const AccessibleEntry& entry : AccessibleEntries()) {
        const QString name = AccessibleText(entry.name);
        for (QWidget* w : m_windows) {
            // An entry for "*" applies wherever a window has such a control, so its absence is
            // accepted. An entry that names its window must find the control there.
            const bool shared = qstrcmp(entry.window, "*") == 0;
            if (!shared && w->objectName() != QLatin1String(entry.window))
                continue;
            QWidget* widget = w->findChild<QWidget*>(QString::fromLatin1(entry.control));
            if (shared && widget == nullptr)
                continue;
            QVERIFY2(widget != nullptr,
                     qPrintable(QStringLiteral("%1 has no %2")
                                    .arg(w->objectName(), QString::fromLatin1(entry.control))));
            // Only the beginning is compared, because a result field adds its content: the entry
            // "Nombre total de cibles" reads as "Nombre total de cibles : 2" after a calculation.
            QVERIFY2(NameOf(widget).startsWith(name),
                     qPrintable(w->objectName() + QLatin1Char(' ') + widget->objectName() +
                                QStringLiteral(": ") + NameOf(widget)));
        }
    }
}

// Follows result fields from the calculation to what is read aloud: name, separator and current
// content, then the name alone once the field is blank.
void AccessibilityTest::resultFieldsReadTheirContent()
{
    if (CurrentLanguage() != Language::French)
        QSKIP(FrenchTextsOnly);
    // The main window's calculation writes the results panel.
    calculateInTheMainWindow();
    const ResultsPanel& panel = m_test->context.course.panel;
    // A blank rating would be read without the separator, so the comparison below needs a figure.
    QVERIFY(!panel.troyerRating.empty());

    QWidget* rating = control(QStringLiteral("TfrmMain"), QStringLiteral("sttTroyerRating"));
    QCOMPARE(NameOf(rating), QStringLiteral("Troyer Rating du parcours : ") +
                                 QString::fromStdString(panel.troyerRating));
    QCOMPARE(NameOf(control(QStringLiteral("TfrmMain"), QStringLiteral("sttNbCiblesTotal"))),
             QStringLiteral("Nombre total de cibles : 2"));
    // No fixed accessible name: QLabel::setText then sends the screen reader a name change
    // for every new text (Qt hands such events on only while an AT-SPI bridge is active, so
    // they cannot be watched under the offscreen platform).
    QVERIFY(rating->accessibleName().isEmpty());

    // The profile's figures, refreshed when the window is shown.
    m_profil->showAndActivate();
    // The figures are read only once the window is on screen, since showing it is what refreshes
    // them.
    QVERIFY(QTest::qWaitForWindowExposed(m_profil.get()));
    QCOMPARE(NameOf(control(QStringLiteral("TfrmProfil"), QStringLiteral("sttNbCiblesNotees"))),
             QStringLiteral("Cibles notées : 2"));
    QVERIFY(DescriptionOf(control(QStringLiteral("TfrmProfil"), QStringLiteral("chartProfil")))
                .startsWith(QStringLiteral("Une barre par cible, de la ligne 1 à la ligne 2.")));
    // The coverage window has not been shown since init(), so it still carries its summary from
    // before the calculation, although the course now has two targets.
    QCOMPARE(NameOf(control(QStringLiteral("TfrmCouverture"), QStringLiteral("sttResume"))),
             QStringLiteral("Bilan de la couverture : Aucune cible nécessaire : calculez d'abord "
                            "le parcours."));

    // A blank field reads as its name alone.
    static_cast<QLabel*>(rating)->setText(QString());
    QCOMPARE(NameOf(rating), QStringLiteral("Troyer Rating du parcours"));
}

// The column list closes the description and may follow a sentence about the grid, hence
// endsWith(). Each list must match the grid's headings in order and wording, so renaming or moving
// a column means changing it here.
void AccessibilityTest::gridsExposeTheirHeadings()
{
    if (CurrentLanguage() != Language::French)
        QSKIP(FrenchTextsOnly);
    QWidget* sheet = control(QStringLiteral("TfrmMain"), QStringLiteral("StringGrid1"));
    QVERIFY(DescriptionOf(sheet).endsWith(
        QStringLiteral("Colonnes : Hit Zone (mm), Distance (m), Pos. libre, Pos. à genou, "
                       "Pos. debout, Venteux, Venteux ++, Dénivelé, Dénivelé ++, Luminosité, "
                       "Troyer Rating.")));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(sheet);
    QVERIFY(table->tableInterface() != nullptr);
    // Columns count from 0, so 1 is the second heading in the list above.
    QCOMPARE(table->tableInterface()->columnDescription(1), QStringLiteral("Distance (m)"));

    QVERIFY(DescriptionOf(
                control(QStringLiteral("TfrmCouverture"), QStringLiteral("StringGridCouverture")))
                .endsWith(QStringLiteral("Colonnes : Diamètre de Hit Zone, Nécessaires, Dans "
                                         "le stock, Manquantes.")));
    QVERIFY(DescriptionOf(control(QStringLiteral("TfrmHitZone"), QStringLiteral("StringGridHZ")))
                .endsWith(QStringLiteral("Colonnes : Diamètre de Hit Zone, Quantité nécessaire.")));
    QVERIFY(DescriptionOf(control(QStringLiteral("TfrmStock"), QStringLiteral("StringGrid1")))
                .endsWith(QStringLiteral("Colonnes : Silhouette cible, Hit Zone (mm), Réducteur "
                                         "de HZ (mm).")));
}

void AccessibilityTest::headingsKeptInTheFirstRow()
{
    if (CurrentLanguage() != Language::French)
        QSKIP(FrenchTextsOnly);
    // A grid whose model numbers its columns and keeps the headings in its first row, as a
    // string grid with a fixed row does.
    QWidget frame;
    // The frame and its view borrow the object names of a real window and grid, so that the
    // table's entry for that pair applies to them.
    frame.setObjectName(QStringLiteral("TfrmHitZone"));
    auto* view = new QTableView(&frame);
    view->setObjectName(QStringLiteral("StringGridHZ"));
    // No header labels are set, so the model's own headers are the numbers 1 and 2; the
    // description has to take its headings from row 0.
    QStandardItemModel model(3, 2);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Diamètre")));
    // The spaces around this heading are deliberate: the expected description has "Quantité"
    // without them.
    model.setItem(0, 1, new QStandardItem(QStringLiteral(" Quantité ")));
    view->setModel(&model);
    ApplyAccessibility(frame);
    QVERIFY(DescriptionOf(view).endsWith(QStringLiteral("Colonnes : Diamètre, Quantité.")));
}

void AccessibilityTest::namesInTheLanguageInUse_data()
{
    // The same controls in each language; a result field with %1 where its figure stands, a
    // grid's description by the list of columns it ends with.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("english");
    const auto row = [](const char* w, const char* c, const char* fr, const char* en) {
        // The French text is part of the row's title so that a failure shows which wording was
        // being tested.
        QTest::addRow("%s %s %s", w, c, fr) << QString::fromUtf8(w) << QString::fromUtf8(c)
                                            << QString::fromUtf8(fr) << QString::fromUtf8(en);
    };
    row("TfrmMain", "btnCalculer", "Calculer le parcours", "Calculate the course");
    row("TfrmMain", "mnuOutils", "Menu Outils", "Tools menu");
    row("TfrmMain", "rdoVentGenant", "Vent gênant", "Troublesome wind");
    row("TfrmMain", "sttTroyerRating", "Troyer Rating du parcours : %1",
        "Troyer Rating of the course: %1");
    // The figure can be written out because the calculation always works on the same two lines.
    // The rating above uses %1 instead and is filled in from the panel.
    row("TfrmMain", "sttNbCiblesTotal", "Nombre total de cibles : 2", "Total number of targets: 2");
    // The entry every window with a close button shares.
    row("TfrmHitZone", "btnFermer", "Fermer", "Close");
}

// Compares with the column of the language in use and so skips nothing: the French and English
// runs together cover both columns.
void AccessibilityTest::namesInTheLanguageInUse()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, french);
    QFETCH(QString, english);
    // Done for every row, since some of them name result fields whose content exists only after a
    // calculation.
    calculateInTheMainWindow();
    QString expected = CurrentLanguage() == Language::French ? french : english;
    // QString::arg() warns when a text has no marker, so only the rows with %1 go through it.
    if (expected.contains(QStringLiteral("%1")))
        expected = expected.arg(QString::fromStdString(m_test->context.course.panel.troyerRating));
    QCOMPARE(NameOf(this->control(window, control)), expected);
    // The grids' descriptions end with their columns, introduced in the same language.
    const QString columns = CurrentLanguage() == Language::French ? QStringLiteral(". Colonnes : ")
                                                                  : QStringLiteral(". Columns: ");
    // The full stop at the start of the expected text requires a sentence before the column list,
    // so a description made of the list alone would fail.
    QVERIFY(DescriptionOf(this->control(QStringLiteral("TfrmMain"), QStringLiteral("StringGrid1")))
                .contains(columns));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
