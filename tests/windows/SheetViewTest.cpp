// SPDX-License-Identifier: GPL-3.0-or-later
// The course sheet on screen: editing, keys, padding on leaving a cell, Tab, range selection,
// line moving by dragging a label, the cell editor's character filter, and the painting of the
// cells (column colours, rating classes, fixed heading row and label column).

#include "grid/CellValidator.h"
#include "grid/CourseSheetModel.h"
#include "grid/CourseSheetView.h"
#include "grid/SheetGridView.h"
#include "grid/SheetLook.h"
#include "main/TfrmMain.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

struct Sheet {
    TestContext test;
    TfrmMain main{test.context};
    CourseSheetView* view = nullptr;

    Sheet()
    {
        main.show();
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main))
            qFatal("window not active");
        view = main.findChild<CourseSheetView*>(QStringLiteral("StringGrid1"));
    }
    CourseState& course() { return test.context.course; }
    QString cell(int column, int line)
    {
        return QString::fromStdString(course().sheet.cell(column, line));
    }
    void sheetChanged() { static_cast<CourseSheetModel*>(view->model())->sheetChanged(); }
    void calculate()
    {
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("btnCalculer")),
                          Qt::LeftButton);
    }
    bool commandsEnabled()
    {
        return main.findChild<QPushButton*>(QStringLiteral("btnImprimer"))->isEnabled();
    }
    QString panelTotal()
    {
        return main.findChild<QLabel*>(QStringLiteral("sttNbCiblesTotal"))->text();
    }
    void clickCell(int column, int line)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(cellIndex(view, column, line)).center());
    }
    // A key to whatever has the keyboard focus: the sheet or its open editor.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // Typed text, one key event per character (any character, not only Latin-1 ones).
    void type(const QString& text)
    {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() ? int(c.toUpper().unicode()) : 0,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(QApplication::focusWidget(), &release);
        }
    }
    void fillAndCalculate()
    {
        writeLine(course(), 1, "40", "45", {3});
        writeLine(course(), 2, "16", "9", {3});
        writeLine(course(), 3, "25", "42", {3});
        sheetChanged();
        calculate();
        if (!commandsEnabled())
            qFatal("calculation refused");
    }
};

} // namespace

class SheetViewTest : public QObject
{
    Q_OBJECT

private slots:
    void aKeyInTheEditorResetsTheResults()
    {
        Sheet s;
        s.fillAndCalculate();
        // Open the editor without a key, so that the key below is the editor's own.
        s.view->setCurrentIndex(cellIndex(s.view, 1, 5));
        s.view->edit(cellIndex(s.view, 1, 5));
        QLineEdit* editor = s.view->cellEditor();
        QVERIFY(editor);
        QVERIFY(s.commandsEnabled());
        QVERIFY(!s.course().sheet.isBlank(11, 1));

        QTest::keyClick(editor, Qt::Key_3);
        QVERIFY(!s.commandsEnabled());
        QVERIFY(!s.main.findChild<QAction*>(QStringLiteral("popMenuInventaire"))->isEnabled());
        QVERIFY(s.panelTotal().isEmpty());
        for (int line = 1; line <= 3; ++line)
            QVERIFY(s.course().sheet.isBlank(11, line));
        // The change is in the cell at once, before the editor closes.
        QCOMPARE(s.cell(1, 5).trimmed(), QStringLiteral("3"));
        QCOMPARE(editor->alignment(), Qt::AlignCenter);
    }

    void navigationKeysResetTheResultsToo()
    {
        Sheet s;
        s.fillAndCalculate();
        s.view->setFocus();
        s.key(Qt::Key_Down);
        QVERIFY(!s.commandsEnabled());
        QVERIFY(s.course().sheet.isBlank(11, 1));
    }

    void deleteKey()
    {
        Sheet s;
        s.fillAndCalculate();

        // On a rating: the cell is blanked (and the others by the reset), no editor opens.
        s.clickCell(11, 2);
        s.key(Qt::Key_Delete);
        QVERIFY(s.cell(11, 2).isEmpty());
        QVERIFY(s.view->cellEditor() == nullptr);
        QVERIFY(!s.commandsEnabled());

        // On a mark, without an editor.
        s.clickCell(3, 1);
        s.key(Qt::Key_Delete);
        QVERIFY(s.cell(3, 1).isEmpty());
        QCOMPARE(s.cell(1, 1), QStringLiteral("     40"));

        // In an open editor, the cursor at the start: one press empties the whole cell.
        s.clickCell(1, 2);
        s.key(Qt::Key_5);
        QLineEdit* editor = s.view->cellEditor();
        QVERIFY(editor);
        editor->setText(QStringLiteral("  16  "));
        emit s.view->itemDelegate()->commitData(editor);
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_Delete);
        QVERIFY(s.cell(1, 2).isEmpty());
        QVERIFY(editor->text().isEmpty());
    }

    void noEditorInTheRatingColumn()
    {
        Sheet s;
        s.fillAndCalculate();
        s.clickCell(11, 1);
        s.key(Qt::Key_5);
        QVERIFY(s.view->cellEditor() == nullptr);
        QCOMPARE(s.view->currentColumn(), 11); // and no jump to a matching cell
        QVERIFY(s.cell(11, 1).isEmpty());      // blanked by the key's reset only

        s.key(Qt::Key_Left);
        QCOMPARE(s.view->currentColumn(), 10);
        s.key(Qt::Key_X);
        QVERIFY(s.view->cellEditor() != nullptr);
        QCOMPARE(s.cell(10, 1), QStringLiteral("x"));
    }

    void leavingACellPadsEverySheetCell()
    {
        Sheet s;
        s.clickCell(4, 2);
        s.type(QStringLiteral("x"));
        QCOMPARE(s.cell(4, 2), QStringLiteral("x"));
        QVERIFY(s.cell(2, 50).isEmpty());

        // The focus goes to another control.
        s.main.findChild<QRadioButton*>(QStringLiteral("rdoVentPasGenant"))->setFocus();
        QTRY_COMPARE(s.cell(4, 2), QStringLiteral("         x"));
        QCOMPARE(s.cell(2, 50), QStringLiteral("     "));
        QCOMPARE(s.cell(11, 17), QStringLiteral("     "));
        QCOMPARE(s.cell(0, 2), QStringLiteral("    Ligne 2")); // labels are never padded

        // Enter closes the editor: same padding.
        s.clickCell(1, 3);
        s.type(QStringLiteral("25"));
        s.key(Qt::Key_Return);
        QTRY_COMPARE(s.cell(1, 3), QStringLiteral("     25"));
    }

    void escapeGivesTheCellItsTextBack()
    {
        Sheet s;
        writeLine(s.course(), 1, "     40", "", {});
        s.sheetChanged();
        s.clickCell(1, 1);
        s.type(QStringLiteral("12"));
        QCOMPARE(s.cell(1, 1), QStringLiteral("12"));
        s.key(Qt::Key_Escape);
        QTRY_VERIFY(s.view->cellEditor() == nullptr);
        QCOMPARE(s.cell(1, 1), QStringLiteral("     40"));
    }

    void tabAndShiftTabMoveTheCurrentCell()
    {
        Sheet s;
        s.clickCell(1, 1);
        s.key(Qt::Key_Tab);
        QCOMPARE(s.view->currentColumn(), 2);
        QCOMPARE(s.course().designatedColumn, 2);
        s.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(s.view->currentColumn(), 1);
        s.clickCell(11, 1);
        s.key(Qt::Key_Tab);
        QCOMPARE(s.view->currentColumn(), 1);
        QCOMPARE(s.view->currentRow(), 2);
        // From an editor too: the typed text stays, the next cell becomes current.
        s.type(QStringLiteral("30"));
        s.key(Qt::Key_Tab);
        QTRY_COMPARE(s.view->currentColumn(), 2);
        QCOMPARE(s.cell(1, 2), QStringLiteral("     30"));
    }

    void rangeSelection()
    {
        Sheet s;
        s.clickCell(2, 3);
        s.key(Qt::Key_Right, Qt::ShiftModifier);
        s.key(Qt::Key_Right, Qt::ShiftModifier);
        s.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(s.view->selectionModel()->selectedIndexes().size(), 6);
        // With the mouse, Shift extends from the current cell.
        s.clickCell(1, 1);
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          s.view->visualRect(cellIndex(s.view, 3, 4)).center());
        QCOMPARE(s.view->selectionModel()->selectedIndexes().size(), 12);
    }

    void aSelectedBlockIsPaintedAndStaysReadable()
    {
        // Lines 1 to 5 and 6 to 10 hold the same ratings, one of each class and a blank one;
        // a drag selects a block over lines 1 to 5 of the wind, light and rating columns.
        Sheet s;
        const char* ratings[] = {"10", "25", "35", "45", ""};
        for (int k = 0; k < 5; ++k) {
            for (int line : {k + 1, k + 6}) {
                s.course().sheet.setCell(7, line, "         x");
                s.course().sheet.setCell(11, line, ratings[k]);
            }
        }
        s.sheetChanged();
        const auto centre = [&s](int column, int line) {
            return s.view->visualRect(cellIndex(s.view, column, line)).center();
        };
        QTest::mousePress(s.view->viewport(), Qt::LeftButton, {}, centre(7, 1));
        QTest::mouseMove(s.view->viewport(), centre(9, 3));
        QTest::mouseMove(s.view->viewport(), centre(11, 5));
        QTest::mouseRelease(s.view->viewport(), Qt::LeftButton, {}, centre(11, 5));
        QCOMPARE(s.view->selectionModel()->selectedIndexes().size(), 25);

        // The relative luminance contrast of two colours, 1 to 21.
        const auto contrast = [](const QColor& a, const QColor& b) {
            const auto luminance = [](const QColor& c) {
                const auto channel = [](double v) {
                    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
                };
                return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                       0.0722 * channel(c.blueF());
            };
            const double la = luminance(a), lb = luminance(b);
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        const QImage image = s.view->viewport()->grab().toImage();
        // Pixels of the cell in (or very near) the text colour: the text is still drawn.
        const auto ink = [&image, &s](int column, int line, const QColor& text) {
            const QRect r =
                s.view->visualRect(cellIndex(s.view, column, line)).adjusted(2, 2, -2, -2);
            int found = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    if (qAbs(p.red() - text.red()) + qAbs(p.green() - text.green()) +
                            qAbs(p.blue() - text.blue()) <
                        60)
                        ++found;
                }
            return found;
        };
        for (int k = 0; k < 5; ++k) {
            for (int column : {7, 11}) {
                const int line = k + 1;
                const auto look = DataCellLook(s.course().sheet, column, line, DecimalSeparator());
                QVERIFY(look);
                const QColor selected = cellBackground(s.view, column, line);
                const QColor unselected = cellBackground(s.view, column, line + 5);
                const QColor text = toQColor(look->text);
                const QByteArray what = QByteArray::number(column) + " " + ratings[k];
                QVERIFY2(unselected == toQColor(look->background), what);
                QVERIFY2(selected != unselected, what);
                QVERIFY2(contrast(selected, text) >= 4.5, what);
                if (*ratings[k] != 0 || column == 7)
                    QVERIFY2(ink(column, line, text) >= 4, what);
            }
        }

        // Shift and an arrow extend the block by a line, painted at once.
        const QColor before = cellBackground(s.view, 8, 6);
        s.key(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(s.view->selectionModel()->selectedIndexes().size(), 30);
        QVERIFY(cellBackground(s.view, 8, 6) != before);
        QCOMPARE(cellBackground(s.view, 8, 7), before);
    }

    void draggingALabelMovesTheWholeLine()
    {
        Sheet s;
        s.fillAndCalculate();
        const QString panelBefore = s.panelTotal();
        const QString rating3 = s.cell(11, 3);

        QHeaderView* labels = s.view->verticalHeader();
        const auto centre = [labels](int line) {
            return QPoint(labels->width() / 2, labels->sectionViewportPosition(line - 1) +
                                                   labels->sectionSize(line - 1) / 2);
        };
        QTest::mousePress(labels->viewport(), Qt::LeftButton, {}, centre(3));
        for (int y = centre(3).y(); y >= centre(1).y() - 4; y -= 4)
            QTest::mouseMove(labels->viewport(), QPoint(centre(3).x(), y));
        QTest::mouseRelease(labels->viewport(), Qt::LeftButton, {},
                            QPoint(centre(1).x(), centre(1).y() - 4));

        QCOMPARE(s.cell(1, 1), QStringLiteral("     25"));
        QCOMPARE(s.cell(11, 1), rating3); // the rating travels with its line
        QCOMPARE(s.cell(1, 2), QStringLiteral("     40"));
        QCOMPARE(s.cell(1, 3), QStringLiteral("     16"));
        for (int line = 1; line <= 50; ++line)
            QCOMPARE(s.cell(0, line), QStringLiteral("    Ligne %1").arg(line));
        QCOMPARE(s.panelTotal(), panelBefore); // results stay
        QVERIFY(s.commandsEnabled());
        // The header shows the sheet's order again: no section stays moved.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(labels->logicalIndex(i), i);
        QCOMPARE(s.view->model()->headerData(0, Qt::Vertical).toString(),
                 QStringLiteral("    Ligne 1"));
    }

    void editorKeepsOutWhatAFileCannotHold()
    {
        Sheet s;
        s.clickCell(1, 1);
        s.type(QStringLiteral("a|bΩc€é"));
        QCOMPARE(s.cell(1, 1), QStringLiteral("abc€é"));
        QVERIFY(!CellValidator::isAcceptable(QStringLiteral("\u0001a\u001A")));
        QVERIFY(CellValidator::isAcceptable(QStringLiteral("Œ™ ÿ")));
        QVERIFY(!CellValidator::isAcceptable(QStringLiteral("line\nbreak")));
    }

    void ratingCellLooks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<uint>("background");
        QTest::addColumn<uint>("textColour");
        const uint black = colours::Black;
        QTest::newRow("blank") << QString() << false << uint(colours::White) << black;
        QTest::newRow("padded blank")
            << QStringLiteral("     ") << false << uint(colours::White) << black;
        QTest::newRow("19.99") << QStringLiteral("19.99") << false << 13041609u << black;
        QTest::newRow("20") << QStringLiteral("     20") << false << 47484u << black;
        QTest::newRow("29.99") << QStringLiteral("29.99") << false << 47484u << black;
        QTest::newRow("30") << QStringLiteral("30") << false << 40434u << black;
        QTest::newRow("39.99") << QStringLiteral("39.99") << false << 40434u << black;
        QTest::newRow("40") << QStringLiteral("40") << false << 3947775u << uint(colours::White);
        QTest::newRow("0") << QStringLiteral("0") << true << 0u << 0u;
        QTest::newRow("negative") << QStringLiteral("-3.5") << true << 0u << 0u;
    }

    void ratingCellLooks()
    {
        QFETCH(QString, text);
        QFETCH(bool, standard);
        QFETCH(uint, background);
        QFETCH(uint, textColour);
        const char sep = DecimalSeparator();
        QString shown = text;
        shown.replace(QLatin1Char('.'), QLatin1Char(sep));

        TCourseSheet sheet;
        sheet.setCell(11, 4, shown.toStdString());
        const auto look = DataCellLook(sheet, 11, 4, sep);
        QCOMPARE(look.has_value(), !standard);
        if (look) {
            QCOMPARE(uint(look->background), background);
            QCOMPARE(uint(look->text), textColour);
        }

        // And on screen.
        Sheet s;
        s.course().sheet.setCell(11, 4, shown.toStdString());
        s.sheetChanged();
        s.clickCell(1, 1);
        const QColor painted = cellBackground(s.view, 11, 4);
        QCOMPARE(painted, standard ? toQColor(colours::SheetBackground) : toQColor(background));
        if (standard) {
            // The standard look: the selection colour when selected.
            s.clickCell(11, 4);
            s.clickCell(11, 4);
            const QColor selected = cellBackground(s.view, 11, 4);
            const QColor highlight = s.view->palette().color(QPalette::Highlight);
            // The style may shade its selection colour a little.
            QVERIFY(qAbs(selected.red() - highlight.red()) +
                        qAbs(selected.green() - highlight.green()) +
                        qAbs(selected.blue() - highlight.blue()) <
                    16);
        }
    }

    void columnColoursAndFixedCells()
    {
        Sheet s;
        s.fillAndCalculate();
        const TColor pale = colours::SheetBackground;
        const TColor deeper = colours::SheetAltBackground;
        const TColor expected[] = {pale,   deeper, pale, pale, pale,
                                   deeper, deeper, pale, pale, deeper};
        for (int c = 1; c <= 10; ++c) {
            QCOMPARE(cellBackground(s.view, c, 2), toQColor(expected[c - 1]));
            const auto look = DataCellLook(s.course().sheet, c, 2, DecimalSeparator());
            QVERIFY(look);
            QCOMPARE(look->text, expected[c - 1] == deeper ? colours::Blue : colours::Black);
        }
        // The cells of a selected block take the selection's tint over their column colour;
        // the current cell, where Shift+click moved it, keeps its own.
        s.clickCell(2, 2);
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          s.view->visualRect(cellIndex(s.view, 4, 3)).center());
        QCOMPARE(cellBackground(s.view, 3, 3), toQColor(SelectedCellLook({pale}).background));
        QCOMPARE(cellBackground(s.view, 2, 3), toQColor(SelectedCellLook({deeper}).background));
        const QRect current = s.view->visualRect(cellIndex(s.view, 4, 3));
        QCOMPARE(s.view->viewport()->grab().toImage().pixelColor(current.topLeft()),
                 toQColor(pale));

        // Headings and labels in the fixed colours, whatever the rating of the line.
        const auto fixedPixel = [](QHeaderView* header, int section) {
            const QImage image = header->viewport()->grab().toImage();
            const int pos = header->sectionViewportPosition(section);
            const int size = header->sectionSize(section);
            return header->orientation() == Qt::Horizontal
                       ? image.pixelColor(pos + size - 5, header->height() - 5)
                       : image.pixelColor(header->width() - 5, pos + size - 5);
        };
        QCOMPARE(fixedPixel(s.view->horizontalHeader(), 10), toQColor(colours::FixedBackground));
        QCOMPARE(fixedPixel(s.view->verticalHeader(), 2), toQColor(colours::FixedBackground));
        QVERIFY(!s.view->model()->flags(cellIndex(s.view, 11, 1)).testFlag(Qt::ItemIsEditable));

        // The text of a data cell is bold and starts at the cell's left edge: a bare "x" has ink
        // in its first pixels, its padded form does not.
        const auto inkNearLeftEdge = [&s](int column, int line) {
            const QRect r = s.view->visualRect(cellIndex(s.view, column, line));
            const QImage image = s.view->viewport()->grab().toImage();
            const QColor bg = image.pixelColor(r.right() - 4, r.bottom() - 3);
            for (int x = r.left(); x < r.left() + 8; ++x)
                for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
                    if (image.pixelColor(x, y) != bg)
                        return true;
            return false;
        };
        s.course().sheet.setCell(4, 8, "x");
        s.course().sheet.setCell(4, 9, "         x");
        s.sheetChanged();
        s.clickCell(1, 20);
        QVERIFY(inkNearLeftEdge(4, 8));
        QVERIFY(!inkNearLeftEdge(4, 9));
    }

    void gridLinesArePaintedOnTheSamePixelsAsTheLineDrawersOwn()
    {
        // Each line, drawn by DrawScreenLine and by QPainter::drawLine with the same pen, must
        // leave the same image: lines across and down (whichever way they are given), a single
        // point, lines past the edges, under a shifted painter, at 1 and 2 screen pixels a unit,
        // with and without smoothing, and with thin and wide pens.
        struct Case {
            QLine line;
            QPoint shift;
            double pixelRatio;
            int penWidth;
            bool antialiased;
        };
        const Case cases[] = {
            {{5, 0, 5, 40}, {0, 0}, 1.0, 1, false},   {{0, 7, 60, 7}, {0, 0}, 1.0, 1, false},
            {{3, 3, 3, 3}, {0, 0}, 1.0, 1, false},    {{-5, 2, 100, 2}, {0, 0}, 1.0, 1, false},
            {{0, 49, 63, 49}, {0, 0}, 1.0, 0, false}, {{63, 0, 63, 49}, {3, 2}, 1.0, 1, false},
            {{10, 20, 2, 20}, {0, 0}, 1.0, 1, false}, {{8, 30, 8, 12}, {0, 0}, 1.0, 1, false},
            {{2, 3, 40, 30}, {0, 0}, 1.0, 1, false},  {{5, 0, 5, 40}, {0, 0}, 2.0, 2, false},
            {{0, 7, 60, 7}, {1, 1}, 2.0, 2, false},   {{5, 0, 5, 40}, {0, 0}, 1.0, 1, true},
            {{0, 9, 50, 9}, {0, 0}, 1.0, 3, false},
        };
        for (const Case& c : cases) {
            const auto paint = [&c](bool ours) {
                QImage image(QSize(64, 50) * c.pixelRatio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(c.pixelRatio);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.translate(c.shift);
                painter.setRenderHint(QPainter::Antialiasing, c.antialiased);
                QPen pen(QColor(10, 20, 30), c.penWidth);
                pen.setCosmetic(true);
                painter.setPen(pen);
                if (ours)
                    DrawScreenLine(painter, c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
                else
                    painter.drawLine(c.line);
                return image;
            };
            const QImage drawn = paint(false);
            QVERIFY2(drawn != QImage(drawn.size(), drawn.format()), "nothing drawn");
            QVERIFY2(paint(true) == drawn, qPrintable(QStringLiteral("line %1,%2 to %3,%4 at %5x")
                                                          .arg(c.line.x1())
                                                          .arg(c.line.y1())
                                                          .arg(c.line.x2())
                                                          .arg(c.line.y2())
                                                          .arg(c.pixelRatio)));
        }
    }
};

QTEST_MAIN(SheetViewTest)
#include "SheetViewTest.moc"
