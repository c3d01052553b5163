#pragma once

#include <QDialog>

namespace ostrelin::ui {

struct AppContext;

// Created once at start-up, hidden (never destroyed) when closed.
class TfrmStock : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStock(AppContext& context, QWidget* parent = nullptr);
    ~TfrmStock() override;

private:
    AppContext& m_context;
};

} // namespace ostrelin::ui
