// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <vector>

class QLabel;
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
    ~UncountedValuesBox() override;

    void showValues(const std::vector<UncountedStockValue>& values);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The box's title, its note and the values listed in the language in use.
    void retranslateUi();

    QLabel* lblAPart = nullptr;
    QListWidget* lstAPart = nullptr;
    std::vector<UncountedStockValue> m_values;
};

} // namespace ostrelin::ui
