#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace ostrelin::ui
{

struct AppContext;

// The hit-zone inventory of the last calculation: each diameter the course needs with its
// number of targets, refilled every time the window becomes active. Created once at start-up,
// hidden (never destroyed) when closed.
class TfrmHitZone : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHitZone(AppContext& context, QWidget* parent = nullptr);
    ~TfrmHitZone() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void btnFermerClick();

    AppContext& m_context;
    QTableWidget* StringGridHZ = nullptr;
    QPushButton* btnFermer = nullptr;
};

} // namespace ostrelin::ui
