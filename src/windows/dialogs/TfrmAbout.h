// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"

#include <span>

class QFrame;
class QLabel;
class QPushButton;

namespace ostrelin::ui
{

struct AppContext;

// The about window: the program's picture, name, version and licence. Created once at start-up,
// hidden (never destroyed) when closed.
class TfrmAbout : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(AppContext& context, QWidget* parent = nullptr);
    ~TfrmAbout() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use.
    void retranslateUi();
    void FormActivate() override;
    void btnFermerClick();

    AppContext& m_context;
    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblLicence = nullptr;
    QPushButton* btnFermer = nullptr;
};

// What a screen reader hears for the window's controls (AboutAccessibleTexts.cpp).
std::span<const AccessibleEntry> AboutAccessibleTexts();

} // namespace ostrelin::ui
