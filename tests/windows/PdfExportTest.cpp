// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF exports of the course and stock reports, and the CSV export of the course, through the
// file dialog seam: the file written, its text read back with pdftotext (poppler-utils), its
// document title with pdfinfo, the extension rule, cancelling and failing.

#include "output/PdfExport.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "dialogs/TfrmStock.h"
#include "main/TfrmMain.h"
#include "output/CsvExport.h"
#include "output/PagedOutput.h"
#include "output/PrintTextReport.h"
#include "platform/FileError.h"
#include "reports/CourseCsvFile.h"
#include "reports/Reports.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseDocument.h"
#include "support/WindowTestSupport.h"
#include "text/PathText.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cerrno>
#include <memory>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// KC also joins a letter and a separate accent into one character and turns a no-break space into
// a plain one, so the literals typed in the tests match. The expected texts are not normalized
// themselves: a report with "²" would read back as "2" and compare unequal.
QString PdfText(const QString& file)
{
    // The layout mode keeps every character of a wrapped line; the ligatures the font draws
    // ("ffi" in "difficile") are read back as their letters.
    return pdfLayoutText(file).normalized(QString::NormalizationForm_KC);
}

// The text of the report pages without the page numbers the printout puts under each page.
QString ReportText(const QString& file)
{
    // MultilineOption lets ^ and $ match at each line, so a line holding nothing but digits goes,
    // and "Page 1 / 1" would stay. A report line that is only a number would be removed too.
    QString text = PdfText(file);
    text.remove(
        QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$"), QRegularExpression::MultilineOption));
    return text;
}

// pdfinfo prints the title as "Title:" followed by padding: mid(6) drops those six characters and
// trimmed() the padding. Without such a line the result is empty, which fails the comparison with
// the expected title.
QString PdfTitle(const QString& file)
{
    const QStringList info = poppler("pdfinfo", {file}).split(QLatin1Char('\n'));
    for (const QString& line : info) {
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return {};
}

// A text without any white space: the PDF wraps long lines and pdftotext sets out the spaces
// in its own way, but every other character must be there in order.
QString Dense(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The lines are joined without a separator because the line ends would be dropped anyway: {"a b",
// "c"} gives "abc". A comparison through Dense therefore checks characters and their order, not
// where lines break.
QString Dense(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines)
        text += QString::fromStdString(line);
    return Dense(text);
}

} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// again for each row of a _data slot. Every run thus has its own context and folder, while the
// message box, file dialog and printing seams are static and carry over unless they are reset.
class PdfExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void courseReportAsPdf();
    void coursePrintoutKeepsItsLines();
    void paperFollowsTheLocale();
    void stockReportAsPdf();
    void theExtensionRule_data();
    void theExtensionRule();
    void noConfirmationAndNoPrinter();
    void cancelledOrFailed();
    void courseAsCsv();
    void withoutAPrinterTheSameReportIsOfferedAsPdf_data();
    void withoutAPrinterTheSameReportIsOfferedAsPdf();

private:
    // Needs the context built by init(). The name is read as Latin-1, so it must be plain ASCII;
    // the accented course file name is built with QStringLiteral instead.
    QString path(const char* name) const
    {
        return m_test->dir.path() + QLatin1Char('/') + QLatin1String(name);
    }
    void calculate()
    {
        CourseState& course = m_test->context.course;
        writeLine(course, 1, "40", "25", {4, 10});
        writeLine(course, 3, "16", "27", {3, 7});
        writeLine(course, 4, "25", "42", {5, 9});
        QVERIFY(CalculateCourse(course, DecimalSeparator()).accepted);
    }
    // setCell takes the column first, then the row, both counted from 1: lines[1][2], the "15" of
    // Pie, goes to column 3, row 2. The third column covers an empty cell, a number and a dash.
    // The stock file is only a name to be printed in the report; nothing is created there.
    void fillStock()
    {
        StockState& stock = m_test->context.stock;
        stock.lastStockFile = "/club/Stock été.stk";
        const char* lines[][3] = {
            {"Renard", "40", ""}, {"Pie", "35", "15"}, {"Écureuil", "25", "-"}};
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c)
                stock.sheet.setCell(c + 1, k + 1, lines[k][c]);
    }

    // Owns the temporary folder and the program state. A window built on its context must be
    // destroyed before cleanup() resets it.
    std::unique_ptr<TestContext> m_test;
    // Raised by the sink that init() installs, so false after an export means that no document
    // went to the printer.
    bool m_printed = false;
};

void PdfExportTest::initTestCase()
{
    // A skip in initTestCase() skips all the tests. pdffonts is not asked for here, since only the
    // font check of courseReportAsPdf() needs it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed");
}

void PdfExportTest::init()
{
    m_test = std::make_unique<TestContext>();
    MessageBoxes::clearLastMessages();
    m_printed = false;
    // The sink takes the printed document in place of a printer. It captures this, and other tests
    // install sinks that capture their locals, so cleanup() has to remove it.
    Printing::setSink([this](const QTextDocument&, const QString&) { m_printed = true; });
}

void PdfExportTest::cleanup()
{
    Printing::setSink({});
    m_test.reset();
}

void PdfExportTest::paperFollowsTheLocale()
{
    // The country decides, not the language: fr_CA gives Letter, fr_FR gives A4. The "C" locale
    // names no country and falls to A4.
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {{"en_US", QPageSize::Letter}, {"fr_CA", QPageSize::Letter},
                 {"en_CA", QPageSize::Letter}, {"fr_FR", QPageSize::A4},
                 {"fr_BE", QPageSize::A4},     {"en_GB", QPageSize::A4},
                 {"C", QPageSize::A4}};
    for (const auto& c : cases)
        QVERIFY2(PaperFor(QLocale(QString::fromLatin1(c.locale))) == c.paper, c.locale);

    // A PDF written under a Canadian locale is on Letter paper.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is needed");
    // A default-constructed QLocale is a copy of the current default. It is put back before the
    // first check, because a failing QVERIFY returns at once and would leave fr_CA in place for
    // the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("fr_CA")));
    const QByteArray bytes = ReportPdfBytes({"Ligne 1"}, QStringLiteral("Rapport"));
    QLocale::setDefault(before);
    const QString file = QDir(m_test->dir.path()).filePath(QStringLiteral("lettre.pdf"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    QVERIFY(info.waitForFinished(30000));
    // pdfinfo gives the page size in points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792. A4
    // would read about 595 x 842.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QLatin1String("612 x 792")));
}

void PdfExportTest::courseReportAsPdf()
{
    calculate();
    // A line with a distance and no hit zone is still a target to place: it has a row.
    writeLine(m_test->context.course, 6, "", "33", {3});
    CourseDocument document;
    const QString courseFile = m_test->dir.path() + QStringLiteral("/Forêt d'été.dat");
    // Only the path is handed over and no course file is written. The heading takes the course's
    // name from it, without folder and extension.
    document.opened(m_test->context.course.sheet, PathFromUtf8(courseFile.toStdString()));
    m_test->context.courseDocument = &document;
    FileDialogs::setNextFileName(path("parcours"));
    ExportCoursePdf(nullptr, m_test->context);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());

    const QString file = path("parcours.pdf");
    QCOMPARE(PdfTitle(file), QStringLiteral("Parcours FT"));
    const QString text = PdfText(file);
    // The heading: the course's name and file, the date.
    QVERIFY2(text.contains(QStringLiteral("Parcours : Forêt d'été")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Fichier : ") + courseFile));
    QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    // One row per line with its rating and class, each cell whole on one line.
    const CourseState& course = m_test->context.course;
    for (int line : {1, 3, 4}) {
        const QString rating =
            QString::fromStdString(std::string(course.sheet.trimmed(col::Rating, line)));
        const QRegularExpression row(QStringLiteral("^\\s*%1\\s.*\\s%2\\s+(Facile|Modéré|"
                                                    "Difficile|Très difficile)\\s*$")
                                         .arg(line)
                                         .arg(QRegularExpression::escape(rating)),
                                     QRegularExpression::MultilineOption);
        QVERIFY2(row.match(text).hasMatch(), qPrintable(rating + QLatin1Char('\n') + text));
    }
    // The hit zone cell is empty, so the distance follows the line number directly, and the row
    // ends with the position.
    QVERIFY(QRegularExpression(QStringLiteral("^\\s*6\\s+33\\s+Position libre\\s*$"),
                               QRegularExpression::MultilineOption)
                .match(text)
                .hasMatch());
    QVERIFY(text.contains(QStringLiteral("Position à genou")));
    QVERIFY(text.contains(QStringLiteral("Zone sombre ou très lumineuse")));
    QVERIFY(!text.contains(QChar(0x2026)));
    // The course's rating and class, the inventory, the page numbers.
    const QString words = text.simplified();
    // simplified() turns line ends and runs of spaces into single spaces, so a sentence is found
    // even where the page wraps it.
    QVERIFY2(words.contains(QStringLiteral("Troyer Rating du parcours : ") +
                            QString::fromStdString(course.panel.troyerRating) +
                            QStringLiteral(" - Classe du parcours : ") +
                            QString::fromStdString(course.panel.classification)),
             qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("Cibles par diamètre de Hit Zone : 1 de 40 mm, 1 de "
                                          "25 mm, 1 de 16 mm")));
    QVERIFY(text.contains(QStringLiteral("Page 1 / 1")));
    // In the program's font only, on the locale's paper.
    const QString family = ProgramFontFamily();
    // The font check comes last, so that a missing font or tool skips the test only after the
    // checks above have run.
    if (family.isEmpty())
        QSKIP("neither Liberation Sans nor Arial is installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())
        QSKIP("pdffonts (poppler-utils) is needed");
    const QStringList fonts = poppler("pdffonts", {file}).split(QLatin1Char('\n'));
    int embedded = 0;
    // The first two lines of pdffonts are the column names and a rule of dashes. Font names in a
    // PDF have no spaces and may carry a subset prefix, hence the search for "LiberationSans"
    // anywhere in the line.
    for (const QString& line : fonts.mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        ++embedded;
        QVERIFY2(line.contains(QString(family).remove(QLatin1Char(' '))), qPrintable(line));
    }
    // With no font listed the loop would check nothing and pass.
    QVERIFY(embedded > 0);
    // The context holds the address of a local object, so it is cleared before the document goes
    // out of scope.
    m_test->context.courseDocument = nullptr;
}

void PdfExportTest::coursePrintoutKeepsItsLines()
{
    // The printout of the course keeps its report lines, accents included.
    calculate();
    const std::vector<std::string> lines = CourseReportLines(m_test->context.course);
    QString printed;
    // Replaces the sink of init(). A failing QCOMPARE in here leaves only the lambda; printed then
    // stays empty and the comparison after the call fails as well.
    Printing::setSink([&](const QTextDocument& document, const QString& title) {
        QCOMPARE(title, QStringLiteral("Parcours FT"));
        printed = document.toPlainText();
    });
    QTextEdit hidden;
    PrintTextReport(hidden, lines, QStringLiteral("Parcours FT"), m_test->context.appDir);
    QCOMPARE(Dense(printed), Dense(lines));
    QVERIFY(printed.contains(QStringLiteral("Position à genou")));
    QVERIFY(printed.contains(QStringLiteral("Zone sombre ou très lumineuse")));
}

void PdfExportTest::stockReportAsPdf()
{
    fillStock();
    FileDialogs::setNextFileName(path("stock"));
    ExportStockPdf(nullptr, m_test->context);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());

    const QString file = path("stock.pdf");
    QCOMPARE(PdfTitle(file), QStringLiteral("Stock de cibles FT"));
    // The whole stock report is compared, so a missing, added or reordered character fails,
    // wherever the page breaks its lines.
    QCOMPARE(Dense(ReportText(file)), Dense(StockReportLines(m_test->context.stock)));
    QVERIFY(ReportText(file).simplified().contains(
        QStringLiteral("Fichier de gestion de stock : /club/Stock été.stk")));
}

void PdfExportTest::theExtensionRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("added") << "p"
                           << "p.pdf";
    QTest::newRow("kept") << "p.pdf"
                          << "p.pdf";
    // The extension is recognised whatever its case; otherwise this row would give "p.PDF.pdf".
    QTest::newRow("kept in upper case") << "p.PDF"
                                        << "p.PDF";
    // Another extension is kept and added to, not replaced.
    QTest::newRow("added after another") << "p.dat"
                                         << "p.dat.pdf";
}

void PdfExportTest::theExtensionRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    calculate();
    FileDialogs::setNextFileName(m_test->dir.path() + QLatin1Char('/') + chosen);
    ExportCoursePdf(nullptr, m_test->context);
    // Listing the whole folder checks the exact name and also that nothing else was written beside
    // it.
    QCOMPARE(QDir(m_test->dir.path()).entryList(QDir::Files), QStringList{written});
}

void PdfExportTest::noConfirmationAndNoPrinter()
{
    // Were the printing confirmation asked, it would take this answer and stop the export.
    MessageBoxes::setNextAnswer(QMessageBox::No);
    calculate();
    FileDialogs::setNextFileName(path("parcours.pdf"));
    ExportCoursePdf(nullptr, m_test->context);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QVERIFY(QFile::exists(path("parcours.pdf")));
    QVERIFY(!m_printed);
    MessageBoxes::information(nullptr, QString()); // takes the unused answer back
}

void PdfExportTest::cancelledOrFailed()
{
    calculate();
    // An empty name stands for a cancelled dialog: no file and no message may result.
    FileDialogs::setNextFileName(QString());
    ExportCoursePdf(nullptr, m_test->context);
    QVERIFY(QDir(m_test->dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(MessageBoxes::lastMessages().isEmpty());

    // An existing file in a folder that goes away: the French file error in the error box.
    FileDialogs::setNextFileName(path("absent/parcours"));
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    // The folder "absent" is never created, so opening the file fails with ENOENT. The answer set
    // above closes the error box.
    ExportStockPdf(nullptr, m_test->context);
    QCOMPARE(MessageBoxes::lastMessages(),
             QStringList{QString::fromStdString(FileErrorMessage(ENOENT))});
}

void PdfExportTest::courseAsCsv()
{
    calculate();
    FileDialogs::setNextFileName(path("parcours"));
    ExportCourseCsv(nullptr, m_test->context);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    const std::string bytes = readFile(m_test->context.appDir / "parcours.csv");
    QCOMPARE(bytes, CourseCsvBytes(m_test->context.course, DecimalSeparator()));
    // The file must begin with the UTF-8 byte order mark; rfind with position 0 looks only at the
    // very start.
    QVERIFY(bytes.rfind("\xEF\xBB\xBF", 0) == 0);

    // The second export is cancelled, so the folder must still hold just the file of the first.
    FileDialogs::setNextFileName(QString());
    ExportCourseCsv(nullptr, m_test->context);
    QCOMPARE(QDir(m_test->dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("parcours.csv")});
}

QTEST_MAIN(PdfExportTest)

void PdfExportTest::withoutAPrinterTheSameReportIsOfferedAsPdf_data()
{
    QTest::addColumn<bool>("fromStock");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("course, Oui") << false << true;
    QTest::newRow("course, Non") << false << false;
    QTest::newRow("stock, Oui") << true << true;
    QTest::newRow("stock, Non") << true << false;
}

void PdfExportTest::withoutAPrinterTheSameReportIsOfferedAsPdf()
{
    QFETCH(bool, fromStock);
    QFETCH(bool, accepted);
    // Printing fails as it does on a machine without a printer, which leads the window to its PDF
    // offer.
    Printing::setSink([](const QTextDocument&, const QString&) { throw NoPrinterError(); });
    std::unique_ptr<QWidget> window;
    std::vector<std::string> lines;
    QString title;
    if (fromStock) {
        window = std::make_unique<TfrmStock>(m_test->context, nullptr);
        fillStock();
        lines = StockReportLines(m_test->context.stock);
        title = QStringLiteral("Stock de cibles FT");
    } else {
        CourseState& course = m_test->context.course;
        writeLine(course, 1, "40", "25", {4, 10});
        writeLine(course, 3, "16", "27", {3, 7});
        window = std::make_unique<TfrmMain>(m_test->context);
        // The ratings come from this click, so the report lines are taken only after it.
        findControl<QPushButton>(*window, "btnCalculer")->click();
        lines = CourseReportLines(course);
        title = QStringLiteral("Parcours FT");
    }
    // Messages from building the window or from the calculation must not count in the exact list
    // compared below.
    MessageBoxes::clearLastMessages();
    // The answers are used in the order they are set, one for each box, so they must follow the
    // order in which the boxes open.
    MessageBoxes::setNextAnswer(QMessageBox::Yes); // Confirmez-vous l'impression ?
    MessageBoxes::setNextAnswer(QMessageBox::Ok);  // no printer
    MessageBoxes::setNextAnswer(accepted ? QMessageBox::Yes : QMessageBox::No);
    FileDialogs::setNextFileName(path("rapport"));
    findControl<QPushButton>(*window, "btnImprimer")->click();

    // The list must match exactly: an error box after the saving would add a fourth message and
    // fail here, before the file is looked at.
    QCOMPARE(MessageBoxes::lastMessages(),
             (QStringList{QStringLiteral("Confirmez-vous l'impression ?"),
                          QStringLiteral("Aucune imprimante par défaut n'est disponible."),
                          QStringLiteral("Voulez-vous enregistrer le rapport en PDF ?")}));
    const QString file = path("rapport.pdf");
    if (accepted) {
        // The export's own file: ".pdf" added, the print title, the same report (the stock's
        // lines; the course's table, whose every rating is there).
        QCOMPARE(PdfTitle(file), title);
        if (fromStock) {
            QCOMPARE(Dense(ReportText(file)), Dense(lines));
        } else {
            const QString text = PdfText(file);
            for (int line : {1, 3}) {
                QVERIFY(text.contains(QString::fromStdString(
                    std::string(m_test->context.course.sheet.trimmed(col::Rating, line)))));
            }
            QVERIFY(text.contains(QStringLiteral("Troyer Rating du parcours")));
        }
    } else {
        QVERIFY(!QFile::exists(file));
        // No save dialog was opened: the name meant for it is still waiting.
        const auto unused = FileDialogs::openFile(nullptr, {"", ""}, m_test->context.appDir);
        QVERIFY(unused.has_value());
        QCOMPARE(QString::fromStdString(unused->string()), path("rapport"));
    }
    QVERIFY(!m_printed);
    // The stock window writes its sheet back when it goes: into the test's folder.
    m_test->context.stock.lastStockFile = path("club.stk").toStdString();
}

#include "PdfExportTest.moc"
