/*
 * Gives the target-testing dialog its object name and French title.
 */
#include "TestCible.h"

#include "AppContext.h"

namespace ostrelin::ui {

// Keeps a reference, not a copy: the context must outlive the dialog.
TfrmTestCible::TfrmTestCible(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmTestCible"));
    setWindowTitle(QStringLiteral("Tester l'influence des paramètres d'une cible sur son Troyer Rating"));
}

TfrmTestCible::~TfrmTestCible() = default;

} // namespace ostrelin::ui
