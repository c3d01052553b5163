// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StockFileRow.h"

#include "common/WindowLook.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ostrelin::ui
{

// Builds a row of two labels with no margins of its own. The row is the labels' parent and deletes
// them, so the pointers handed out live as long as it does.
StockFileRow::StockFileRow(const QString& caption, const QString& captionName,
                           const QString& fieldName, QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(caption, this)),
      m_field(NewFileNameField(this, fieldName))
{
    m_caption->setObjectName(captionName);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    QPalette captionColours = m_caption->palette();
    captionColours.setColor(QPalette::WindowText, Qt::black);
    m_caption->setPalette(captionColours);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caption);
    // The stretch of 1, against 0 for the caption, gives the field all the spare width.
    row->addWidget(m_field, 1);
}

} // namespace ostrelin::ui
