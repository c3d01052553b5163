// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/AppContext.h"

#include <QByteArray>
#include <QColor>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtGlobal>

#include <filesystem>
#include <initializer_list>
#include <string>

class QTableView;

namespace ostrelin::ui::test
{

// A program context whose folder is a fresh temporary folder, removed afterwards.
struct TestContext {
    QTemporaryDir dir;
    AppContext context;

    TestContext();
    std::filesystem::path file(const char* name) const;
};

// The model index of a sheet cell (column 1 to 11, line 1 to 50) in the course sheet view.
QModelIndex cellIndex(const QTableView* view, int column, int line);

// Writes a line of the course sheet directly in the core: hit zone, distance and the columns
// (3 to 10) that get an "x".
void writeLine(CourseState& course, int line, const std::string& hitZone,
               const std::string& distance, std::initializer_list<int> marks);

// The colour of the cell's background, read from the painted view away from its text.
QColor cellBackground(QTableView* view, int column, int line);

// A 24-bit colour of the core as a QColor.
QColor toQColor(TColor colour);

// The window's control of that name and type; stops the test run when there is none.
template <typename T> T* findControl(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// The rows of a class legend's table from the top, the labels of a row joined by " | " from the
// left ("Facile | 0 - 24"); a label alone on its row (the footnote) is a row of its own. The
// labels are paired by where they stand, so that a range shown beside the wrong class shows.
QStringList legendRows(const QWidget& legend);

// Shows the window and fails the test unless it becomes the active one.
void showAndWaitActive(QWidget& window);

// The rows of a test of the keys that close a window: Esc, then `functionKey`, pressed in each
// control in turn (columns "control" and "key"; rows "Esc in <control>", "F<n> in <control>").
void addCloseKeyRows(std::initializer_list<const char*> controls, int functionKey);

// Gives the focus to the window's control of that name and presses `key` in it; false when the
// window has no such control.
bool pressKeyIn(QWidget& window, const QString& control, int key);

// A file's bytes, "<missing>" when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes bytes to a file, failing the test when it cannot be opened.
void writeBytes(const QString& path, const QByteArray& bytes);

// Writes bytes to a file.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

// Whether every one of the named programs (poppler's pdftotext, pdfinfo...) is on the PATH.
bool haveTools(std::initializer_list<const char*> tools);
// Runs a poppler tool and gives its standard output as UTF-8 text; the test stops when it fails.
QString poppler(const char* tool, const QStringList& arguments);
// The text of a PDF file laid out as on its pages (pdftotext -layout), pages parted by '\f'.
QString pdfLayoutText(const QString& file);

} // namespace ostrelin::ui::test
