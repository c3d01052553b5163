#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class QTextEdit;

namespace ostrelin::ui
{

struct AppContext;

// The help window: the help document "Aide.rtf" of the program folder, read again at every
// opening and shown from its top; it can be printed. Created once at start-up, hidden (never
// destroyed) when closed.
class TfrmAide : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAide(AppContext& context, QWidget* parent = nullptr);
    ~TfrmAide() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void btnImprimerClick();
    void btnFermerClick();
    QString helpFilePath() const;

    AppContext& m_context;
    QFrame* Panel1 = nullptr;
    QTextEdit* RichEdit = nullptr;
    QPushButton* btnImprimer = nullptr;
    QPushButton* btnFermer = nullptr;
};

} // namespace ostrelin::ui
