// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and end: the six windows in their order, the secondary windows opened from their
// menu items and keys, the focus back on "Calculer Parcours", the settings written at the end
// and read at the next start, Qt's texts in French, and the real program started twice.

#include "app/StartUp.h"
#include "common/CoreBridge.h"
#include "common/Seams.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "files/CourseFile.h"
#include "files/Recovery.h"
#include "files/UserState.h"
#include "main/CourseSession.h"
#include "main/TfrmMain.h"
#include "platform/CommandLine.h"
#include "platform/Platform.h"
#include "support/WindowTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QScopeGuard>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sched.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

const QString Binary = QStringLiteral(OSTRELIN_BINARY_DIR "/src/windows/ostrelin");

// A copy of a program in a folder of its own, so that its settings file lands there.
QString copyExecutable(const QTemporaryDir& dir, const QString& program, const QString& name)
{
    const QString copy = dir.filePath(name);
    QFile::remove(copy);
    if (!QFile::copy(program, copy))
        return QString();
    QFile::setPermissions(copy, QFile::permissions(program));
    return copy;
}

QString copyProgram(const QTemporaryDir& dir)
{
    return copyExecutable(dir, Binary, QStringLiteral("ostrelin"));
}

// The argument that makes this test program run the real program's start-up instead of the
// tests, with a course and a stock edited through their sheets once the windows are there.
const char* const TypingRun = "--run-and-type";

// The arguments of the runs that answer the recovery question after a wait (given in
// milliseconds), and that keep typing.
const char* const AnsweringRun = "--run-and-answer";
const char* const SteadyRun = "--run-and-keep-typing";

// A copy of this test program in a folder of its own: run with TypingRun, its settings, stock
// and recovery copy land there.
QString copyTypingProgram(const QTemporaryDir& dir)
{
    return copyExecutable(dir, QCoreApplication::applicationFilePath(),
                          QStringLiteral("ostrelin-typing"));
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The socket of the instance lock in the runtime folder that this test gives itself and the
// programs it starts.
QByteArray lockSocket()
{
    return qgetenv("XDG_RUNTIME_DIR") + "/Ostrelin.socket";
}

// Whether a process holds the instance lock, seen in the list of Unix sockets, without trying
// to take it (which would make a starting program give way).
bool lockTaken()
{
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (!sockets.open(QIODevice::ReadOnly))
        return false;
    const QByteArray name = lockSocket();
    for (const QByteArray& line : sockets.readAll().split('\n'))
        if (line.endsWith(" " + name))
            return true;
    return false;
}

bool waitForLockTaken(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (lockTaken())
            return true;
        QTest::qWait(5);
    }
    return false;
}

bool waitForFile(const QString& path, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (QFile::exists(path))
            return true;
        QTest::qWait(20);
    }
    return QFile::exists(path);
}

// A raw connection to the running instance's socket, as any process of the user can make one;
// -1 when none could be made.
int connectToTheInstance()
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = lockSocket();
    std::memcpy(addr.sun_path, path.constData(),
                std::min<std::size_t>(std::size_t(path.size()), sizeof addr.sun_path - 1));
    if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Waits, running the event loop, until the process has ended; false when it still runs after
// `ms`.
bool waitForEnd(QProcess& process, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < ms)
        QTest::qWait(5);
    return process.state() == QProcess::NotRunning;
}

} // namespace

class StartUpTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBoxes::clearLastMessages(); }

    void heldUserStateWritesAreMadeAsOneWhenReleased()
    {
        // The start holds the user-state writes while it opens the course it is given, so that
        // the course shows before the list of recent courses goes to the disk.
        TestContext test;
        const std::filesystem::path file = UserStatePath(test.context.appDir);
        HoldUserStateSaves(test.context);
        AddRecentCourse(test.context.userState, test.file("un.dat"));
        SaveUserState(test.context);
        AddRecentCourse(test.context.userState, test.file("deux.dat"));
        SaveUserState(test.context);
        QVERIFY(!std::filesystem::exists(file));
        ReleaseUserStateSaves(test.context);
        QCOMPARE(ReadUserState(file).recentCourses,
                 (std::vector<std::filesystem::path>{test.file("deux.dat"), test.file("un.dat")}));
        // Released, the writes are made at once again; a second release writes nothing.
        std::filesystem::remove(file);
        ReleaseUserStateSaves(test.context);
        QVERIFY(!std::filesystem::exists(file));
        SaveUserState(test.context);
        QVERIFY(std::filesystem::exists(file));
    }

    void windowsAreCreatedAndDestroyedInOrder()
    {
        TestContext test;
        QStringList created;
        QStringList destroyed;
        {
            OstrelinWindows windows(test.context);
            const QList<QWidget*> all = {&windows.main(), &windows.hitZone(), &windows.testCible(),
                                         &windows.aide(), &windows.about(),   &windows.stock()};
            for (QWidget* w : all) {
                created << w->windowTitle();
                const QString name = w->objectName();
                connect(w, &QObject::destroyed, this, [&destroyed, name] { destroyed << name; });
            }
            QCOMPARE(created.mid(1),
                     (QStringList{QStringLiteral("Inventaire des cibles nécessaires"),
                                  QStringLiteral("Tester l'influence des paramètres d'une cible "
                                                 "sur son Troyer Rating"),
                                  QStringLiteral("Aide"), QStringLiteral("A propos"),
                                  QStringLiteral("Gestion du stock de cibles FT")}));
            for (QWidget* w : all.mid(1))
                QVERIFY(!w->isVisible());
        }
        QCOMPARE(destroyed,
                 (QStringList{QStringLiteral("TfrmStock"), QStringLiteral("TfrmAbout"),
                              QStringLiteral("TfrmAide"), QStringLiteral("TfrmTestCible"),
                              QStringLiteral("TfrmHitZone"), QStringLiteral("TfrmMain")}));
    }

    void secondaryWindowsCanFollowTheMainWindowsFirstFrame()
    {
        // The program shows its main window first and creates the five others right after.
        TestContext test;
        OstrelinWindows windows(test.context, OstrelinWindows::Secondary::Later);
        QVERIFY(!windows.hasSecondaryWindows());
        QVERIFY(windows.main().findChildren<QDialog*>().isEmpty());
        // Meanwhile their commands do nothing.
        windows.main().findChild<QAction*>(QStringLiteral("mnuGestionStock"))->trigger();
        windows.main().findChild<QAction*>(QStringLiteral("mnuTesterCible"))->trigger();

        QStringList order;
        windows.createSecondaryWindows();
        for (QDialog* d : windows.main().findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            order << d->objectName();
        QCOMPARE(order, (QStringList{QStringLiteral("TfrmHitZone"), QStringLiteral("TfrmTestCible"),
                                     QStringLiteral("TfrmAide"), QStringLiteral("TfrmAbout"),
                                     QStringLiteral("TfrmStock")}));
        QDialog* stock = &windows.stock();
        windows.createSecondaryWindows(); // once only
        QCOMPARE(&windows.stock(), stock);
        QCOMPARE(windows.main().findChildren<QDialog*>(Qt::FindDirectChildrenOnly).size(), 5);
    }

    void secondaryWindowsOpenFromMenusAndKeys_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("modal");
        QTest::newRow("tester, menu") << "mnuTesterCible" << 0 << "TfrmTestCible" << true;
        QTest::newRow("tester, F3") << "" << int(Qt::Key_F3) << "TfrmTestCible" << true;
        QTest::newRow("help, F1") << "" << int(Qt::Key_F1) << "TfrmAide" << true;
        QTest::newRow("about, menu") << "mnuAbout" << 0 << "TfrmAbout" << true;
        QTest::newRow("inventory, button") << "btnInventaire" << 0 << "TfrmHitZone" << true;
        QTest::newRow("inventory, F2") << "" << int(Qt::Key_F2) << "TfrmHitZone" << false;
        QTest::newRow("stock, F4") << "" << int(Qt::Key_F4) << "TfrmStock" << false;
        QTest::newRow("stock, menu") << "mnuGestionStock" << 0 << "TfrmStock" << false;
    }

    void secondaryWindowsOpenFromMenusAndKeys()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(QString, window);
        QFETCH(bool, modal);
        TestContext test;
        OstrelinWindows windows(test.context);
        TfrmMain& main = windows.main();
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QWidget* target = main.findChild<QWidget*>(window);
        QVERIFY(target);

        // The inventory commands need results first.
        writeLine(test.context.course, 1, "40", "35", {3});
        QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("btnCalculer")),
                          Qt::LeftButton);

        QString seenModal;
        int polls = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            ++polls;
            if (QWidget* m = QApplication::activeModalWidget()) {
                seenModal = m->objectName();
                m->close();
            }
        });
        poll.start(30);
        if (action.startsWith(QLatin1String("btn")))
            QTest::mouseClick(main.findChild<QPushButton*>(action), Qt::LeftButton);
        else if (!action.isEmpty())
            main.findChild<QAction*>(action)->trigger();
        else
            QTest::keyClick(&main, Qt::Key(key));
        if (modal) {
            QCOMPARE(seenModal, window); // exec() returned once the poll closed it
        } else {
            QVERIFY(target->isVisible());
            QVERIFY(seenModal.isEmpty());
            target->close();
        }
        poll.stop();
        QVERIFY(!target->isVisible());
        // Hidden, never destroyed; the main window is active again with the focus on the button.
        QVERIFY(main.findChild<QWidget*>(window) == target);
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(),
                     main.findChild<QWidget*>(QStringLiteral("btnCalculer")));
    }

    void inventoryCommandsStayDisabledUntilResults()
    {
        TestContext test;
        OstrelinWindows windows(test.context);
        TfrmMain& main = windows.main();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F2);
        QVERIFY(!windows.hitZone().isVisible());
        QVERIFY(!main.findChild<QPushButton*>(QStringLiteral("btnInventaire"))->isEnabled());
    }

    void settingsAreWrittenAtTheEndAndReadAtTheNextStart()
    {
        TestContext test;
        QVERIFY(!std::filesystem::exists(test.file("Ostrelin.ini")));
        const std::string stockFile = test.file("Club stocké.stk").string();
        {
            OstrelinWindows windows(test.context);
            QVERIFY(std::filesystem::exists(test.file("Ostrelin.ini")));
            windows.main().move(-4, 10);
            windows.main().resize(1024, 800);
            test.context.stock.lastStockFile = stockFile;
        }
        // Windows-1252 on disk.
        std::string stockFileBytes = stockFile;
        stockFileBytes.replace(stockFileBytes.find("é"), 2, "\xE9");
        QCOMPARE(readFile(test.file("Ostrelin.ini")),
                 "[Fenetre]\r\nHaut=10\r\nGauche=-4\r\nHauteur=800\r\nLargeur=1024\r\n\r\n"
                 "[Stock]\r\nDernierFichier=" +
                     stockFileBytes + "\r\n");

        AppContext next;
        next.appDir = test.context.appDir;
        OstrelinWindows again(next);
        QCOMPARE(again.main().pos(), QPoint(-4, 10));
        QCOMPARE(again.main().height(), 800);
        QCOMPARE(next.settingsHeight, 800);
        QCOMPARE(next.stock.lastStockFile, stockFile);
        QCOMPARE(again.main().windowTitle(),
                 QStringLiteral(
                     "Programme d'aide à la création d'un parcours FT ou HFT  -  version 1.0"));
    }

    void aStartUpBoxComesOnceEvenWhenTheTimerFiresWhileItIsOpen()
    {
        // The stock file in use went missing: the stock window says so while the secondary
        // windows are made. The start-up's timer, which makes them should no frame be painted,
        // fires while that box is open and runs the event loop.
        TestContext test;
        writeFile(test.file("Ostrelin.ini"),
                  "[Stock]\r\nDernierFichier=" + test.file("absent.stk").string() + "\r\n");
        OstrelinWindows windows(test.context, OstrelinWindows::Secondary::Later);
        QTimer::singleShot(10, &windows.main(), [&windows] { windows.createSecondaryWindows(); });
        MessageBoxes::setWhileOpen([] {
            // A second box, if one came, is answered too, so that it is counted.
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            QTest::qWait(100);
        });
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        windows.createSecondaryWindows();
        MessageBoxes::setWhileOpen({});
        MessageBoxes::discardAnswers();
        QTest::qWait(50);
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{QStringLiteral("Fichier introuvable")});
        QVERIFY(windows.hasSecondaryWindows());
        QCOMPARE(windows.main().findChildren<TfrmStock*>().size(), 1);
        QCOMPARE(windows.main().findChildren<TfrmAide*>().size(), 1);
    }

    void eachSecondaryWindowIsMadeWhenFirstOpened()
    {
        // The program makes no secondary window at the start: a command makes its window the
        // first time and opens the same one again later; a tool window needs no other first.
        TestContext test;
        OstrelinWindows windows(test.context, OstrelinWindows::Secondary::WhenShown);
        TfrmMain& main = windows.main();
        const auto made = [&main] {
            QStringList names;
            for (QDialog* d : main.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
                names << d->objectName();
            return names;
        };
        QVERIFY(made().isEmpty());
        QAction* openStock = main.findChild<QAction*>(QStringLiteral("mnuGestionStock"));
        openStock->trigger();
        QCOMPARE(made(), QStringList{QStringLiteral("TfrmStock")});
        TfrmStock* stock = &windows.stock();
        QVERIFY(stock->isVisible());
        stock->close();
        openStock->trigger();
        QCOMPARE(&windows.stock(), stock);
        QVERIFY(stock->isVisible());
        stock->close();
        windows.couverture();
        QCOMPARE(made(),
                 (QStringList{QStringLiteral("TfrmStock"), QStringLiteral("TfrmCouverture")}));
        windows.aide();
        QCOMPARE(made().size(), 3);
    }

    void theStockIsReadAtTheStartAndWrittenBackWithoutItsWindow()
    {
        TestContext test;
        const std::filesystem::path stock = test.file("club.stk");
        writeFile(stock, "||Lapin||40||15||\r\n");
        writeFile(test.file("Ostrelin.ini"),
                  "[Stock]\r\nDernierFichier=" + stock.string() + "\r\n");
        {
            OstrelinWindows windows(test.context, OstrelinWindows::Secondary::WhenShown);
            ReadStockInUse(test.context, &windows.main());
            QCOMPARE(test.context.stock.sheet.cell(1, 1), std::string("Lapin"));
            QVERIFY(windows.main().findChildren<QDialog*>().isEmpty());
            test.context.stock.sheet.setCell(1, 1, "Renard");
        }
        QCOMPARE(readFile(stock), std::string("||Renard||40||15||\r\n"));
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
    }

    void theCourseOpensBeforeTheFirstFrameOnlyWhenNothingBeforeItHasAWord()
    {
        // Opened before the first frame when nothing said at the start before the course can
        // say anything; otherwise nothing is opened and no box is shown here: the start says it
        // all after the first frame, in its order.
        const std::string line = "||35||40||-||x||-||x||-||-||-||-||\r\n";
        std::string longCourse;
        for (int k = 0; k < 51; ++k)
            longCourse += line;
        enum class Stock { None, Small, Absent, Large };
        struct Case {
            const char* name;
            std::string course; // empty: no course file
            Stock stock;
            bool recoveryCopy;
            bool nameTaken;
            bool stockReadFirst; // read before the first frame, with nothing to say
            bool opened;
        };
        const Case cases[] = {
            {"clean", line, Stock::None, false, false, true, true},
            {"clean, with a small stock", line, Stock::Small, false, false, true, true},
            {"a stock that cannot be read", line, Stock::Absent, false, false, false, false},
            {"a stock too large to read first", line, Stock::Large, false, false, false, false},
            {"a line beyond the 50th", longCourse, Stock::None, false, false, true, false},
            {"a course file that is missing", "", Stock::None, false, false, true, false},
            {"a copy to recover", line, Stock::None, true, false, false, false},
            {"the name held by another user", line, Stock::None, false, true, false, false},
        };
        for (const Case& c : cases) {
            MessageBoxes::clearLastMessages();
            TestContext test;
            const std::filesystem::path course = test.file("parcours.dat");
            if (!c.course.empty())
                writeFile(course, c.course);
            const std::filesystem::path stock = test.file("club.stk");
            if (c.stock == Stock::Small)
                writeFile(stock, "||Lapin||40||15||\r\n");
            if (c.stock == Stock::Large)
                writeFile(stock, std::string(1100 * 1024, 'x') + "\r\n");
            if (c.stock != Stock::None)
                writeFile(test.file("Ostrelin.ini"),
                          "[Stock]\r\nDernierFichier=" + stock.string() + "\r\n");
            if (c.recoveryCopy) {
                CourseState unsaved;
                writeLine(unsaved, 1, "25", "30", {4});
                WriteRecoveryFile(unsaved.sheet, test.context.appDir);
            }
            OstrelinWindows windows(test.context, OstrelinWindows::Secondary::WhenShown);
            std::optional<QString> stockMessage;
            const bool opened = OpenBeforeTheFirstFrame(test.context, c.nameTaken, windows.main(),
                                                        course, stockMessage);
            QVERIFY2(opened == c.opened, c.name);
            QVERIFY2(MessageBoxes::lastMessages().isEmpty(), c.name);
            QVERIFY2(QString::fromStdString(test.context.course.sheet.cell(1, 1)).trimmed() ==
                         (opened ? QStringLiteral("40") : QString()),
                     c.name);
            // A stock that is not there, or too large, is left to be read after the first frame.
            QVERIFY2(!stockMessage, c.name);
            QVERIFY2(test.context.stockRead == c.stockReadFirst, c.name);
            // Its place among the recent courses is written once released.
            const std::filesystem::path recents = UserStatePath(test.context.appDir);
            QVERIFY2(!std::filesystem::exists(recents), c.name);
            ReleaseUserStateSaves(test.context);
            QVERIFY2(std::filesystem::exists(recents) == opened, c.name);
        }
        // Read quietly, a stock that cannot be read gives its message instead of a box.
        MessageBoxes::clearLastMessages();
        TestContext test;
        writeFile(test.file("Ostrelin.ini"),
                  "[Stock]\r\nDernierFichier=" + test.file("absent.stk").string() + "\r\n");
        OstrelinWindows windows(test.context, OstrelinWindows::Secondary::WhenShown);
        QCOMPARE(ReadStockInUseQuietly(test.context), QStringLiteral("Fichier introuvable"));
        QVERIFY(MessageBoxes::lastMessages().isEmpty());
        QCOMPARE(ReadStockInUseQuietly(test.context), std::nullopt);
    }

    void aStockThatCannotBeReadIsSaidOnceAtTheStart()
    {
        // Said when the program starts; its window, made later, says nothing more, shows no
        // file name, and nothing is written back at the end.
        TestContext test;
        const std::filesystem::path absent = test.file("absent.stk");
        writeFile(test.file("Ostrelin.ini"),
                  "[Stock]\r\nDernierFichier=" + absent.string() + "\r\n");
        {
            OstrelinWindows windows(test.context, OstrelinWindows::Secondary::WhenShown);
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
            ReadStockInUse(test.context, &windows.main());
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Fichier introuvable")});
            ReadStockInUse(test.context, &windows.main());
            QVERIFY(windows.stock()
                        .findChild<QLabel*>(QStringLiteral("sttFilename"))
                        ->text()
                        .isEmpty());
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Fichier introuvable")});
            QCOMPARE(test.context.stock.lastStockFile, absent.string());
        }
        QVERIFY(!std::filesystem::exists(absent));
    }

    void unusableSettingsStillGiveAUsableWindow()
    {
        // The program's folder is gone: the settings can be neither created nor saved. Each
        // failure shows its message; the window comes up with the defaults all the same.
        TestContext test;
        test.context.appDir = test.context.appDir / "absent" / "";
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        {
            TfrmMain main(test.context);
            QCOMPARE(main.width(), 1024);
            QCOMPARE(main.height(), 750);
            QVERIFY(main.findChild<QPushButton*>(QStringLiteral("btnCalculer"))->isEnabled());
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Fichier introuvable")});
        }
        QCOMPARE(MessageBoxes::lastMessages(),
                 (QStringList{QStringLiteral("Fichier introuvable"),
                              QStringLiteral("Fichier introuvable")}));
    }

    void qtTextsAreFrench()
    {
        InstallFrenchTranslations(*QCoreApplication::instance());
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Save);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
        QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("Enregistrer"));
    }

    void programFolderEndsWithASeparator()
    {
        const std::string folder = ProgramFolder().string();
        QVERIFY(!folder.empty());
        QCOMPARE(folder.back(), '/');
        QCOMPARE(QString::fromStdString(folder),
                 QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }

    void secondStartEndsSilently()
    {
        QVERIFY2(QFile::exists(Binary), "build the ostrelin program first");
        {
            // Someone else's running instance would spoil the test.
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir firstDir;
        QTemporaryDir secondDir;
        const QString first = copyProgram(firstDir);
        const QString second = copyProgram(secondDir);
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        QProcess running;
        running.setProcessEnvironment(offscreen());
        running.setWorkingDirectory(firstDir.path());
        running.start(first, QStringList());
        QVERIFY(running.waitForStarted());
        QVERIFY(waitForFile(firstDir.filePath(QStringLiteral("Ostrelin.ini")), 20000));

        // The second start: no window, no file, no output, at once.
        QElapsedTimer clock;
        clock.start();
        QProcess again;
        again.setProcessEnvironment(offscreen());
        again.setWorkingDirectory(secondDir.path());
        again.start(second, QStringList());
        QVERIFY(again.waitForFinished(10000));
        QCOMPARE(again.exitStatus(), QProcess::NormalExit);
        QCOMPARE(again.exitCode(), 0);
        QVERIFY(again.readAllStandardOutput().isEmpty());
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(QDir(secondDir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ostrelin")});
        QCOMPARE(running.state(), QProcess::Running);

        // The first one dies without a word: the lock goes with it, the next start runs.
        ::kill(static_cast<pid_t>(running.processId()), SIGKILL);
        QVERIFY(running.waitForFinished(10000));
        QProcess third;
        third.setProcessEnvironment(offscreen());
        third.start(second, QStringList());
        QVERIFY(third.waitForStarted());
        QVERIFY(waitForFile(secondDir.filePath(QStringLiteral("Ostrelin.ini")), 20000));
        third.kill();
        QVERIFY(third.waitForFinished(10000));
    }

    void aHeldLockStopsTheProgramBeforeAnyFile()
    {
        QVERIFY(QFile::exists(Binary));
        const platform::InstanceLock held("Ostrelin");
        if (!held.held())
            QSKIP("Ostrelin is running on this machine");
        QTemporaryDir dir;
        const QString copy = copyProgram(dir);
        QProcess p;
        p.setProcessEnvironment(offscreen());
        p.start(copy, QStringList());
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Ostrelin.ini"))));
    }

    void aLaterStartHandsItsFileToTheRunningInstance()
    {
        QVERIFY(QFile::exists(Binary));
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir firstDir;
        QTemporaryDir secondDir;
        const QString first = copyProgram(firstDir);
        const QString second = copyProgram(secondDir);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        writeBytes(secondDir.filePath(QStringLiteral("été.dat")),
                   "||35||40||-||x||-||-||-||-||-||-||\r\n");

        QProcess running;
        running.setProcessEnvironment(offscreen());
        running.setWorkingDirectory(firstDir.path());
        running.start(first, QStringList());
        QVERIFY(running.waitForStarted());
        QVERIFY(waitForFile(firstDir.filePath(QStringLiteral("Ostrelin.ini")), 20000));

        // Given a name relative to its own folder, the later start ends at once, having made
        // nothing; the running instance opens the same file, which joins its recent courses.
        QProcess again;
        again.setProcessEnvironment(offscreen());
        again.setWorkingDirectory(secondDir.path());
        again.start(second, QStringList{QStringLiteral("été.dat")});
        QVERIFY(again.waitForFinished(10000));
        QCOMPARE(again.exitCode(), 0);
        QStringList made = QDir(secondDir.path()).entryList(QDir::Files);
        made.sort();
        QCOMPARE(made, (QStringList{QStringLiteral("ostrelin"), QStringLiteral("été.dat")}));
        const QString recents = firstDir.filePath(QStringLiteral("Ostrelin-recents.txt"));
        QVERIFY(waitForFile(recents, 10000));
        const auto state =
            ReadUserState(std::filesystem::path(QFile::encodeName(recents).toStdString()));
        QCOMPARE(state.recentCourses.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(state.recentCourses[0].string()),
                 secondDir.filePath(QStringLiteral("été.dat")));
        running.kill();
        QVERIFY(running.waitForFinished(10000));
    }

    // Later starts that are slow or silent, or a peer that only connects: the window goes on
    // answering (a request to end is handled at once), and a later start that comes meanwhile
    // ends at once and has its file opened soon after.
    void aSlowOrSilentSenderDoesNotHoldUpTheWindow_data()
    {
        QTest::addColumn<int>("connections");
        QTest::addColumn<bool>("drip");
        QTest::newRow("one byte every 0.4 s") << 1 << true;
        QTest::newRow("eight silent connections") << 8 << false;
    }

    void aSlowOrSilentSenderDoesNotHoldUpTheWindow()
    {
        QFETCH(int, connections);
        QFETCH(bool, drip);
        QVERIFY(QFile::exists(Binary));
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir firstDir;
        QTemporaryDir secondDir;
        const QString first = copyProgram(firstDir);
        const QString second = copyProgram(secondDir);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const QString course = secondDir.filePath(QStringLiteral("parcours.dat"));
        writeBytes(course, "||35||40||-||x||-||-||-||-||-||-||\r\n");

        QProcess running;
        running.setProcessEnvironment(offscreen());
        running.start(first, QStringList());
        QVERIFY(running.waitForStarted());
        QVERIFY(waitForFile(firstDir.filePath(QStringLiteral("Ostrelin.ini")), 20000));
        QVERIFY(waitForLockTaken(10000));

        // The peers connect; the dripping one sends "montrer" one byte at a time, for as long
        // as it is connected.
        std::vector<int> peers;
        std::size_t dripped = 0;
        QTimer dripping;
        connect(&dripping, &QTimer::timeout, this,
                [&] { (void)::send(peers.front(), "montrer" + dripped++ % 7, 1, MSG_NOSIGNAL); });
        const auto connectPeers = [&] {
            for (const int peer : peers)
                ::close(peer);
            peers.clear();
            for (int k = 0; k < connections; ++k)
                peers.push_back(connectToTheInstance());
            if (drip)
                dripping.start(400);
            QTest::qWait(300);
            return std::count(peers.begin(), peers.end(), -1) == 0;
        };

        QVERIFY(connectPeers());
        QProcess later;
        later.setProcessEnvironment(offscreen());
        later.start(second, QStringList{course});
        QVERIFY(waitForEnd(later, 2000));
        QCOMPARE(later.exitCode(), 0);
        const QString recents = firstDir.filePath(QStringLiteral("Ostrelin-recents.txt"));
        QVERIFY2(waitForFile(recents, 4000), "the handed-over file was not opened");

        QVERIFY(connectPeers());
        ::kill(static_cast<pid_t>(running.processId()), SIGTERM);
        QVERIFY2(waitForEnd(running, 1000), "the window did not answer within a second");
        QCOMPARE(running.exitStatus(), QProcess::NormalExit);
        dripping.stop();
        for (const int peer : peers)
            ::close(peer);
    }

    // While a box that a handed-over file raised is open, later starts are heard at once and end
    // within two seconds, however many they are; their file is opened once the box is closed.
    // The box says which file it is about, its name cleaned.
    void aLaterStartDuringABoxEndsAtOnceAndItsFileOpensAfterIt()
    {
        QVERIFY(QFile::exists(Binary));
        platform::InstanceLock lock("Ostrelin");
        if (!lock.held())
            QSKIP("Ostrelin is running on this machine");
        TestContext test;
        OstrelinWindows windows(test.context);
        ListenToLaterStarts(lock, windows.main(), &windows.main());
        const std::filesystem::path good = test.file("bon.dat");
        writeFile(good, "||35||40||-||x||-||-||-||-||-||-||\r\n");
        const std::filesystem::path missing = test.file("absent\x1b[2J\x07.dat");

        QTemporaryDir laterDir;
        const QString laterProgram = copyProgram(laterDir);
        QVERIFY(!laterProgram.isEmpty());
        constexpr int LaterStarts = 12;
        bool allEndedInTime = false;
        bool openedDuringTheBox = true;
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        MessageBoxes::setWhileOpen([&] {
            MessageBoxes::setWhileOpen({});
            std::vector<std::unique_ptr<QProcess>> starts;
            for (int k = 0; k < LaterStarts; ++k) {
                starts.push_back(std::make_unique<QProcess>());
                starts.back()->setProcessEnvironment(offscreen());
                starts.back()->start(laterProgram, QStringList{ToQPath(good)});
            }
            QElapsedTimer clock;
            clock.start();
            allEndedInTime = true;
            for (const auto& start : starts)
                allEndedInTime =
                    waitForEnd(*start, int(std::max<qint64>(0, 2000 - clock.elapsed()))) &&
                    start->exitCode() == 0 && allEndedInTime;
            QTest::qWait(200);
            openedDuringTheBox = !CourseFileBytes(test.context.course.sheet).empty();
            for (const auto& start : starts) {
                start->kill();
                start->waitForFinished(5000);
            }
        });
        QVERIFY(platform::SendToInstance("Ostrelin", InstanceMessage(missing)));
        QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxes::lastMessages().isEmpty(), 5000);
        QCOMPARE(MessageBoxes::lastMessages().first(),
                 QStringLiteral("Fichier \"") + ToQPath(test.file("absent")) +
                     QStringLiteral("\uFFFD[2J\uFFFD.dat\" :\rFichier introuvable"));
        QVERIFY2(allEndedInTime, "a later start did not end within 2 s");
        QVERIFY(!openedDuringTheBox);
        QTRY_COMPARE_WITH_TIMEOUT(CourseFileBytes(test.context.course.sheet), readFile(good), 5000);
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
    }

    // Without a runtime folder the lock is a name that any user may take first: another user
    // holding it does not keep the program from starting, which says that it will not hear
    // later starts.
    void aNameTakenByAnotherUserDoesNotStopTheStart()
    {
        if (::getuid() != 0)
            QSKIP("needs root to take the name as another user");
        QVERIFY(QFile::exists(Binary));
        const QByteArray name = "Ostrelin-" + QByteArray::number(::getuid());
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t squatter = ::fork();
        if (squatter == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(2);
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::memcpy(addr.sun_path + 1, name.constData(), std::size_t(name.size()));
            const auto size =
                socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
            if (::bind(s, reinterpret_cast<const sockaddr*>(&addr), size) != 0 ||
                ::listen(s, 8) != 0)
                ::_exit(3);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(4);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool squatting = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        const auto endSquatter = qScopeGuard([squatter] {
            ::kill(squatter, SIGKILL);
            ::waitpid(squatter, nullptr, 0);
        });
        QVERIFY(squatting);

        QTemporaryDir dir;
        const QString copy = copyProgram(dir);
        QVERIFY(!copy.isEmpty());
        QProcessEnvironment env = offscreen();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(copy, QStringList());
        QVERIFY(run.waitForStarted());
        QVERIFY2(waitForFile(dir.filePath(QStringLiteral("Ostrelin.ini")), 20000),
                 "the program did not start");
        QCOMPARE(run.state(), QProcess::Running);
        run.kill();
        QVERIFY(run.waitForFinished(10000));
    }

    void terminationEndsInOrderAndAKillLeavesTheCourseToRecover()
    {
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir dir;
        const QString program = copyTypingProgram(dir);
        QVERIFY(!program.isEmpty());
        const std::filesystem::path appDir =
            std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "";
        const std::filesystem::path stock = appDir / "club.stk";
        {
            // The stock in use, as an earlier run left it in the settings.
            AppContext context;
            context.appDir = appDir;
            OstrelinWindows windows(context);
            context.stock.lastStockFile = stock.string();
        }
        writeFile(stock, "||Lapin||40||15||\r\n");
        const std::filesystem::path ini = appDir / "Ostrelin.ini";
        std::filesystem::remove(appDir / "Ostrelin.ini.bak");
        const auto typedRun = [&](int signal) {
            QProcess run;
            run.setProcessEnvironment(offscreen());
            run.start(program, QStringList{QString::fromLatin1(TypingRun)});
            if (!run.waitForStarted() || !run.waitForReadyRead(20000))
                return QProcess::CrashExit;
            run.readAllStandardOutput();
            if (signal == SIGKILL) {
                // Cut off only once the recovery copy has been written.
                if (!waitForFile(QString::fromStdString(RecoveryFilePath(appDir).string()),
                                 CourseSession::RecoveryDelayMs + 10000))
                    return QProcess::CrashExit;
            }
            ::kill(static_cast<pid_t>(run.processId()), signal);
            run.waitForFinished(20000);
            return run.exitStatus();
        };
        const std::string typedCourse = "||35||40||-||-||-||-||-||-||-||-||\r\n";

        // SIGTERM: the orderly end runs: settings written, stock written back, the unsaved
        // course kept as the recovery copy.
        // (Dated back, the settings file shows whether the end wrote it.)
        const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        std::filesystem::last_write_time(ini, longAgo);
        std::filesystem::last_write_time(stock, longAgo);
        QCOMPARE(typedRun(SIGTERM), QProcess::NormalExit);
        QVERIFY(std::filesystem::last_write_time(ini) > longAgo);
        QVERIFY(readFile(ini).find("club.stk") != std::string::npos);
        QVERIFY(readFile(stock).find("Renard") != std::string::npos);
        QCOMPARE(readFile(RecoveryFilePath(appDir)), typedCourse);

        // SIGKILL: nothing runs, the recovery copy holds the course byte for byte, and the next
        // start offers it back.
        std::filesystem::remove(RecoveryFilePath(appDir));
        QCOMPARE(typedRun(SIGKILL), QProcess::CrashExit);
        QCOMPARE(readFile(RecoveryFilePath(appDir)), typedCourse);
        AppContext next;
        next.appDir = appDir;
        OstrelinWindows again(next);
        MessageBoxes::setNextAnswer(QMessageBox::Yes);
        again.main().offerRecovery();
        QCOMPARE(CourseFileBytes(next.course.sheet), typedCourse);
        QVERIFY(again.main().session().isModified());
    }

    void theRecoveryQuestionWaitsAsLongAsItTakesAndASignalKeepsTheCopy()
    {
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir dir;
        const QString program = copyTypingProgram(dir);
        QVERIFY(!program.isEmpty());
        const std::filesystem::path appDir =
            std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "";
        const std::filesystem::path recovery = RecoveryFilePath(appDir);
        // Lines without a distance too, and a blank line between.
        const std::string left = "||35||40||-||x||-||-||-||-||-||-||\r\n"
                                 "||||25||-||-||-||-||-||-||-||-||\r\n"
                                 "||||||-||-||-||-||-||-||-||-||\r\n"
                                 "||12||15||x||-||-||-||-||-||x||-||\r\n";
        const auto answeringRun = [&](QProcess& run, int waitMs) {
            run.setProcessEnvironment(offscreen());
            run.start(program,
                      QStringList{QString::fromLatin1(AnsweringRun), QString::number(waitMs)});
            return run.waitForStarted() && run.waitForReadyRead(20000) &&
                   run.readLine() == "question\n";
        };

        // SIGTERM while the question is open: the program ends, the copy stays as it was.
        writeFile(recovery, left);
        {
            QProcess run;
            QVERIFY(answeringRun(run, 60000));
            ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
            QVERIFY(run.waitForFinished(20000));
            QCOMPARE(run.exitStatus(), QProcess::NormalExit);
            QCOMPARE(readFile(recovery), left);
        }

        // Ten seconds on the question, then Oui: the course comes back as it was left.
        QProcess run;
        QVERIFY(answeringRun(run, 10000));
        QTest::qWait(9000);
        QCOMPARE(readFile(recovery), left); // still there while the question is open
        QByteArray shown;
        QElapsedTimer clock;
        clock.start();
        while (!shown.endsWith("fin\n") && clock.elapsed() < 20000) {
            run.waitForReadyRead(1000);
            shown += run.readAllStandardOutput();
        }
        QCOMPARE(shown, QByteArray("cours\n") + QByteArray::fromStdString(left) + "fin\n");
        ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
        QVERIFY(run.waitForFinished(20000));
        QVERIFY(std::filesystem::exists(recovery));
    }

    void steadyTypingLeavesACopyAtMostFifteenSecondsOld()
    {
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir dir;
        const QString program = copyTypingProgram(dir);
        QVERIFY(!program.isEmpty());
        const std::filesystem::path appDir =
            std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "";
        QProcess run;
        run.setProcessEnvironment(offscreen());
        run.start(program, QStringList{QString::fromLatin1(SteadyRun)});
        QVERIFY(run.waitForStarted());
        // A change every half second for twenty seconds, then the run is killed.
        int last = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 + 20000 && last < 40) {
            run.waitForReadyRead(1000);
            while (run.canReadLine())
                last = run.readLine().trimmed().toInt();
        }
        QVERIFY(last >= 40);
        ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
        QVERIFY(run.waitForFinished(20000));
        const std::filesystem::path recovery = RecoveryFilePath(appDir);
        QVERIFY(std::filesystem::exists(recovery));
        TCourseSheet kept;
        FillCourseSheet(kept, ReadCourseFile(recovery));
        const int copied = QString::fromStdString(kept.cell(1, 1)).toInt();
        // Changes come every half second: the copy holds one made at most 15 s before the end.
        QVERIFY2(copied >= last - 30, qPrintable(QStringLiteral("%1 of %2").arg(copied).arg(last)));
    }

    void aStartRemovesTheTemporaryFilesThatAKilledRunLeft()
    {
        QVERIFY(QFile::exists(Binary));
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir dir;
        QTemporaryDir config;
        const QString copy = copyProgram(dir);
        QVERIFY(!copy.isEmpty());
        const std::filesystem::path program(QFile::encodeName(dir.path()).toStdString());
        const std::filesystem::path user =
            std::filesystem::path(QFile::encodeName(config.path()).toStdString()) / "ostrelin";
        std::filesystem::create_directories(user);
        const auto now = std::filesystem::file_time_type::clock::now();
        const auto put = [&](const std::filesystem::path& name, std::chrono::minutes age) {
            writeFile(name, "x");
            std::filesystem::last_write_time(name, now - age);
        };
        put(program / ".ostrelin-a1b2c3d4e5.tmp", std::chrono::minutes(60));
        put(program / "tempo-a1b2c3d4.dat", std::chrono::minutes(60));
        put(user / "tempo-q9w8e7r6.stk", std::chrono::minutes(60));
        put(program / "tempo.dat", std::chrono::minutes(60));               // a user's file
        put(program / ".ostrelin-zzzzzzzzzz.tmp", std::chrono::minutes(1)); // recent

        QProcessEnvironment env = offscreen();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        QProcess run;
        run.setProcessEnvironment(env);
        run.start(copy, QStringList());
        QVERIFY(run.waitForStarted());
        QVERIFY(waitForLockTaken(10000));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 &&
               (std::filesystem::exists(program / "tempo-a1b2c3d4.dat") ||
                std::filesystem::exists(user / "tempo-q9w8e7r6.stk")))
            QTest::qWait(20);
        ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
        QVERIFY(run.waitForFinished(10000));
        QVERIFY(!std::filesystem::exists(program / ".ostrelin-a1b2c3d4e5.tmp"));
        QVERIFY(!std::filesystem::exists(program / "tempo-a1b2c3d4.dat"));
        QVERIFY(!std::filesystem::exists(user / "tempo-q9w8e7r6.stk"));
        QVERIFY(std::filesystem::exists(program / "tempo.dat"));
        QVERIFY(std::filesystem::exists(program / ".ostrelin-zzzzzzzzzz.tmp"));
    }

    void aKilledRunKeepsTheSettingsOfTheLastOrderlyEnd()
    {
        // The program killed at several moments of its run, from its first steps on: each next
        // start runs, and the settings file holds what the last orderly end wrote.
        QVERIFY(QFile::exists(Binary));
        {
            const platform::InstanceLock probe("Ostrelin");
            if (!probe.held())
                QSKIP("Ostrelin is running on this machine");
        }
        QTemporaryDir dir;
        const QString copy = copyProgram(dir);
        QVERIFY(!copy.isEmpty());
        AppContext context;
        context.appDir = std::filesystem::path(QFile::encodeName(dir.path()).toStdString()) / "";
        {
            // The orderly end, in the program's folder.
            OstrelinWindows windows(context);
            windows.main().move(-4, 10);
            windows.main().resize(1024, 800);
        }
        const std::filesystem::path ini = context.appDir / "Ostrelin.ini";
        const std::string settings = readFile(ini);
        QVERIFY(settings.find("Haut=10\r\nGauche=-4\r\nHauteur=800") != std::string::npos);

        // At 120 pixels per inch the running window is 1280 wide, not 1024: anything the runs
        // wrote into the settings would show.
        QProcessEnvironment env = offscreen();
        env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
        env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("120"));
        for (const int runMs : {0, 30, 150, 600, 1500}) {
            QProcess run;
            run.setProcessEnvironment(env);
            run.start(copy, QStringList());
            QVERIFY(run.waitForStarted());
            // Not blocked by the run killed before: it takes the guard and keeps running.
            QVERIFY2(waitForLockTaken(10000), qPrintable(QString::number(runMs)));
            QTest::qWait(runMs);
            QCOMPARE(run.state(), QProcess::Running);
            ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
            QVERIFY(run.waitForFinished(10000));
            QCOMPARE(run.exitStatus(), QProcess::CrashExit);
            QCOMPARE(readFile(ini), settings);
            QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
            files.sort();
            QCOMPARE(files,
                     (QStringList{QStringLiteral("Ostrelin.ini"), QStringLiteral("ostrelin")}));
        }

        AppContext next;
        next.appDir = context.appDir;
        OstrelinWindows again(next);
        QCOMPARE(again.main().pos(), QPoint(-4, 10));
        QCOMPARE(next.settingsHeight, 800);
    }
};

namespace
{

bool writeProcFile(const char* path, const std::string& text)
{
    FILE* f = std::fopen(path, "w");
    if (!f)
        return false;
    const bool ok = std::fputs(text.c_str(), f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// Without a runtime folder, the instance lock lives in the abstract socket namespace of the
// network namespace. A private one for this test and the programs it starts keeps them apart
// from an Ostrelin the user may be running, and from other users. Done before any thread exists;
// without the right to do it, the tests that need a free lock are skipped when it is taken.
void usePrivateSocketNamespace()
{
    if (::unshare(CLONE_NEWNET) == 0)
        return;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return;
    writeProcFile("/proc/self/setgroups", "deny");
    writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

} // namespace

// The typing run: once the main window is there, the stock window is opened from its menu (it is
// made when first opened), a course line is typed into the main window's sheet and a silhouette
// into the stock window's, through their models as an editor would; then the run says so on its
// output and waits to be ended.
void typeIntoTheWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("TfrmMain"))
            window->findChild<QAction*>(QStringLiteral("mnuGestionStock"))->trigger();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* sheet = window->findChild<QTableView*>(QStringLiteral("StringGrid1"));
        if (!sheet)
            continue;
        QAbstractItemModel* model = sheet->model();
        if (window->objectName() == QLatin1String("TfrmMain")) {
            model->setData(model->index(0, 0), QStringLiteral("40"));
            model->setData(model->index(0, 1), QStringLiteral("35"));
        } else if (window->objectName() == QLatin1String("TfrmStock")) {
            model->setData(model->index(0, 0), QStringLiteral("Renard"));
        }
    }
    std::fputs("tape\n", stdout);
    std::fflush(stdout);
}

// A runtime folder of this test's own, where the instance lock of the programs it starts lies,
// apart from the user's: a fresh folder of mode 0700, removed at the end.
void usePrivateRuntimeFolder()
{
    static QTemporaryDir folder;
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

// The course sheet of the main window as its model shows it.
TCourseSheet shownCourse()
{
    TCourseSheet sheet;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* view = window->findChild<QTableView*>(QStringLiteral("StringGrid1"));
        if (!view || window->objectName() != QLatin1String("TfrmMain"))
            continue;
        for (int line = 1; line <= TCourseSheet::Lines; ++line)
            for (int column = 1; column <= 10; ++column)
                sheet.setCell(column, line,
                              view->model()
                                  ->data(view->model()->index(line - 1, column - 1))
                                  .toString()
                                  .toStdString());
    }
    return sheet;
}

// The answering run: once the start-up question is open, it says so; it clicks Oui after the
// number of milliseconds given, then writes the course the window shows on its output.
void answerTheQuestionLater(int waitMs)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, waitMs] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        std::fputs("question\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(waitMs, box, [box] {
            box->button(QMessageBox::Yes)->click();
            QTimer::singleShot(200, [] {
                const std::string bytes = CourseFileBytesOfEveryLine(shownCourse());
                std::fputs(("cours\n" + bytes + "fin\n").c_str(), stdout);
                std::fflush(stdout);
            });
        });
    });
    poll->start(50);
}

// The steady run: a hit zone typed every half second, the number of the change as its text,
// each change said on the output.
void keepTyping()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        static int change = 0;
        ++change;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* view = window->findChild<QTableView*>(QStringLiteral("StringGrid1"));
            if (view && window->objectName() == QLatin1String("TfrmMain"))
                view->model()->setData(view->model()->index(0, 0), QString::number(change));
        }
        std::fputs((std::to_string(change) + "\n").c_str(), stdout);
        std::fflush(stdout);
    });
    timer->start(500);
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == TypingRun) {
        StartUpOptions options;
        options.firstFrameShown = [] { QTimer::singleShot(300, [] { typeIntoTheWindows(); }); };
        return RunOstrelin(1, argv, options);
    }
    if (argc > 2 && std::string(argv[1]) == AnsweringRun) {
        const int waitMs = std::stoi(argv[2]);
        StartUpOptions options;
        options.firstFrameShown = [waitMs] { answerTheQuestionLater(waitMs); };
        return RunOstrelin(1, argv, options);
    }
    if (argc > 1 && std::string(argv[1]) == SteadyRun) {
        StartUpOptions options;
        options.firstFrameShown = [] { keepTyping(); };
        return RunOstrelin(1, argv, options);
    }
    usePrivateSocketNamespace();
    usePrivateRuntimeFolder();
    QApplication app(argc, argv);
    StartUpTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "StartUpTest.moc"
