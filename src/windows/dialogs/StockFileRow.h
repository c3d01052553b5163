// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

namespace ostrelin::ui
{

// A bold caption and, right of it, the name of the stock file in use: centred bold green text
// on pale yellow in a sunken frame, taking the rest of the row. The stock window and the
// coverage window show it.
class StockFileRow : public QWidget
{
    Q_OBJECT
public:
    StockFileRow(const QString& caption, const QString& captionName, const QString& fieldName,
                 QWidget* parent);

    QLabel* caption() const { return m_caption; }
    QLabel* field() const { return m_field; }

private:
    QLabel* m_caption;
    QLabel* m_field;
};

} // namespace ostrelin::ui
