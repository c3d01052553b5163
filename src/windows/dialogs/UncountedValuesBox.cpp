// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UncountedValuesBox.h"
#include "common/CoreBridge.h"

#include "setout/StockCoverage.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ostrelin::ui
{

UncountedValuesBox::UncountedValuesBox(int rowHeight, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBoxAPart"));
    lblAPart = new QLabel(this);
    lblAPart->setObjectName(QStringLiteral("lblAPart"));
    lblAPart->setWordWrap(true);
    lstAPart = new QListWidget(this);
    lstAPart->setObjectName(QStringLiteral("lstAPart"));
    // Room for about four rows, frame included: a rowHeight of 20 gives 80 pixels. Longer lists
    // scroll.
    lstAPart->setFixedHeight(4 * rowHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblAPart);
    layout->addWidget(lstAPart);
    retranslateUi();
}

UncountedValuesBox::~UncountedValuesBox() = default;

void UncountedValuesBox::retranslateUi()
{
    setTitle(tr("[ Valeurs du stock non comptées ]"));
    lblAPart->setText(tr("Ces cibles présentent une Hit Zone qui n'est pas un nombre entier de "
                         "millimètres ; elles ne sont pas comptées. Corrigez-les dans la gestion "
                         "du stock."));
    // The lines are rebuilt from m_values on each call; without the clear, a change of language
    // would list them twice.
    lstAPart->clear();
    for (const UncountedStockValue& value : m_values) {
        const QString what = value.isReducer ? tr("réducteur") : tr("Hit Zone");
        lstAPart->addItem(tr("Cible %1 (%2) : %3 « %4 »")
                              .arg(value.line)
                              .arg(ToQString(value.silhouette), what, ToQString(value.value)));
    }
}

void UncountedValuesBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

void UncountedValuesBox::showValues(const std::vector<UncountedStockValue>& values)
{
    // Stored before retranslateUi, which reads m_values, and kept so that a later change of
    // language can list them again without the caller.
    m_values = values;
    retranslateUi();
    setVisible(!values.empty());
}

} // namespace ostrelin::ui
