// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: the arithmetic for densities other than 96 pixels per inch, the
// bottom anchoring at 96, and the real window under QT_FONT_DPI, each density in a child
// process of this test (the density is fixed when the application starts).

#include "main/MainLayout.h"
#include "main/TfrmMain.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// The height to measure against is the caller's choice: with 750 and a control 25 high at top 648
// the margin is 750 - 648 - 25 = 77.
int bottomMargin(int windowHeight, const ControlRect& c)
{
    return windowHeight - c.top - c.height;
}

// Writes one "name=x,y,width,height" entry. The closing space separates it from the next entry and
// the value holds no space, because runChildProcess splits the line on spaces and
// ChildResult::rect splits the value on commas.
QString describe(const char* name, const QRect& r)
{
    return QStringLiteral("%1=%2,%3,%4,%5 ")
        .arg(QLatin1String(name))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The child: starts the main window with the given saved size and prints what it laid out.
int runChild(int savedWidth, int savedHeight)
{
    // QApplication keeps a reference to argc and the argv pointer for its whole life, so both are
    // locals that outlive it. The child's own arguments are not passed on to Qt.
    int argc = 1;
    char name[] = "LayoutTest";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    TestContext test;
    // The settings must be on disk before the window is constructed further down, since the saved
    // size is the input of the whole run.
    writeFile(test.file("Ostrelin.ini"),
              "[Fenetre]\r\nHaut=0\r\nGauche=0\r\nHauteur=" + std::to_string(savedHeight) +
                  "\r\nLargeur=" + std::to_string(savedWidth) +
                  "\r\n\r\n[Stock]\r\nDernierFichier=\r\n");
    QString out;
    {
        // The inner block destroys the window before the line is printed; the text is declared
        // outside so that it survives.
        TfrmMain main(test.context);
        main.show();
        // A non-zero exit code makes runChildProcess return an empty result, which then fails the
        // parent's comparisons.
        if (!QTest::qWaitForWindowExposed(&main))
            return 2;
        // Runs the event loop for a moment, so that pending resize and layout events are handled
        // before anything is measured.
        QTest::qWait(50);
        const MainLayout& l = main.appliedLayout();
        out += QStringLiteral("dpi=%1 ").arg(main.layoutDpi());
        out += QStringLiteral("dpr=%1 ").arg(main.devicePixelRatio());
        out += QStringLiteral("window=%1,%2 ").arg(main.width()).arg(main.height());
        out += QStringLiteral("minwidth=%1 maxwidth=%2 ")
                   .arg(main.minimumWidth())
                   .arg(main.maximumWidth());
        // These margins come from the computed layout, not from the widgets, and are taken against
        // DesignHeight even when the window is taller: at 120 dpi the window is 938 high and the
        // button margin is still expected to be 81.
        out += QStringLiteral("calcMargin=%1 refMargin=%2 resMargin=%3 ")
                   .arg(bottomMargin(DesignHeight, l.btnCalculer))
                   .arg(bottomMargin(DesignHeight, l.groupBoxRef))
                   .arg(bottomMargin(DesignHeight, l.groupBoxResultat));
        // Looks a control up by its object name; geometry() is relative to the control's parent,
        // so the numbers do not depend on where the window stands on the screen.
        const auto geometry = [&main](const char* n) {
            return main.findChild<QWidget*>(QString::fromUtf8(n))->geometry();
        };
        out += describe("sheet", geometry("StringGrid1"));
        out += describe("ref", geometry("GroupBoxRef"));
        out += describe("stat", geometry("GroupBoxStat"));
        out += describe("vent", geometry("GroupBoxVent"));
        out += describe("res", geometry("GroupBoxResultat"));
        out += describe("calc", geometry("btnCalculer"));
        out += describe("impr", geometry("btnImprimer"));
        out += describe("inv", geometry("btnInventaire"));
        out += QStringLiteral("client=%1 ").arg(main.centralWidget()->height());
        const auto* sheet = main.findChild<QTableView*>(QStringLiteral("StringGrid1"));
        out += QStringLiteral("column=%1 ").arg(sheet->columnWidth(0));
        // Taller by 100 pixels: at 96 the sheet and the bottom row follow.
        main.resize(main.width(), main.height() + 100);
        // The new size has to reach the controls before they are measured a second time.
        QTest::qWait(50);
        // The second readings need keys of their own: the parent stores the entries in a map,
        // where a repeated key would replace the first reading.
        out += describe("sheet2", geometry("StringGrid1"));
        out += describe("calc2", geometry("btnCalculer"));
    }
    std::printf("%s\n", out.toUtf8().constData());
    return 0;
}

// The child's line as text by key. A missing key reads as an empty string, a null rectangle or 0,
// so a child that failed shows up as a wrong value in the first comparison instead of needing a
// check of its own.
struct ChildResult {
    QMap<QString, QString> values;
    // Accepts exactly four comma-separated numbers: "371,648,265,25" becomes QRect(371, 648, 265,
    // 25), any other count a null rectangle.
    QRect rect(const QString& key) const
    {
        const QStringList p = values.value(key).split(QLatin1Char(','));
        return p.size() == 4 ? QRect(p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt())
                             : QRect();
    }
    int number(const QString& key) const { return values.value(key).toInt(); }
};

// Runs this same executable again with "--layout-child" and the saved size, waits for it and
// parses the line it prints. Each call is a fresh process, so each can have its own density.
ChildResult runChildProcess(const QStringList& environment, int width, int height)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display. The caller's entries are inserted later and would
    // replace this one.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Density settings inherited from the machine running the tests are dropped, so that only what
    // the caller passes decides the result.
    env.remove(QStringLiteral("QT_FONT_DPI"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    // Cuts at the first equals sign: "QT_FONT_DPI=120" gives the name QT_FONT_DPI and the value
    // 120; a further equals sign would stay in the value.
    for (const QString& e : environment)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    // Three arguments after the program name make argc 4 in the child, the count that main() tests
    // for.
    process.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--layout-child"), QString::number(width), QString::number(height)});
    ChildResult result;
    // Covers a child that does not start, one still running after 60 seconds and one that returns
    // an error; its error output goes to the test log and the result stays empty.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return result;
    }
    // The child's line ends in a space and a line break. Without trimming, the line break would be
    // left as an entry of its own, which SkipEmptyParts does not drop.
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result.values.insert(pair.section(QLatin1Char('='), 0, 0),
                             pair.section(QLatin1Char('='), 1));
    return result;
}

} // namespace

// The first slots check the layout functions on plain numbers, the later ones the real window
// through runChildProcess. Qt Test runs each private slot as a test; a slot whose name ends in
// _data supplies the rows for the slot of the same name without the ending.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // Exact halves go to the even neighbour: 81.5 to 82 but 126.5 to 126, where ordinary rounding
    // would give 127. Values that are not halves, such as 81.25, go to the nearest whole number.
    void roundsHalvesToEven()
    {
        const struct {
            double value;
            int rounded;
        } cases[] = {{81.25, 81},    {81.5, 82}, {126.25, 126}, {126.5, 126}, {937.5, 938},
                     {1125.0, 1125}, {2.5, 2},   {3.5, 4},      {-0.5, 0},    {11.25, 11}};
        for (const auto& c : cases)
            QCOMPARE(RoundHalfEven(c.value), c.rounded);
    }

    void arrangementForOtherDensities_data()
    {
        // r is the density divided by 96. The gap column agrees with 9 times r, rounded: 11.25 to
        // 11, 13.5 to 14 and 6.75 to 7.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("buttonMargin");
        QTest::addColumn<int>("boxMargin");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The margins are r + 80 and r + 125 (a sum), halves to even.
        QTest::newRow("120 dpi") << 1.25 << 81 << 126 << 11 << 1280 << 938;
        // Both margins are halves here and go opposite ways: 81.5 becomes 82, 126.5 becomes 126.
        // The window is 1024 by 750 times 1.5.
        QTest::newRow("144 dpi") << 1.5 << 82 << 126 << 14 << 1536 << 1125;
        // Scaling alone would give 768 by 562.5, below 979 by 750 in both directions.
        QTest::newRow("72 dpi") << 0.75 << 81 << 126 << 7 << 979 << 750; // the minimum size holds
    }

    void arrangementForOtherDensities()
    {
        QFETCH(double, r);
        QFETCH(int, buttonMargin);
        QFETCH(int, boxMargin);
        QFETCH(int, gap);
        QFETCH(int, width);
        QFETCH(int, height);
        const MainLayout design = DesignLayout();
        const MainLayout l = ArrangeForDensity(design, r);
        // The margins are taken against the design's 750, not against the arranged window height;
        // the three buttons share one margin.
        for (const ControlRect* b : {&l.btnCalculer, &l.btnImprimer, &l.btnInventaire})
            QCOMPARE(bottomMargin(750, *b), buttonMargin);
        QCOMPARE(bottomMargin(750, l.groupBoxRef), boxMargin);
        QCOMPARE(bottomMargin(750, l.groupBoxResultat), boxMargin);
        QCOMPARE(l.groupBoxStat.top, l.groupBoxRef.top);
        QCOMPARE(l.groupBoxVent.top, l.groupBoxRef.top);
        // The free space between the sheet's bottom edge and the top of the panels.
        QCOMPARE(l.groupBoxRef.top - l.sheet.top - l.sheet.height, gap);
        QCOMPARE(l.windowWidth, width);
        QCOMPARE(l.windowHeight, height);
        // Lefts, widths and heights are not the arrangement's business.
        QCOMPARE(l.btnImprimer.left, design.btnImprimer.left);
        QCOMPARE(l.groupBoxResultat.height, design.groupBoxResultat.height);
    }

    // Only the window height differs from the design: the 450 extra pixels must not make the sheet
    // higher when the density is not 96.
    void sheetNeverHigherThan441()
    {
        MainLayout tall = DesignLayout();
        tall.windowHeight = 1200;
        const MainLayout l = ArrangeForDensity(tall, 1.25);
        QCOMPARE(l.sheet.height, 441);
    }

    void anchoringAt96FollowsTheBottomEdge()
    {
        const MainLayout design = DesignLayout();
        // The two numbers are the client height the layout was made for and the new one. The 100
        // pixels between them go to the sheet's height (441 to 541) and to the tops of the bottom
        // controls (648 to 748, 543 to 643).
        const MainLayout l = AnchorToBottom(design, 728, 828);
        QCOMPARE(l.sheet.height, 541); // no maximum at 96
        QCOMPARE(l.sheet.top, 32);
        QCOMPARE(l.btnCalculer.top, 748);
        QCOMPARE(l.groupBoxResultat.top, 643);
        QCOMPARE(l.label6, design.label6);
        QCOMPARE(l.btnImprimer.left, design.btnImprimer.left);
        // With no change of height the layout comes back equal in every compared field.
        QCOMPARE(AnchorToBottom(design, 728, 728), design);
    }

    // The expected values follow from the difference to 1024 by 728. "lower" is 128 less: the
    // sheet goes from 441 to 313, the button from 648 to 520. "very low" is 348 less, but the
    // sheet stops at 110 after giving up 331; the missing 17 come out of the margin under the
    // buttons, 55 down to 38.
    void fittingTheClientArea_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("sheet");
        QTest::addColumn<QRect>("calculate");
        QTest::addColumn<QRect>("results");
        // The documented client area (728 under the menu bar) is the documented layout.
        QTest::newRow("documented") << 1024 << 728 << QRect(8, 32, 993, 441)
                                    << QRect(371, 648, 265, 25) << QRect(520, 543, 474, 84);
        // 576 wider and 272 higher: the sheet becomes 993 + 576 = 1569 by 441 + 272 = 713, while
        // the button and the results move down by 272 and keep their left edge.
        QTest::newRow("wider and taller") << 1600 << 1000 << QRect(8, 32, 1569, 713)
                                          << QRect(371, 920, 265, 25) << QRect(520, 815, 474, 84);
        // Lower: the sheet gives up its height, the margin under the buttons stays.
        QTest::newRow("lower") << 1024 << 600 << QRect(8, 32, 993, 313) << QRect(371, 520, 265, 25)
                               << QRect(520, 415, 474, 84);
        // Lower still: the sheet stops at a few lines, then the margin goes.
        QTest::newRow("very low") << 1024 << 380 << QRect(8, 32, 993, 110)
                                  << QRect(371, 317, 265, 25) << QRect(520, 212, 474, 84);
        // Just wide enough for the row of panels: the sheet's right margin narrows.
        QTest::newRow("row of panels") << 1002 << 728 << QRect(8, 32, 986, 441)
                                       << QRect(371, 648, 265, 25) << QRect(520, 543, 474, 84);
        // Narrower: two rows of panels, the buttons beside the first.
        QTest::newRow("two rows") << 853 << 480 << QRect(8, 32, 837, 129)
                                  << QRect(520, 203, 265, 25) << QRect(8, 388, 474, 84);
    }

    void fittingTheClientArea()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, sheet);
        QFETCH(QRect, calculate);
        QFETCH(QRect, results);
        const MainLayout l = FitToClient(DesignLayout(), 728, width, height);
        const auto rect = [](const ControlRect& c) {
            return QRect(c.left, c.top, c.width, c.height);
        };
        QCOMPARE(rect(l.sheet), sheet);
        QCOMPARE(rect(l.btnCalculer), calculate);
        QCOMPARE(rect(l.groupBoxResultat), results);
        // Whatever the size, no two controls overlap and each lies within the client area once
        // it is at least the minimum one.
        const std::vector<ControlRect> all = {l.label6,        l.sheet,        l.groupBoxRef,
                                              l.groupBoxStat,  l.groupBoxVent, l.groupBoxResultat,
                                              l.btnInventaire, l.btnCalculer,  l.btnImprimer};
        // A row smaller than the minimum in one direction is checked against the minimum there,
        // since the layout is not expected to fit into less.
        const QRect client(0, 0, std::max(width, MinimumClientWidth()),
                           std::max(height, MinimumClientHeight()));
        // Each pair is tested once, as j starts after i. Controls that merely touch do not
        // intersect. The numbers in a failure message are positions in the list above, from 0 for
        // label6 to 8 for btnImprimer.
        for (std::size_t i = 0; i < all.size(); ++i) {
            QVERIFY2(client.contains(rect(all[i])), qPrintable(QString::number(i)));
            for (std::size_t j = i + 1; j < all.size(); ++j)
                QVERIFY2(!rect(all[i]).intersects(rect(all[j])),
                         qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
        }
    }

    // The extra pixels are shared evenly among the columns still below their need. With 30, the
    // share would be 15 each, but the third column needs only 9 and stops at 90; the second takes
    // the other 21 and reaches 102. With 500, the 452 pixels nobody needs are left over. A column
    // already wider than its need, as in the last case, is not narrowed.
    void widenedColumnsStopAtTheirNeeds()
    {
        const struct {
            std::vector<int> widths, needs;
            int extra;
            std::vector<int> widened;
        } cases[] = {
            {{81, 81, 81}, {81, 120, 90}, 0, {81, 81, 81}},
            {{81, 81, 81}, {81, 120, 90}, 10, {81, 86, 86}},
            {{81, 81, 81}, {81, 120, 90}, 30, {81, 102, 90}},
            {{81, 81, 81}, {81, 120, 90}, 500, {81, 120, 90}},
            {{81, 81}, {60, 70}, 20, {81, 81}},
        };
        for (const auto& c : cases)
            QCOMPARE(WidenColumns(c.widths, c.needs, c.extra), c.widened);
    }

    void realWindowAt96()
    {
        // A saved size below the minimum opens at 979 by 750; the width is not fixed any more:
        // the window can be made narrower by hand, down to what holds the panels, and wider.
        const ChildResult small = runChildProcess({}, 900, 600);
        // Read first, because an empty result from a failed child gives 0 here.
        QCOMPARE(small.number(QStringLiteral("dpi")), 96);
        QCOMPARE(small.values.value(QStringLiteral("window")), QStringLiteral("979,750"));
        QVERIFY(small.number(QStringLiteral("minwidth")) < 979);
        QVERIFY(small.number(QStringLiteral("maxwidth")) > 2560);
        QCOMPARE(small.rect(QStringLiteral("sheet")).topLeft(), QPoint(8, 32));
        // 979 pixels hold no row of panels 986 wide: they go on two rows, the buttons beside.
        QCOMPARE(small.rect(QStringLiteral("calc")).left(), 520);
        QCOMPARE(small.number(QStringLiteral("column")), 81); // 80 pixels and its grid line
        // Growing the window: the sheet grows with it, the bottom row moves down.
        QCOMPARE(small.rect(QStringLiteral("sheet2")).height(),
                 small.rect(QStringLiteral("sheet")).height() + 100);
        QCOMPARE(small.rect(QStringLiteral("calc2")).top(),
                 small.rect(QStringLiteral("calc")).top() + 100);

        // The documented size: every control at its documented place.
        const ChildResult design = runChildProcess({}, 1024, 750);
        QCOMPARE(design.values.value(QStringLiteral("window")), QStringLiteral("1024,750"));
        QCOMPARE(design.rect(QStringLiteral("sheet")), QRect(8, 32, 993, 441));
        QCOMPARE(design.rect(QStringLiteral("calc")), QRect(371, 648, 265, 25));
        QCOMPARE(design.rect(QStringLiteral("res")), QRect(520, 543, 474, 84));

        // A saved wider window opens as wide, the sheet taking the width.
        const ChildResult wide = runChildProcess({}, 1300, 750);
        QCOMPARE(wide.values.value(QStringLiteral("window")), QStringLiteral("1300,750"));
        // The 276 pixels beyond 1024 all go to the sheet's width.
        QCOMPARE(wide.rect(QStringLiteral("sheet")), QRect(8, 32, 993 + 276, 441));
        QCOMPARE(wide.rect(QStringLiteral("calc")), QRect(371, 648, 265, 25));

        // 50 pixels more than 750: the button goes from 648 to 698, the sheet's height from 441 to
        // 491.
        const ChildResult tall = runChildProcess({}, 1024, 800);
        QCOMPARE(tall.values.value(QStringLiteral("window")), QStringLiteral("1024,800"));
        QCOMPARE(tall.rect(QStringLiteral("calc")).top(), 698);
        QCOMPARE(tall.rect(QStringLiteral("sheet")).height(), 491);
    }

    void qtScalesTheWholeWindowAtOtherDensities_data()
    {
        QTest::addColumn<QString>("fontDpi");
        QTest::addColumn<double>("ratio");
        // The ratio is the font density divided by 96: 120 / 96 = 1.25.
        QTest::newRow("120") << QStringLiteral("120") << 1.25;
        QTest::newRow("144") << QStringLiteral("144") << 1.5;
    }

    void qtScalesTheWholeWindowAtOtherDensities()
    {
        // With Qt's own scaling (the default), the program sees 96 logical pixels per inch and
        // Qt multiplies every size on the screen by the ratio.
        QFETCH(QString, fontDpi);
        QFETCH(double, ratio);
        const ChildResult c =
            runChildProcess({QStringLiteral("QT_FONT_DPI=") + fontDpi}, 1024, 750);
        // Same density, window size and button place as in the unscaled run: the ratio shows only
        // in devicePixelRatio.
        QCOMPARE(c.number(QStringLiteral("dpi")), 96);
        QCOMPARE(c.values.value(QStringLiteral("dpr")).toDouble(), ratio);
        QCOMPARE(c.values.value(QStringLiteral("window")), QStringLiteral("1024,750"));
        QCOMPARE(c.rect(QStringLiteral("calc")), QRect(371, 648, 265, 25));
    }

    void programArrangesTheWindowWhenQtDoesNotScale_data()
    {
        QTest::addColumn<QString>("fontDpi");
        QTest::addColumn<int>("buttonMargin");
        QTest::addColumn<int>("boxMargin");
        QTest::addColumn<QString>("window");
        // The same margins and window sizes as the rows for 120 and 144 dpi in
        // arrangementForOtherDensities_data, this time expected from a running window.
        QTest::newRow("120") << QStringLiteral("120") << 81 << 126 << QStringLiteral("1280,938");
        QTest::newRow("144") << QStringLiteral("144") << 82 << 126 << QStringLiteral("1536,1125");
    }

    void programArrangesTheWindowWhenQtDoesNotScale()
    {
        QFETCH(QString, fontDpi);
        QFETCH(int, buttonMargin);
        QFETCH(int, boxMargin);
        QFETCH(QString, window);
        const ChildResult c = runChildProcess({QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"),
                                               QStringLiteral("QT_FONT_DPI=") + fontDpi},
                                              1024, 750);
        // With Qt's scaling switched off the window sees the font density itself, 120 or 144, and
        // has to arrange its controls for it.
        QCOMPARE(c.values.value(QStringLiteral("dpi")), fontDpi);
        QCOMPARE(c.number(QStringLiteral("calcMargin")), buttonMargin);
        QCOMPARE(c.number(QStringLiteral("refMargin")), boxMargin);
        QCOMPARE(c.number(QStringLiteral("resMargin")), boxMargin);
        QCOMPARE(c.values.value(QStringLiteral("window")), window);
        // The controls stand where the arrangement put them, anchored to the top-left.
        const QRect calc = c.rect(QStringLiteral("calc"));
        // Repeats the margin check on the widget's real position, so that the computed layout and
        // the controls on screen are known to agree.
        QCOMPARE(750 - calc.top() - calc.height(), buttonMargin);
        QCOMPARE(c.rect(QStringLiteral("impr")).top(), calc.top());
        QCOMPARE(c.rect(QStringLiteral("inv")).top(), calc.top());
        QCOMPARE(c.rect(QStringLiteral("stat")).top(), c.rect(QStringLiteral("ref")).top());
        QVERIFY(c.rect(QStringLiteral("sheet")).height() <= 441);
        // The window grew by 100 pixels between the two readings, yet neither control moved or
        // grew, unlike at 96.
        QCOMPARE(c.rect(QStringLiteral("calc2")), calc);
        QCOMPARE(c.rect(QStringLiteral("sheet2")), c.rect(QStringLiteral("sheet")));
    }
};

// The child branch has to come before any QApplication exists: runChild creates its own, and there
// can be only one per process.
int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--layout-child") == 0)
        return runChild(std::atoi(argv[2]), std::atoi(argv[3]));
    // Needed in the parent too: runChildProcess asks the application for the path of the
    // executable to start.
    QApplication app(argc, argv);
    LayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"
