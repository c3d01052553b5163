// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"
#include "reports/ScoreCardLayout.h"

#include <QCoreApplication>
#include <functional>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ostrelin::ui
{

struct AppContext;

// "Cartes de score": the score cards of the calculated course, a chosen number of them, two to
// an A4 page, as a PDF or printed on the default printer. Not modal; reads the course again
// each time it becomes active. Created once, hidden when closed; Esc closes it.
class TfrmCartesScore : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmCartesScore(AppContext& context, QWidget* parent = nullptr);
    ~TfrmCartesScore() override;

    void FormActivate() override;

    // The cards as the window's choices lay them out.
    ScoreCardLayout layout() const;
    QString title() const;

    // Offers "Commencer le match..." to start a match on the same course in the results base.
    void setStartMatch(std::function<void()> startMatch);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use; the choices made stay.
    void retranslateUi();
    void btnExporterPdfClick();
    void btnImprimerClick();
    void showCounts();

    AppContext& m_context;
    std::vector<ScoreCardRow> m_rows;
    std::function<void()> m_startMatch;

    QLabel* lblNomParcours = nullptr;
    QLabel* lblNombreCartes = nullptr;
    QLabel* lblDiscipline = nullptr;
    QLineEdit* edtNomParcours = nullptr;
    QSpinBox* spnNombreCartes = nullptr;
    QRadioButton* rdoFT = nullptr;
    QRadioButton* rdoHFT = nullptr;
    QLabel* sttContenu = nullptr;
    QPushButton* btnExporterPdf = nullptr;
    QPushButton* btnImprimer = nullptr;
    QPushButton* btnFermer = nullptr;
    QPushButton* btnCommencerMatch = nullptr;
};

inline constexpr const char* ScoreCardWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmCartesScore", "Cartes de score");
inline constexpr const char* ScoreCardPdfDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter les cartes de score en PDF");

// What a screen reader hears for the window's controls (ScoreCardAccessibleTexts.cpp).
std::span<const AccessibleEntry> ScoreCardAccessibleTexts();

} // namespace ostrelin::ui
