// SPDX-License-Identifier: GPL-3.0-or-later
// The course profile window bound to the core: its figures, its chart (bars in line order, their
// heights and class colours, the course line), the refresh on activation, the image export
// through the file dialog seam, and the keys that close it.

#include "common/Seams.h"
#include "dialogs/TfrmProfil.h"
#include "platform/FileError.h"
#include "rating/DifficultyClass.h"
#include "sheet/CourseCalculation.h"
#include "support/WindowTestSupport.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

class ProfileWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheFiguresOfTheLastCalculation();
    void drawsOneBarPerRatedLineInItsClassColour();
    void refreshesWhenItBecomesActiveAgain();
    void withoutResultsItSaysSo();
    void exportsTheChartAsPng_data();
    void exportsTheChartAsPng();
    void aFailedExportShowsTheFileError();
    void theImageExportProposesANameAndAsksBeforeReplacing();
    void escapeAndF5CloseTheWindow_data();
    void escapeAndF5CloseTheWindow();

private:
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    QString field(const char* name) { return child<QLabel>(name)->text(); }
    ProfileChart* chart() { return child<ProfileChart>("chartProfil"); }
    void open()
    {
        m_window->showAndActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Three rated lines with a gap: 19.29 (easy), 26.04 (moderate), 64.4 (very difficult).
    void calculate()
    {
        CourseState& course = m_test->context.course;
        writeLine(course, 1, "45", "25", {3, 6});
        writeLine(course, 2, "40", "25", {4});
        writeLine(course, 4, "25", "42", {3, 10});
        QVERIFY(CalculateCourse(course, DecimalSeparator()).accepted);
    }
    QString shown(const char* text) // a rating text with the separator the windows use
    {
        return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
    }

    std::unique_ptr<TestContext> m_test;
    std::unique_ptr<TfrmProfil> m_window;
};

void ProfileWindowTest::init()
{
    m_test = std::make_unique<TestContext>();
    m_window = std::make_unique<TfrmProfil>(m_test->context, nullptr);
    MessageBoxes::clearLastMessages();
}

void ProfileWindowTest::cleanup()
{
    m_window.reset();
    m_test.reset();
}

void ProfileWindowTest::showsTheFiguresOfTheLastCalculation()
{
    calculate();
    open();
    QVERIFY(!m_window->isModal());
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Profil du parcours"));
    QCOMPARE(field("sttNbCiblesNotees"), QStringLiteral("3"));
    QCOMPARE(field("sttPlusFacile"), shown("19.29") + QStringLiteral(" (ligne 1)"));
    QCOMPARE(field("sttPlusDifficile"), shown("64.4") + QStringLiteral(" (ligne 4)"));
    // The panel's course rating and class, as the main window shows them.
    const ResultsPanel& panel = m_test->context.course.panel;
    QCOMPARE(field("sttRatingParcours"),
             QString::fromStdString(panel.troyerRating + " (" + panel.classification + ")"));
    QCOMPARE(child<QLabel>("sttRatingParcours")->palette().color(QPalette::Window),
             toQColor(panel.troyerRatingBackground));
    QCOMPARE(child<QLabel>("sttPlusFacile")->palette().color(QPalette::Window),
             toQColor(ClassBackground(TDifficultyClass::Facile)));
    QCOMPARE(field("sttGenou"), QStringLiteral("1 sur 3 (33 %)"));
    QCOMPARE(field("sttDebout"), QStringLiteral("0 sur 3 (0 %)"));
    QCOMPARE(field("sttVent"), QStringLiteral("1 sur 3 (33 %)"));
    QCOMPARE(field("sttDenivele"), QStringLiteral("0 sur 3 (0 %)"));
    QCOMPARE(field("sttLuminosite"), QStringLiteral("1 sur 3 (33 %)"));
    QCOMPARE(child<QLabel>("lblEcartType")->text(), QStringLiteral("Écart type des cibles :"));
}

void ProfileWindowTest::drawsOneBarPerRatedLineInItsClassColour()
{
    calculate();
    open();
    const CourseProfile& profile = chart()->profile();
    QCOMPARE(profile.bars.size(), std::size_t(3));
    QCOMPARE(profile.bars[2].line, 4);

    const QImage image = chart()->toImage();
    const qreal density = image.devicePixelRatio();
    const QRect area = chart()->rect();
    const auto pixel = [&](QPointF p) {
        return image.pixelColor(QPoint(int(p.x() * density), int(p.y() * density)));
    };
    const TDifficultyClass classes[] = {TDifficultyClass::Facile, TDifficultyClass::Modere,
                                        TDifficultyClass::TresDifficile};
    double previousRight = -1;
    for (int k = 0; k < 3; ++k) {
        const QRectF bar = chart()->barRect(k, area);
        QVERIFY(bar.left() > previousRight); // in line order, left to right
        previousRight = bar.right();
        // The height is the shown rating: the bar's top is where that value is drawn.
        QCOMPARE(bar.top(), chart()->valueY(profile.bars[std::size_t(k)].value, area));
        // Low in the bar, clear of the lines drawn across.
        QCOMPARE(pixel(QPointF(bar.center().x(), bar.bottom() - 3)),
                 toQColor(ClassBackground(classes[k])));
    }
    // The course line crosses the chart between two bars.
    const QRectF first = chart()->barRect(0, area);
    const QRectF second = chart()->barRect(1, area);
    const double gap = (first.right() + second.left()) / 2;
    const double y = chart()->valueY(*profile.courseRatingValue, area);
    QCOMPARE(pixel(QPointF(gap, y)), QColor(0, 0, 128));
    // The thresholds are drawn across as coloured dashed lines: along their height many pixels
    // are of a strong colour that is no bar's (the ground and the grid are white and grey).
    for (const double threshold : {20.0, 30.0, 40.0}) {
        const double ty = chart()->valueY(threshold, area);
        int lined = 0;
        for (double x = first.left() - 20; x < chart()->barRect(2, area).right() + 20; x += 1) {
            const QColor c = pixel(QPointF(x, ty));
            bool line = std::max({c.red(), c.green(), c.blue()}) -
                            std::min({c.red(), c.green(), c.blue()}) >
                        60;
            for (const TDifficultyClass cls : classes)
                line = line && c != toQColor(ClassBackground(cls));
            lined += line ? 1 : 0;
        }
        QVERIFY2(lined > 40, qPrintable(QStringLiteral("no line at %1").arg(threshold)));
    }
}

void ProfileWindowTest::refreshesWhenItBecomesActiveAgain()
{
    calculate();
    open();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // A new calculation in the main window meanwhile.
    writeLine(m_test->context.course, 7, "10", "50", {5});
    QVERIFY(CalculateCourse(m_test->context.course, DecimalSeparator()).accepted);
    QCOMPARE(field("sttNbCiblesNotees"), QStringLiteral("3")); // not active: unchanged
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(field("sttNbCiblesNotees"), QStringLiteral("4"));
    QCOMPARE(field("sttPlusDifficile"), shown("261.11") + QStringLiteral(" (ligne 7)"));
    QCOMPARE(chart()->profile().bars.size(), std::size_t(4));
}

void ProfileWindowTest::withoutResultsItSaysSo()
{
    writeLine(m_test->context.course, 1, "40", "25", {3}); // typed, not calculated
    open();
    QVERIFY(chart()->profile().bars.empty());
    QCOMPARE(field("sttNbCiblesNotees"), QStringLiteral("0"));
    QCOMPARE(field("sttRatingParcours"), QStringLiteral("-"));
    QCOMPARE(chart()->accessibleDescription(),
             QStringLiteral("Aucune cible notée : calculez le parcours."));
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

void ProfileWindowTest::exportsTheChartAsPng_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("extension added") << "profil"
                                     << "profil.png";
    QTest::newRow("extension kept") << "profil.png"
                                    << "profil.png";
    QTest::newRow("upper case kept") << "profil.PNG"
                                     << "profil.PNG";
}

void ProfileWindowTest::exportsTheChartAsPng()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    calculate();
    open();
    const QString dir = m_test->dir.path() + QLatin1Char('/');
    FileDialogs::setNextFileName(dir + chosen);
    child<QPushButton>("btnExporterImage")->click();
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QImage image;
    QVERIFY(image.load(dir + written, "PNG"));
    QCOMPARE(image.size(), chart()->size() * 2);
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{written}); // nothing else left
}

void ProfileWindowTest::aFailedExportShowsTheFileError()
{
    calculate();
    open();
    // Cancelled: nothing written, nothing said.
    FileDialogs::setNextFileName(QString());
    child<QPushButton>("btnExporterImage")->click();
    QVERIFY(QDir(m_test->dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(MessageBoxes::lastMessages().isEmpty());

    FileDialogs::setNextFileName(m_test->dir.path() + QStringLiteral("/absent/profil"));
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    child<QPushButton>("btnExporterImage")->click();
    QCOMPARE(MessageBoxes::lastMessages(),
             QStringList{QString::fromStdString(FileErrorMessage(ENOENT))});
}

void ProfileWindowTest::theImageExportProposesANameAndAsksBeforeReplacing()
{
    // The name proposed is the course file's, else "parcours"; an existing file is kept when
    // the user declines to replace it.
    const struct {
        const char* courseFile;
        const char* proposed;
    } cases[] = {{"", "parcours.png"}, {"club.dat", "club.png"}};
    for (const auto& c : cases) {
        cleanup(); // a fresh window and folder for each case
        init();
        const QString dir = m_test->dir.path() + QLatin1Char('/');
        CourseDocument document; // the course as the main window's session would hold it
        if (*c.courseFile) {
            document.opened(m_test->context.course.sheet,
                            std::filesystem::path(dir.toStdString() + c.courseFile));
            m_test->context.courseDocument = &document;
        }
        calculate();
        open();
        const QString target = dir + QString::fromLatin1(c.proposed);
        writeBytes(target, "ancien");
        FileDialogs::setNextFileName(target);
        MessageBoxes::setNextAnswer(QMessageBox::No);
        child<QPushButton>("btnExporterImage")->click();
        QCOMPARE(FileDialogs::lastProposedName().section(QLatin1Char('/'), -1),
                 QString::fromLatin1(c.proposed));
        QCOMPARE(MessageBoxes::lastMessages().size(), 1); // the question to replace it
        QCOMPARE(readBytes(target), QByteArray("ancien"));
    }
}

void ProfileWindowTest::escapeAndF5CloseTheWindow_data()
{
    addCloseKeyRows({"chartProfil", "btnExporterImage", "btnFermer"}, Qt::Key_F5);
}

void ProfileWindowTest::escapeAndF5CloseTheWindow()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    open();
    QVERIFY(pressKeyIn(*m_window, control, key));
    QVERIFY(!m_window->isVisible());

    open();
    child<QPushButton>("btnFermer")->click();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(ProfileWindowTest)
#include "ProfileWindowTest.moc"
