// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <vector>

class QListWidget;

namespace ostrelin
{
struct UncountedStockValue;
}

namespace ostrelin::ui
{

// The group of the coverage window (GroupBoxAPart) that lists the stock values left out of the
// count because they are not whole millimetres, with a word on why; shown only when there are
// some.
class UncountedValuesBox : public QGroupBox
{
    Q_OBJECT
public:
    UncountedValuesBox(int rowHeight, QWidget* parent);

    void showValues(const std::vector<UncountedStockValue>& values);

private:
    QListWidget* lstAPart = nullptr;
};

} // namespace ostrelin::ui
