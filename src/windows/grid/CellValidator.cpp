// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/CellValidator.h"
#include "common/CoreBridge.h"

#include "text/StorableText.h"

namespace ostrelin::ui
{

// Checks cell text against the core's rule for storable text. It never answers Intermediate, so a
// forbidden character is refused as it is typed.
CellValidator::CellValidator(QObject* parent) : QValidator(parent) {}

// Static, so that the model's setData can apply the same rule without an editor.
bool CellValidator::isAcceptable(const QString& text)
{
    return CheckStorableText(FromQString(text), FieldForbidden).problem == TextProblem::None;
}

QValidator::State CellValidator::validate(QString& input, int& /*pos*/) const
{
    return isAcceptable(input) ? Acceptable : Invalid;
}

} // namespace ostrelin::ui
