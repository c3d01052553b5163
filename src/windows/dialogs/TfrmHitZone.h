// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"

#include <span>

class QPushButton;
class QTableWidget;

namespace ostrelin::ui
{

struct AppContext;

// The hit-zone inventory of the last calculation: each diameter the course needs with its
// number of targets, refilled every time the window becomes active. Created once at start-up,
// hidden (never destroyed) when closed.
class TfrmHitZone : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmHitZone(AppContext& context, QWidget* parent = nullptr);
    ~TfrmHitZone() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use, the inventory's lines too.
    void retranslateUi();
    void FormCreate();
    void FormActivate() override;
    void btnFermerClick();

    AppContext& m_context;
    QTableWidget* StringGridHZ = nullptr;
    QPushButton* btnFermer = nullptr;
};

// What a screen reader hears for the window's controls (HitZoneAccessibleTexts.cpp).
std::span<const AccessibleEntry> HitZoneAccessibleTexts();

} // namespace ostrelin::ui
