// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/SheetGridModel.h"

namespace ostrelin
{
struct CourseState;
}

namespace ostrelin::ui
{

// A thin table model over the course sheet of the core, not a copy: model row i, column j is
// sheet line i + 1, column j + 1. The heading row and the label column of the sheet are the
// model's header data, so that the view keeps them fixed.
class CourseSheetModel : public SheetGridModel
{
    Q_OBJECT
public:
    explicit CourseSheetModel(CourseState& state, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The core changed the rating column only.
    void ratingsChanged();

    CourseState& state() { return m_state; }

private:
    CourseState& m_state;
};

} // namespace ostrelin::ui
