// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

namespace ostrelin::ui
{

// Keeps out of a cell editor what a course or stock file could not hold as typed: any
// character that Windows-1252 has no byte for, a line break, the end-of-file byte 26 and the
// "|" that separates the fields of those files. Shared by the course sheet and the stock sheet.
class CellValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CellValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // True when every character of text may stand in a cell.
    static bool isAcceptable(const QString& text);
};

} // namespace ostrelin::ui
