// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/SetOutPrintout.h"

#include "common/CoreBridge.h"
#include "output/TablePrintout.h"

#include <QCoreApplication>
#include <QDate>

namespace ostrelin::ui
{

// Turns a setting-out sheet into display strings, then hands them to the shared table painter. All
// formatting is done here, up front, so PaintSetOutSheet needs neither the sheet nor its options
// and only maps fields onto a TablePrintout.
SetOutPrintout MakeSetOutPrintout(const SetOutSheet& sheet, const QString& courseName,
                                  const QString& stockName, const SetOutOptions& options,
                                  const QDate& date)
{
    SetOutPrintout p;
    p.courseName = courseName;
    p.stockName = stockName.isEmpty() ? QStringLiteral("-") : stockName;
    p.date = date.toString(QStringLiteral("dd/MM/yyyy"));
    p.reducerNote = ToQString(SetOutReducerNote(options));
    for (const std::string& h : SetOutHeadings())
        p.headings << ToQString(h);
    const std::vector<SetOutCells> rows = SetOutTableRows(sheet);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const std::string& c : rows[r])
            cells << ToQString(c);
        p.rows << cells;
        // Read from the sheet by the table row's index: SetOutTableRows must give one row per
        // sheet row, in the same order.
        p.withoutTarget << !sheet.rows[r].target.has_value();
    }
    for (const std::string& note : SetOutNotes(sheet))
        p.notes << ToQString(note);
    return p;
}

QString SetOutTitle(const QString& courseName)
{
    // A name of spaces only counts as none; any other goes in untrimmed.
    return courseName.trimmed().isEmpty()
               ? QCoreApplication::translate("ostrelin::ui::SetOutPrintout",
                                             "Fiche de mise en place")
               : QCoreApplication::translate("ostrelin::ui::SetOutPrintout",
                                             "Fiche de mise en place : %1")
                     .arg(courseName);
}

void PaintSetOutSheet(QPagedPaintDevice& device, const SetOutPrintout& p)
{
    TablePrintout table;
    table.title = SetOutTitle(p.courseName);
    table.date = p.date;
    // One arg call fills both places at once; chained calls would also replace a "%2" inside the
    // stock name with the note.
    table.subtitle =
        QCoreApplication::translate("ostrelin::ui::SetOutPrintout", "Stock de cibles : %1     %2")
            .arg(p.stockName, p.reducerNote);
    table.headings = p.headings;
    table.rows = p.rows;
    // Lines without a stock target stand out in bold, matched to rows by index.
    table.boldRows = p.withoutTarget;
    table.notes = p.notes;
    PaintTablePrintout(device, table);
}

} // namespace ostrelin::ui
