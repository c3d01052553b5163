// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/ActivatingDialog.h"
#include "output/TablePrintout.h"
#include "results/Calibration.h"
#include "results/ResultsBase.h"
#include "sheet/CourseSheet.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace ostrelin::ui
{

struct AppContext;
class CalibrationChart;

// "Résultats du match": the matches of the club's results base; a grid of shooters by target
// lines typed as on paper (a digit sets the score and moves to the next target, Enter to the
// next shooter), pasted from a spreadsheet or imported from a scores file; the results and the
// calibration of the course's ratings against the scores, printed or in PDF. Every edit is
// written to the base at once. Not modal; Esc and F9 close it.
class TfrmResultats : public ActivatingDialog
{
    Q_OBJECT
public:
    explicit TfrmResultats(AppContext& context, QWidget* parent = nullptr,
                           std::filesystem::path baseFile = DefaultResultsBasePath());
    ~TfrmResultats() override;

    void FormActivate() override;

    // The commands, for the buttons and the tests.
    void openBase(const std::filesystem::path& file);
    // A new match on the course in use, or on a course file; asks for its name, date, season
    // and discipline (the answers given when `answers` is set).
    struct MatchAnswers {
        std::string name, date, season;
        Discipline discipline = Discipline::FT;
    };
    void newMatchFromCourseInUse(const std::optional<MatchAnswers>& answers = std::nullopt);
    void newMatchFromFile(const std::optional<std::filesystem::path>& file = std::nullopt,
                          const std::optional<MatchAnswers>& answers = std::nullopt);
    void selectMatch(long long matchId);
    void importScores(const std::optional<std::filesystem::path>& file = std::nullopt);
    void exportScores(const std::optional<std::filesystem::path>& file = std::nullopt);
    void pasteScores(const QString& text);
    void addShooter(const QString& name, const QString& className);

    std::vector<std::string> resultsLines() const;
    std::vector<std::string> calibrationLines() const;
    // The league of the season chosen on the Classement tab.
    std::vector<std::string> leagueLines() const;
    void showLeague(const QString& season, int best);
    const MatchScores& scores() const { return m_scores; }
    const std::optional<Calibration>& calibration() const { return m_calibration; }
    long long currentMatch() const { return m_matchId; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use: captions, headings, the match list, the
    // results, the calibration and the league; what is typed and the current cell stay.
    void retranslateUi();
    void setScoresHeadings();
    // The parts of the window, made by the constructor in this order.
    void addBaseRow(QVBoxLayout& layout);
    void addMatchRows(QVBoxLayout& layout);
    void addScoresPage();
    void addResultsPage();
    void addCalibrationPage();
    void addLeaguePage();
    void addBottomButtons(QVBoxLayout& layout);
    void scoreItemChanged(QTableWidgetItem* item);

    void fillMatchList();
    void loadMatch();
    // The match's course read from the base and calculated, and its ratings against the scores;
    // a course the calculation refuses gives its message instead.
    void calibrate();
    void fillGrid();
    void refreshFigures();
    void setScoreAt(int row, int column, int score);
    void moveTo(int row, int column);
    void createMatch(const std::string& courseBytes, const MatchAnswers& answers);
    std::optional<MatchAnswers> askMatch();
    // The results or the calibration as a table printout; none before there is anything to print.
    std::optional<TablePrintout> printout(bool calibration) const;
    void exportPdf(bool calibration);
    void print(bool calibration);
    void updateCommands();
    void fillLeague();

    AppContext& m_context;
    std::filesystem::path m_baseFile;
    std::unique_ptr<ResultsBase> m_base;
    std::vector<MatchRecord> m_matches;
    long long m_matchId = 0;
    Discipline m_discipline = Discipline::FT;
    MatchScores m_scores;
    TCourseSheet m_course; // the match's course, from the bytes kept in the base
    std::optional<Calibration> m_calibration;
    std::string m_calibrationNote; // why there is no calibration
    bool m_filling = false;

    QLabel* lblBase = nullptr;
    QLabel* sttBase = nullptr;
    QPushButton* btnBase = nullptr;
    QLabel* lblMatch = nullptr;
    QPushButton* btnNouveauMatch = nullptr;
    QPushButton* btnNouveauMatchFichier = nullptr;
    QPushButton* btnSupprimerMatch = nullptr;
    QLabel* lblSaisie = nullptr;
    QPushButton* btnImporterScores = nullptr;
    QPushButton* btnExporterScores = nullptr;
    QPushButton* btnSupprimerTireur = nullptr;
    QLabel* lblSaison = nullptr;
    QLabel* lblMeilleures = nullptr;
    QPushButton* btnImprimerResultats = nullptr;
    QPushButton* btnPdfResultats = nullptr;
    QPushButton* btnImprimerCalibration = nullptr;
    QPushButton* btnPdfCalibration = nullptr;
    QPushButton* btnFermer = nullptr;
    QComboBox* cboMatch = nullptr;
    QTabWidget* tabs = nullptr;
    QTableWidget* StringGridScores = nullptr;
    QPlainTextEdit* memResultats = nullptr;
    QTableWidget* StringGridCalibration = nullptr;
    QLabel* sttCalibration = nullptr;
    CalibrationChart* chart = nullptr;
    QComboBox* cboSaison = nullptr;
    QSpinBox* spnMeilleures = nullptr;
    QPlainTextEdit* memClassement = nullptr;
    std::vector<QWidget*> m_matchCommands;
};

inline constexpr const char* ResultsWindowTitle =
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Résultats du match");

// The accessible names and descriptions of the window's controls.
std::span<const AccessibleEntry> ResultsAccessibleTexts();

} // namespace ostrelin::ui
