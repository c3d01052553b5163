// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setout/SetOutSheet.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDate;
class QPagedPaintDevice;

namespace ostrelin::ui
{

// The setting-out sheet as printed and as its PDF: a table on landscape A4 pages, each page
// headed by the course's name, the stock and the date and numbered at its foot, the headings
// repeated on every page, the notes after the table.
struct SetOutPrintout {
    QString courseName; // may be empty
    QString stockName;  // "-" when no stock file is in use
    QString date;       // as printed, "22/12/2026"
    QString reducerNote;
    QStringList headings;
    QList<QStringList> rows;
    QList<bool> withoutTarget; // per row: no stock target found for that line
    QStringList notes;
};

SetOutPrintout MakeSetOutPrintout(const SetOutSheet& sheet, const QString& courseName,
                                  const QString& stockName, const SetOutOptions& options,
                                  const QDate& date);

// "Fiche de mise en place" followed by the course's name when there is one.
QString SetOutTitle(const QString& courseName);

// Sets the device up for landscape A4 and paints every page. Throws std::runtime_error with a
// French message when the device cannot be painted on.
void PaintSetOutSheet(QPagedPaintDevice& device, const SetOutPrintout& printout);

} // namespace ostrelin::ui
