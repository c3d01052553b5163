// SPDX-License-Identifier: GPL-3.0-or-later
// Faults met through the windows: a disk that fills up while a course, a stock or the settings
// are saved; a folder that cannot be written; help files that are huge, binary, truncated or
// malformed. Each save failure is told with its French box, leaves every file on disk as it
// was, and the program goes on working.

#include "app/StartUp.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmStock.h"
#include "main/TfrmMain.h"
#include "platform/TextFile.h"
#include "richtext/RtfReader.h"
#include "support/WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;
namespace fs = std::filesystem;

namespace
{

const QString DiskFull = QStringLiteral("Disque plein");
const QString AccessRefused = QStringLiteral("Accès au fichier refusé");

// The message for what is not a file (a folder, a FIFO, a device), which names it.
QString NotAFile(const QString& name)
{
    return QStringLiteral("Ce n'est pas un fichier : « %1 »").arg(name);
}

const std::string PreviousCourse = "||35||40||-||x||-||x||-||-||-||-||\r\n";
const std::string PreviousStock = "||Renard||40||-||\r\n||Pie||35||15||\r\n";
const std::string PreviousSettings = "[Fenetre]\r\nHaut=10\r\nGauche=-4\r\nHauteur=800\r\n"
                                     "Largeur=1024\r\n\r\n[Stock]\r\nDernierFichier=\r\n";

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Every file of a folder with its bytes: what "nothing changed" is compared against.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = readFile(entry.path());
    return files;
}

// The previous course, stock and settings files in the context's folder; the stock file is the
// one in use when `stockInUse`.
void writePreviousFiles(TestContext& test, bool stockInUse)
{
    writeFile(test.file("printemps.dat"), PreviousCourse);
    writeFile(test.file("club.stk"), PreviousStock);
    std::string settings = PreviousSettings;
    if (stockInUse)
        settings.insert(settings.size() - 2, test.file("club.stk").string());
    writeFile(test.file("Ostrelin.ini"), settings);
}

// New content for every file the program writes: 30 course lines, 20 stock lines, the main
// window moved.
void changeEverything(TestContext& test, OstrelinWindows& windows)
{
    for (int line = 1; line <= 30; ++line)
        writeLine(test.context.course, line, "40", "35", {3, 6});
    for (int line = 1; line <= 20; ++line) {
        test.context.stock.sheet.setCell(1, line, "Sanglier " + std::to_string(line));
        test.context.stock.sheet.setCell(2, line, "25");
        test.context.stock.sheet.setCell(3, line, "-");
    }
    windows.main().move(40, 60);
}

void saveCourse(OstrelinWindows& windows, const fs::path& file)
{
    FileDialogs::setNextFileName(q(file));
    windows.main().findChild<QAction*>(QStringLiteral("mnuSauvegarder"))->trigger();
}

void saveStock(OstrelinWindows& windows, const fs::path& file)
{
    FileDialogs::setNextFileName(q(file));
    windows.stock().findChild<QAction*>(QStringLiteral("mnuSauvegarderStock"))->trigger();
}

// The calculation still runs after a failure: results in the panel, no message.
void checkCalculationWorks(OstrelinWindows& windows)
{
    MessageBoxes::clearLastMessages();
    QTest::mouseClick(windows.main().findChild<QPushButton*>(QStringLiteral("btnCalculer")),
                      Qt::LeftButton);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QVERIFY(
        !windows.main().findChild<QLabel*>(QStringLiteral("sttTroyerRating"))->text().isEmpty());
    QVERIFY(windows.main().findChild<QPushButton*>(QStringLiteral("btnImprimer"))->isEnabled());
}

// A folder that this process cannot write while the object lives. Permissions do not stop root,
// so for root the folder is bind-mounted read-only over itself (in the test's own mount
// namespace, see main()); for anyone else its permissions are taken away.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        if (::geteuid() == 0) {
            m_mounted = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
            if (m_mounted)
                m_readOnly = ::mount(nullptr, folder.c_str(), nullptr,
                                     MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
            m_how = QStringLiteral("read-only bind mount");
        } else {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            m_readOnly = true;
            m_how = QStringLiteral("folder without write permission");
        }
        // Whatever the way, the folder must really refuse a new file.
        if (m_readOnly) {
            std::ofstream probe(folder / "probe");
            m_readOnly = !probe.is_open();
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
        else
            fs::permissions(m_folder, fs::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool readOnly() const { return m_readOnly; }
    const QString& how() const { return m_how; }

private:
    fs::path m_folder;
    bool m_mounted = false;
    bool m_readOnly = false;
    QString m_how;
};

// Closes any message box that was not answered through the seam, and records its text, so that
// an unexpected box fails the test instead of blocking it.
class UnexpectedBoxes : public QObject
{
public:
    UnexpectedBoxes()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(50);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// The peak resident memory of this process in megabytes, since the last resetPeakMemory().
long peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    return -1;
}

long currentMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6)) / 1024;
    return -1;
}

bool resetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MessageBoxes::clearLastMessages();
        SetDiskRoomForTesting(std::nullopt);
    }
    void cleanup() { SetDiskRoomForTesting(std::nullopt); }

    void aFullDiskLeavesThePreviousFileWhole_data();
    void aFullDiskLeavesThePreviousFileWhole();
    void aFullDiskAtTheEndKeepsThePreviousFiles_data();
    void aFullDiskAtTheEndKeepsThePreviousFiles();
    void aFolderThatCannotBeWrittenChangesNothing_data();
    void aFolderThatCannotBeWrittenChangesNothing();
    void aFolderThatCannotBeWrittenAtTheEnd();
    void whatIsNotAFileIsRefusedByEveryDialog_data();
    void whatIsNotAFileIsRefusedByEveryDialog();
    void settingsOrAStockInUseThatAreFifosStillGiveTheWindows_data();
    void settingsOrAStockInUseThatAreFifosStillGiveTheWindows();
    void hostileHelpFiles_data();
    void hostileHelpFiles();
};

void FaultsTest::aFullDiskLeavesThePreviousFileWhole_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("course, Sauvegarder parcours") << "course";
    QTest::newRow("stock, Sauvegarder stock") << "stock";
}

void FaultsTest::aFullDiskLeavesThePreviousFileWhole()
{
    QFETCH(QString, what);
    TestContext test;
    writePreviousFiles(test, true);
    const fs::path file = test.file(what == QLatin1String("course") ? "printemps.dat" : "club.stk");
    OstrelinWindows windows(test.context);
    if (what == QLatin1String("course")) {
        // The previous file is the course in use, whose lines are then all replaced.
        windows.main().openCourse(test.file("printemps.dat"));
        test.context.course.sheet.clearLines();
    }
    changeEverything(test, windows);
    const auto before = snapshot(test.context.appDir);
    const std::string stockInUse = test.context.stock.lastStockFile;

    // Room for 20 bytes: the save starts, and the disk is full before its end.
    SetDiskRoomForTesting(20);
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    if (what == QLatin1String("course"))
        saveCourse(windows, file);
    else
        saveStock(windows, file);
    SetDiskRoomForTesting(std::nullopt);
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{DiskFull});
    QVERIFY(snapshot(test.context.appDir) == before); // the previous file whole, nothing left
    QCOMPARE(test.context.stock.lastStockFile, stockInUse);

    // With room again, the same save goes through and the program goes on.
    MessageBoxes::clearLastMessages();
    if (what == QLatin1String("course"))
        saveCourse(windows, file);
    else
        saveStock(windows, file);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QVERIFY(readFile(file) != before.at(file.filename().string()));
    checkCalculationWorks(windows);
}

void FaultsTest::aFullDiskAtTheEndKeepsThePreviousFiles_data()
{
    QTest::addColumn<bool>("stockInUse");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("settings") << false << QStringList{DiskFull};
    // The stock window writes its stock back first, the main window the settings last.
    QTest::newRow("stock written back, then settings") << true << QStringList{DiskFull, DiskFull};
}

void FaultsTest::aFullDiskAtTheEndKeepsThePreviousFiles()
{
    QFETCH(bool, stockInUse);
    QFETCH(QStringList, messages);
    TestContext test;
    writePreviousFiles(test, stockInUse);
    std::map<std::string, std::string> before;
    {
        OstrelinWindows windows(test.context);
        changeEverything(test, windows);
        before = snapshot(test.context.appDir);
        SetDiskRoomForTesting(20);
        for (int k = 0; k < messages.size(); ++k)
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
    } // the orderly end
    SetDiskRoomForTesting(std::nullopt);
    QCOMPARE(MessageBoxes::lastMessages(), messages);
    QVERIFY(snapshot(test.context.appDir) == before);

    // The next start finds the values of the last end that could write them.
    AppContext next;
    next.appDir = test.context.appDir;
    OstrelinWindows again(next);
    QCOMPARE(again.main().pos(), QPoint(-4, 10));
    QCOMPARE(next.settingsHeight, 800);
}

void FaultsTest::aFolderThatCannotBeWrittenChangesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("name");
    QTest::newRow("course, over the previous file") << "course"
                                                    << "printemps.dat";
    QTest::newRow("course, a new file") << "course"
                                        << "nouveau.dat";
    QTest::newRow("stock, over the previous file") << "stock"
                                                   << "club.stk";
    QTest::newRow("stock, a new file") << "stock"
                                       << "nouveau.stk";
}

void FaultsTest::aFolderThatCannotBeWrittenChangesNothing()
{
    QFETCH(QString, what);
    QFETCH(QString, name);
    TestContext test;
    writePreviousFiles(test, true);
    const fs::path file = test.context.appDir / name.toStdString();
    OstrelinWindows windows(test.context);
    if (what == QLatin1String("course")) {
        // The previous file is the course in use, whose lines are then all replaced.
        windows.main().openCourse(test.file("printemps.dat"));
        test.context.course.sheet.clearLines();
    }
    changeEverything(test, windows);
    const auto before = snapshot(test.context.appDir);
    const CourseState course = test.context.course;
    const TStockSheet stock = test.context.stock.sheet;
    const std::string stockInUse = test.context.stock.lastStockFile;
    const QString shownStock =
        windows.stock().findChild<QLabel*>(QStringLiteral("sttFilename"))->text();
    {
        const ReadOnlyFolder readOnly(test.context.appDir);
        if (!readOnly.readOnly())
            QSKIP("the folder cannot be made read-only here");
        qInfo("read-only by %s", qPrintable(readOnly.how()));
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        if (what == QLatin1String("course"))
            saveCourse(windows, file);
        else
            saveStock(windows, file);
        QCOMPARE(MessageBoxes::lastMessages(), QStringList{AccessRefused});
        QVERIFY(snapshot(test.context.appDir) == before);
        QVERIFY(test.context.course.sheet == course.sheet);
        QVERIFY(test.context.stock.sheet == stock);
        QCOMPARE(test.context.stock.lastStockFile, stockInUse);
        QCOMPARE(windows.stock().findChild<QLabel*>(QStringLiteral("sttFilename"))->text(),
                 shownStock);
        // The program still works while the folder stays read-only.
        checkCalculationWorks(windows);
    }
    QVERIFY(snapshot(test.context.appDir) == before);

    // Writable again: the same save goes through.
    MessageBoxes::clearLastMessages();
    if (what == QLatin1String("course"))
        saveCourse(windows, file);
    else
        saveStock(windows, file);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QVERIFY(fs::exists(file));
}

void FaultsTest::aFolderThatCannotBeWrittenAtTheEnd()
{
    // The folder becomes read-only during the run: the stock write-back and the settings are
    // refused at the end, each with its box; the program ends, the files are as they were, and
    // the next start reads them.
    TestContext test;
    writePreviousFiles(test, true);
    std::map<std::string, std::string> before;
    {
        auto windows = std::make_unique<OstrelinWindows>(test.context);
        changeEverything(test, *windows);
        before = snapshot(test.context.appDir);
        const ReadOnlyFolder readOnly(test.context.appDir);
        if (!readOnly.readOnly())
            QSKIP("the folder cannot be made read-only here");
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
        windows.reset();
        QCOMPARE(MessageBoxes::lastMessages(), (QStringList{AccessRefused, AccessRefused}));
    }
    QVERIFY(snapshot(test.context.appDir) == before);
    AppContext next;
    next.appDir = test.context.appDir;
    OstrelinWindows again(next);
    QCOMPARE(again.main().pos(), QPoint(-4, 10));
    QCOMPARE(next.stock.sheet.cell(1, 2), std::string("Pie"));
}

void FaultsTest::whatIsNotAFileIsRefusedByEveryDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    for (const char* command : {"mnuCharger", "mnuImporter", "mnuChargerStock"}) {
        for (const char* name : {"/dev/zero", "/dev/null", "fifo.dat", "zero.stk", "dossier.dat"})
            QTest::newRow((std::string(command) + ", " + name).c_str())
                << QString::fromLatin1(command) << QString::fromLatin1(name);
    }
}

void FaultsTest::whatIsNotAFileIsRefusedByEveryDialog()
{
    // A name typed in a dialog that leads to a device that never ends, a FIFO nobody writes, a
    // link to either or a folder: the box, naming it, comes at once and the window goes on as it
    // was.
    QFETCH(QString, command);
    QFETCH(QString, name);
    TestContext test;
    QVERIFY(::mkfifo(test.file("fifo.dat").c_str(), 0600) == 0);
    fs::create_symlink("/dev/zero", test.file("zero.stk"));
    fs::create_directory(test.file("dossier.dat"));
    writeLine(test.context.course, 1, "40", "35", {3}); // the course the window starts with
    OstrelinWindows windows(test.context);
    const TCourseSheet course = test.context.course.sheet;
    const QString chosen =
        name.startsWith(QLatin1Char('/')) ? name : q(test.file(qPrintable(name)));
    QWidget& window = command == QLatin1String("mnuChargerStock")
                          ? static_cast<QWidget&>(windows.stock())
                          : static_cast<QWidget&>(windows.main());
    QElapsedTimer clock;
    clock.start();
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    FileDialogs::setNextFileName(chosen);
    window.findChild<QAction*>(command)->trigger();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(MessageBoxes::lastMessages(), QStringList{NotAFile(chosen)});
    QVERIFY(test.context.course.sheet == course);
    QVERIFY(fs::is_fifo(test.file("fifo.dat")));
}

void FaultsTest::settingsOrAStockInUseThatAreFifosStillGiveTheWindows_data()
{
    QTest::addColumn<bool>("settingsFifo");
    QTest::newRow("settings file") << true;
    QTest::newRow("stock file in use") << false;
}

void FaultsTest::settingsOrAStockInUseThatAreFifosStillGiveTheWindows()
{
    // Either the settings file or the stock file the settings name is a FIFO that nobody
    // writes: the windows come up all the same, with the defaults or an empty stock, and the box
    // says why; the FIFO is never replaced by a file.
    QFETCH(bool, settingsFifo);
    TestContext test;
    const fs::path fifo = settingsFifo ? test.file("Ostrelin.ini") : test.file("club.stk");
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    if (!settingsFifo)
        writeFile(test.file("Ostrelin.ini"),
                  "[Stock]\r\nDernierFichier=" + test.file("club.stk").string() + "\r\n");
    // The stock that cannot be read has its box at the start; the settings that cannot be saved
    // have theirs at the end.
    if (!settingsFifo)
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    {
        OstrelinWindows windows(test.context);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(windows.main().width(), 1024);
        QCOMPARE(windows.stock().findChild<QLabel*>(QStringLiteral("sttFilename"))->text(),
                 QString());
        QCOMPARE(MessageBoxes::lastMessages(),
                 settingsFifo ? QStringList() : QStringList{NotAFile(q(fifo))});
        writeLine(test.context.course, 1, "40", "35", {3});
        checkCalculationWorks(windows);
        if (settingsFifo)
            MessageBoxes::setNextAnswer(QMessageBox::Ok);
    }
    QCOMPARE(MessageBoxes::lastMessages(),
             settingsFifo ? QStringList{NotAFile(q(fifo))} : QStringList());
    QVERIFY(fs::is_fifo(fifo));
}

void FaultsTest::hostileHelpFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("special"); // "" plain bytes, "sparse" a huge file, "zero" endless
    QTest::addColumn<QString>("shows");   // text the window shows; empty: the message instead

    QFile real(QStringLiteral(OSTRELIN_SOURCE_DIR "/data/Aide.rtf"));
    real.open(QIODevice::ReadOnly);
    const QByteArray help = real.readAll();

    std::mt19937 random(6);
    QByteArray binary(256 * 1024, '\0');
    for (char& c : binary)
        c = static_cast<char>(random());
    binary[0] = 'B';

    QByteArray paragraphs = "{\\rtf1 D\\'e9but";
    while (paragraphs.size() < MaxRtfFileBytes - 8)
        paragraphs += "\\par ";
    paragraphs += "}";

    QTest::newRow("binary") << binary << ""
                            << "B";
    QTest::newRow("truncated") << help.left(help.size() / 2) << ""
                               << "Ostrelin";
    QTest::newRow("groups never closed") << "{\\rtf1 " + QByteArray(200000, '{') + "Fin"
                                         << ""
                                         << "Fin";
    QTest::newRow("groups closed too often") << QByteArray("{\\rtf1 Aide}}}}}} suite") << ""
                                             << "Aide";
    QTest::newRow("endless control words") << "{\\rtf1 Aide \\" + QByteArray(500000, 'x') + " \\'"
                                           << ""
                                           << "Aide";
    QTest::newRow("a million paragraphs, at the size limit") << paragraphs << ""
                                                             << "Début";
    QTest::newRow("huge, 4 GB") << QByteArray() << "sparse"
                                << "";
    QTest::newRow("endless, /dev/zero") << QByteArray() << "zero"
                                        << "";
}

void FaultsTest::hostileHelpFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, special);
    QFETCH(QString, shows);
    TestContext test;
    const QString path = q(test.file("Aide.rtf"));
    if (special == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(4LL << 30)); // holes: no disk used
    } else if (special == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        writeFile(test.file("Aide.rtf"), bytes.toStdString());
    }

    const bool refused = shows.isEmpty();
    if (refused)
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    UnexpectedBoxes unexpected;
    const long memoryBefore = currentMemoryMB();
    const bool peakReset = resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    {
        TfrmAide aide(test.context, nullptr);
        aide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aide));
        QApplication::processEvents();
        const QString text = aide.findChild<QTextEdit*>(QStringLiteral("RichEdit"))->toPlainText();
        if (refused) {
            QCOMPARE(MessageBoxes::lastMessages(),
                     QStringList{QStringLiteral("Impossible d'ouvrir le fichier \"%1\". Fichier "
                                                "trop volumineux")
                                     .arg(path)});
            QVERIFY(text.isEmpty());
        } else {
            QVERIFY(MessageBoxes::lastMessages().isEmpty());
            QVERIFY2(text.startsWith(shows), qPrintable(text.left(80)));
        }
        QVERIFY(aide.isVisible());
        aide.close();
    }
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(unexpected.texts.isEmpty(), qPrintable(unexpected.texts.join(QLatin1Char('\n'))));
    QVERIFY2(elapsed < 15000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    if (peakReset) {
        const long growth = peakMemoryMB() - memoryBefore;
        QVERIFY2(growth < 300, qPrintable(QStringLiteral("%1 MB").arg(growth)));
    }
}

int main(int argc, char** argv)
{
    // Root makes folders read-only by mounting them so; in a mount namespace of the test's own,
    // those mounts are seen by no other process and go away with this one. Done before any
    // thread exists.
    if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0)
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    QApplication app(argc, argv);
    FaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "FaultsTest.moc"
