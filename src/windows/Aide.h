#pragma once

#include <QDialog>

namespace ostrelin::ui {

struct AppContext;

// Created once at start-up, hidden (never destroyed) when closed.
class TfrmAide : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAide(AppContext& context, QWidget* parent = nullptr);
    ~TfrmAide() override;

private:
    AppContext& m_context;
};

} // namespace ostrelin::ui
