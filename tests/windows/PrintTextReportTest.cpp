// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/PrintTextReport.h"
#include "common/Seams.h"
#include "support/WindowTestSupport.h"

#include "platform/FileError.h"

#include "../faults/LinkSwapper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <filesystem>
#include <stdexcept>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// Drives PrintTextReport against a temporary folder and checks both what reaches the printer and
// what stays on disk. Most cases install a sink through Printing::setSink, which gets the document
// and title in place of a printer; the two without one run into the missing default printer.
// init() makes a new folder for each test, the helper here turns its name into the path passed to
// the call, and filesInAppDir() then shows whether a scratch file was left. The sink outlives a
// test unless cleared, so cleanup() resets it before the next one.
std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

} // namespace

// Qt Test runs the private slots in the order declared, except initTestCase(), init() and
// cleanup(), which it calls itself around them.
class PrintTextReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsTheLinesAsOneJobUnderTheTitle();
    void theScratchFileHoldsWindows1252LinesAndIsRemovedAfterwards();
    void aFailedPrintRemovesTheScratchFileToo();
    void withoutADefaultPrinterNothingIsPrinted();
    void theMissingPrinterIsAnErrorOfItsOwnKind();
    void aLineAFileCannotHoldPrintsNothing();
    void aFolderThatCannotBeWrittenPrintsNothing();
    void aScratchFileSwappedForALinkNeitherReachesNorPrintsTheVictim();

private:
    // Sorted by name, so a test can compare the whole list; names starting with a dot are not
    // listed.
    QStringList filesInAppDir() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    // Held by pointer so that each test can have a new folder; destroying it deletes the folder
    // and its content.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One control for all tests: its text carries over from one test to the next.
    QTextEdit m_hidden;
};

void PrintTextReportTest::initTestCase()
{
    // No CUPS scheduler answers here, so the real printer path finds no default printer.
    qputenv("CUPS_SERVER", QByteArray("/nonexistent/ostrelin-test/cups.sock"));
    // CUPS clients also take a default printer from these two variables, so a developer's own
    // setting could otherwise name one.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void PrintTextReportTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void PrintTextReportTest::cleanup()
{
    // The sinks capture locals of the test by reference and must not outlive it. An empty sink
    // also brings back the real printer path that the missing printer tests need.
    Printing::setSink({});
    m_dir.reset();
}

void PrintTextReportTest::printsTheLinesAsOneJobUnderTheTitle()
{
    QStringList titles;
    QString text;
    // Titles are appended, not assigned, so a second job would show up as a second entry.
    Printing::setSink([&](const QTextDocument& document, const QString& title) {
        titles.append(title);
        text = document.toPlainText();
    });
    const std::vector<std::string> lines{"Parcours : Facile  -  Troyer Rating : 17,36",
                                         "Nombre total de cibles à placer : 2", "", " ",
                                         "{HZ 40mm : 2} "};
    PrintTextReport(m_hidden, lines, QStringLiteral("Parcours FT"), ToPath(m_dir->path()));
    QCOMPARE(titles, QStringList{QStringLiteral("Parcours FT")});
    // The empty line gives two line feeds in a row, the one-space line keeps its space, and the
    // last line keeps its trailing space with no line feed after it.
    QCOMPARE(text, QStringLiteral("Parcours : Facile  -  Troyer Rating : 17,36\n"
                                  "Nombre total de cibles à placer : 2\n\n \n{HZ 40mm : 2} "));
    // The hidden control keeps the last report.
    QCOMPARE(m_hidden.toPlainText(), text);
}

void PrintTextReportTest::theScratchFileHoldsWindows1252LinesAndIsRemovedAfterwards()
{
    // A user's own files of the old scratch names are neither written nor deleted.
    for (const char* name : {"tempo.dat", "tempo.stk"}) {
        QFile file(m_dir->filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mon parcours");
    }
    // Filled inside the sink, while PrintTextReport is still running: after it returns the scratch
    // file is gone.
    QStringList during;
    QByteArray bytes;
    Printing::setSink([&](const QTextDocument&, const QString&) {
        during = filesInAppDir();
        for (const QString& name : during) {
            if (name.startsWith(QStringLiteral("tempo-")))
                bytes = readBytes(m_dir->filePath(name));
        }
    });
    PrintTextReport(m_hidden, {"Réducteur", "à genou"}, QStringLiteral("Stock de cibles FT"),
                    ToPath(m_dir->path()));
    // The two files made above plus exactly one scratch file.
    QCOMPARE(during.size(), 3);
    // The two UTF-8 bytes of é become the single byte E9. The literal is cut after it because the
    // d of "ducteur" is a hex digit and would be read as part of the escape. The last line ends in
    // CR LF too.
    QCOMPARE(bytes, QByteArray("R\xe9"
                               "ducteur\r\n\xe0 genou\r\n"));
    QCOMPARE(filesInAppDir(),
             (QStringList{QStringLiteral("tempo.dat"), QStringLiteral("tempo.stk")}));
    QCOMPARE(readBytes(m_dir->filePath(QStringLiteral("tempo.dat"))), QByteArray("mon parcours"));
}

void PrintTextReportTest::aFailedPrintRemovesTheScratchFileToo()
{
    // Stands for a job that fails halfway: the exception must reach the caller, and the scratch
    // file must go on that way out as well.
    Printing::setSink([](const QTextDocument&, const QString&) {
        throw std::runtime_error("L'impression a échoué.");
    });
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        PrintTextReport(m_hidden, {"ligne"}, QStringLiteral("Parcours FT"), ToPath(m_dir->path())));
    QCOMPARE(filesInAppDir(), QStringList{});
}

void PrintTextReportTest::withoutADefaultPrinterNothingIsPrinted()
{
    try {
        PrintTextReport(m_hidden, {"ligne"}, QStringLiteral("Parcours FT"), ToPath(m_dir->path()));
        // QFAIL records the failure and returns; it throws nothing the catch below could take.
        QFAIL("printed without a printer");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Aucune imprimante par défaut n'est disponible."));
    }
    QCOMPARE(filesInAppDir(), QStringList{});
}

// The same call as in the test before, which checks the message through std::runtime_error; here
// the type is what counts.
void PrintTextReportTest::theMissingPrinterIsAnErrorOfItsOwnKind()
{
    // The print command tells it from a failed job: only a missing printer offers the PDF.
    QVERIFY_THROWS_EXCEPTION(
        NoPrinterError,
        PrintTextReport(m_hidden, {"ligne"}, QStringLiteral("Parcours FT"), ToPath(m_dir->path())));
    QCOMPARE(filesInAppDir(), QStringList{});
}

void PrintTextReportTest::aLineAFileCannotHoldPrintsNothing()
{
    bool printed = false;
    Printing::setSink([&](const QTextDocument&, const QString&) { printed = true; });
    // The second line is UTF-8 for a Chinese character, which Windows-1252 has no byte for. The
    // valid first line must not be printed alone.
    QVERIFY_THROWS_EXCEPTION(UnsavableTextError,
                             PrintTextReport(m_hidden, {"ok", "\xe4\xb8\xad"},
                                             QStringLiteral("Parcours FT"), ToPath(m_dir->path())));
    QVERIFY(!printed);
    QCOMPARE(filesInAppDir(), QStringList{});
}

void PrintTextReportTest::aFolderThatCannotBeWrittenPrintsNothing()
{
    bool printed = false;
    Printing::setSink([&](const QTextDocument&, const QString&) { printed = true; });
    try {
        // The folder "absent" is never created, so the scratch file cannot be opened in it.
        PrintTextReport(m_hidden, {"ligne"}, QStringLiteral("Parcours FT"),
                        ToPath(m_dir->filePath(QStringLiteral("absent"))));
        QFAIL("printed without a scratch file");
    } catch (const FileError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Fichier introuvable"));
    }
    QVERIFY(!printed);
}

void PrintTextReportTest::aScratchFileSwappedForALinkNeitherReachesNorPrintsTheVictim()
{
    // A program folder others may write: each scratch file is swapped for a link to a file of
    // the user's as soon as it appears. The report goes through the descriptor that created the
    // scratch file and is read back through it, so the victim is neither written nor printed.
    QTemporaryDir home;
    // Kept in a folder of its own, outside the one being watched.
    const QString victim = home.filePath(QStringLiteral("victim.txt"));
    writeBytes(victim, "the victim's own file\n");
    ostrelin::faults::LinkSwapper swapper(ToPath(m_dir->path()), "tempo-", ToPath(victim));
    QVERIFY(swapper.watching());
    QStringList printed;
    Printing::setSink(
        [&](const QTextDocument& document, const QString&) { printed << document.toPlainText(); });
    // Whether a swap lands in time is a matter of luck, hence many runs.
    for (int k = 0; k < 100; ++k) {
        PrintTextReport(m_hidden, {"Parcours", "Fin"}, QStringLiteral("Parcours FT"),
                        ToPath(m_dir->path()));
        // The watcher has its turn before the scratch file goes away.
        if (k % 10 == 0)
            QTest::qWait(1);
    }
    // With no swap at all the checks below would pass without having tested anything.
    QVERIFY2(swapper.swaps() > 0, "the watcher swapped nothing: the race was not run");
    QCOMPARE(readBytes(victim), QByteArray("the victim's own file\n"));
    // Each run must still print its own report: a swap may not cost a job either.
    QCOMPARE(printed.size(), 100);
    for (const QString& text : printed)
        QCOMPARE(text, QStringLiteral("Parcours\nFin"));
}

// Creates the QApplication before the test object, which the QTextEdit member needs.
QTEST_MAIN(PrintTextReportTest)
#include "PrintTextReportTest.moc"
