#pragma once

#include <QDialog>

namespace ostrelin::ui {

struct AppContext;

// Created once at start-up, hidden (never destroyed) when closed.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(AppContext& context, QWidget* parent = nullptr);
    ~TfrmAbout() override;

private:
    AppContext& m_context;
};

} // namespace ostrelin::ui
