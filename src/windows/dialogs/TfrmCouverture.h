// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"

#include <span>

class QLabel;
class QPushButton;

namespace ostrelin
{
struct StockCoverage;
}

namespace ostrelin::ui
{

struct AppContext;
class CoverageGrid;
class StockFileRow;
class UncountedValuesBox;

// "Couverture par le stock": for each diameter of the hit-zone inventory, the targets needed,
// the stock targets presenting it (the stock window's sheet as it stands, saved or not) and the
// shortfall, shortfalls in red, with a summary line; stock values that are not whole numbers
// listed apart. Not modal; refreshed each time it becomes active. Created once, hidden (never
// destroyed) when closed; Esc and F6 close it.
class TfrmCouverture : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmCouverture(AppContext& context, QWidget* parent = nullptr);
    ~TfrmCouverture() override;

    // Compares the inventory with the stock again and refills the window.
    void FormActivate() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use, the figures and the summary too.
    void retranslateUi();
    void showSummary(const StockCoverage& coverage);
    void btnFermerClick();

    AppContext& m_context;
    StockFileRow* m_fileRow = nullptr;
    QLabel* sttFichierStock = nullptr;
    CoverageGrid* StringGridCouverture = nullptr;
    QLabel* sttResume = nullptr;
    UncountedValuesBox* GroupBoxAPart = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* CoverageWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmCouverture", "Couverture du parcours par le stock");

// What a screen reader hears for the window's controls (CoverageAccessibleTexts.cpp).
std::span<const AccessibleEntry> CoverageAccessibleTexts();

} // namespace ostrelin::ui
