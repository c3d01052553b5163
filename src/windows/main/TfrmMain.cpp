// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TfrmMain.h"

#include "common/CoreBridge.h"
#include "common/DroppedFile.h"
#include "common/Translations.h"
#include "sheet/CourseState.h"
#include "text/Language.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/ClassLegend.h"
#include "common/DesignScale.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "dialogs/ActivatingDialog.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "files/CourseFile.h"
#include "files/Import.h"
#include "files/Recovery.h"
#include "files/Settings.h"
#include "grid/CourseSheetDelegate.h"
#include "grid/CourseSheetModel.h"
#include "grid/CourseSheetView.h"
#include "main/CourseEditCommands.h"
#include "main/CourseSession.h"
#include "main/ResultsGroup.h"
#include "main/StatisticsPanel.h"
#include "main/WindPanel.h"
#include "output/CsvExport.h"
#include "output/ExportTarget.h"
#include "output/PdfExport.h"
#include "output/PrintTextReport.h"
#include "platform/CommandLine.h"
#include "reports/Reports.h"
#include "sheet/CourseCalculation.h"
#include "sheet/SheetEditing.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace ostrelin::ui
{

// Runs the main window: it builds the sheet, the panels, the menus and the buttons, lays them out
// for the screen's density and turns commands into calls on the course held in the shared
// AppContext. A command typically changes that course and then calls refreshAll(), where the model
// tells the view and the panels reread the results. The model's signals also make the
// CourseSession look at the sheet, which feeds the undo history, the title and the recovery copy.
// Commands that replace the course first pass mayReplaceCourse() and then write through
// replaceSheet(). The destructor saves the window's geometry and the stock file.
const DialogText TfrmMain::OpenDialog1 = {
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Désignez le fichier \"Parcours FT\"  à ouvrir"),
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Parcours FT (*.dat)|*.dat")};
const DialogText TfrmMain::OpenDialog2 = {
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Désignez le fichier stock de cibles à ouvrir"),
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Stock de cible FT [*.stk)|*.stk")};
const DialogText TfrmMain::SaveDialog1 = {
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Indiqiquez le fichier Parcours FT à créer..."),
    QT_TRANSLATE_NOOP("ostrelin::ui::FileDialogs", "Parcours FT [*.dat)|*.dat")};

namespace
{

// Milliseconds a chosen wind button stays selected. The first choice lasts 3000; TimerTimer() then
// changes the interval, so later ones last 1000.
constexpr int FirstWindInterval = 3000;
constexpr int LaterWindInterval = 1000;

// Designated initialisers have to follow the order in which the struct declares its members. The
// texts are source strings, only marked for translation here.
const ClassLegendTexts CourseLegend = {
    .name = "GroupBoxRef",
    .caption = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "[Troyer Rating d'un parcours ]"),
    .toolTip = QT_TRANSLATE_NOOP(
        "ostrelin::ui::ClassLegend",
        "Le Troyer Rating d'un parcours est différent du Troyer Rating d'une cible !..."),
    .classHeading = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "Classification"),
    .footnote = QT_TRANSLATE_NOOP("ostrelin::ui::ClassLegend", "Référence pour un parcours"),
    .footnoteName = "lblReferenceParcours",
    .description = QT_TRANSLATE_NOOP(
        "ostrelin::ui::ClassLegend",
        "Le Troyer Rating d'un parcours est différent du Troyer Rating d'une cible.")};

// The window and its sheet are drawn in the program's font at 8 points.
constexpr double WindowPointSize = 8.0;

// The secondary window, made now if it was not yet; null while there is none.
template <typename Window> Window* Reached(const WindowOnDemand<Window>& window)
{
    return window ? window() : nullptr;
}

} // namespace

QString TfrmMain::ProgramTitle(const QString& versionText)
{
    return tr("Programme d'aide à la création d'un parcours FT ou HFT  -  version %1")
        .arg(versionText);
}

// The steps build on one another: createSession() needs the model and the view from
// createControls(), createMenus() needs the edit commands made by createSession(), and
// retranslateUi() walks the captions the menus registered and asks the session for the title.
// layOut() follows applySettings() because it reads the size restored from the settings.
TfrmMain::TfrmMain(AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_decimalSeparator(DecimalSeparator()),
      m_language(CurrentLanguage())
{
    setObjectName(QStringLiteral("TfrmMain"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Rounded to a whole number so that layOut() and eventFilter() can test for exactly 96. A
    // screen of 120 pixels per inch gives a scale of 1.25; without a screen the window is built as
    // at 96.
    m_dpi = screen ? qRound(screen->logicalDotsPerInch()) : 96;
    m_scale = m_dpi / 96.0;

    setFont(ProgramFont(WindowPointSize));
    createControls();
    createSession();
    createMenus();
    retranslateUi();
    // applySettings() replaces the width only, so this height is the one layOut() starts from at
    // densities other than 96.
    resize(DesignWidth, DesignHeight);

    // The settings file: created when missing, then read. A failure leaves the defaults.
    RunGuarded(this, [this] { CreateDefaultSettings(m_context.appDir); });
    applySettings();
    RunGuarded(this, [this] { m_context.versionText = ToQString(GetVersionText()); });
    // retranslateUi() has already set a title, but before the version text was read; hence the
    // second call.
    updateTitle();

    layOut();

    CourseState& course = m_context.course;
    course.sheet.writeLabels();
    course.sheet.writeHeadings();
    ResetResults(course);
    clearWindButtons();
    Timer->stop();
    m_model->labelsChanged();
    refreshAll();
    StringGrid1->setCurrentCellQuietly(col::HitZone, 1);
    ApplyAccessibility(*this);
    // A course file dropped on the window is loaded.
    new FileDropTarget(*this, IsCourseFileName,
                       [this](const std::filesystem::path& file) { openCourse(file); });
}

TfrmMain::~TfrmMain()
{
    // An editor still open commits its text while the children go: the window must not hear
    // of it any more.
    StringGrid1->disconnect(this);
    // Disconnecting by receiver also cuts the lambda connections of createSession(), because they
    // were made with the session as their context object.
    m_model->disconnect(m_session);
    m_session->disconnect();
    m_editCommands->disconnect();
    // FormDestroy. The secondary windows are gone already, so the stock file in use is final.
    WindowGeometry geometry;
    // x() and y() count the window's frame while width() and height() leave it out, the same
    // measures that move() and resize() take in applySettings().
    geometry.top = y();
    geometry.left = x();
    geometry.width = width();
    geometry.height = height();
    RunGuarded(nullptr, [this, &geometry] {
        SaveSettings(m_context.appDir, geometry, m_context.stock.lastStockFile);
    });
}

void TfrmMain::setSecondaryWindows(const SecondaryWindows& windows)
{
    // The handlers in the tools menu read m_windows when they are triggered, so this may be called
    // before or after addToolMenuEntries().
    m_windows = windows;
}

int TfrmMain::scaled(int pixels) const
{
    return DesignScale(m_scale)(pixels);
}

void TfrmMain::applySettings()
{
    LoadedSettings settings;
    // An exception from LoadSettings() skips the assignment, and settings keeps its initial values
    // for the lines below.
    RunGuarded(this, [this, &settings] { settings = LoadSettings(m_context.appDir); });
    move(settings.geometry.left, settings.geometry.top);
    resize(settings.geometry.width, height());
    // The height read from the file is only set aside here. layOut() applies it at 96 pixels per
    // inch, raised to MinWindowHeight if it is lower.
    m_context.settingsHeight = settings.geometry.height;
    m_context.stock.lastStockFile = settings.lastStockFile;
}

void TfrmMain::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_client);
    // Through this filter eventFilter() hears of every resize of the client area and can lay the
    // controls out again.
    m_client->installEventFilter(this);

    createSheet();

    // The panels under the sheet, their insides drawn for 96 pixels per inch and scaled like
    // the rest of the window.
    const DesignScale scale(m_scale);
    GroupBoxRef = new ClassLegend(CourseScale, CourseLegend, std::nullopt, m_client);
    GroupBoxRef->placeCells(scale);
    GroupBoxStat = new StatisticsPanel(scale, m_client);
    GroupBoxVent = new WindPanel(scale, m_client);
    connect(GroupBoxVent, &WindPanel::pasGenantChosen, this, &TfrmMain::rdoVentPasGenantClick);
    connect(GroupBoxVent, &WindPanel::genantChosen, this, &TfrmMain::rdoVentGenantClick);
    connect(GroupBoxVent, &WindPanel::tresGenantChosen, this, &TfrmMain::rdoTresGenantClick);
    GroupBoxResultat = new ResultsGroup(scale, m_client);

    createCommands();
}

void TfrmMain::createSheet()
{
    Label6 = new QLabel(m_client);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont font = Label6->font();
    font.setBold(true);
    Label6->setFont(font);
    QPalette labelPalette = Label6->palette();
    labelPalette.setColor(QPalette::WindowText, ToQColor(colours::DarkGreen));
    Label6->setPalette(labelPalette);

    m_model = new CourseSheetModel(m_context.course, this);
    m_delegate = new CourseSheetDelegate(m_context.course, m_decimalSeparator, this);
    StringGrid1 = new CourseSheetView(m_model, m_delegate, m_client);
    QPalette sheetPalette = StringGrid1->palette();
    sheetPalette.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
    sheetPalette.setColor(QPalette::Text, Qt::black);
    StringGrid1->setPalette(sheetPalette);
    // A cell is 80 by 18 at 96 pixels per inch; at 120 the width becomes 100.
    StringGrid1->setCellSize(scaled(DesignColumnWidth), scaled(DesignRowHeight));

    connect(StringGrid1, &CourseSheetView::selectCell, this, &TfrmMain::StringGrid1SelectCell);
    connect(StringGrid1, &CourseSheetView::exitCell, this, &TfrmMain::StringGrid1ExitCell);
    connect(StringGrid1, &CourseSheetView::keyDown, this, &TfrmMain::StringGrid1KeyDown);
    connect(StringGrid1, &CourseSheetView::lineDragged, this, [this](int from, int to) {
        // A cell being edited is done before its line moves: the move is a step of its own.
        StringGrid1->finishEditing();
        RunGuarded(this, [this, from, to] { m_context.course.sheet.moveRow(from, to); });
        StringGrid1RowMoved();
    });
    connect(StringGrid1, &CourseSheetView::popupRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(pos); });
}

void TfrmMain::createCommands()
{
    btnInventaire = new QPushButton(m_client);
    btnInventaire->setObjectName(QStringLiteral("btnInventaire"));
    btnCalculer = new QPushButton(m_client);
    btnCalculer->setObjectName(QStringLiteral("btnCalculer"));
    btnImprimer = new QPushButton(m_client);
    btnImprimer->setObjectName(QStringLiteral("btnImprimer"));
    connect(btnInventaire, &QPushButton::clicked, this, &TfrmMain::btnInventaireClick);
    connect(btnCalculer, &QPushButton::clicked, this, &TfrmMain::btnCalculerClick);
    connect(btnImprimer, &QPushButton::clicked, this, &TfrmMain::btnImprimerClick);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // Qt's default coarse timer may be up to 5 percent off, which is 150 ms on the first interval
    // of 3000.
    Timer->setTimerType(Qt::PreciseTimer);
    Timer->setInterval(FirstWindInterval);
    connect(Timer, &QTimer::timeout, this, &TfrmMain::TimerTimer);
}

// Callers mark the caption with QT_TR_NOOP and pass it untranslated: it is translated here for the
// first showing, and the source text is registered so that retranslateUi() can translate it anew.
// m_captions keeps the pointer, not a copy, so the caption has to be a string literal or live as
// long as the window.
QAction* TfrmMain::addItem(QMenu* menu, const char* name, const char* caption,
                           const QKeySequence& shortcut, void (TfrmMain::*handler)())
{
    QAction* action = menu->addAction(tr(caption));
    action->setObjectName(QString::fromUtf8(name));
    m_captions.push_back({action, caption});
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

// Makes a menu of the menu bar, its place given by the order of the calls. A menu's title is the
// text of its menuAction(), so registering that action lets retranslateUi() treat menus and items
// alike.
QMenu* TfrmMain::addMenu(const char* title, const char* name)
{
    QMenu* menu = menuBar()->addMenu(tr(title));
    menu->setObjectName(QString::fromUtf8(name));
    m_captions.push_back({menu->menuAction(), title});
    return menu;
}

void TfrmMain::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("mnuMain"));
    createFileMenu();
    // Made empty here to take its place between Fichier and Cible. It is filled at the end, once
    // the sheet's popup exists, because the edit commands are put into both menus in one call.
    mnuEdition = addMenu(QT_TR_NOOP("Édition"), "mnuEdition");
    addItem(addMenu(QT_TR_NOOP("Cible"), "mnuCible"), "mnuTesterCible",
            QT_TR_NOOP("Tester cible..."), QKeySequence(Qt::Key_F3),
            &TfrmMain::mnuTesterCibleClick);
    addItem(addMenu(QT_TR_NOOP("Stock"), "mnuStock"), "mnuGestionStock",
            QT_TR_NOOP("Gestion du stock des cibles FT..."), QKeySequence(Qt::Key_F4),
            &TfrmMain::mnuGestionStockClick);
    createToolsMenu();
    QMenu* info = addMenu(QT_TR_NOOP("Info"), "mnuInfo");
    addItem(info, "mnuAide", QT_TR_NOOP("Aide..."), QKeySequence(Qt::Key_F1),
            &TfrmMain::mnuAideClick);
    addItem(info, "mnuAbout", QT_TR_NOOP("A propos..."), QKeySequence(), &TfrmMain::mnuAboutClick);
    createSheetPopup();
    m_editCommands->addTo(*mnuEdition, PopupMenu1);
}

void TfrmMain::createFileMenu()
{
    QMenu* fichier = addMenu(QT_TR_NOOP("Fichier"), "mnuFichier");
    addItem(fichier, "mnuImporter", QT_TR_NOOP("Importer cibles depuis un stock..."),
            QKeySequence(Qt::CTRL | Qt::Key_I), &TfrmMain::mnuImporterClick);
    fichier->addSeparator();
    addItem(fichier, "mnuNouveauParcours", QT_TR_NOOP("Nouveau parcours..."),
            QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::mnuNouveauParcoursClick);
    addItem(fichier, "mnuCharger", QT_TR_NOOP("Charger parcours..."),
            QKeySequence(Qt::CTRL | Qt::Key_O), &TfrmMain::mnuChargerClick);
    addItem(fichier, "mnuSauvegarder", QT_TR_NOOP("Sauvegarder parcours..."),
            QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::mnuSauvegarderClick);
    mnuParcoursRecents = fichier->addMenu(tr("Parcours récents"));
    mnuParcoursRecents->setObjectName(QStringLiteral("mnuParcoursRecents"));
    m_captions.push_back({mnuParcoursRecents->menuAction(), QT_TR_NOOP("Parcours récents")});
    fillRecentCourses();
    fichier->addSeparator();
    addItem(fichier, "mnuQuitter", QT_TR_NOOP("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
            &TfrmMain::mnuQuitterClick);
}

void TfrmMain::createToolsMenu()
{
    // The course setter's tools, between the stock and the help menus; the entries of the tool
    // windows come before the separator (addToolMenuEntries).
    mnuOutils = addMenu(QT_TR_NOOP("Outils"), "mnuOutils");
    m_toolsEnd = mnuOutils->addSeparator();
    mnuExporterParcoursPdf =
        addItem(mnuOutils, "mnuExporterParcoursPdf", QT_TR_NOOP("Exporter le parcours en PDF..."),
                QKeySequence(), &TfrmMain::mnuExporterParcoursPdfClick);
    addItem(mnuOutils, "mnuExporterStockPdf", QT_TR_NOOP("Exporter le stock en PDF..."),
            QKeySequence(), &TfrmMain::mnuExporterStockPdfClick);
    mnuExporterParcoursCsv =
        addItem(mnuOutils, "mnuExporterParcoursCsv", QT_TR_NOOP("Exporter le parcours en CSV..."),
                QKeySequence(), &TfrmMain::mnuExporterParcoursCsvClick);
    createLanguageMenu();
}

void TfrmMain::createLanguageMenu()
{
    // Each language is named in itself, so that a user who cannot read the language in use
    // finds his own.
    mnuLangue = mnuOutils->addMenu(tr("Langue"));
    m_captions.push_back({mnuLangue->menuAction(), QT_TR_NOOP("Langue")});
    mnuLangue->setObjectName(QStringLiteral("mnuLangue"));
    mnuLangue->menuAction()->setObjectName(QStringLiteral("mnuLangue"));
    // An action group is exclusive by default: checking one language unchecks the other.
    auto* group = new QActionGroup(mnuLangue);
    const struct {
        const char* name;
        const char* caption;
        Language language;
    } languages[] = {{"mnuLangueFrancais", "Français", Language::French},
                     {"mnuLangueAnglais", "English", Language::English}};
    for (const auto& entry : languages) {
        // The caption goes neither through tr() nor into m_captions, so retranslateUi() leaves it
        // as it is.
        auto* action = mnuLangue->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.language == CurrentLanguage());
        group->addAction(action);
        // A copy for the lambda to hold: entry refers to a local array that is gone once this
        // function returns.
        const Language language = entry.language;
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
}

void TfrmMain::chooseLanguage(Language language)
{
    // Remembered with the recent courses, and applied at once: every window gets
    // QEvent::LanguageChange. A user state that cannot be written is said, and the language is
    // applied all the same.
    m_context.userState.language = language;
    RunGuarded(this, [this] { SaveUserState(m_context); });
    // Choosing the language already in use still saves it, but sends no change event through the
    // windows.
    if (language != CurrentLanguage())
        ApplyLanguage(language, true);
}

void TfrmMain::languageChanged()
{
    // The old language and separator are kept before the members are overwritten:
    // ShowResultsInLanguage() needs both the old and the new to convert results already on show
    // without a new calculation.
    const Language before = m_language;
    const char separatorBefore = m_decimalSeparator;
    m_language = CurrentLanguage();
    m_decimalSeparator = DecimalSeparator();
    // The delegate was given the separator when it was made, so it has to be told of the new one.
    m_delegate->setDecimalSeparator(m_decimalSeparator);
    ShowResultsInLanguage(m_context.course, before, separatorBefore, m_decimalSeparator);
    // The sheets keep their labels and headings in their cells, which the core writes in the
    // language in use: written again in the new one (the stock's too); files never hold them.
    m_context.course.sheet.writeLabels();
    m_context.course.sheet.writeHeadings();
    m_context.stock.sheet.writeLabels();
    m_context.stock.sheet.writeHeadings();
    m_model->labelsChanged();
    // Brings the check marks in line with the language now in use, whatever set it. setChecked()
    // does not emit triggered(), so chooseLanguage() is not called again from here.
    for (QAction* action : mnuLangue->actions())
        action->setChecked(action->objectName() == (m_language == Language::French
                                                        ? QLatin1String("mnuLangueFrancais")
                                                        : QLatin1String("mnuLangueAnglais")));
    retranslateUi();
    // The sheet's headings and line labels are shown in the language in use, and the columns
    // widen to their new headings.
    m_model->labelsChanged();
    widenColumns();
    refreshAll();
}

void TfrmMain::retranslateUi()
{
    // tr() always starts from the stored source text, never from the text now shown, so the
    // language can change any number of times.
    for (const auto& [action, caption] : m_captions)
        action->setText(tr(caption));
    Label6->setText(tr("Remplissez le tableau, une ligne par  cible."));
    btnInventaire->setText(tr("In&ventaire cibles nécessaires"));
    btnCalculer->setText(tr("&Calculer Parcours"));
    btnImprimer->setText(tr("&Imprimer Parcours"));
    updateTitle();
}

void TfrmMain::addToolMenuEntries(std::span<const ToolMenuEntry> entries)
{
    for (const ToolMenuEntry& entry : entries) {
        auto* action = new QAction(tr(entry.caption), mnuOutils);
        action->setObjectName(QString::fromUtf8(entry.name));
        m_captions.push_back({action, entry.caption});
        if (!entry.key.isEmpty())
            action->setShortcut(entry.key);
        mnuOutils->insertAction(m_toolsEnd, action);
        // Each entry goes in just before the separator, so the first gets index 0, the second
        // index 1, and so on. The same number picks its window from m_windows.tools: the entries
        // and the windows must come in the same order, and nothing else may be put above the
        // separator.
        const std::size_t place = static_cast<std::size_t>(mnuOutils->actions().indexOf(action));
        // The lambda keeps the index and not the window, which is reached only when the item is
        // chosen. An index past the end of the list, or an empty place in it, makes the item do
        // nothing.
        connect(action, &QAction::triggered, this, [this, place] {
            if (place < m_windows.tools.size() && m_windows.tools[place])
                m_windows.tools[place]()->showAndActivate();
        });
        if (entry.needsResults) {
            m_toolsNeedingResults.push_back(action);
            // Sets the state for now; refreshPanel() renews it after each change of the results.
            action->setEnabled(m_context.course.panel.resultCommandsEnabled);
        }
    }
}

void TfrmMain::createSheetPopup()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mnuSuppressionLigne =
        addItem(PopupMenu1, "mnuSuppressionLigne", QT_TR_NOOP("Effacer la ligne désignée"),
                QKeySequence(), &TfrmMain::mnuSuppressionLigneClick);
    PopupMenu1->addSeparator();
    popMenuInventaire =
        addItem(PopupMenu1, "popMenuInventaire", QT_TR_NOOP("Inventaire cibles requises..."),
                QKeySequence(Qt::Key_F2), &TfrmMain::popMenuInventaireClick);
    // The popup's shortcut works whenever the main window is active.
    addAction(popMenuInventaire);
}

void TfrmMain::createSession()
{
    m_session = new CourseSession(m_context, this);
    // Every change of the sheet reaches the view through its model: the session looks at the
    // sheet each time, whatever made the change.
    const auto observe = [this] { m_session->observe(); };
    // The session is the context object of these connections, which is what lets the destructor
    // cut them with m_model->disconnect(m_session).
    connect(m_model, &QAbstractItemModel::dataChanged, m_session, observe);
    connect(m_model, &QAbstractItemModel::headerDataChanged, m_session, observe);
    connect(m_model, &QAbstractItemModel::modelReset, m_session, observe);
    connect(m_session, &CourseSession::changed, this, &TfrmMain::updateTitle);
    m_editCommands = new CourseEditCommands(m_context, *m_session, *StringGrid1, *m_model, this);
    // Here only the panel needs refreshing: the edit commands hold the model themselves.
    connect(m_editCommands, &CourseEditCommands::sheetChanged, this, &TfrmMain::refreshPanel);
}

void TfrmMain::updateTitle()
{
    // The title comes before the modified state because setWindowModified() shows through the [*]
    // mark in the title, which is there only once a file is in use.
    setWindowTitle(m_session->title(ProgramTitle(m_context.versionText)));
    if (m_session->hasFile())
        setWindowModified(m_session->isModified());
}

void TfrmMain::fillRecentCourses()
{
    // The menu is rebuilt from the whole list each time, so every change of the list has to be
    // followed by a call of this method.
    mnuParcoursRecents->clear();
    int number = 0;
    for (const std::filesystem::path& file : m_context.userState.recentCourses) {
        ++number;
        // "&1 club.dat": the number selects it from the keyboard; the full path is the tip.
        QAction* action = mnuParcoursRecents->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(ToQPath(file.filename())));
        action->setObjectName(QStringLiteral("mnuParcoursRecent%1").arg(number));
        action->setToolTip(ToQPath(file));
        action->setStatusTip(ToQPath(file));
        // file is captured by value: the loop variable refers into recentCourses, which may change
        // before the item is chosen.
        connect(action, &QAction::triggered, this, [this, file] { mnuParcoursRecentClick(file); });
    }
    mnuParcoursRecents->setEnabled(number > 0);
}

void TfrmMain::layOut()
{
    m_design = DesignLayout();
    // The client area is the window without its menu bar: with a bar 22 pixels high, the
    // documented 750 leave 728. At exactly 96 the layout follows each later resize; the other
    // branch places the controls once.
    if (m_dpi == 96) {
        // The controls are laid out again at every size of the client area (see FitToClient):
        // the documented layout at the documented size, the sheet taking what is more or less.
        m_designClientHeight = DesignHeight - menuBar()->sizeHint().height();
        // Below the smallest client area that holds the panels, the client area scrolls (see
        // ScreenFit.h).
        m_client->setMinimumSize(MinimumClientWidth(), MinimumClientHeight());
        m_layout = m_design;
        // At the documented size this gives the design back. With 728 pixels of height,
        // FitToClient() finds 728 - 32 - 9 - 191 = 496 for the sheet and the margin under the
        // buttons; the margin is 728 - 673 = 55, so the sheet keeps its 441 and nothing shifts.
        placeControls(fitToClient(DesignWidth, m_designClientHeight));
        // The saved size, no smaller than the documented minimum when the window opens.
        resize(std::max(width(), MinWindowWidth),
               std::max(m_context.settingsHeight, MinWindowHeight));
        return;
    }
    MainLayout laidOut = ToolkitScaled(m_design, m_scale);
    // ToolkitScaled() leaves the design's window size in place, while ArrangeForDensity() measures
    // from the bottom of the window as it is now, so the current size is put in first.
    laidOut.windowWidth = width();
    laidOut.windowHeight = height();
    // For a window of 1024 by 750 at 120 pixels per inch, r is 1.25. The class legend is scaled to
    // a height of 181 and put at 750 - 181 - 126 = 443; the sheet, with its top at 40 and a gap of
    // 14, gets 389 pixels. Only then does the window grow, to 1280 by 938.
    m_layout = ArrangeForDensity(laidOut, m_scale);
    setMinimumSize(MinWindowWidth, MinWindowHeight);
    StringGrid1->setMaximumHeight(MaxSheetHeightScaled);
    placeControls(m_layout);
    resize(m_layout.windowWidth, m_layout.windowHeight);
}

// The rectangles are relative to the client area, the parent of all these controls. The window's
// own size in the layout is not applied here; that is left to the caller.
void TfrmMain::placeControls(const MainLayout& l)
{
    const auto set = [](QWidget* w, const ControlRect& r) {
        w->setGeometry(r.left, r.top, r.width, r.height);
    };
    set(Label6, l.label6);
    set(StringGrid1, l.sheet);
    set(GroupBoxRef, l.groupBoxRef);
    set(GroupBoxStat, l.groupBoxStat);
    set(GroupBoxVent, l.groupBoxVent);
    set(GroupBoxResultat, l.groupBoxResultat);
    set(btnInventaire, l.btnInventaire);
    set(btnCalculer, l.btnCalculer);
    set(btnImprimer, l.btnImprimer);
}

// Keeps the result in m_layout because widenColumns() reads the sheet's new width from there.
// FitToClient() returns the design's window size, so the actual one is written over it.
MainLayout TfrmMain::fitToClient(int clientWidth, int clientHeight)
{
    m_layout = FitToClient(m_design, m_designClientHeight, clientWidth, clientHeight);
    m_layout.windowWidth = width();
    m_layout.windowHeight = height();
    return m_layout;
}

void TfrmMain::widenColumns()
{
    // The columns share the sheet's width beyond the documented one, each up to what its
    // heading and its cells need.
    QHeaderView* header = StringGrid1->horizontalHeader();
    const int base = scaled(DesignColumnWidth) + 1;
    // What the sheet has beyond its documented 993 pixels: a client area 1200 wide gives a sheet
    // of 1169 and so 176 to share. A sheet narrower than documented counts as 0, never as a
    // negative amount.
    const int extra = std::max(0, m_layout.sheet.width - m_design.sheet.width);
    std::vector<int> bases(static_cast<std::size_t>(header->count()), base);
    std::vector<int> contents;
    // What the cells need matters only when there is width to share: measuring them lays out
    // every heading and every cell's text, the dearest step of the window's first showing.
    if (extra > 0) {
        const QAbstractItemView& view = *StringGrid1;
        for (int c = 0; c < header->count(); ++c)
            contents.push_back(
                std::max({view.sizeHintForColumn(c), header->sectionSizeHint(c), base}));
    }
    // With nothing to share, contents is empty and the base widths come back, so widened columns
    // shrink again with the window. As an example, bases of 81, 81 and 81 with needs of 83, 81 and
    // 90 and 5 extra pixels give 83, 81 and 84.
    const std::vector<int> widths = WidenColumns(bases, contents, extra);
    for (int c = 0; c < header->count(); ++c) {
        // Sections that already have their width are left alone, which spares the header a
        // relayout on each step of a resize.
        if (header->sectionSize(c) != widths[static_cast<std::size_t>(c)])
            header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
    }
}

bool TfrmMain::eventFilter(QObject* object, QEvent* event)
{
    // m_designClientHeight is positive only after layOut() has computed it, so resizes during
    // construction are passed over. At other densities a resize moves nothing.
    if (object == m_client && event->type() == QEvent::Resize && m_dpi == 96 &&
        m_designClientHeight > 0) {
        placeControls(fitToClient(m_client->width(), m_client->height()));
        widenColumns();
    }
    // The event is observed, not consumed: the client area still receives it.
    return QMainWindow::eventFilter(object, event);
}

void TfrmMain::refreshSheet()
{
    // More than a repaint: the model's signals are connected to CourseSession::observe(), so a
    // refresh is also how a change of the sheet reaches the undo history and the recovery copy.
    m_model->sheetChanged();
}

void TfrmMain::refreshPanel()
{
    // The flag in the panel is the one switch for every command that reads the results: buttons,
    // popup item, tool entries and course exports. A new command of that kind has to be added
    // here, or it keeps its old state.
    const ResultsPanel& p = m_context.course.panel;
    GroupBoxResultat->show(p);
    GroupBoxStat->show(p);
    btnImprimer->setEnabled(p.resultCommandsEnabled);
    btnInventaire->setEnabled(p.resultCommandsEnabled);
    popMenuInventaire->setEnabled(p.resultCommandsEnabled);
    // The profile and the course exports read the results, as the printout does.
    for (QAction* action : m_toolsNeedingResults)
        action->setEnabled(p.resultCommandsEnabled);
    for (QAction* action : {mnuExporterParcoursPdf, mnuExporterParcoursCsv})
        action->setEnabled(p.resultCommandsEnabled);
}

void TfrmMain::refreshAll()
{
    refreshSheet();
    refreshPanel();
}

void TfrmMain::clearWindButtons()
{
    // Unselects all three without running their handlers.
    GroupBoxVent->clear();
}

// A second choice does not prolong the first: with clicks at 0 and 2 seconds and an interval of 3,
// the buttons are cleared at 3 seconds.
void TfrmMain::startWindTimer()
{
    // Enabling a running timer does not restart its countdown.
    if (!Timer->isActive())
        Timer->start();
}

void TfrmMain::showModal(QDialog* window)
{
    // Reached() gives null while no such window has been set, and the command then does nothing.
    if (!window)
        return;
    // The same window may already be open without blocking, as the inventory is from its popup
    // item. Qt applies a change of modality only when a window is shown anew, so it is hidden
    // before exec().
    if (window->isVisible())
        window->hide();
    window->exec();
}

void TfrmMain::showModeless(QDialog* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TfrmMain::reportDroppedLines(long long dropped, bool imported)
{
    // The count is of targets beyond the sheet's 50 lines: a file of 53 gives 3. One and several
    // have whole sentences of their own, since other languages may not build the plural by
    // changing a few words.
    if (dropped <= 0)
        return;
    QString text;
    if (dropped == 1) {
        text = imported ? tr("Le fichier contient une cible de plus que les 50 lignes "
                             "du parcours : elle n'a pas été importée.")
                        : tr("Le fichier contient une cible de plus que les 50 lignes "
                             "du parcours : elle n'a pas été chargée.");
    } else {
        text = (imported ? tr("Le fichier contient %1 cibles de plus que les 50 lignes "
                              "du parcours : elles n'ont pas été importées.")
                         : tr("Le fichier contient %1 cibles de plus que les 50 lignes "
                              "du parcours : elles n'ont pas été chargées."))
                   .arg(dropped);
    }
    MessageBoxes::information(this, text);
}

// --- Commands ---------------------------------------------------------------------------------

void TfrmMain::btnCalculerClick()
{
    RunGuarded(this, [this] {
        CalculationOutcome outcome;
        try {
            outcome = CalculateCourse(m_context.course, m_decimalSeparator);
        } catch (...) {
            refreshAll(); // what the calculation changed before it failed stays changed
            // Passed on to RunGuarded(), so that the refresh does not swallow the failure.
            throw;
        }
        refreshAll();
        if (!outcome.accepted) {
            // Queued before the message: when the box closes, the faulty cell is current, in
            // editing, its whole text selected.
            const int column = outcome.focusColumn;
            const int line = outcome.line;
            // column and line are copied because the lambda may run after outcome is gone. The
            // zero delay puts the call in the event queue, where the box's own loop can already
            // take it up.
            QTimer::singleShot(0, this, [this, column, line] { openRefusedCell(column, line); });
            MessageBoxes::information(this, ToQString(outcome.message));
        }
    });
}

void TfrmMain::openRefusedCell(int column, int line)
{
    StringGrid1->requestEdit(column, line);
    // Remembered for FormActivate(), which gives this editor the focus when the window becomes
    // active again instead of moving to the button.
    m_refusedCellEditor = StringGrid1->cellEditor();
}

QTextEdit& TfrmMain::richEdit()
{
    // The hidden rich-text control the course report is printed through, made when first
    // needed: it is the heaviest control of the window and nothing shows it.
    if (!RichEdit1) {
        RichEdit1 = new QTextEdit(m_client);
        RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
        RichEdit1->setReadOnly(true);
        RichEdit1->hide();
    }
    return *RichEdit1;
}

void TfrmMain::btnImprimerClick()
{
    RunGuarded(this, [this] {
        if (!MessageBoxes::confirmPrinting(this))
            return;
        // The arguments are worked out only after a yes, so richEdit() makes its control at the
        // first confirmed printing, and the report shows the course as it is at that moment.
        PrintReportOrOfferPdf(this, richEdit(), CourseReportLines(m_context.course),
                              QString::fromUtf8(Translated(CourseReportTitle)), m_context,
                              ExportCoursePdf);
    });
}

void TfrmMain::btnInventaireClick()
{
    // The button and the popup item reach the same window: the button blocks the main window until
    // it is closed, the popup item leaves both usable.
    showModal(Reached(m_windows.hitZone));
}

void TfrmMain::popMenuInventaireClick()
{
    showModeless(Reached(m_windows.hitZone));
}

bool TfrmMain::mayReplaceCourse()
{
    // What an open cell editor holds is part of the course.
    StringGrid1->finishEditing();
    // Asked only after the open editor has been finished, because its text may be the one unsaved
    // change.
    if (!m_session->isModified())
        return true;
    const QMessageBox::StandardButton answer = MessageBoxes::askToSaveBeforeReplacing(this);
    // Ended by the system while the question was open: the recovery copy keeps the course.
    if (m_endingBySystem || answer == QMessageBox::Cancel)
        return false;
    // Any answer left at this point other than Discard means save. If the user then cancels the
    // file dialog or the save fails, saveCourse() returns false and the course stays.
    return answer == QMessageBox::Discard || saveCourse();
}

// Runs `write`, which puts another course into the sheet and tells whether it did. replacing()
// comes first so that the session does not take the new cells for edits of the old course. On
// false or an exception the session is released again here; on true the caller must follow with
// startedAnew(), opened() or recovered().
bool TfrmMain::replaceSheet(const std::function<bool()>& write)
{
    m_session->replacing();
    bool replaced = false;
    try {
        replaced = write();
    } catch (...) {
        m_session->replacementDropped();
        throw;
    }
    if (!replaced) {
        m_session->replacementDropped();
        return false;
    }
    // Done while the session still counts the course as being replaced, since this refresh makes
    // it look at the sheet.
    refreshAll();
    return true;
}

void TfrmMain::mnuImporterClick()
{
    if (!mayReplaceCourse())
        return;
    RunGuarded(this, [this] {
        // May be empty when the dialog is cancelled. It is handed on as it is, and dereferenced
        // further down only once the import has reported success.
        const auto chosen =
            FileDialogs::openFile(this, OpenDialog2, DialogFolderFor(m_context, StockFiles));
        ImportOutcome outcome;
        if (!replaceSheet([&] {
                outcome = ImportFromStock(m_context.course, chosen);
                return outcome.imported;
            }))
            return;
        // Told before the message about dropped lines: that box runs an event loop, and the
        // session should know its new course by then.
        m_session->startedAnew(true);
        RememberChosenFile(m_context, StockFiles, *chosen);
        reportDroppedLines(outcome.droppedLines, true);
    });
    // Runs after a failure too, so the view shows whatever the sheet holds by then.
    refreshAll();
}

void TfrmMain::mnuNouveauParcoursClick()
{
    if (!mayReplaceCourse())
        return;
    RunGuarded(this, [this] {
        replaceSheet([this] {
            NewCourse(m_context.course);
            return true;
        });
        m_session->startedAnew();
    });
    refreshAll();
}

void TfrmMain::mnuChargerClick()
{
    if (!mayReplaceCourse())
        return;
    RunGuarded(this, [this] {
        const auto chosen =
            FileDialogs::openFile(this, OpenDialog1, DialogFolderFor(m_context, CourseFiles));
        // The file is remembered for the next dialog only if it was really loaded. openCourse(),
        // used for dropped and recent files, leaves that memory alone.
        if (chosen && loadCourse(*chosen))
            RememberChosenFile(m_context, CourseFiles, *chosen);
    });
    refreshAll();
}

void TfrmMain::openCourse(const std::filesystem::path& file)
{
    if (!mayReplaceCourse())
        return;
    RunGuarded(this, [this, &file] { loadCourse(file); });
    refreshAll();
}

bool TfrmMain::loadCourse(const std::filesystem::path& file)
{
    LoadOutcome outcome;
    if (!replaceSheet([&] {
            outcome = LoadCourse(m_context.course, file);
            return outcome.loaded;
        }))
        return false;
    // The wind choice on show was made for the course just replaced.
    clearWindButtons();
    // The session keeps the list of recent courses, so it hears of the file before the menu is
    // filled from that list.
    m_session->opened(file);
    fillRecentCourses();
    reportDroppedLines(outcome.droppedLines, false);
    return true;
}

void TfrmMain::mnuParcoursRecentClick(const std::filesystem::path& file)
{
    std::error_code error;
    // With an error_code the test does not throw; an error while looking counts as not found.
    if (!std::filesystem::exists(file, error)) {
        RemoveRecentCourse(m_context.userState, file);
        fillRecentCourses();
        MessageBoxes::information(
            this, tr("Le fichier \"%1\" est introuvable : il est retiré des parcours récents.")
                      .arg(ToShownName(file)));
        RunGuarded(this, [this] { SaveUserState(m_context); });
        return;
    }
    openFile(file);
}

void TfrmMain::openFile(const std::filesystem::path& file)
{
    // Only a stock file's name leads to the stock window; any other name is tried as a course.
    if (!IsStockFileName(file)) {
        openCourse(file);
        return;
    }
    TfrmStock* stock = Reached(m_windows.stock);
    if (!stock)
        return;
    showModeless(stock);
    stock->openStock(file);
}

void TfrmMain::mnuSauvegarderClick()
{
    saveCourse();
}

bool TfrmMain::saveCourse()
{
    // Stays false when the dialog is cancelled, when nothing is written and when an exception ends
    // the lambda early. mayReplaceCourse() and settleUnsavedCourse() rely on that to keep the
    // course.
    bool saved = false;
    RunGuarded(this, [this, &saved] {
        const std::filesystem::path written =
            SaveCourse(m_context.course, chooseCourseTarget(), m_context.appDir);
        if (written.empty())
            return;
        // Set as soon as the file is written: trouble with the session or the recent list
        // afterwards does not turn a finished save into a failed one.
        saved = true;
        m_session->saved(written);
        fillRecentCourses();
        RememberChosenFile(m_context, CourseFiles, written);
    });
    return saved;
}

std::optional<std::filesystem::path> TfrmMain::chooseCourseTarget()
{
    // The dialog opens on the course file in use, so that confirming it saves the course where
    // it came from; without one, in the course files' folder.
    const std::optional<std::filesystem::path> inUse = m_session->file();
    std::filesystem::path folder =
        inUse ? inUse->parent_path() : DialogFolderFor(m_context, CourseFiles);
    // Empty when no file is in use, so the dialog then proposes no name.
    std::filesystem::path proposed = inUse.value_or(std::filesystem::path());
    for (;;) {
        const auto chosen =
            FileDialogs::saveFile(this, SaveDialog1, folder, WithCourseExtension, proposed);
        // equivalent() compares the files themselves, not the spelling of their paths, and gives
        // false on an error such as a target that does not exist yet; MayReplaceFile() then
        // decides. Saving over the file in use therefore asks no further question, and a cancelled
        // dialog returns the empty value at once.
        std::error_code error;
        if (!chosen || (inUse && std::filesystem::equivalent(*chosen, *inUse, error)) ||
            MayReplaceFile(this, *chosen))
            return chosen;
        // Another file of that name is kept: back to the dialog on the name refused.
        folder = chosen->parent_path();
        proposed = *chosen;
    }
}

void TfrmMain::mnuQuitterClick()
{
    close();
}

void TfrmMain::mnuTesterCibleClick()
{
    showModal(Reached(m_windows.testCible));
}

void TfrmMain::mnuGestionStockClick()
{
    showModeless(Reached(m_windows.stock));
}

void TfrmMain::mnuExporterParcoursPdfClick()
{
    ExportCoursePdf(this, m_context);
}

void TfrmMain::mnuExporterStockPdfClick()
{
    ExportStockPdf(this, m_context);
}

void TfrmMain::mnuExporterParcoursCsvClick()
{
    ExportCourseCsv(this, m_context);
}

void TfrmMain::mnuAideClick()
{
    showModal(Reached(m_windows.aide));
}

void TfrmMain::mnuAboutClick()
{
    showModal(Reached(m_windows.about));
}

void TfrmMain::mnuSuppressionLigneClick()
{
    StringGrid1->finishEditing(); // the edit and the deletion are two steps
    RunGuarded(this, [this] { DeleteDesignatedLine(m_context.course, m_decimalSeparator); });
    refreshAll();
}

// --- The sheet ---------------------------------------------------------------------------------

void TfrmMain::StringGrid1SelectCell(int column, int row)
{
    // SelectCell() updates the course for the newly chosen cell, and its answer decides whether
    // that cell can be edited.
    StringGrid1->setEditingEnabled(SelectCell(m_context.course, column, row));
}

void TfrmMain::StringGrid1ExitCell()
{
    PadSheetCells(m_context.course.sheet);
    refreshSheet();
}

void TfrmMain::StringGrid1KeyDown(int key)
{
    CourseState& course = m_context.course;
    SheetKeyDown(course, key);
    // Read after SheetKeyDown() has run. Only the designated cell, the ratings and the panel are
    // announced as changed, not the whole sheet.
    m_model->cellChanged(course.designatedColumn, course.designatedLine);
    m_model->ratingsChanged();
    refreshPanel();
}

void TfrmMain::StringGrid1RowMoved()
{
    // The line labels are kept in the sheet's own cells, so after a move they are rewritten to
    // follow the new order.
    RelabelAfterRowMove(m_context.course.sheet);
    m_model->labelsChanged();
    refreshSheet();
}

// The three wind handlers work alike: write the mark into the sheet, refresh, start the timer. The
// buttons act as commands and do not show a lasting state; the timer clears the choice shortly
// after.
void TfrmMain::rdoVentPasGenantClick()
{
    RunGuarded(this, [this] { SetWindPasGenant(m_context.course); });
    refreshAll();
    startWindTimer();
}

void TfrmMain::rdoVentGenantClick()
{
    RunGuarded(this, [this] { SetWindGenant(m_context.course); });
    refreshAll();
    startWindTimer();
}

void TfrmMain::rdoTresGenantClick()
{
    RunGuarded(this, [this] { SetWindTresGenant(m_context.course); });
    refreshAll();
    startWindTimer();
}

void TfrmMain::TimerTimer()
{
    // A QTimer repeats by default; stopping it here makes each start count once. The new interval
    // applies from the next choice on.
    Timer->stop();
    Timer->setInterval(LaterWindInterval);
    clearWindButtons();
}

// --- Window events -----------------------------------------------------------------------------

void TfrmMain::FormActivate()
{
    // Back from a refused line's message, the faulty cell keeps its editor, the focus and the
    // selection of its whole text.
    QLineEdit* refused = m_refusedCellEditor.data();
    // Cleared at once, so the refused cell is favoured for one activation only.
    m_refusedCellEditor.clear();
    // An editor that was closed or replaced in the meantime no longer matches, and the focus goes
    // to the button as usual.
    if (refused && refused == StringGrid1->cellEditor()) {
        refused->setFocus(Qt::ActiveWindowFocusReason);
        refused->selectAll();
        return;
    }
    btnCalculer->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::changeEvent(QEvent* event)
{
    // Qt sends this event both when the window becomes active and when it stops being so;
    // isActiveWindow() leaves only the first.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    // languageChanged() works on menus and controls, so it has to wait until createMenus() has
    // made the language menu.
    if (event->type() == QEvent::LanguageChange && mnuLangue)
        languageChanged();
    QMainWindow::changeEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever other window is open; unsaved changes
    // are offered a save first, unless the system is ending the program.
    if (!m_endingBySystem && !settleUnsavedCourse()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool TfrmMain::settleUnsavedCourse()
{
    if (!m_session->isModified())
        return true;
    const QMessageBox::StandardButton answer = MessageBoxes::askToSaveBeforeQuitting(this);
    // The flag is read after the box because endBySystem() can run in the box's event loop. The
    // session has then already dealt with the unsaved changes, and the answer no longer counts.
    if (m_endingBySystem || answer == QMessageBox::Cancel)
        return false;
    return answer == QMessageBox::Discard || saveCourse();
}

void TfrmMain::endBySystem()
{
    // Set before close(), so that closeEvent() asks nothing and a question still open gives up
    // when it returns.
    m_endingBySystem = true;
    m_session->endedBySystem();
    close();
}

void TfrmMain::offerRecovery()
{
    if (!HasRecoveryFile(m_context.appDir))
        return;
    // The copy stays on the disk, whatever the time taken, until the user has answered.
    const bool kept = MessageBoxes::question(
        this, tr("Un parcours non enregistré a été retrouvé. Voulez-vous le restaurer ?"));
    // Ended by the system while the question was open: the copy waits for the next start.
    if (m_endingBySystem)
        return;
    if (!kept) {
        // A refusal is an answer too: it settles the earlier run's copy, which otherwise waits for
        // the next start.
        m_session->recoveryCopyAnswered(false);
        return;
    }
    // Cancelling here leaves the copy unanswered, so it stays on the disk and is offered again.
    if (!mayReplaceCourse())
        return;
    RunGuarded(this, [this] {
        if (!replaceSheet([this] {
                return LoadCourse(m_context.course, RecoveryFilePath(m_context.appDir)).loaded;
            }))
            return;
        clearWindButtons();
        // Recorded only now that the copy is in the sheet. If loading it fails, the copy still
        // counts as left by an earlier run, which the session keeps.
        m_session->recoveryCopyAnswered(true);
        m_session->recovered();
    });
    refreshAll();
}

} // namespace ostrelin::ui
