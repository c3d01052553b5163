// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmResultats.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/CoreBridge.h"
#include "common/Seams.h"
#include "common/WindowLook.h"
#include "dialogs/TranslatedDialogText.h"
#include "dialogs/WindowKeyPreview.h"
#include "output/ExportTarget.h"
#include "output/PagedOutput.h"
#include "output/TablePrintout.h"

#include "files/CourseFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "rating/TargetRating.h"
#include "reports/CourseCsvFile.h"
#include "results/MatchResults.h"
#include "results/ResultsReport.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"
#include "text/PathText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace ostrelin::ui
{

// The calibration chart: each target line as a point, its Troyer Rating across, its success
// rate up, in its class colour.
class CalibrationChart : public QWidget
{
public:
    explicit CalibrationChart(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("chtCalibration"));
        setMinimumSize(420, 220);
    }
    // Takes the rows by value and keeps its own copy, so the caller may drop its calibration
    // afterwards. update() queues a repaint, and an empty vector leaves just the frame and the
    // axis texts.
    void setRows(std::vector<CalibrationRow> rows)
    {
        m_rows = std::move(rows);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // White ground and black ink are fixed here rather than taken from the palette, so the
        // class colours look the same under a dark theme.
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The margins hold the texts drawn outside the frame: 44 pixels on the left for the turned
        // caption and the 100 and 0 marks, 30 below for the rating caption.
        const QRect area = rect().adjusted(44, 10, -12, -30);
        p.setPen(Qt::black);
        p.drawRect(area);
        // The rating axis ends at the next multiple of ten, and at 50 or more: a highest rating of
        // 53.2 gives 60, one of 38 gives 50. The floor also keeps the division by top valid when
        // there are no rows.
        double top = 50;
        for (const CalibrationRow& r : m_rows)
            top = std::max(top, r.rating);
        top = std::ceil(top / 10) * 10;
        p.drawText(
            QRect(area.left(), area.bottom() + 4, area.width(), 20), Qt::AlignCenter,
            QCoreApplication::translate("ostrelin::ui::TfrmResultats", "Troyer Rating (0 à %1)")
                .arg(top));
        // The move and the quarter turn serve the vertical caption; without the matching restore()
        // the marks and points drawn next would be turned too.
        p.save();
        p.translate(14, area.center().y());
        p.rotate(-90);
        p.drawText(QRect(-60, -10, 120, 20), Qt::AlignCenter,
                   QCoreApplication::translate("ostrelin::ui::TfrmResultats", "Réussite (%)"));
        p.restore();
        p.drawText(QRect(20, area.top() - 6, 22, 14), Qt::AlignRight, QStringLiteral("100"));
        p.drawText(QRect(20, area.bottom() - 8, 22, 14), Qt::AlignRight, QStringLiteral("0"));
        p.setRenderHint(QPainter::Antialiasing);
        for (const CalibrationRow& r : m_rows) {
            const double x = area.left() + area.width() * r.rating / top;
            // successTenths counts tenths of a percent, so 1000 is the full height: 750 puts the
            // point three quarters of the way up. The subtraction is needed because y grows
            // downwards in Qt.
            const double y =
                area.bottom() - area.height() * static_cast<double>(r.successTenths) / 1000.0;
            // A line without a class is still plotted, in the colour of SansObjet.
            const TDifficultyClass cls = r.ratingClass.value_or(TDifficultyClass::SansObjet);
            p.setBrush(ToQColor(ClassBackground(cls)));
            p.setPen(Qt::black);
            p.drawEllipse(QPointF(x, y), 5, 5);
            p.drawText(QPointF(x + 7, y - 4), QString::number(r.line));
        }
    }

private:
    std::vector<CalibrationRow> m_rows;
};

namespace
{

// Column 0 is the name and column 1 the class; the targets follow, then total and rank. A column
// minus this value is the index into m_scores.lines and into a shooter's scores: column 5 is index
// 3.
constexpr int FirstScoreColumn = 2;

// Leaves out Qt::ItemIsEditable, so the table opens no editor on the cell; scores are typed
// through eventFilter instead. The item has no owner until setItem hands it to a table.
QTableWidgetItem* ReadOnlyCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Builds "2024 - 2024-05-12 - Name (discipline)" style captions. The match list, its retranslation
// and the subtitle of printed reports share it, so they name a match in the same way.
QString MatchCaption(const MatchRecord& m)
{
    return ToQString(m.season + " - " + m.date + " - " + m.name + " (" +
                     std::string(DisciplineTitle(m.discipline)) + ")");
}

// The translation context of the dialog texts below. It must stay equal to the context given to
// QT_TRANSLATE_NOOP, or the lookup finds no translation.
constexpr const char* Context = "ostrelin::ui::TfrmResultats";
const DialogText CourseDialog{
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats",
                      "Désignez le fichier \"Parcours FT\" du match"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Parcours FT (*.dat)|*.dat")};
const DialogText ScoresOpenDialog{
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Désignez le fichier de scores à importer"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Scores (*.csv *.txt)|*.csv *.txt")};
const DialogText ScoresSaveDialog{
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Exporter les scores"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Scores (*.csv)|*.csv")};
const DialogText BaseDialog{
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Désignez la base de résultats"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmResultats", "Base de résultats (*.sqlite)|*.sqlite")};

// A report table as the shared table printout lays it out: the match under the title, today's
// date on the right, each class's name row in bold.
TablePrintout ReportPrintout(const ReportTable& table, const QString& match)
{
    TablePrintout p;
    p.title = ToQString(table.title);
    p.subtitle = match;
    p.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (const std::string& h : table.headings)
        p.headings << ToQString(h);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        QStringList cells;
        for (const std::string& c : table.rows[r])
            cells << ToQString(c);
        p.rows << cells;
        // groupRows runs parallel to rows: entry r says whether row r is a class name, so it must
        // be at least as long as rows.
        p.boldRows << table.groupRows[r];
    }
    for (const std::string& note : table.notes)
        p.notes << ToQString(note);
    return p;
}

} // namespace

TfrmResultats::TfrmResultats(AppContext& context, QWidget* parent, std::filesystem::path baseFile)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context),
      m_baseFile(std::move(baseFile))
{
    SetUpToolWindow(*this, QStringLiteral("TfrmResultats"), tr(ResultsWindowTitle));

    // The parts are made top to bottom: Qt moves the focus with Tab in the order widgets are made.
    auto* layout = new QVBoxLayout(this);
    addBaseRow(*layout);
    addMatchRows(*layout);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabResultats"));
    // The whole tab widget is among the controls switched by updateCommands: with no match chosen
    // its pages are disabled along with it.
    m_matchCommands.push_back(tabs);
    // The order of these four calls fixes the tab indexes 0 to 3. retranslateUi gives the captions
    // by index and createMatch returns to the scores by index 0, so a new page in between means
    // changing both.
    addScoresPage();
    addResultsPage();
    addCalibrationPage();
    addLeaguePage();
    layout->addWidget(tabs, 1);
    addBottomButtons(*layout);

    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F9}, [this] { close(); });

    // The base opens with the window; a base that cannot be used is said once here, and the
    // window stays open to choose another.
    RunGuarded(this, [this] { openBase(m_baseFile); });
    // Repeated here because an exception inside openBase may leave before loadMatch reaches its
    // own updateCommands, and the buttons would then stay enabled without a match.
    updateCommands();
    // The buttons, labels and tabs were made with empty captions; this gives them their first
    // texts, by the same path as a later change of language.
    retranslateUi();
    ApplyAccessibility(*this);
}

void TfrmResultats::retranslateUi()
{
    setWindowTitle(tr(ResultsWindowTitle));
    lblBase->setText(tr("Base de résultats :"));
    btnBase->setText(tr("Autre &base..."));
    lblMatch->setText(tr("&Match :"));
    btnNouveauMatch->setText(tr("&Nouveau match (parcours en cours)..."));
    btnNouveauMatchFichier->setText(tr("Nouveau match (&fichier de parcours)..."));
    btnSupprimerMatch->setText(tr("Supprimer le match"));
    lblSaisie->setText(tr("Tapez le nom d'un nouveau tireur sur la dernière ligne ; un chiffre "
                          "inscrit le score et passe à la cible suivante, Entrée au tireur "
                          "suivant, Ctrl+V colle des lignes d'un tableur."));
    btnImporterScores->setText(tr("&Importer des scores..."));
    btnExporterScores->setText(tr("E&xporter les scores..."));
    btnSupprimerTireur->setText(tr("Supprimer le &tireur"));
    tabs->setTabText(0, tr("&Scores"));
    tabs->setTabText(1, tr("&Résultats"));
    tabs->setTabText(2, tr("&Calibration"));
    tabs->setTabText(3, tr("C&lassement"));
    // Eight labels for the eight columns made in addCalibrationPage, in the order in which
    // refreshFigures lists its cells.
    StringGridCalibration->setHorizontalHeaderLabels(
        {tr("Ligne"), tr("Troyer Rating"), tr("Classe"), tr("Réussite (%)"), tr("Rang rating"),
         tr("Rang observé"), tr("Écart"), tr("Verdict")});
    lblSaison->setText(tr("Sais&on :"));
    lblMeilleures->setText(tr("Meill&eurs matchs retenus :"));
    btnImprimerResultats->setText(tr("Imprimer les résultats"));
    btnPdfResultats->setText(tr("Résultats en &PDF..."));
    btnImprimerCalibration->setText(tr("Imprimer la calibration"));
    btnPdfCalibration->setText(tr("Calibration en P&DF..."));
    btnFermer->setText(tr("Fermer"));

    // The texts made from the match: the cells and the current cell stay as they are.
    for (int k = 0; k < cboMatch->count() && k < static_cast<int>(m_matches.size()); ++k)
        cboMatch->setItemText(k, MatchCaption(m_matches[static_cast<std::size_t>(k)]));
    setScoresHeadings();
    RunGuarded(this, [this] {
        // Goes first because it makes m_calibration and m_calibrationNote again, which
        // refreshFigures then shows. m_scores is not read again, so the grid needs no refill.
        calibrate(); // a course the calculation refuses says why in the language in use
        refreshFigures();
        fillLeague();
    });
}

void TfrmResultats::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

// The results base's file name and the button to open another base.
void TfrmResultats::addBaseRow(QVBoxLayout& layout)
{
    lblBase = new QLabel(this);
    sttBase = NewFileNameField(this, QStringLiteral("sttBase"));
    btnBase = NewWindowButton(this, QString(), QStringLiteral("btnBase"), EnterKey::NotTaken);
    connect(btnBase, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            // The dialog starts in the folder of the base in use; when no file comes back, that
            // base stays open.
            const auto file = FileDialogs::openFile(this, TranslatedDialogText(Context, BaseDialog),
                                                    m_baseFile.parent_path());
            if (file)
                openBase(*file);
        });
    });

    auto* baseRow = new QHBoxLayout;
    baseRow->addWidget(lblBase);
    baseRow->addWidget(sttBase, 1);
    baseRow->addWidget(btnBase);
    layout.addLayout(baseRow);
}

// The match chosen in the base, the button to delete it, and the two ways to start a new one.
void TfrmResultats::addMatchRows(QVBoxLayout& layout)
{
    lblMatch = new QLabel(this);
    cboMatch = new QComboBox(this);
    cboMatch->setObjectName(QStringLiteral("cboMatch"));
    cboMatch->setMinimumWidth(360);
    lblMatch->setBuddy(cboMatch);
    connect(cboMatch, &QComboBox::currentIndexChanged, this, [this](int index) {
        // fillMatchList empties and refills the box with m_filling set; without this test each
        // step would load a match halfway through. The index is -1 when the box has no current
        // item.
        if (m_filling || index < 0 || index >= static_cast<int>(m_matches.size()))
            return;
        RunGuarded(this, [this, index] {
            m_matchId = m_matches[static_cast<std::size_t>(index)].id;
            loadMatch();
        });
    });
    btnNouveauMatch =
        NewWindowButton(this, QString(), QStringLiteral("btnNouveauMatch"), EnterKey::NotTaken);
    connect(btnNouveauMatch, &QPushButton::clicked, this, [this] { newMatchFromCourseInUse(); });
    btnNouveauMatchFichier = NewWindowButton(
        this, QString(), QStringLiteral("btnNouveauMatchFichier"), EnterKey::NotTaken);
    connect(btnNouveauMatchFichier, &QPushButton::clicked, this, [this] { newMatchFromFile(); });
    btnSupprimerMatch =
        NewWindowButton(this, QString(), QStringLiteral("btnSupprimerMatch"), EnterKey::NotTaken);
    connect(btnSupprimerMatch, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (!MessageBoxes::question(this, tr("Supprimer ce match et ses scores de la base ?")))
                return;
            m_base->deleteMatch(m_matchId);
            // Zero stands for no match. As no entry is matched by it, fillMatchList goes on to the
            // last match left, or to none when the list is empty.
            m_matchId = 0;
            fillMatchList();
        });
    });
    m_matchCommands.push_back(btnSupprimerMatch);

    auto* matchRow = new QHBoxLayout;
    matchRow->addWidget(lblMatch);
    matchRow->addWidget(cboMatch, 1);
    matchRow->addWidget(btnSupprimerMatch);
    layout.addLayout(matchRow);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(btnNouveauMatch);
    newRow->addWidget(btnNouveauMatchFichier);
    newRow->addStretch(1);
    layout.addLayout(newRow);
}

// The Scores tab: the grid of shooters by target, with import, export and removal of a shooter.
void TfrmResultats::addScoresPage()
{
    auto* scoresPage = new QWidget(tabs);
    StringGridScores = new QTableWidget(0, 0, scoresPage);
    StringGridScores->setObjectName(QStringLiteral("StringGridScores"));
    StringGridScores->setMinimumSize(760, 360);
    StringGridScores->verticalHeader()->setDefaultSectionSize(22);
    // The filter sees a key before the table does, which lets eventFilter turn digits, Enter,
    // Delete and paste into score entry.
    StringGridScores->installEventFilter(this);
    // itemChanged also fires for cells set by code, so fillGrid sets m_filling and
    // scoreItemChanged returns at once while it is set.
    connect(StringGridScores, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { scoreItemChanged(item); });
    btnImporterScores = NewWindowButton(scoresPage, QString(), QStringLiteral("btnImporterScores"),
                                        EnterKey::NotTaken);
    connect(btnImporterScores, &QPushButton::clicked, this, [this] { importScores(); });
    btnExporterScores = NewWindowButton(scoresPage, QString(), QStringLiteral("btnExporterScores"),
                                        EnterKey::NotTaken);
    connect(btnExporterScores, &QPushButton::clicked, this, [this] { exportScores(); });
    btnSupprimerTireur = NewWindowButton(scoresPage, QString(),
                                         QStringLiteral("btnSupprimerTireur"), EnterKey::NotTaken);
    connect(btnSupprimerTireur, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            const int row = StringGridScores->currentRow();
            // The last grid line is for typing a new name and has no entry in m_scores.shooters,
            // so there is nobody to remove there.
            if (row < 0 || row >= static_cast<int>(m_scores.shooters.size()))
                return;
            // A copy, not a reference: loadMatch replaces m_scores, and the name has to stay the
            // one shown in the question.
            const std::string name = m_scores.shooters[static_cast<std::size_t>(row)].name;
            if (!MessageBoxes::question(this,
                                        tr("Retirer « %1 » de ce match ?").arg(ToQString(name))))
                return;
            m_base->removeShooter(m_matchId, name);
            loadMatch();
        });
    });
    auto* scoresLayout = new QVBoxLayout(scoresPage);
    lblSaisie = new QLabel(scoresPage);
    scoresLayout->addWidget(lblSaisie);
    scoresLayout->addWidget(StringGridScores);
    scoresLayout->addLayout(
        NewButtonRow({btnImporterScores, btnExporterScores, btnSupprimerTireur}, ButtonsAt::Apart));
    tabs->addTab(scoresPage, QString());
}

// A name typed on the last line adds a shooter; a class typed is written to the base.
void TfrmResultats::scoreItemChanged(QTableWidgetItem* item)
{
    if (m_filling)
        return;
    RunGuarded(this, [this, item] {
        // Row and text are taken out of the item first. Both addShooter and loadMatch rebuild the
        // grid, which deletes the item, so it must not be touched after them.
        const int row = item->row();
        const QString text = item->text().trimmed();
        // With three shooters, row 3 is the entry line. A name in column 0 adds a shooter; an
        // emptied name has nothing to add, so the grid is drawn again from m_scores.
        if (row >= static_cast<int>(m_scores.shooters.size())) {
            if (item->column() == 0 && !text.isEmpty())
                addShooter(text, QString());
            else
                fillGrid();
            return;
        }
        // Names of existing shooters and the score cells are read-only, so the class is the one
        // column of a shooter's row where an edit can arrive.
        if (item->column() == 1) {
            m_base->setShooterClass(m_matchId,
                                    m_scores.shooters[static_cast<std::size_t>(row)].name,
                                    FromQString(text));
            loadMatch();
            moveTo(row, FirstScoreColumn); // the class typed, on to the first target
        }
    });
}

// The Résultats tab: the match's results as text.
void TfrmResultats::addResultsPage()
{
    memResultats = new QPlainTextEdit(tabs);
    memResultats->setObjectName(QStringLiteral("memResultats"));
    memResultats->setReadOnly(true);
    memResultats->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    tabs->addTab(memResultats, QString());
}

// The Calibration tab: the ratings against the scores, line by line, a note and the chart.
void TfrmResultats::addCalibrationPage()
{
    auto* calibrationPage = new QWidget(tabs);
    // The column count here, the labels in retranslateUi and the cells in refreshFigures must
    // change together.
    StringGridCalibration = new QTableWidget(0, 8, calibrationPage);
    StringGridCalibration->setObjectName(QStringLiteral("StringGridCalibration"));
    SetUpReadOnlyGrid(*StringGridCalibration, 20);
    StringGridCalibration->horizontalHeader()->setStretchLastSection(true);
    sttCalibration = new QLabel(calibrationPage);
    sttCalibration->setObjectName(QStringLiteral("sttCalibration"));
    sttCalibration->setWordWrap(true);
    chart = new CalibrationChart(calibrationPage);
    auto* calibrationLayout = new QVBoxLayout(calibrationPage);
    calibrationLayout->addWidget(StringGridCalibration, 3);
    calibrationLayout->addWidget(sttCalibration);
    calibrationLayout->addWidget(chart, 2);
    tabs->addTab(calibrationPage, QString());
}

// The Classement tab, the season's league: each shooter's best match percentages summed, per
// class.
void TfrmResultats::addLeaguePage()
{
    auto* leaguePage = new QWidget(tabs);
    lblSaison = new QLabel(leaguePage);
    cboSaison = new QComboBox(leaguePage);
    cboSaison->setObjectName(QStringLiteral("cboSaison"));
    cboSaison->setMinimumWidth(160);
    lblSaison->setBuddy(cboSaison);
    lblMeilleures = new QLabel(leaguePage);
    spnMeilleures = new QSpinBox(leaguePage);
    spnMeilleures->setObjectName(QStringLiteral("spnMeilleures"));
    spnMeilleures->setRange(1, 99);
    spnMeilleures->setValue(3);
    lblMeilleures->setBuddy(spnMeilleures);
    memClassement = new QPlainTextEdit(leaguePage);
    memClassement->setObjectName(QStringLiteral("memClassement"));
    memClassement->setReadOnly(true);
    memClassement->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Connected after the starting value is set and memClassement exists, so fillLeague is not run
    // while the page is being built. The m_filling test spares a league for each season added by
    // fillMatchList, which ends in a fillLeague of its own.
    connect(cboSaison, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            RunGuarded(this, [this] { fillLeague(); });
    });
    // No m_filling test here: fillMatchList does not touch the number of matches kept.
    connect(spnMeilleures, &QSpinBox::valueChanged, this,
            [this] { RunGuarded(this, [this] { fillLeague(); }); });
    auto* leagueRow = new QHBoxLayout;
    leagueRow->addWidget(lblSaison);
    leagueRow->addWidget(cboSaison);
    leagueRow->addSpacing(20);
    leagueRow->addWidget(lblMeilleures);
    leagueRow->addWidget(spnMeilleures);
    leagueRow->addStretch(1);
    auto* leagueLayout = new QVBoxLayout(leaguePage);
    leagueLayout->addLayout(leagueRow);
    leagueLayout->addWidget(memClassement);
    tabs->addTab(leaguePage, QString());
}

// The bottom row: print or PDF of the results and of the calibration, and Fermer.
void TfrmResultats::addBottomButtons(QVBoxLayout& layout)
{
    btnImprimerResultats = NewWindowButton(this, QString(), QStringLiteral("btnImprimerResultats"),
                                           EnterKey::NotTaken);
    connect(btnImprimerResultats, &QPushButton::clicked, this, [this] { print(false); });
    btnPdfResultats =
        NewWindowButton(this, QString(), QStringLiteral("btnPdfResultats"), EnterKey::NotTaken);
    connect(btnPdfResultats, &QPushButton::clicked, this, [this] { exportPdf(false); });
    btnImprimerCalibration = NewWindowButton(
        this, QString(), QStringLiteral("btnImprimerCalibration"), EnterKey::NotTaken);
    connect(btnImprimerCalibration, &QPushButton::clicked, this, [this] { print(true); });
    btnPdfCalibration =
        NewWindowButton(this, QString(), QStringLiteral("btnPdfCalibration"), EnterKey::NotTaken);
    connect(btnPdfCalibration, &QPushButton::clicked, this, [this] { exportPdf(true); });
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::NotTaken);
    connect(btnFermer, &QPushButton::clicked, this, [this] { close(); });

    // These buttons need a match and are disabled without one. btnFermer is left out so the window
    // can be closed at any moment, as are the buttons that open a base or start a match.
    m_matchCommands.insert(m_matchCommands.end(), {btnImprimerResultats, btnPdfResultats,
                                                   btnImprimerCalibration, btnPdfCalibration});

    layout.addLayout(NewButtonRow({btnImprimerResultats, btnPdfResultats, btnImprimerCalibration,
                                   btnPdfCalibration, btnFermer},
                                  ButtonsAt::Apart));
}

TfrmResultats::~TfrmResultats()
{
    // A name or a class still being typed goes to the base now, while the base is open: the
    // dialog's own destructor, which runs after the members are gone, would commit it too late.
    StringGridScores->setCurrentIndex(QModelIndex());
    // From here on the handlers that test m_filling return at once, so signals sent while the
    // widgets are torn down no longer lead to the base.
    m_filling = true;
}

// Keeps the user's place: fillMatchList finds the match again by its id and fillGrid returns to
// the current cell. If the match was deleted elsewhere, the last one in the list is shown instead.
void TfrmResultats::FormActivate()
{
    // The base is the only store: what another window or process wrote shows on return.
    if (m_base)
        RunGuarded(this, [this] { fillMatchList(); });
}

void TfrmResultats::openBase(const std::filesystem::path& file)
{
    // The old base is let go before the new one is tried, so after a failure the window has no
    // base rather than the previous one. The match id goes too, since ids belong to one base.
    m_base.reset();
    m_matchId = 0;
    m_baseFile = file;
    sttBase->setText(ToShownName(file));
    // Failure to make the folder is not reported at this point; the code goes on to open the base
    // in any case.
    std::error_code ignored;
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path(), ignored);
    try {
        m_base = std::make_unique<ResultsBase>(file);
    } catch (...) {
        // m_base is still null here, so this empties the list, the grids and the reports and
        // disables the match commands. The exception then goes on to the caller, which runs
        // openBase under RunGuarded.
        fillMatchList();
        throw;
    }
    fillMatchList();
}

// Reads the matches again and keeps the chosen match and season where they still exist. It ends in
// loadMatch, so callers need no refresh of their own; they set m_matchId beforehand to say which
// match they want.
void TfrmResultats::fillMatchList()
{
    m_filling = true;
    m_matches = m_base ? m_base->matches() : std::vector<MatchRecord>{};
    cboMatch->clear();
    // With ids 4, 7 and 9 in the list, an m_matchId of 7 gives index 1; 0 or an id no longer there
    // gives index 2, the last match. An empty list leaves -1.
    int current = -1;
    for (std::size_t k = 0; k < m_matches.size(); ++k) {
        cboMatch->addItem(MatchCaption(m_matches[k]));
        if (m_matches[k].id == m_matchId)
            current = static_cast<int>(k);
    }
    if (current < 0 && !m_matches.empty())
        current = static_cast<int>(m_matches.size()) - 1;
    cboMatch->setCurrentIndex(current);
    // Has to be read before clear(), which wipes the current text.
    const QString season = cboSaison->currentText();
    cboSaison->clear();
    for (const MatchRecord& m : m_matches)
        if (cboSaison->findText(ToQString(m.season)) < 0)
            cboSaison->addItem(ToQString(m.season));
    // The season being looked at wins over that of the match: a user studying last year's league
    // keeps it when the window comes back. If it has gone from the base, the current match's
    // season is taken.
    if (cboSaison->findText(season) >= 0)
        cboSaison->setCurrentText(season);
    else if (current >= 0)
        cboSaison->setCurrentText(ToQString(m_matches[static_cast<std::size_t>(current)].season));
    // Cleared before loadMatch on purpose. fillGrid sets and clears the same flag, so the flag
    // does not nest: a fillGrid called inside another guarded stretch would end that guard early.
    m_filling = false;
    // Taken from the index again, because the match shown may be a fallback and not the one asked
    // for.
    m_matchId = current >= 0 ? m_matches[static_cast<std::size_t>(current)].id : 0;
    loadMatch();
}

// An id that is not in the base is not an error: fillMatchList then falls back on the last match.
void TfrmResultats::selectMatch(long long matchId)
{
    m_matchId = matchId;
    fillMatchList();
}

// Reads the match again from the base and redraws what depends on it. The order counts: calibrate
// needs m_scores and m_discipline, fillGrid takes its headings from the m_course that calibrate
// fills, and refreshFigures shows the calibration or its note.
void TfrmResultats::loadMatch()
{
    // Emptied first, so that without a base or a match the steps below draw blank grids and texts.
    m_scores = {};
    if (m_base && m_matchId != 0) {
        for (const MatchRecord& m : m_matches)
            if (m.id == m_matchId)
                m_discipline = m.discipline;
        m_scores = m_base->scores(m_matchId);
    }
    calibrate();
    fillGrid();
    refreshFigures();
    fillLeague();
    updateCommands();
}

// Works the ratings out afresh from the course stored with the match, then sets them against the
// scores. It leaves a calibration, a note saying why there is none, or neither when the match has
// no shooter yet; refreshFigures tells the three apart.
void TfrmResultats::calibrate()
{
    m_course = TCourseSheet();
    m_calibration.reset();
    m_calibrationNote.clear();
    if (!m_base || m_matchId == 0)
        return;
    const std::string bytes = m_base->courseBytes(m_matchId);
    LineReader reader = LineReader::OverBytes(bytes);
    CourseState state;
    FillCourseSheet(state.sheet, ReadCourseLines(reader));
    // Kept before the calculation, so the score headings still have their zones and distances when
    // the course is refused.
    m_course = state.sheet;
    // Errors of the calculation become the note on the Calibration page, and the scores stay
    // usable. Errors in reading the base or the course happen above this block and go to the
    // caller.
    try {
        const CalculationOutcome outcome = CalculateCourse(state, DecimalSeparator());
        if (!outcome.accepted)
            m_calibrationNote = outcome.message;
        else if (!m_scores.shooters.empty())
            m_calibration = CalibrateCourse(CourseLineRatings(state.sheet, DecimalSeparator()),
                                            m_scores, m_discipline);
    } catch (const std::exception& e) {
        m_calibrationNote = e.what();
    }
}

std::vector<std::string> TfrmResultats::leagueLines() const
{
    // With no season to choose, the league has no lines and fillLeague blanks the text.
    if (!m_base || cboSaison->currentIndex() < 0)
        return {};
    const std::string season = FromQString(cboSaison->currentText());
    return LeagueReportLines(m_base->league(season, spnMeilleures->value()), season,
                             spnMeilleures->value(), DecimalSeparator());
}

void TfrmResultats::fillLeague()
{
    QStringList text;
    for (const std::string& line : leagueLines())
        text << ToQString(line);
    memClassement->setPlainText(text.join(QLatin1Char('\n')));
}

// A season that is not in the box leaves the choice as it was, and best is held to the range 1 to
// 99 of the spin box. The last call is needed because neither control signals when its value does
// not change.
void TfrmResultats::showLeague(const QString& season, int best)
{
    cboSaison->setCurrentText(season);
    spnMeilleures->setValue(best);
    fillLeague();
}

void TfrmResultats::fillGrid()
{
    m_filling = true;
    // The current cell is noted before clear(), because the grid is rebuilt after each score and
    // the user has to find the same place again.
    const int current = StringGridScores->currentRow();
    const int currentColumn = StringGridScores->currentColumn();
    const int lines = static_cast<int>(m_scores.lines.size());
    // clear() also drops the headings, and labels can be given just for columns that exist, hence
    // the order: clear, column count, then setScoresHeadings.
    StringGridScores->clear();
    // With 25 targets this makes 29 columns: name and class in 0 and 1, scores in 2 to 26, total
    // in 27 and rank in 28.
    StringGridScores->setColumnCount(FirstScoreColumn + lines + 2);
    // One line more than there are shooters, for typing a new name; no lines at all without a
    // match.
    StringGridScores->setRowCount(m_matchId != 0 ? static_cast<int>(m_scores.shooters.size()) + 1
                                                 : 0);
    setScoresHeadings();
    StringGridScores->setColumnWidth(0, 150);
    StringGridScores->setColumnWidth(1, 100);
    for (int k = 0; k < lines; ++k)
        StringGridScores->setColumnWidth(FirstScoreColumn + k, 46);

    // The ranks in the shooter's class, from the results.
    std::map<std::pair<std::string, std::string>, int> rankOf;
    // The results come grouped by class and sorted their own way, while the grid follows m_scores.
    // The map joins the two by class and name; a pair missing from the results would show rank 0.
    for (const ResultGroup& g : MatchResults(m_scores, m_discipline))
        for (const ResultRow& r : g.rows)
            rankOf[{g.className, r.name}] = r.rank;
    for (int r = 0; r < static_cast<int>(m_scores.shooters.size()); ++r) {
        const ShooterScores& s = m_scores.shooters[static_cast<std::size_t>(r)];
        StringGridScores->setItem(r, 0, ReadOnlyCell(ToQString(s.name)));
        // Made with the default flags, so the class can be edited, unlike the cells around it.
        // NoClassName is shown as an empty cell.
        StringGridScores->setItem(
            r, 1,
            new QTableWidgetItem(s.className == NoClassName ? QString() : ToQString(s.className)));
        int total = 0;
        for (int k = 0; k < lines; ++k) {
            // scores runs parallel to m_scores.lines, so each shooter needs one entry per target
            // line.
            const int score = s.scores[static_cast<std::size_t>(k)];
            total += score;
            auto* cell = ReadOnlyCell(QString::number(score));
            cell->setTextAlignment(Qt::AlignCenter);
            StringGridScores->setItem(r, FirstScoreColumn + k, cell);
        }
        StringGridScores->setItem(r, FirstScoreColumn + lines,
                                  ReadOnlyCell(QString::number(total)));
        StringGridScores->setItem(r, FirstScoreColumn + lines + 1,
                                  ReadOnlyCell(QString::number(rankOf[{s.className, s.name}])));
    }
    if (m_matchId != 0) {
        const int last = static_cast<int>(m_scores.shooters.size());
        // The name cell of the entry line is the one a new shooter is typed in; the cells to its
        // right are read-only.
        StringGridScores->setItem(last, 0, new QTableWidgetItem());
        for (int c = 1; c < StringGridScores->columnCount(); ++c)
            StringGridScores->setItem(last, c, ReadOnlyCell(QString()));
    }
    // After a removal the old row may be gone, and then no cell is made current. A column of -1,
    // meaning there was no current cell, becomes 0.
    if (current >= 0 && current < StringGridScores->rowCount())
        StringGridScores->setCurrentCell(current, std::max(currentColumn, 0));
    m_filling = false;
}

void TfrmResultats::setScoresHeadings()
{
    QStringList headings{tr("Tireur"), tr("Classe")};
    for (int line : m_scores.lines) {
        // Each target headed by its line, hit zone and distance, as on the score cards.
        headings << QStringLiteral("%1\n%2 mm\n%3 m")
                        .arg(line)
                        .arg(ToQString(m_course.trimmed(1, line)))
                        .arg(ToQString(m_course.trimmed(2, line)));
    }
    headings << tr("Total") << tr("Rang");
    StringGridScores->setHorizontalHeaderLabels(headings);
}

void TfrmResultats::refreshFigures()
{
    QStringList text;
    for (const std::string& line : resultsLines())
        text << ToQString(line);
    memResultats->setPlainText(text.join(QLatin1Char('\n')));

    // Old rows go first, so that leaving early below does not show the figures of another match.
    StringGridCalibration->setRowCount(0);
    if (!m_calibration) {
        // Blank without a match, the reason when the calculation gave one, otherwise the lack of
        // shooters. Carriage returns in the reason become line feeds so that the label breaks its
        // lines.
        sttCalibration->setText(
            m_matchId == 0 ? QString()
            : !m_calibrationNote.empty()
                ? ToQString(m_calibrationNote).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                : tr("Pas encore de tireur dans ce match."));
        chart->setRows({});
        return;
    }
    const char separator = DecimalSeparator();
    const std::vector<CalibrationRow>& rows = m_calibration->rows;
    StringGridCalibration->setRowCount(static_cast<int>(rows.size()));
    const std::vector<std::string> csv = CalibrationCsvLines(*m_calibration, separator);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CalibrationRow& row = rows[static_cast<std::size_t>(r)];
        // Same order as the headings set in retranslateUi; the colouring below also counts on the
        // rating and the class being cells 1 and 2.
        const QStringList cells = {
            QString::number(row.line),
            ToQString(FormatRating(row.rating, separator)),
            ToQString(ClassName(row.ratingClass.value_or(TDifficultyClass::SansObjet))),
            ToQString(ScaledText(row.successTenths, 1, separator)),
            ToQString(RankText(row.ratingRank, separator)),
            ToQString(RankText(row.observedRank, separator)),
            ToQString(RankText(row.gap, separator)),
            ToQString(VerdictText(row.verdict))};
        for (int c = 0; c < cells.size(); ++c) {
            QTableWidgetItem* item = ReadOnlyCell(cells[c]);
            if (c == 1 || c == 2) {
                // The rating and its class in the class colours, as in the course sheet.
                const TDifficultyClass cls = row.ratingClass.value_or(TDifficultyClass::SansObjet);
                item->setBackground(ToQColor(ClassBackground(cls)));
                item->setForeground(ToQColor(ClassTextColour(cls)));
            }
            StringGridCalibration->setItem(r, c, item);
        }
    }
    sttCalibration->setText(
        tr("Corrélation de Spearman entre rating et difficulté observée : %1\n"
           "Difficulté observée du parcours (taux d'échec moyen) : %2 %")
            .arg(ToQString(SpearmanText(*m_calibration, separator)),
                 ToQString(ScaledText(m_calibration->meanFailureTenths, 1, separator))));
    // The chart takes a copy, so m_calibration can be reset later without leaving it with dangling
    // rows.
    chart->setRows(rows);
}

void TfrmResultats::updateCommands()
{
    for (QWidget* w : m_matchCommands)
        w->setEnabled(m_base && m_matchId != 0);
}

std::vector<std::string> TfrmResultats::resultsLines() const
{
    // Same condition as for printed results in printout, so the text on the page and the print or
    // PDF are there or missing together.
    if (m_matchId == 0 || m_scores.shooters.empty())
        return {};
    return ResultsReportLines(MatchResults(m_scores, m_discipline), m_discipline,
                              m_scores.lines.size(), DecimalSeparator());
}

std::vector<std::string> TfrmResultats::calibrationLines() const
{
    if (!m_calibration)
        return {};
    return CalibrationReportLines(*m_calibration, m_scores.shooters.size(), DecimalSeparator());
}

void TfrmResultats::setScoreAt(int row, int column, int score)
{
    const std::size_t k = static_cast<std::size_t>(column - FirstScoreColumn);
    const std::string name = m_scores.shooters[static_cast<std::size_t>(row)].name;
    m_base->setScore(m_matchId, name, m_scores.lines[k], score);
    // Reading the match again brings totals, ranks, results, calibration and league up to date
    // after a single score.
    loadMatch();
}

void TfrmResultats::moveTo(int row, int column)
{
    StringGridScores->setCurrentCell(row, column);
}

// Turns the score grid into a quick entry form. Returning true consumes the key, so the table does
// not act on it as well; what is not handled here goes on to the base class.
bool TfrmResultats::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != StringGridScores || event->type() != QEvent::KeyPress || m_matchId == 0)
        return ActivatingDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int row = StringGridScores->currentRow();
    const int column = StringGridScores->currentColumn();
    const int lines = static_cast<int>(m_scores.lines.size());
    const int shooters = static_cast<int>(m_scores.shooters.size());
    if (key->matches(QKeySequence::Paste)) {
        RunGuarded(this, [this] { pasteScores(QApplication::clipboard()->text()); });
        return true;
    }
    // True on a target cell of an existing shooter. The name, class, total and rank columns and
    // the entry line are excluded, which is what setScoreAt relies on.
    const bool onScore = row >= 0 && row < shooters && column >= FirstScoreColumn &&
                         column < FirstScoreColumn + lines;
    const QString text = key->text();
    if (onScore && text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9')) {
        const int score = text[0].digitValue();
        // A digit above the discipline's maximum is refused with a beep; the score and the current
        // cell stay as they are.
        if (score > MaximumPerTarget(m_discipline)) {
            QApplication::beep();
            return true;
        }
        RunGuarded(this, [&] {
            // Writing comes before moving, because the rebuilt grid goes back to the old cell.
            // With 3 targets and 2 shooters, entry runs through columns 2, 3 and 4 of row 0, then
            // row 1 from column 2, and ends on the name cell of row 2.
            setScoreAt(row, column, score);
            // On to the next target, then the next shooter's first.
            if (column + 1 < FirstScoreColumn + lines)
                moveTo(row, column + 1);
            else
                moveTo(row + 1, row + 1 < shooters ? FirstScoreColumn : 0);
        });
        return true;
    }
    if (onScore && (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace)) {
        // Clearing a score stores 0 and stays on the cell, so that a new digit can be typed over
        // it.
        RunGuarded(this, [&] { setScoreAt(row, column, 0); });
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && row >= 0 && row < shooters && column == 1) {
        moveTo(row, FirstScoreColumn); // the class left as it is: on to the first target
        return true;
    }
    if (enter && row >= 0) {
        // With 3 shooters, Enter on row 1 goes to the first target of row 2. On row 2 it goes to
        // the name cell of row 3, the entry line, and on row 3 it stays there.
        moveTo(std::min(row + 1, shooters), row + 1 < shooters ? FirstScoreColumn : 0);
        // On reaching the entry line the name editor is opened, so the next shooter can be typed
        // without a further key.
        if (row + 1 >= shooters)
            StringGridScores->editItem(StringGridScores->item(shooters, 0));
        return true;
    }
    return ActivatingDialog::eventFilter(watched, event);
}

void TfrmResultats::addShooter(const QString& name, const QString& className)
{
    m_base->addShooter(m_matchId, FromQString(name.trimmed()), FromQString(className.trimmed()));
    // The grid must hold the new row before the move below. That move goes to the last shooter, so
    // it counts on the base listing a new shooter at the end.
    loadMatch();
    // On to the new shooter's class, then (Enter, Tab or the class typed) the first target.
    moveTo(static_cast<int>(m_scores.shooters.size()) - 1, 1);
}

void TfrmResultats::pasteScores(const QString& text)
{
    if (m_matchId == 0)
        return;
    // Either the pasted text brings its own header, starting with "Tireur", or one is built from
    // the lines of the match, so that ParseScores gets a header in both cases.
    std::string bytes = FromQString(text);
    // Rows copied from a spreadsheet without their header take the match's own.
    if (!text.trimmed().startsWith(QStringLiteral("Tireur"))) {
        std::string header = "Tireur\tClasse";
        for (int line : m_scores.lines)
            header += "\t" + std::to_string(line);
        // The header must use the separator of the rows. Semicolons are taken when the text has
        // some and no tab: "Nom;A;1;0" gets "Tireur;Classe;1;2". A text with both is treated as
        // separated by tabs.
        const char separator =
            bytes.find('\t') == std::string::npos && bytes.find(';') != std::string::npos ? ';'
                                                                                          : '\t';
        if (separator == ';')
            for (char& c : header)
                if (c == '\t')
                    c = ';';
        bytes = header + "\n" + bytes;
    }
    // Parsing is finished before the base is written, so an exception here leaves the match as it
    // was.
    const MatchScores pasted =
        ParseScores(bytes, tr("Presse-papiers").toStdString(), m_scores.lines, m_discipline);
    // replaceShooters takes the full list, so the paste is merged into a copy of the present one.
    // With A and B in the match, pasting B and C gives A, the new B, then C. Names must be equal
    // to the letter, and of two pasted rows with one name the later wins.
    MatchScores all = m_scores;
    for (const ShooterScores& s : pasted.shooters) {
        auto existing = std::find_if(all.shooters.begin(), all.shooters.end(),
                                     [&](const ShooterScores& o) { return o.name == s.name; });
        if (existing != all.shooters.end())
            *existing = s; // a shooter pasted again takes the new scores
        else
            all.shooters.push_back(s);
    }
    m_base->replaceShooters(m_matchId, all);
    loadMatch();
}

// Unlike a paste, an import replaces the whole list of shooters. A path given by the caller skips
// both the file dialog and the question.
void TfrmResultats::importScores(const std::optional<std::filesystem::path>& chosen)
{
    RunGuarded(this, [&] {
        if (m_matchId == 0)
            return;
        const auto file =
            chosen ? chosen
                   : FileDialogs::openFile(this, TranslatedDialogText(Context, ScoresOpenDialog),
                                           DialogFolderFor(m_context, ExportFiles));
        if (!file)
            return;
        // Read before the question, so that it can give the number of shooters in the file, and so
        // that an unreadable file changes nothing in the match.
        const MatchScores read = ReadScoresFile(*file, m_scores.lines, m_discipline);
        if (!m_scores.shooters.empty() && !chosen &&
            !MessageBoxes::question(this, tr("Remplacer les tireurs de ce match (%1) par ceux du "
                                             "fichier (%2) ?")
                                              .arg(m_scores.shooters.size())
                                              .arg(read.shooters.size())))
            return;
        m_base->replaceShooters(m_matchId, read);
        loadMatch();
    });
}

void TfrmResultats::exportScores(const std::optional<std::filesystem::path>& chosen)
{
    RunGuarded(this, [&] {
        if (m_matchId == 0)
            return;
        // A path given by the caller is used as it stands; the .csv extension is added just to one
        // chosen in the dialog.
        const auto file =
            chosen
                ? chosen
                : ChooseExportFile(
                      this, m_context, TranslatedDialogText(Context, ScoresSaveDialog),
                      [](const std::filesystem::path& p) { return WithExtensionAdded(p, ".csv"); },
                      PathFromUtf8("scores.csv"));
        if (!file)
            return;
        // What is written is the match as loaded in m_scores, not a new reading of the base.
        WriteFileAtomically(*file, ScoresFileBytes(m_scores));
    });
}

std::optional<TfrmResultats::MatchAnswers> TfrmResultats::askMatch()
{
    // Lives on the stack and owns the fields below as their parent, so they go with it on each way
    // out of the method.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgNouveauMatch"));
    dialog.setWindowTitle(tr("Nouveau match"));
    auto* name = new QLineEdit(&dialog);
    name->setObjectName(QStringLiteral("edtNomMatch"));
    auto* date = new QDateEdit(QDate::currentDate(), &dialog);
    date->setObjectName(QStringLiteral("edtDateMatch"));
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date->setCalendarPopup(true);
    // Proposes the current year. It does not follow the date field, so a match dated in another
    // year keeps this season unless the user changes it.
    auto* season = new QLineEdit(QString::number(QDate::currentDate().year()), &dialog);
    season->setObjectName(QStringLiteral("edtSaison"));
    auto* discipline = new QComboBox(&dialog);
    discipline->setObjectName(QStringLiteral("cboDiscipline"));
    // The answer is read by position below, where index 1 is HFT, so this order must not change
    // alone.
    discipline->addItems({QStringLiteral("FT"), QStringLiteral("HFT")});
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("&Nom du match :"), name);
    form->addRow(tr("&Date :"), date);
    form->addRow(tr("&Saison :"), season);
    form->addRow(tr("D&iscipline :"), discipline);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Créer"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The date is stored as year-month-day, a form in which the order of the text is also the
    // order of the dates.
    return MatchAnswers{FromQString(name->text().trimmed()),
                        FromQString(date->date().toString(QStringLiteral("yyyy-MM-dd"))),
                        FromQString(season->text().trimmed()),
                        discipline->currentIndex() == 1 ? Discipline::HFT : Discipline::FT};
}

void TfrmResultats::createMatch(const std::string& courseBytes, const MatchAnswers& answers)
{
    if (!m_base)
        return;
    // The course is read here for its target lines; the bytes themselves go into the base
    // unchanged, and calibrate reads them again each time the match is loaded.
    LineReader reader = LineReader::OverBytes(courseBytes);
    TCourseSheet sheet;
    FillCourseSheet(sheet, ReadCourseLines(reader));
    const std::vector<int> lines = CourseTargetLines(sheet);
    // Checked before importMatch, so a course without targets leaves no empty match behind.
    if (lines.empty())
        throw std::runtime_error(tr("Le parcours n'a aucune ligne de cible (aucune distance) : "
                                    "il n'y a rien à tirer.")
                                     .toStdString());
    // The match starts with its target lines and no shooter. Its id goes into m_matchId so that
    // fillMatchList selects the new match.
    m_matchId = m_base->importMatch(
        {answers.name, answers.date, answers.season, answers.discipline, courseBytes},
        MatchScores{lines, {}});
    fillMatchList();
    tabs->setCurrentIndex(0);
    // Has to follow fillMatchList: with the first match of a base the tabs are disabled until
    // updateCommands has run, and a disabled widget cannot take the focus.
    StringGridScores->setFocus();
    // A new match has no shooter, so row 0 is the entry line and a name can be typed straight
    // away.
    moveTo(0, 0);
}

void TfrmResultats::newMatchFromCourseInUse(const std::optional<MatchAnswers>& answers)
{
    RunGuarded(this, [&] {
        // The course is taken before the questions are asked, so the match gets it as it stood
        // when the command was given.
        const std::string bytes = CourseFileBytes(m_context.course.sheet);
        const auto given = answers ? answers : askMatch();
        if (given)
            createMatch(bytes, *given);
    });
}

void TfrmResultats::newMatchFromFile(const std::optional<std::filesystem::path>& file,
                                     const std::optional<MatchAnswers>& answers)
{
    RunGuarded(this, [&] {
        const auto chosen =
            file ? file
                 : FileDialogs::openFile(this, TranslatedDialogText(Context, CourseDialog),
                                         DialogFolderFor(m_context, CourseFiles));
        if (!chosen)
            return;
        // The file may have up to 1024 × 1024 = 1,048,576 bytes. No bytes back is reported as a
        // file too large, before the user is asked anything.
        const std::optional<std::string> bytes = ReadFileBytes(*chosen, 1024 * 1024);
        if (!bytes)
            ThrowFileError(ErrorFileTooLarge, *chosen);
        const auto given = answers ? answers : askMatch();
        if (given)
            createMatch(*bytes, *given);
    });
}

// Gives the table for both print and PDF, or nothing when there is no calibration, or no shooter
// for the results. Callers must test for that.
std::optional<TablePrintout> TfrmResultats::printout(bool calibration) const
{
    QString match;
    for (const MatchRecord& m : m_matches)
        if (m.id == m_matchId)
            match = MatchCaption(m);
    if (calibration) {
        if (!m_calibration)
            return std::nullopt;
        return ReportPrintout(
            CalibrationTable(*m_calibration, m_scores.shooters.size(), DecimalSeparator()), match);
    }
    if (m_matchId == 0 || m_scores.shooters.empty())
        return std::nullopt;
    return ReportPrintout(ResultsTable(MatchResults(m_scores, m_discipline), m_discipline,
                                       m_scores.lines.size(), DecimalSeparator()),
                          match);
}

void TfrmResultats::exportPdf(bool calibration)
{
    RunGuarded(this, [&] {
        // The button is enabled as soon as a match is chosen, even one without shooters, so an
        // empty answer is possible and is turned into a message.
        const std::optional<TablePrintout> p = printout(calibration);
        if (!p)
            throw std::runtime_error((calibration ? tr("Pas de calibration à exporter.")
                                                  : tr("Pas de résultats à exporter."))
                                         .toStdString());
        // Held in a variable because constData() points into it: the bytes have to last for the
        // whole call below.
        const QByteArray dialogTitle = (calibration ? tr("Exporter la calibration en PDF")
                                                    : tr("Exporter les résultats en PDF"))
                                           .toUtf8();
        ExportPagedPdf(
            this, m_context, dialogTitle.constData(),
            PathFromUtf8(calibration ? "calibration.pdf" : "resultats.pdf"),
            [&p](QPagedPaintDevice& device) { PaintTablePrintout(device, *p); },
            calibration ? tr("Calibration du parcours") : tr("Résultats du match"));
    });
}

void TfrmResultats::print(bool calibration)
{
    RunGuarded(this, [&] {
        // Built anew from the loaded match at each print, so it holds the scores as they are now
        // and today's date.
        const std::optional<TablePrintout> p = printout(calibration);
        if (!p)
            throw std::runtime_error((calibration ? tr("Pas de calibration à imprimer.")
                                                  : tr("Pas de résultats à imprimer."))
                                         .toStdString());
        PrintPaged(
            this, [&p](QPagedPaintDevice& device) { PaintTablePrintout(device, *p); },
            calibration ? tr("Calibration du parcours") : tr("Résultats du match"));
    });
}

} // namespace ostrelin::ui
