// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tester/TargetInputGroup.h"

#include "common/WindowLook.h"
#include "dialogs/tester/MaskEdit.h"
#include "dialogs/tester/TesterLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Stacks two captioned mask boxes in a group and gives them their wording in a separate step. The
// constructor creates all four children first and calls retranslateUi last, because that method
// dereferences each of them; it can run again after a change of language without rebuilding
// anything. The children belong to the group through Qt's parent link, so the pointers from
// diameter() and distance() are valid only as long as it lives.
QLabel* NewCaption(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    Unbold(*label);
    return label;
}

} // namespace

TargetInputGroup::TargetInputGroup(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupBox1"));
    SetBoldCaption(*this, TesterNavy);
    m_diameterCaption = NewCaption(this, "Label2");
    m_diameter = new MaskEdit("mskDiametre", QString(), this);
    m_distanceCaption = NewCaption(this, "Label3");
    m_distance = new MaskEdit("mskDistance", QString(), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_diameterCaption);
    layout->addWidget(m_diameter);
    layout->addWidget(m_distanceCaption);
    layout->addWidget(m_distance);
    // Takes up the spare height, so that the boxes stay together at the top.
    layout->addStretch();
    retranslateUi();
}

void TargetInputGroup::retranslateUi()
{
    // The context is spelled out because the translation tools read it from the source; it must
    // stay equal to TesterContext, which TesterText looks up.
    setTitle(TesterText(QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "[ Cible ]")));
    m_diameterCaption->setText(TesterText(
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Diamètre de la Hit Zone (mm) :")));
    // The accessible texts state this range too, so both must change together.
    m_diameter->setToolTip(TesterText(
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Valeur comprise entre 10 et 45")));
    m_distanceCaption->setText(
        TesterText(QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Distance de la cible (m) :")));
    m_distance->setToolTip(TesterText(
        QT_TRANSLATE_NOOP("ostrelin::ui::TfrmTestCible", "Valeur comprise entre 7 et 50")));
}

} // namespace ostrelin::ui
