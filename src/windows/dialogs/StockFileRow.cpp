#include "dialogs/StockFileRow.h"

#include "common/CoreBridge.h"

#include "rating/DifficultyClass.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ostrelin::ui
{

namespace
{

constexpr TColor FieldBackground = 14680063; // RGB(255,255,223)

QFont BoldFontOf(const QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(true);
    return font;
}

} // namespace

StockFileRow::StockFileRow(const QString& caption, const QString& captionName,
                           const QString& fieldName, QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(caption, this)), m_field(new QLabel(this))
{
    m_caption->setObjectName(captionName);
    m_caption->setFont(BoldFontOf(*m_caption));
    QPalette captionColours = m_caption->palette();
    captionColours.setColor(QPalette::WindowText, Qt::black);
    m_caption->setPalette(captionColours);

    m_field->setObjectName(fieldName);
    m_field->setAlignment(Qt::AlignCenter);
    m_field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_field->setAutoFillBackground(true);
    m_field->setFont(BoldFontOf(*m_field));
    QPalette fieldColours = m_field->palette();
    fieldColours.setColor(QPalette::Window, ToQColor(FieldBackground));
    fieldColours.setColor(QPalette::WindowText, ToQColor(colours::Green));
    m_field->setPalette(fieldColours);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caption);
    row->addWidget(m_field, 1);
}

} // namespace ostrelin::ui
