// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "common/Seams.h"
#include "dialogs/ActivatingDialog.h"
#include "rules/RuleCheck.h"
#include "rules/RuleSet.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ostrelin::ui
{

struct AppContext;

// "Conformité au règlement": the calculated course checked against a course-setting rule set
// read from a file. Every rule is listed with "Respectée" or "Non respectée", the figure found
// and, under it, the lines at fault; clicking a rule or one of its lines selects those lines in
// the main window's sheet and brings them into view. The rule set used last is opened again at the
// start. Not modal; checked again each time it becomes active. Created once, hidden when closed;
// Esc and F7 close it.
class TfrmReglement : public ActivatingDialog
{
    Q_OBJECT
public:
    static const DialogText OpenDialogRegles;

    explicit TfrmReglement(AppContext& context, QWidget* parent = nullptr);
    ~TfrmReglement() override;

    // Checks the course again and refills the list when anything changed.
    void FormActivate() override;

    // Each opening puts the window beside the main window, clear of its sheet, where the
    // screen has room for it.
    void setVisible(bool visible) override;

    // Reads a rule-set file and remembers it; the error box on failure (the rule set in use
    // stays). True when read.
    bool openRuleSet(const std::filesystem::path& file);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window, and the list and verdict made again, in the language in use.
    void retranslateUi();
    void createList();
    void btnOuvrirReglesClick();
    void TreeReglesClick(QTreeWidgetItem* item);
    void fillList(const RuleSetCheck& check, const std::vector<CourseTarget>& targets);
    void showState(const QString& text, bool broken);

    AppContext& m_context;
    std::optional<RuleSet> m_rules;
    std::filesystem::path m_rulesFile;
    // Why the remembered rule set could not be read at the start; empty once one is opened.
    QString m_lastRuleSetError;
    std::optional<std::vector<RuleCheckResult>> m_shown; // what the list shows now
    std::vector<CourseTarget> m_shownTargets;

    QLabel* lblFichierRegles = nullptr;
    QLabel* sttFichierRegles = nullptr;
    QPushButton* btnOuvrirRegles = nullptr;
    QLabel* sttNomRegles = nullptr;
    QTreeWidget* TreeRegles = nullptr;
    QLabel* sttBilan = nullptr;
    QPushButton* btnFermer = nullptr;
};

inline constexpr const char* RuleCheckWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmReglement", "Conformité au règlement");

// The message shown before a calculation, when the course has no rated line.
inline constexpr const char* RuleCheckNeedsCalculation = QT_TRANSLATE_NOOP(
    "ostrelin::ui::TfrmReglement",
    "Calculez d'abord le parcours : la vérification porte sur les lignes calculées.");
inline constexpr const char* RuleCheckNeedsRuleSet = QT_TRANSLATE_NOOP(
    "ostrelin::ui::TfrmReglement", "Ouvrez un fichier de règlement pour vérifier le parcours.");

// What a screen reader hears for the window's controls (RuleCheckAccessibleTexts.cpp).
std::span<const AccessibleEntry> RuleCheckAccessibleTexts();

} // namespace ostrelin::ui
