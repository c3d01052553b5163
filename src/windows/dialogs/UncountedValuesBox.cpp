// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UncountedValuesBox.h"
#include "common/CoreBridge.h"

#include "setout/StockCoverage.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ostrelin::ui
{

UncountedValuesBox::UncountedValuesBox(int rowHeight, QWidget* parent)
    : QGroupBox(QStringLiteral("[ Valeurs du stock non comptées ]"), parent)
{
    setObjectName(QStringLiteral("GroupBoxAPart"));
    auto* note = new QLabel(
        QStringLiteral("Ces cibles présentent une Hit Zone qui n'est pas un nombre entier de "
                       "millimètres ; elles ne sont pas comptées. Corrigez-les dans la gestion "
                       "du stock."),
        this);
    note->setObjectName(QStringLiteral("lblAPart"));
    note->setWordWrap(true);
    lstAPart = new QListWidget(this);
    lstAPart->setObjectName(QStringLiteral("lstAPart"));
    lstAPart->setFixedHeight(4 * rowHeight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(lstAPart);
}

void UncountedValuesBox::showValues(const std::vector<UncountedStockValue>& values)
{
    lstAPart->clear();
    for (const UncountedStockValue& value : values) {
        const QString what =
            value.isReducer ? QStringLiteral("réducteur") : QStringLiteral("Hit Zone");
        lstAPart->addItem(QStringLiteral("Cible %1 (%2) : %3 « %4 »")
                              .arg(value.line)
                              .arg(ToQString(value.silhouette), what, ToQString(value.value)));
    }
    setVisible(!values.empty());
}

} // namespace ostrelin::ui
