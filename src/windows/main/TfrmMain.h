// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "common/Seams.h"
#include "main/MainLayout.h"
#include "text/Language.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAction;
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
class ActivatingDialog;

// An entry of the Outils menu that opens a tool window.
struct ToolMenuEntry {
    const char* name; // the entry's objectName
    // Its text in French, marked QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "...").
    const char* caption;
    QKeySequence key; // its shortcut, or none
    // Enabled only while the course has results, as the printout is.
    bool needsResults = false;
};

// A secondary window as the main window reaches it: the window set may make it the first time
// it is asked for. Empty while there is none to open.
template <typename Window> using WindowOnDemand = std::function<Window*()>;

// The secondary windows the main window opens; created after it, destroyed before it, each given
// on demand by the window set.
struct SecondaryWindows {
    WindowOnDemand<TfrmHitZone> hitZone;
    WindowOnDemand<TfrmTestCible> testCible;
    WindowOnDemand<TfrmAide> aide;
    WindowOnDemand<TfrmAbout> about;
    WindowOnDemand<TfrmStock> stock;
    // The tool windows, in the order of their entries in the Outils menu.
    std::vector<WindowOnDemand<ActivatingDialog>> tools;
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
    // Puts the entries of the tool windows at the head of the Outils menu, in their order; each
    // opens the tool window of the same place in SecondaryWindows::tools once that is given.
    void addToolMenuEntries(std::span<const ToolMenuEntry> entries);

    // "Programme d'aide à la création d'un parcours FT ou HFT  -  version " + versionText.
    static QString ProgramTitle(const QString& versionText);

    // The pixels per inch the layout was made for, and the layout it applied.
    int layoutDpi() const { return m_dpi; }
    const MainLayout& appliedLayout() const { return m_layout; }

    // The course as the user's document: file in use, unsaved changes, undo history.
    CourseSession& session() const { return *m_session; }
    // Opens a course file as the load command does, without its dialog (the file given on the
    // command line, dropped on the window, chosen among the recent courses, handed over by a
    // later start). Unsaved changes are offered a save first; a file error shows its box and
    // changes nothing.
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
    // The save dialog, asked again while the user declines to replace another existing file.
    std::optional<std::filesystem::path> chooseCourseTarget();
    // Before a command replaces the course: unsaved changes are offered a save ("Enregistrer",
    // "Ne pas enregistrer", "Annuler"); false when the user keeps them, or the save did not
    // happen.
    bool mayReplaceCourse();
    // Runs what writes another course into the sheet (true when it did); the session hears of
    // it as one replacement, told afterwards what the sheet now holds.
    bool replaceSheet(const std::function<bool()>& write);
    // Loads a course file into the sheet; false when it was not loaded.
    bool loadCourse(const std::filesystem::path& file);
    void applySettings();
    void layOut();
    void placeControls(const MainLayout& layout);
    MainLayout fitToClient(int clientWidth, int clientHeight);
    void widenColumns();
    void createLanguageMenu();
    void chooseLanguage(Language language);
    void languageChanged();
    // Every text of the window in the language in use.
    void retranslateUi();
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
    Language m_language; // the language the window's texts and results are in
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
    QMenu* mnuOutils = nullptr;
    QMenu* mnuLangue = nullptr;
    // The menus and entries with the French caption each is shown in translation of.
    std::vector<std::pair<QAction*, const char*>> m_captions;
    QAction* m_toolsEnd = nullptr; // the separator after the tool windows' entries
    std::vector<QAction*> m_toolsNeedingResults;
    QAction* mnuExporterParcoursPdf = nullptr;
    QAction* mnuExporterParcoursCsv = nullptr;
    QMenu* mnuEdition = nullptr;
    QMenu* mnuParcoursRecents = nullptr;
    CourseSession* m_session = nullptr;
    CourseEditCommands* m_editCommands = nullptr;
    bool m_endingBySystem = false;
};

// What a screen reader hears for the window's controls (MainWindowAccessibleTexts.cpp).
std::span<const AccessibleEntry> MainWindowAccessibleTexts();

} // namespace ostrelin::ui
