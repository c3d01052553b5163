#pragma once

#include "dialogs/ActivatingDialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace ostrelin::ui
{

struct AppContext;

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

private:
    void btnFermerClick();

    AppContext& m_context;
    QLabel* lblFichierStock = nullptr;
    QLabel* sttFichierStock = nullptr;
    QTableWidget* StringGridCouverture = nullptr;
    QLabel* sttResume = nullptr;
    QGroupBox* GroupBoxAPart = nullptr;
    QListWidget* lstAPart = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* CoverageWindowTitle = "Couverture du parcours par le stock";

} // namespace ostrelin::ui
