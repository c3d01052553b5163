// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/TargetInputGroup.h"

#include "common/WindowLook.h"
#include "dialogs/tester/MaskEdit.h"
#include "dialogs/tester/TesterLook.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

QLabel* NewCaption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    Unbold(*label);
    return label;
}

} // namespace

TargetInputGroup::TargetInputGroup(QWidget* parent) : QGroupBox(QStringLiteral("[ Cible ]"), parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    SetBoldCaption(*this, TesterNavy);
    QLabel* label2 = NewCaption(this, "Label2", QStringLiteral("Diamètre de la Hit Zone (mm) :"));
    m_diameter =
        new MaskEdit("mskDiametre", QStringLiteral("Valeur comprise entre 10 et 45"), this);
    QLabel* label3 = NewCaption(this, "Label3", QStringLiteral("Distance de la cible (m) :"));
    m_distance = new MaskEdit("mskDistance", QStringLiteral("Valeur comprise entre 7 et 50"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label2);
    layout->addWidget(m_diameter);
    layout->addWidget(label3);
    layout->addWidget(m_distance);
    layout->addStretch();
}

} // namespace ostrelin::ui
