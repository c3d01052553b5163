/*
 * Gives the dialog its object name and its title, and stores a reference to the context, which
 * must outlive it.
 */
#include "HitZone.h"

#include "AppContext.h"

namespace ostrelin::ui {

TfrmHitZone::TfrmHitZone(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmHitZone"));
    setWindowTitle(QStringLiteral("Inventaire des cibles nécessaires"));
}

TfrmHitZone::~TfrmHitZone() = default;

} // namespace ostrelin::ui
