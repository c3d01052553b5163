#include "app/StartUp.h"
#include "common/CoreBridge.h"

#include "app/AppContext.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "files/Platform.h"
#include "files/ProgramFolders.h"
#include "main/TfrmMain.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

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

} // namespace

OstrelinWindows::OstrelinWindows(AppContext& context, Secondary secondary) : m_context(context)
{
    m_main = std::make_unique<TfrmMain>(context);
    if (secondary == Secondary::Now)
        createSecondaryWindows();
}

void OstrelinWindows::createSecondaryWindows()
{
    if (hasSecondaryWindows())
        return;
    m_hitZone = std::make_unique<TfrmHitZone>(m_context, m_main.get());
    m_testCible = std::make_unique<TfrmTestCible>(m_context, m_main.get());
    m_aide = std::make_unique<TfrmAide>(m_context, m_main.get());
    m_about = std::make_unique<TfrmAbout>(m_context, m_main.get());
    m_stock = std::make_unique<TfrmStock>(m_context, m_main.get());
    m_main->setSecondaryWindows({m_hitZone.get(), m_testCible.get(), m_aide.get(), m_about.get(),
                                 m_stock.get(), [this] { return &profil(); },
                                 [this] { return &couverture(); }});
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

OstrelinWindows::~OstrelinWindows()
{
    m_main->setSecondaryWindows({});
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

int RunOstrelin(int argc, char** argv, const StartUpOptions& options)
{
    // Before anything else: a second instance ends here, silently, having touched nothing.
    const platform::InstanceLock lock("Ostrelin");
    if (!lock.held())
        return 0;

    QApplication application(argc, argv);
    InstallFrenchTranslations(application);

    // AppDir is the program's folder, or the user's folder for the program when it was
    // installed; the help document is looked for in AppDir, then in the installation's data.
    AppContext context;
    const ProgramFolders folders = FindProgramFolders(ProgramFolder());
    context.appDir = folders.appDir;
    context.installedDataDir = folders.installedData;

    int result = 0;
    {
        // The main window is shown first; the five others follow in their order right after its
        // first frame, before the first input event is handled.
        OstrelinWindows windows(context, OstrelinWindows::Secondary::Later);
        FirstFrameWatcher firstFrame([&windows, &options] {
            if (options.firstFrameShown)
                options.firstFrameShown();
            windows.createSecondaryWindows();
        });
        windows.main().installEventFilter(&firstFrame);
        // Should no frame ever be painted (a window kept hidden by the desktop), all the same.
        QTimer::singleShot(1000, &windows.main(), [&windows] { windows.createSecondaryWindows(); });
        windows.main().show();
        result = QApplication::exec();
        windows.main().removeEventFilter(&firstFrame);
    }
    return result;
}

} // namespace ostrelin::ui
