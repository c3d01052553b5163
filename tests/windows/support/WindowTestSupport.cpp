// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTestSupport.h"

#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ostrelin::ui::test
{

// Helpers that let window tests set up course data, drive widgets and read back what was painted
// or written. A test context points the program's folder at a temporary one, and paths built from
// it go to the file helpers. Sheet helpers count columns and lines from 1, as the core does, and
// cellIndex turns them into model positions for the painted-colour check. Failures surface in
// different ways: a QVERIFY failure, a fatal stop, or a return value the test must check.
TestContext::TestContext()
{
    QString path = dir.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    context.appDir = std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::filesystem::path TestContext::file(const char* name) const
{
    return context.appDir / name;
}

QModelIndex cellIndex(const QTableView* view, int column, int line)
{
    return view->model()->index(line - 1, column - 1);
}

void writeLine(CourseState& course, int line, const std::string& hitZone,
               const std::string& distance, std::initializer_list<int> marks)
{
    course.sheet.setCell(1, line, hitZone);
    course.sheet.setCell(2, line, distance);
    for (int c : marks)
        course.sheet.setCell(c, line, "x");
}

QColor cellBackground(QTableView* view, int column, int line)
{
    const QRect rect = view->visualRect(cellIndex(view, column, line));
    // The grab covers the viewport, the same coordinates visualRect uses. A cell 50 wide starting
    // at x = 100 has right() = 149, so the sample is taken at x = 145.
    const QImage image = view->viewport()->grab().toImage();
    // Bottom right, inside the grid lines and away from the text and the focus mark.
    return image.pixelColor(rect.right() - 4, rect.bottom() - 3);
}

QColor toQColor(TColor colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void showAndWaitActive(QWidget& window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void addCloseKeyRows(std::initializer_list<const char*> controls, int functionKey)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Held in a local because addRow takes a plain char pointer, which must stay valid through the
    // loop.
    const QByteArray keyName = QKeySequence(functionKey).toString().toLatin1();
    for (const char* control : controls) {
        QTest::addRow("Esc in %s", control) << control << int(Qt::Key_Escape);
        QTest::addRow("%s in %s", keyName.constData(), control) << control << functionKey;
    }
}

bool pressKeyIn(QWidget& window, const QString& control, int key)
{
    auto* widget = window.findChild<QWidget*>(control);
    if (widget == nullptr)
        return false;
    // Focus comes first, so that focus-dependent handling sees this control as the current one
    // when the key arrives.
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key(key));
    return true;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open records the failure and returns here, before the write.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList legendRows(const QWidget& legend)
{
    QList<QLabel*> labels = legend.findChildren<QLabel*>();
    // Sorting by y, then x, makes the result independent of the order in which the labels were
    // created.
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList rows;
    int rowTop = -1;
    for (const QLabel* label : labels) {
        // Labels share a row only when their y is exactly equal: y = 0, 0, 20 gives two rows, the
        // first joined from two labels. The isEmpty test keeps last() from being called on an
        // empty list.
        if (rows.isEmpty() || label->y() != rowTop)
            rows.append(label->text());
        else
            rows.last() += QStringLiteral(" | ") + label->text();
        rowTop = label->y();
    }
    return rows;
}

bool haveTools(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

QString poppler(const char* tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    // waitForFinished also returns false when the tool cannot start, or runs beyond 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed: %s", tool, process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfLayoutText(const QString& file)
{
    // The final "-" sends the text to standard output, where poppler() collects it.
    return poppler("pdftotext", {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                 QStringLiteral("UTF-8"), file, QStringLiteral("-")});
}

} // namespace ostrelin::ui::test
