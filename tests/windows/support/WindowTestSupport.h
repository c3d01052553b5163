#pragma once

#include "AppContext.h"

#include <QColor>
#include <QModelIndex>
#include <QTemporaryDir>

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

// Writes bytes to a file.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

} // namespace ostrelin::ui::test
