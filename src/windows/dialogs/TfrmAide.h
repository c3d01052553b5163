// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"

#include <span>

class QFrame;
class QPushButton;
class QTextEdit;

namespace ostrelin::ui
{

struct AppContext;

// The help window: the help document of the program folder in the program's language ("Aide.rtf"
// in French, "Help.rtf" in English), read again at every opening and shown from its top; it can
// be printed. Created once at start-up, hidden (never destroyed) when closed.
class TfrmAide : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmAide(AppContext& context, QWidget* parent = nullptr);
    ~TfrmAide() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The title and buttons in the language in use.
    void retranslateUi();
    void placeOnOpening() override;
    void FormActivate() override;
    void btnImprimerClick();
    void btnFermerClick();
    QString helpFilePath() const;

    AppContext& m_context;
    QFrame* Panel1 = nullptr;
    QTextEdit* RichEdit = nullptr;
    QPushButton* btnImprimer = nullptr;
    QPushButton* btnFermer = nullptr;
};

// What a screen reader hears for the window's controls (HelpAccessibleTexts.cpp).
std::span<const AccessibleEntry> HelpAccessibleTexts();

} // namespace ostrelin::ui
