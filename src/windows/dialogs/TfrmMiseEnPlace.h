// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"
#include "setout/SetOutSheet.h"

#include <QCoreApplication>

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ostrelin::ui
{

struct AppContext;
struct SetOutPrintout;

// "Fiche de mise en place": for each calculated line of the course, the stock target to set on
// it (the stock window's sheet as it stands, saved or not) and the reducer to keep or take
// off; lines without a target in red, the diameters to find below. A PDF of it and its
// printing on the default printer. Not modal; built again each time it becomes active.
// Created once, hidden when closed; Esc and F8 close it.
class TfrmMiseEnPlace : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmMiseEnPlace(AppContext& context, QWidget* parent = nullptr);
    ~TfrmMiseEnPlace() override;

    void FormActivate() override;

    // The printout of the sheet as the window shows it, dated today.
    SetOutPrintout printout() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window, the grid's headings and contents included, in the language in
    // use; the course name typed and the option stay.
    void retranslateUi();
    void createGrid();
    void btnExporterPdfClick();
    void btnImprimerClick();

    AppContext& m_context;
    SetOutSheet m_sheet;

    QLabel* lblFichierStock = nullptr;
    QLabel* lblNomParcours = nullptr;
    QLabel* sttFichierStock = nullptr;
    QLineEdit* edtNomParcours = nullptr;
    QCheckBox* chkRetraitReducteurs = nullptr;
    QTableWidget* StringGridMiseEnPlace = nullptr;
    QLabel* sttResume = nullptr;
    QPushButton* btnExporterPdf = nullptr;
    QPushButton* btnImprimer = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* SetOutWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMiseEnPlace", "Fiche de mise en place");
inline constexpr const char* SetOutPdfDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter la fiche de mise en place en PDF");

// What a screen reader hears for the window's controls (SetOutAccessibleTexts.cpp).
std::span<const AccessibleEntry> SetOutAccessibleTexts();

} // namespace ostrelin::ui
