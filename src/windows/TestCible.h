#pragma once

#include <QDialog>

namespace ostrelin::ui {

struct AppContext;

// Created once at start-up, hidden (never destroyed) when closed.
class TfrmTestCible : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTestCible(AppContext& context, QWidget* parent = nullptr);
    ~TfrmTestCible() override;

private:
    AppContext& m_context;
};

} // namespace ostrelin::ui
