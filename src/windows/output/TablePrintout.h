// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace ostrelin::ui
{

// A table printed on landscape A4 pages in the program's font: each page headed by a title,
// the date on its right and a line under them, numbered "Page n / N" at its foot, the
// headings repeated on every page, the notes after the table. Every cell keeps to one line:
// the font shrinks to fit the page's width, and only at its smallest are long texts shortened.
struct TablePrintout {
    QString title;
    QString date;
    QString subtitle;
    QStringList headings;
    QList<QStringList> rows;
    QList<bool> boldRows; // per row: printed in bold to stand out
    QStringList notes;
};

// Sets the device up for landscape A4 and paints every page. Throws std::runtime_error with a
// French message when the device cannot be painted on.
void PaintTablePrintout(QPagedPaintDevice& device, const TablePrintout& printout);

} // namespace ostrelin::ui
