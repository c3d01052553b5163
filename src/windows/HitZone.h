#pragma once

#include <QDialog>

namespace ostrelin::ui {

struct AppContext;

// Created once at start-up, hidden (never destroyed) when closed.
class TfrmHitZone : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHitZone(AppContext& context, QWidget* parent = nullptr);
    ~TfrmHitZone() override;

private:
    AppContext& m_context;
};

} // namespace ostrelin::ui
