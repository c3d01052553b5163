/*
 * Names and titles the dialog and stores a reference to the context, which must outlive it.
 */
#include "Aide.h"

#include "AppContext.h"

namespace ostrelin::ui {

TfrmAide::TfrmAide(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmAide"));
    setWindowTitle(QStringLiteral("Aide"));
}

TfrmAide::~TfrmAide() = default;

} // namespace ostrelin::ui
