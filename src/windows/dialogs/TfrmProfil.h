// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"
#include "dialogs/ProfileChart.h"

#include <QCoreApplication>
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

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window, and the chart and figures, in the language in use.
    void retranslateUi();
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

inline constexpr const char* ProfileWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmProfil", "Profil du parcours");
inline constexpr const char* ProfileImageDialogTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Exporter l'image du profil");
inline constexpr const char* ProfileImageDialogFilter =
    QT_TRANSLATE_NOOP("ostrelin::ui::Export", "Image PNG (*.png)|*.png");
inline constexpr const char* EmptyProfileMessage =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmProfil", "Aucune cible notée : calculez le parcours.");

// What a screen reader hears for the window's controls (ProfileAccessibleTexts.cpp).
std::span<const AccessibleEntry> ProfileAccessibleTexts();

} // namespace ostrelin::ui
