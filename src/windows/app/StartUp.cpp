// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"
#include "common/CoreBridge.h"

#include "app/AppContext.h"
#include "app/LaterStarts.h"
#include "app/Seams.h"
#include "common/ProgramLook.h"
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
#include "files/CommandLine.h"
#include "files/LeftoverFiles.h"
#include "files/Platform.h"
#include "files/ProgramFolders.h"
#include "main/CourseSession.h"
#include "main/TfrmMain.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <string>
#include <system_error>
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

OstrelinWindows::OstrelinWindows(AppContext& context, Secondary secondary) : m_context(context)
{
    m_main = std::make_unique<TfrmMain>(context);
    if (secondary == Secondary::Now)
        createSecondaryWindows();
}

void OstrelinWindows::createSecondaryWindows()
{
    // Marked before the first window is made: the stock window's constructor may show a box.
    if (m_secondaryBegun)
        return;
    m_secondaryBegun = true;
    m_hitZone = std::make_unique<TfrmHitZone>(m_context, m_main.get());
    m_testCible = std::make_unique<TfrmTestCible>(m_context, m_main.get());
    m_aide = std::make_unique<TfrmAide>(m_context, m_main.get());
    m_about = std::make_unique<TfrmAbout>(m_context, m_main.get());
    m_stock = std::make_unique<TfrmStock>(m_context, m_main.get());
    m_main->setSecondaryWindows(
        {m_hitZone.get(), m_testCible.get(), m_aide.get(), m_about.get(), m_stock.get(),
         [this] { return &profil(); }, [this] { return &couverture(); },
         [this] { return &reglement(); }, [this] { return &miseEnPlace(); },
         [this] { return &cartesScore(); }, [this] { return &resultats(); }});
}

TfrmProfil& OstrelinWindows::profil()
{
    createSecondaryWindows(); // the tool windows always come after the five others
    if (!m_profil)
        m_profil = std::make_unique<TfrmProfil>(m_context, m_main.get());
    return *m_profil;
}

TfrmCouverture& OstrelinWindows::couverture()
{
    createSecondaryWindows();
    if (!m_couverture)
        m_couverture = std::make_unique<TfrmCouverture>(m_context, m_main.get());
    return *m_couverture;
}

TfrmReglement& OstrelinWindows::reglement()
{
    createSecondaryWindows();
    if (!m_reglement)
        m_reglement = std::make_unique<TfrmReglement>(m_context, m_main.get());
    return *m_reglement;
}

TfrmMiseEnPlace& OstrelinWindows::miseEnPlace()
{
    createSecondaryWindows();
    if (!m_miseEnPlace)
        m_miseEnPlace = std::make_unique<TfrmMiseEnPlace>(m_context, m_main.get());
    return *m_miseEnPlace;
}

TfrmCartesScore& OstrelinWindows::cartesScore()
{
    createSecondaryWindows();
    if (!m_cartesScore) {
        m_cartesScore = std::make_unique<TfrmCartesScore>(m_context, m_main.get());
        // The cards printed, the match on the same course starts in the results window.
        m_cartesScore->setStartMatch([this] {
            TfrmResultats& results = resultats();
            results.showAndActivate();
            results.newMatchFromCourseInUse();
        });
    }
    return *m_cartesScore;
}

TfrmResultats& OstrelinWindows::resultats()
{
    createSecondaryWindows();
    if (!m_resultats)
        m_resultats = std::make_unique<TfrmResultats>(m_context, m_main.get());
    return *m_resultats;
}

OstrelinWindows::~OstrelinWindows()
{
    m_main->setSecondaryWindows({});
    m_resultats.reset();
    m_cartesScore.reset();
    m_miseEnPlace.reset();
    m_reglement.reset();
    m_couverture.reset();
    m_profil.reset();
    m_stock.reset();
    m_about.reset();
    m_aide.reset();
    m_testCible.reset();
    m_hitZone.reset();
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
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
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
const QString NameTakenMessage =
    QStringLiteral("Un autre utilisateur occupe le nom par lequel ce programme reçoit les fichiers "
                   "ouverts ensuite : un fichier ouvert pendant qu'il tourne ne lui sera pas "
                   "transmis et ouvrira une autre fenêtre.");

// The windows' whole life: the main window is shown first; the five others follow in their
// order right after its first frame, before the first input event is handled; then a course
// left unsaved by an abnormal end is offered back and the file the command line names opened.
int RunWindows(AppContext& context, const StartUpOptions& options, platform::InstanceLock& lock,
               platform::TerminationRequests& termination,
               const std::optional<std::filesystem::path>& file)
{
    OstrelinWindows windows(context, OstrelinWindows::Secondary::Later);
    TfrmMain& main = windows.main();
    bool started = false;
    const auto startWork = [&main, &started, &lock, file] {
        if (started)
            return;
        started = true;
        if (lock.nameTakenByAnotherUser())
            MessageBoxes::information(&main, NameTakenMessage);
        main.offerRecovery();
        if (file) {
            // Given by a file manager or a desktop entry, not picked here: its boxes name it.
            const BoxesAboutFile naming(*file);
            main.openFile(*file);
        }
    };
    const auto secondaryWindows = [&windows, &main, startWork] {
        windows.createSecondaryWindows();
        QTimer::singleShot(0, &main, startWork);
    };
    FirstFrameWatcher firstFrame([&options, secondaryWindows] {
        if (options.firstFrameShown)
            options.firstFrameShown();
        secondaryWindows();
    });
    main.installEventFilter(&firstFrame);
    // Should no frame ever be painted (a window kept hidden by the desktop), all the same.
    QTimer::singleShot(1000, &main, secondaryWindows);
    ListenToLaterStarts(lock, main, &main);
    EndOnTermination(termination, main, &main);
    AskAtTheEndOfTheSession(*qApp, main);
    main.show();
    const int result = QApplication::exec();
    main.removeEventFilter(&firstFrame);
    // An orderly end leaves no recovery copy; one ended by the system keeps what was unsaved.
    if (!main.endingBySystem())
        main.session().endedInOrder();
    return result;
}

} // namespace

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
    InstallFrenchTranslations(application);
    ApplyProgramLook(application);
    AppContext context;
    FindFolders(context);
    return RunWindows(context, options, lock, termination, file);
}

} // namespace ostrelin::ui
