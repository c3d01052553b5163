// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include "common/CoreBridge.h"
#include "common/Translations.h"

#include "app/LaterStarts.h"
#include "common/AccessibleTexts.h"
#include "common/AppContext.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmMiseEnPlace.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmReglement.h"
#include "dialogs/TfrmResultats.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "main/CourseSession.h"
#include "main/TfrmMain.h"
#include "platform/CommandLine.h"
#include "platform/LeftoverFiles.h"
#include "platform/Platform.h"
#include "platform/ProgramFolders.h"
#include "text/PathText.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace ostrelin::ui
{

namespace
{

// Runs a callback once, after the first frame of the watched window has been painted and shown.
class FirstFrameWatcher : public QObject
{
public:
    explicit FirstFrameWatcher(std::function<void()> callback) : m_callback(std::move(callback)) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: the paint is flushed to the screen before the callback runs.
            QMetaObject::invokeMethod(this, m_callback, Qt::QueuedConnection);
        }
        return QObject::eventFilter(object, event);
    }

private:
    std::function<void()> m_callback;
    bool m_seen = false;
};

// The file the command line names, as an absolute path: a later start hands it to the running
// instance, whose working folder may differ.
std::optional<std::filesystem::path> CommandLineFile(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto file = FileArgument(arguments);
    if (file) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(*file, error);
        if (!error)
            file = absolute;
    }
    return file;
}

// Where the program keeps what it remembers and where its dialogs open. The user-state file is
// ours: one that cannot be read is said, and the program starts without it.
void ReadUserState(AppContext& context, const std::filesystem::path& programFolder)
{
    context.dialogFolders.installed = context.appDir != programFolder;
    context.dialogFolders.appDir = context.appDir;
    context.dialogFolders.documentsDir =
        FromQPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    RunGuarded(nullptr, [&context] {
        context.userState = ostrelin::ReadUserState(UserStatePath(context.appDir));
    });
}

// SIGTERM, SIGHUP and SIGINT end the program in order from the event loop.
void EndOnTermination(platform::TerminationRequests& requests, TfrmMain& main, QObject* owner)
{
    if (requests.descriptor() < 0)
        return;
    auto* notifier = new QSocketNotifier(requests.descriptor(), QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [&requests, &main] {
        if (!requests.take())
            return;
        main.endBySystem();
        QCoreApplication::exit(0);
    });
}

} // namespace

namespace
{

template <typename Window> std::unique_ptr<QDialog> MakeWindow(AppContext& context, QWidget* main)
{
    return std::make_unique<Window>(context, main);
}

// One secondary window: how it is made, what a screen reader hears for its controls, and its
// entry in the Outils menu (none for the five made at the start, which the main window opens
// from its own commands).
struct SecondaryWindowRow {
    std::unique_ptr<QDialog> (*make)(AppContext& context, QWidget* main);
    std::span<const AccessibleEntry> (*accessibleTexts)();
    std::optional<ToolMenuEntry> toolEntry;
};

// The secondary windows in their order of creation. A new window is its own files (its header
// declaring its accessible texts), one row here and its lines in the build.
const SecondaryWindowRow SecondaryWindowTable[] = {
    {MakeWindow<TfrmHitZone>, HitZoneAccessibleTexts, std::nullopt},
    {MakeWindow<TfrmTestCible>, TesterAccessibleTexts, std::nullopt},
    {MakeWindow<TfrmAide>, HelpAccessibleTexts, std::nullopt},
    {MakeWindow<TfrmAbout>, AboutAccessibleTexts, std::nullopt},
    {MakeWindow<TfrmStock>, StockAccessibleTexts, std::nullopt},
    {MakeWindow<TfrmProfil>, ProfileAccessibleTexts,
     ToolMenuEntry{.name = "mnuProfil",
                   .caption = QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Profil du parcours..."),
                   .key = QKeySequence(Qt::Key_F5),
                   .needsResults = true}},
    {MakeWindow<TfrmCouverture>, CoverageAccessibleTexts,
     ToolMenuEntry{"mnuCouverture",
                   QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Couverture par le stock..."),
                   QKeySequence(Qt::Key_F6)}},
    {MakeWindow<TfrmReglement>, RuleCheckAccessibleTexts,
     ToolMenuEntry{"mnuReglement",
                   QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Conformité au règlement..."),
                   QKeySequence(Qt::Key_F7)}},
    {MakeWindow<TfrmMiseEnPlace>, SetOutAccessibleTexts,
     ToolMenuEntry{"mnuMiseEnPlace",
                   QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Fiche de mise en place..."),
                   QKeySequence(Qt::Key_F8)}},
    {MakeWindow<TfrmCartesScore>, ScoreCardAccessibleTexts,
     ToolMenuEntry{"mnuCartesScore",
                   QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Cartes de score..."),
                   QKeySequence()}},
    {MakeWindow<TfrmResultats>, ResultsAccessibleTexts,
     ToolMenuEntry{"mnuResultats",
                   QT_TRANSLATE_NOOP("ostrelin::ui::TfrmMain", "Résultats du match..."),
                   QKeySequence(Qt::Key_F9)}},
};
constexpr std::size_t SecondaryWindowCount = std::size(SecondaryWindowTable);

bool IsToolWindow(std::size_t row)
{
    return SecondaryWindowTable[row].toolEntry.has_value();
}

// The row of the window class `Window`.
template <typename Window> std::size_t RowOf()
{
    for (std::size_t row = 0; row < SecondaryWindowCount; ++row) {
        if (SecondaryWindowTable[row].make == &MakeWindow<Window>)
            return row;
    }
    std::abort(); // every window class asked for has its row
}

} // namespace

std::span<const AccessibleEntry> AccessibleEntries()
{
    static const std::vector<AccessibleEntry> all = [] {
        std::vector<AccessibleEntry> entries;
        for (const std::span<const AccessibleEntry> table :
             {SharedAccessibleTexts(), MainWindowAccessibleTexts()})
            entries.insert(entries.end(), table.begin(), table.end());
        for (const SecondaryWindowRow& row : SecondaryWindowTable) {
            const std::span<const AccessibleEntry> table = row.accessibleTexts();
            entries.insert(entries.end(), table.begin(), table.end());
        }
        return entries;
    }();
    return all;
}

OstrelinWindows::OstrelinWindows(AppContext& context, Secondary secondary)
    : m_windows(SecondaryWindowCount), m_context(context), m_secondary(secondary)
{
    m_main = std::make_unique<TfrmMain>(context);
    std::vector<ToolMenuEntry> toolEntries;
    for (const SecondaryWindowRow& row : SecondaryWindowTable) {
        if (row.toolEntry)
            toolEntries.push_back(*row.toolEntry);
    }
    m_main->addToolMenuEntries(toolEntries);
    if (secondary == Secondary::Now)
        createSecondaryWindows();
    else if (secondary == Secondary::WhenShown)
        giveSecondaryWindows();
}

void OstrelinWindows::createSecondaryWindows()
{
    // Marked before the first window is made: the stock window's constructor may show a box.
    if (m_secondaryBegun || m_secondary == Secondary::WhenShown)
        return;
    m_secondaryBegun = true;
    for (std::size_t row = 0; row < SecondaryWindowCount; ++row) {
        if (!IsToolWindow(row))
            m_windows[row] = SecondaryWindowTable[row].make(m_context, m_main.get());
    }
    giveSecondaryWindows();
}

void OstrelinWindows::giveSecondaryWindows()
{
    SecondaryWindows given;
    for (std::size_t row = 0; row < SecondaryWindowCount; ++row) {
        if (IsToolWindow(row)) {
            given.tools.push_back(
                [this, row] { return static_cast<ActivatingDialog*>(&window(row)); });
        }
    }
    given.hitZone = [this] { return &hitZone(); };
    given.testCible = [this] { return &testCible(); };
    given.aide = [this] { return &aide(); };
    given.about = [this] { return &about(); };
    given.stock = [this] { return &stock(); };
    m_main->setSecondaryWindows(given);
}

bool OstrelinWindows::hasSecondaryWindows() const
{
    return hasWindow(RowOf<TfrmStock>());
}

QDialog& OstrelinWindows::window(std::size_t row)
{
    if (m_secondary != Secondary::WhenShown && IsToolWindow(row))
        createSecondaryWindows(); // the tool windows then come after the five others
    if (!m_windows[row] && (m_secondary == Secondary::WhenShown || IsToolWindow(row))) {
        m_windows[row] = SecondaryWindowTable[row].make(m_context, m_main.get());
        if (row == RowOf<TfrmCartesScore>()) {
            // The cards printed, the match on the same course starts in the results window.
            static_cast<TfrmCartesScore&>(*m_windows[row]).setStartMatch([this] {
                TfrmResultats& results = resultats();
                results.showAndActivate();
                results.newMatchFromCourseInUse();
            });
        }
    }
    return *m_windows[row];
}

TfrmHitZone& OstrelinWindows::hitZone()
{
    return static_cast<TfrmHitZone&>(window(RowOf<TfrmHitZone>()));
}

TfrmTestCible& OstrelinWindows::testCible()
{
    return static_cast<TfrmTestCible&>(window(RowOf<TfrmTestCible>()));
}

TfrmAide& OstrelinWindows::aide()
{
    return static_cast<TfrmAide&>(window(RowOf<TfrmAide>()));
}

TfrmAbout& OstrelinWindows::about()
{
    return static_cast<TfrmAbout&>(window(RowOf<TfrmAbout>()));
}

TfrmStock& OstrelinWindows::stock()
{
    return static_cast<TfrmStock&>(window(RowOf<TfrmStock>()));
}

TfrmProfil& OstrelinWindows::profil()
{
    return static_cast<TfrmProfil&>(window(RowOf<TfrmProfil>()));
}

TfrmCouverture& OstrelinWindows::couverture()
{
    return static_cast<TfrmCouverture&>(window(RowOf<TfrmCouverture>()));
}

TfrmReglement& OstrelinWindows::reglement()
{
    return static_cast<TfrmReglement&>(window(RowOf<TfrmReglement>()));
}

TfrmMiseEnPlace& OstrelinWindows::miseEnPlace()
{
    return static_cast<TfrmMiseEnPlace&>(window(RowOf<TfrmMiseEnPlace>()));
}

TfrmCartesScore& OstrelinWindows::cartesScore()
{
    return static_cast<TfrmCartesScore&>(window(RowOf<TfrmCartesScore>()));
}

bool OstrelinWindows::hasProfil() const
{
    return hasWindow(RowOf<TfrmProfil>());
}

bool OstrelinWindows::hasCouverture() const
{
    return hasWindow(RowOf<TfrmCouverture>());
}

bool OstrelinWindows::hasReglement() const
{
    return hasWindow(RowOf<TfrmReglement>());
}

bool OstrelinWindows::hasMiseEnPlace() const
{
    return hasWindow(RowOf<TfrmMiseEnPlace>());
}

bool OstrelinWindows::hasCartesScore() const
{
    return hasWindow(RowOf<TfrmCartesScore>());
}

TfrmResultats& OstrelinWindows::resultats()
{
    return static_cast<TfrmResultats&>(window(RowOf<TfrmResultats>()));
}

bool OstrelinWindows::hasResultats() const
{
    return hasWindow(RowOf<TfrmResultats>());
}

OstrelinWindows::~OstrelinWindows()
{
    m_main->setSecondaryWindows({});
    // In the reverse order of the table, the main window last. The stock read at the start goes
    // back to its file at the stock window's turn, also when that window was never made.
    for (std::size_t row = SecondaryWindowCount; row-- > 0;) {
        if (row == RowOf<TfrmStock>() && !m_windows[row] && m_context.stockRead)
            WriteBackStockInUse(m_context);
        m_windows[row].reset();
    }
    m_main.reset();
}

std::filesystem::path ProgramFolder()
{
    // The system tells where the program's file is; Qt's answer stands in where it does not.
    if (std::filesystem::path folder = platform::ProgramFolder(); !folder.empty())
        return folder;
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return FromQPath(folder);
}

void InstallFrenchTranslations(QCoreApplication& application)
{
    Q_UNUSED(application);
    ApplyLanguage(Language::French);
}

void ListenToLaterStarts(platform::InstanceLock& lock, TfrmMain& main, QObject* owner)
{
    new LaterStarts(
        lock,
        [&main](const InstanceRequest& request) {
            if (main.isMinimized())
                main.showNormal();
            main.show();
            main.raise();
            main.activateWindow();
            if (request.fileToOpen) {
                const BoxesAboutFile naming(*request.fileToOpen);
                main.openFile(*request.fileToOpen);
            }
        },
        owner);
}

namespace
{

// AppDir is the program's folder, or the user's folder for the program when it was installed;
// the help document is looked for in AppDir, beside the program, then in the installation's
// data. A run killed during a save or a print left its temporary files behind; with the lock
// held, no other run of this user is writing any.
void FindFolders(AppContext& context)
{
    const std::filesystem::path programFolder = ProgramFolder();
    const ProgramFolders folders = FindProgramFolders(programFolder);
    context.appDir = folders.appDir;
    context.programDir = programFolder;
    const std::filesystem::path userConfig = platform::UserConfigFolder();
    for (const std::filesystem::path& folder :
         {programFolder, folders.appDir,
          userConfig.empty() ? std::filesystem::path() : userConfig / "ostrelin"}) {
        if (!folder.empty())
            RemoveLeftoverTemporaryFiles(folder);
    }
    context.installedDataDir = folders.installedData;
    ReadUserState(context, programFolder);
}

// The end of the desktop session asks about an unsaved course as quitting does.
void AskAtTheEndOfTheSession(QApplication& application, TfrmMain& main)
{
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &main,
                     [&main](QSessionManager& manager) {
                         if (manager.allowsInteraction() && !main.settleUnsavedCourse())
                             manager.cancel();
                         manager.release();
                     });
}

// Said at the start when the name that later starts would find is held by another user.
QString NameTakenMessage()
{
    return QCoreApplication::translate(
        "ostrelin::ui::OstrelinWindows",
        "Un autre utilisateur occupe le nom par lequel ce programme reçoit les fichiers "
        "ouverts ensuite : un fichier ouvert pendant qu'il tourne ne lui sera pas "
        "transmis et ouvrira une autre fenêtre.");
}

// Runs work once the events already waiting have been handled, the windows' repaints among them
// (which wait at the low priority that this work is given too). Owned by `owner`: never run once
// it is gone.
void AfterPendingRepaints(QObject* owner, std::function<void()> work)
{
    class Deferred final : public QObject
    {
    public:
        Deferred(QObject* parent, std::function<void()> work)
            : QObject(parent), m_work(std::move(work))
        {
        }
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            deleteLater();
            m_work();
            return true;
        }

    private:
        std::function<void()> m_work;
    };
    QCoreApplication::postEvent(new Deferred(owner, std::move(work)), new QEvent(QEvent::User),
                                Qt::LowEventPriority);
}

// The windows' whole life: the main window is shown first; right after its first frame, before
// the first input event is handled, the stock in use is read (a file that cannot be read is said
// then), a course left unsaved by an abnormal end is offered back and the file the command line
// names opened. That course is opened before the first frame instead, when nothing before it
// can say anything (OpenBeforeTheFirstFrame). Each secondary window is made only when it is
// first opened.
int RunWindows(AppContext& context, const StartUpOptions& options, platform::InstanceLock& lock,
               platform::TerminationRequests& termination,
               const std::optional<std::filesystem::path>& file)
{
    OstrelinWindows windows(context, OstrelinWindows::Secondary::WhenShown);
    TfrmMain& main = windows.main();
    // The course named on the command line, opened before the first frame when nothing said
    // before it at the start can say anything; the stock then read before it too, with its
    // message (none in that case) kept for its turn.
    std::optional<QString> stockMessage;
    const bool openedEarly = file && OpenBeforeTheFirstFrame(context, lock.nameTakenByAnotherUser(),
                                                             main, *file, stockMessage);
    if (openedEarly && options.startUpDone)
        options.startUpDone();
    bool started = false;
    // Once, even when the timer below fires while one of its boxes is open.
    const auto startWork = [&context, &main, &started, &lock, &options, &stockMessage, file,
                            openedEarly] {
        if (started)
            return;
        started = true;
        if (stockMessage)
            MessageBoxes::error(&main, *stockMessage);
        else
            ReadStockInUse(context, &main);
        if (lock.nameTakenByAnotherUser())
            MessageBoxes::information(&main, NameTakenMessage());
        main.offerRecovery();
        if (file && !openedEarly) {
            // Given by a file manager or a desktop entry, not picked here: its boxes name it.
            const BoxesAboutFile naming(*file);
            // The course first, on the screen; its place among the recent courses is written
            // to the disk once the windows have been repainted with it.
            HoldUserStateSaves(context);
            main.openFile(*file);
        }
        if (file) {
            AfterPendingRepaints(&main, [&context, &main] {
                RunGuarded(&main, [&context] { ReleaseUserStateSaves(context); });
            });
        }
        if (!openedEarly && options.startUpDone)
            options.startUpDone();
    };
    FirstFrameWatcher firstFrame([&options, startWork] {
        if (options.firstFrameShown)
            options.firstFrameShown();
        startWork();
    });
    main.installEventFilter(&firstFrame);
    // Should no frame ever be painted (a window kept hidden by the desktop), all the same.
    QTimer::singleShot(1000, &main, startWork);
    ListenToLaterStarts(lock, main, &main);
    EndOnTermination(termination, main, &main);
    AskAtTheEndOfTheSession(*qApp, main);
    main.show();
    const int result = QApplication::exec();
    main.removeEventFilter(&firstFrame);
    // Ended before the held write could be made: made now.
    RunGuarded(nullptr, [&context] { ReleaseUserStateSaves(context); });
    // An orderly end leaves no recovery copy; one ended by the system keeps what was unsaved.
    if (!main.endingBySystem())
        main.session().endedInOrder();
    return result;
}

} // namespace

bool OpenBeforeTheFirstFrame(AppContext& context, bool nameTakenByAnotherUser, TfrmMain& main,
                             const std::filesystem::path& file,
                             std::optional<QString>& stockMessage)
{
    if (IsStockFileName(file) || nameTakenByAnotherUser || HasRecoveryFile(context.appDir))
        return false;
    if (!context.stock.lastStockFile.empty()) {
        // A larger stock is read after the first frame, so that a very large one never keeps
        // the window from showing (1 MiB holds some 40,000 targets).
        constexpr std::uintmax_t StockReadBeforeTheFirstFrame = 1024 * 1024;
        std::error_code error;
        const std::uintmax_t size =
            std::filesystem::file_size(PathFromUtf8(context.stock.lastStockFile), error);
        if (error || size > StockReadBeforeTheFirstFrame)
            return false;
    }
    stockMessage = ReadStockInUseQuietly(context);
    if (stockMessage)
        return false;
    try {
        if (ReadCourseFile(file).droppedLines != 0)
            return false;
    } catch (...) {
        return false; // said when the course opens, after the first frame
    }
    const BoxesAboutFile naming(file);
    HoldUserStateSaves(context);
    main.openFile(file);
    return true;
}

int RunOstrelin(int argc, char** argv, const StartUpOptions& options)
{
    // Before anything else: a second instance ends here, having touched nothing; it hands the
    // running instance its file, or asks it to come to the front.
    const std::optional<std::filesystem::path> file = CommandLineFile(argc, argv);
    platform::InstanceLock lock("Ostrelin");
    if (!lock.held()) {
        platform::SendToInstance("Ostrelin", InstanceMessage(file));
        return 0;
    }
    // From here on a request to end runs the orderly end.
    platform::TerminationRequests termination;

    QApplication application(argc, argv);
    // The locale's language first, so that a box while the folders are found speaks it; then
    // the user's choice remembered with the recent courses, before any window is made.
    ApplyLanguage(LanguageFromEnvironment());
    ApplyProgramLook(application);
    AppContext context;
    FindFolders(context);
    if (context.userState.language)
        ApplyLanguage(*context.userState.language, true);
    return RunWindows(context, options, lock, termination, file);
}

} // namespace ostrelin::ui
