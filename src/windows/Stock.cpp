/*
 * Sets up the target stock dialog's name and title; the context it refers to must outlive it.
 */
#include "Stock.h"

#include "AppContext.h"

namespace ostrelin::ui {

TfrmStock::TfrmStock(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmStock"));
    setWindowTitle(QStringLiteral("Gestion du stock de cibles FT"));
}

TfrmStock::~TfrmStock() = default;

} // namespace ostrelin::ui
