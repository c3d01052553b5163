// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"
#include "dialogs/ProfileChart.h"

#include <QString>

#include <span>

class QPushButton;

namespace ostrelin::ui
{

struct AppContext;
class ProfileFiguresPanel;

// "Profil du parcours": the chart and, under it, the figures a course setter looks at. Not
// modal; refreshed each time it becomes active, from the course as the last calculation left
// it. Created once, hidden (never destroyed) when closed; Esc and F5 close it.
class TfrmProfil : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmProfil(AppContext& context, QWidget* parent = nullptr);
    ~TfrmProfil() override;

    // Reads the profile from the course again and redraws.
    void FormActivate() override;

private:
    void createButtons();
    void btnExporterImageClick();
    void btnFermerClick();
    QString chartDescription() const;

    AppContext& m_context;
    ProfileChart* chartProfil = nullptr;
    ProfileFiguresPanel* m_figures = nullptr;
    QPushButton* btnExporterImage = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* ProfileWindowTitle = "Profil du parcours";
inline constexpr const char* ProfileImageDialogTitle = "Exporter l'image du profil";
inline constexpr const char* ProfileImageDialogFilter = "Image PNG (*.png)|*.png";
inline constexpr const char* EmptyProfileMessage = "Aucune cible notée : calculez le parcours.";

// What a screen reader hears for the window's controls (ProfileAccessibleTexts.cpp).
std::span<const AccessibleEntry> ProfileAccessibleTexts();

} // namespace ostrelin::ui
