/*
 * Runs the program from start to exit: instance lock, Qt application, translations, context,
 * windows, then the event loop. Each step relies on the earlier ones, and the objects are
 * destroyed in the reverse order. The windows share one context by reference, and the main window
 * is also the parent of the others.
 */
#include "StartUp.h"

#include "APropos.h"
#include "Aide.h"
#include "AppContext.h"
#include "HitZone.h"
#include "Main.h"
#include "Platform.h"
#include "Stock.h"
#include "TestCible.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace ostrelin::ui
{

namespace
{

// Ends the event loop after the first paint of a window has been shown.
class QuitAfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Queued, so that the window handles this paint event before the loop ends.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(object, event);
    }

private:
    bool m_done = false;
};

} // namespace

OstrelinWindows::OstrelinWindows(AppContext& context)
{
    // Created first because it is the parent of the other windows.
    m_main = std::make_unique<TfrmMain>(context);
    m_hitZone = std::make_unique<TfrmHitZone>(context, m_main.get());
    m_testCible = std::make_unique<TfrmTestCible>(context, m_main.get());
    m_aide = std::make_unique<TfrmAide>(context, m_main.get());
    m_about = std::make_unique<TfrmAbout>(context, m_main.get());
    m_stock = std::make_unique<TfrmStock>(context, m_main.get());
    m_main->setSecondaryWindows(
        {m_hitZone.get(), m_testCible.get(), m_aide.get(), m_about.get(), m_stock.get()});
}

OstrelinWindows::~OstrelinWindows()
{
    // The main window drops its pointers before the windows behind them are destroyed.
    m_main->setSecondaryWindows({});
    // The children go before their parent: a QWidget deletes the children it still has, and the
    // unique_ptr members would then delete them again.
    m_stock.reset();
    m_about.reset();
    m_aide.reset();
    m_testCible.reset();
    m_hitZone.reset();
    m_main.reset();
}

std::filesystem::path ProgramFolder()
{
    // Needs the application object to exist, hence the call after its construction in RunOstrelin.
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

void InstallFrenchTranslations(QCoreApplication& application)
{
    // Owned by the application once loaded; deleted at once when loading fails.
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
    const InstanceLock lock("Ostrelin");
    if (!lock.held())
        return 0;

    QApplication application(argc, argv);
    InstallFrenchTranslations(application);

    AppContext context;
    context.appDir = ProgramFolder();

    int result = 0;
    {
        // The inner block destroys the windows while the context and the application still exist.
        OstrelinWindows windows(context);
        QuitAfterFirstFrame firstFrame;
        if (options.quitAfterFirstFrame)
            windows.main().installEventFilter(&firstFrame);
        windows.main().show();
        result = QApplication::exec();
        windows.main().removeEventFilter(&firstFrame);
    }
    return result;
}

} // namespace ostrelin::ui
