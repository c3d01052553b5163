// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Seams.h"
#include "main/MainLayout.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>

class QAction;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QTimer;

namespace ostrelin::ui
{

struct AppContext;
class CourseEditCommands;
class CourseSession;
class CourseSheetModel;
class CourseSheetDelegate;
class CourseSheetView;
class ClassLegend;
class StatisticsPanel;
class WindPanel;
class ResultsGroup;
class TfrmHitZone;
class TfrmTestCible;
class TfrmAide;
class TfrmAbout;
class TfrmStock;
class TfrmProfil;
class TfrmCouverture;
class ActivatingDialog;

// The secondary windows the main window opens; created after it, destroyed before it. The five
// dialogs of the program exist from the start; the tool windows are made by the window set
// the first time they are asked for, so these give them on demand.
struct SecondaryWindows {
    TfrmHitZone* hitZone = nullptr;
    TfrmTestCible* testCible = nullptr;
    TfrmAide* aide = nullptr;
    TfrmAbout* about = nullptr;
    TfrmStock* stock = nullptr;
    std::function<TfrmProfil*()> profil;
    std::function<TfrmCouverture*()> couverture;
    std::function<ActivatingDialog*()> reglement, miseEnPlace, cartesScore, resultats;
};

// The main window: the course sheet, the results panel, the legend, the wind buttons, the
// three commands and the menus. Its handlers call one core operation each on the course of the
// program's context and refresh the controls from it.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    static const DialogText OpenDialog1;
    static const DialogText OpenDialog2;
    static const DialogText SaveDialog1;

    // FormCreate: settings created and read, version text, title, layout, blank results.
    explicit TfrmMain(AppContext& context, QWidget* parent = nullptr);
    // FormDestroy: saves the settings.
    ~TfrmMain() override;

    void setSecondaryWindows(const SecondaryWindows& windows);

    // "Programme d'aide à la création d'un parcours FT ou HFT  -  version " + versionText.
    static QString ProgramTitle(const QString& versionText);

    // The pixels per inch the layout was made for, and the layout it applied.
    int layoutDpi() const { return m_dpi; }
    const MainLayout& appliedLayout() const { return m_layout; }

    // The course as the user's document: file in use, unsaved changes, undo history.
    CourseSession& session() const { return *m_session; }
    // Opens a course file as the load command does, without its dialog (the file given on the
    // command line, dropped on the window, chosen among the recent courses, handed over by a
    // later start). A file error shows its box and changes nothing.
    void openCourse(const std::filesystem::path& file);
    // Opens a file given from outside the dialogs: a stock file (.stk) in the stock window,
    // shown for it, any other as a course.
    void openFile(const std::filesystem::path& file);
    // At start-up: a recovery copy left by an abnormal end is offered back.
    void offerRecovery();
    // The system ends the program (a signal, the end of the session): no question is asked, an
    // unsaved course goes to the recovery copy, and the orderly end follows.
    void endBySystem();
    bool endingBySystem() const { return m_endingBySystem; }
    // Unsaved changes are offered a save ("Enregistrer", "Ne pas enregistrer", "Annuler"); false
    // when the user cancels, or the save did not happen.
    bool settleUnsavedCourse();

public slots:
    void btnCalculerClick();
    void btnImprimerClick();
    void btnInventaireClick();
    void popMenuInventaireClick();
    void mnuImporterClick();
    void mnuNouveauParcoursClick();
    void mnuChargerClick();
    void mnuSauvegarderClick();
    void mnuQuitterClick();
    void mnuParcoursRecentClick(const std::filesystem::path& file);
    void mnuTesterCibleClick();
    void mnuGestionStockClick();
    void mnuProfilClick();
    void mnuCouvertureClick();
    void mnuReglementClick();
    void mnuMiseEnPlaceClick();
    void mnuResultatsClick();
    void mnuCartesScoreClick();
    void mnuExporterParcoursPdfClick();
    void mnuExporterStockPdfClick();
    void mnuExporterParcoursCsvClick();
    void mnuAideClick();
    void mnuAboutClick();
    void mnuSuppressionLigneClick();
    void StringGrid1SelectCell(int column, int row);
    void StringGrid1ExitCell();
    void StringGrid1KeyDown(int key);
    void StringGrid1RowMoved();
    void rdoVentPasGenantClick();
    void rdoVentGenantClick();
    void rdoTresGenantClick();
    void TimerTimer();
    void FormActivate();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void createControls();
    void createSheet();
    void createCommands();
    void createMenus();
    void createFileMenu();
    void createToolsMenu();
    void createSheetPopup();
    QMenu* addMenu(const char* title, const char* name);
    QAction* addItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut, void (TfrmMain::*handler)());
    void createSession();
    void fillRecentCourses();
    void updateTitle();
    // Runs the save command; true when the course was written to a file.
    bool saveCourse();
    void applySettings();
    void layOut();
    void placeControls(const MainLayout& layout);
    void refreshSheet();
    void refreshPanel();
    void refreshAll();
    void clearWindButtons();
    void startWindTimer();
    void reportDroppedLines(long long dropped, bool imported);
    void openRefusedCell(int column, int line);
    void showModal(QDialog* window);
    void showModeless(QDialog* window);
    QTextEdit& richEdit();
    int scaled(int pixels) const;

    AppContext& m_context;
    char m_decimalSeparator;
    SecondaryWindows m_windows;
    int m_dpi = 96;
    double m_scale = 1.0;
    MainLayout m_design;
    MainLayout m_layout;
    int m_designClientHeight = 0;
    QPointer<QLineEdit> m_refusedCellEditor; // the editor opened on a refused line's cell

    QWidget* m_client = nullptr;
    CourseSheetModel* m_model = nullptr;
    CourseSheetDelegate* m_delegate = nullptr;
    CourseSheetView* StringGrid1 = nullptr;
    QLabel* Label6 = nullptr;
    ClassLegend* GroupBoxRef = nullptr;
    StatisticsPanel* GroupBoxStat = nullptr;
    WindPanel* GroupBoxVent = nullptr;
    ResultsGroup* GroupBoxResultat = nullptr;
    QPushButton* btnInventaire = nullptr;
    QPushButton* btnCalculer = nullptr;
    QPushButton* btnImprimer = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QTimer* Timer = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuSuppressionLigne = nullptr;
    QAction* popMenuInventaire = nullptr;
    QAction* mnuProfil = nullptr;
    QAction* mnuExporterParcoursPdf = nullptr;
    QAction* mnuExporterParcoursCsv = nullptr;
    QMenu* mnuEdition = nullptr;
    QMenu* mnuParcoursRecents = nullptr;
    CourseSession* m_session = nullptr;
    CourseEditCommands* m_editCommands = nullptr;
    bool m_endingBySystem = false;
};

} // namespace ostrelin::ui
