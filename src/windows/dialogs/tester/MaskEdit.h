// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <string>

namespace ostrelin::ui
{

// One of the tester's two masked boxes: eleven fixed blanks, then two optional positions that
// take a digit, a space or a sign, "_" showing an empty one; the blanks are not part of the
// value. Navy bold 16-pixel figures on the sheet's pale background. It tells of each key
// released in it and of each click.
class MaskEdit : public QLineEdit
{
    Q_OBJECT
public:
    MaskEdit(const char* name, const QString& hint, QWidget* parent);

    // The entry positions without the fixed blanks, trimmed of spaces.
    std::string value() const;
    // Selects the two entry positions.
    void selectEntry();

signals:
    void keyReleased();
    void clicked();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace ostrelin::ui
