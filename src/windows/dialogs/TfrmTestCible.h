#pragma once

#include "dialogs/ActivatingDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ostrelin::ui
{

struct AppContext;

// The target tester: one target's Troyer Rating and class, shown again at every key released in
// its two boxes and at every choice of its radio buttons. It keeps nothing between openings.
// Created once at start-up, hidden (never destroyed) when closed.
class TfrmTestCible : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmTestCible(AppContext& context, QWidget* parent = nullptr);
    ~TfrmTestCible() override;

    // Reads every input from the controls and rewrites both result fields.
    void RefreshTargetTest();
    // Empties both result fields, white backgrounds, black texts.
    void ClearTargetTest();

private:
    void FormActivate() override;
    void mskDiametreClick();
    void mskDistanceClick();
    void btnFermerClick();
    void showResult(const QString& rating, const QString& className, unsigned background,
                    unsigned text);

    AppContext& m_context;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* mskDiametre = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* mskDistance = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QRadioButton* rdoPositionLibre = nullptr;
    QRadioButton* rdoPositionAGenou = nullptr;
    QRadioButton* rdoPositionDebout = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QRadioButton* rdoNoPente = nullptr;
    QRadioButton* rdoPente = nullptr;
    QRadioButton* rdoPentePP = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* rdoLumNormale = nullptr;
    QRadioButton* rdoObscure = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* rdoNoVent = nullptr;
    QRadioButton* rdoVentGenant = nullptr;
    QRadioButton* rdoVentGenantPP = nullptr;
    QGroupBox* GroupBox7 = nullptr;
    QLabel* sttTroyerRating = nullptr;
    QLabel* sttClassification = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnFermer = nullptr;
};

} // namespace ostrelin::ui
