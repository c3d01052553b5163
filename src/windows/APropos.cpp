/*
 * Sets up a titled dialog that keeps a reference to the context, which must outlive it.
 */
#include "APropos.h"

#include "AppContext.h"

namespace ostrelin::ui {

TfrmAbout::TfrmAbout(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("A propos"));
}

TfrmAbout::~TfrmAbout() = default;

} // namespace ostrelin::ui
