// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/TfrmAide.h"
#include "support/WindowTestSupport.h"
#include "text/Language.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// A help document long enough to scroll, with a first and a last paragraph to look for.
QByteArray LongDocument(const char* first)
{
    // The outer brace opened here is closed by the last append. The space after \b only ends the
    // control word and does not show as text. The argument goes in raw, so it must hold no
    // backslash or brace.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b ";
    rtf += first;
    rtf += "}\\par ";
    // Paragraphs 0 to 299 make the text taller than the window; the scrolling test needs a scroll
    // range above zero.
    for (int i = 0; i < 300; ++i)
        rtf += "Paragraphe de remplissage " + QByteArray::number(i) + ".\\par ";
    // No \par follows the closing sentence, so the plain text ends exactly with it and endsWith()
    // can check for it.
    rtf += "Fin de l'aide.}";
    return rtf;
}

} // namespace

// Each test gets its own directory, context and window from init(). It writes its guide files
// first and then calls open(), since the document is read at opening; close() followed by open()
// shows the same window again.
class AideTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheHelpDocumentFromItsTopAtEveryOpening();
    void aChangedDocumentShowsAtTheNextOpening();
    void aFileThatIsNotRichTextShowsAsPlainText();
    void aMissingDocumentIsToldAndTheWindowStaysOpen();
    void printsTheWholeDocumentUnderItsPath();
    void showsTheGuideOfTheProgramsLanguage_data();
    void showsTheGuideOfTheProgramsLanguage();
    void escapeAndF1CloseTheWindow_data();
    void escapeAndF1CloseTheWindow();

private:
    template <typename T> T* child(const char* name) { return findControl<T>(*m_window, name); }
    QString helpPath() const { return m_dir->filePath(QStringLiteral("Aide.rtf")); }
    void writeHelp(const QByteArray& bytes) { writeBytes(helpPath(), bytes); }
    void open() { showAndWaitActive(*m_window); }
    QTextEdit* text() { return child<QTextEdit>("RichEdit"); }

    // Members are destroyed in reverse order: the window first, then the context it was built
    // with, then the directory. cleanup() keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<TfrmAide> m_window;
};

void AideTest::init()
{
    // Recorded messages outlive a test, so they are cleared here for the checks on their number to
    // count only the current test's own.
    MessageBoxes::clearLastMessages();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_context = std::make_unique<AppContext>();
    m_context->appDir = std::filesystem::path(m_dir->path().toStdString());
    m_window = std::make_unique<TfrmAide>(*m_context, nullptr);
}

void AideTest::cleanup()
{
    // The language is set program-wide and the guide rows may leave it English, while other tests
    // expect French messages and Aide.rtf.
    ostrelin::SetLanguage(ostrelin::Language::French);
    // The sinks capture locals of the test by reference, so none may stay installed once that test
    // has returned.
    Printing::setSink({});
    m_window.reset();
    m_context.reset();
    m_dir.reset();
}

void AideTest::showsTheHelpDocumentFromItsTopAtEveryOpening()
{
    writeHelp(LongDocument("Bienvenue"));
    open();
    QVERIFY(text()->isReadOnly());
    // The newline right after the word shows that the RTF was interpreted: the bold markup is gone
    // and \par became a paragraph break.
    QVERIFY(text()->toPlainText().startsWith(QStringLiteral("Bienvenue\n")));
    QVERIFY(text()->toPlainText().endsWith(QStringLiteral("Fin de l'aide.")));
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("btnFermer"));
    QScrollBar* bar = text()->verticalScrollBar();
    // Without a range to scroll, the checks for value 0 would pass whatever the window did.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);

    // Read to the end, closed, opened again: the top of the document once more.
    text()->moveCursor(QTextCursor::End);
    // Cursor and scroll bar are moved separately, as each must be back at the start after
    // reopening.
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);
    m_window->close();
    open();
    QCOMPARE(bar->value(), 0);
    QCOMPARE(text()->textCursor().position(), 0);
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
}

void AideTest::aChangedDocumentShowsAtTheNextOpening()
{
    // \'e8 is the byte E8 in hexadecimal, which is è in the Windows-1252 code page.
    writeHelp("{\\rtf1\\ansi Premi\\'e8re version\\par}");
    open();
    QCOMPARE(text()->toPlainText(), QStringLiteral("Première version"));
    m_window->close();
    writeHelp("{\\rtf1\\ansi Deuxi\\'e8me version\\par}");
    open();
    QCOMPARE(text()->toPlainText(), QStringLiteral("Deuxième version"));
}

void AideTest::aFileThatIsNotRichTextShowsAsPlainText()
{
    // The text lacks the {\rtf signature, so the braces and \b must show literally, and each CR LF
    // pair counts as one line break.
    writeHelp("Aide en texte simple\r\n{\\b pas de gras}\r\n");
    open();
    QVERIFY(text()->toPlainText().startsWith(
        QStringLiteral("Aide en texte simple\n{\\b pas de gras}")));
}

void AideTest::aMissingDocumentIsToldAndTheWindowStaysOpen()
{
    // A document is shown first so that the empty text checked at the end proves the old content
    // was cleared, not merely never loaded.
    writeHelp("{\\rtf1 Ancienne aide}");
    open();
    m_window->close();
    QFile::remove(helpPath());
    // The answer is queued before open() because the message comes up during the opening.
    MessageBoxes::setNextAnswer(QMessageBox::Ok);
    open();
    const QStringList messages = MessageBoxes::lastMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"") +
                                         helpPath() + QStringLiteral("\". ")),
             qPrintable(messages.first()));
    QVERIFY(messages.first().size() > helpPath().size() + 34); // the system's reason follows
    QVERIFY(m_window->isVisible());
    QCOMPARE(text()->toPlainText(), QString());
}

void AideTest::printsTheWholeDocumentUnderItsPath()
{
    writeHelp(LongDocument("Imprimer l'aide"));
    open();
    QStringList titles;
    QString printed;
    // The sink stands in for the printer. It copies the text out during the call and appends each
    // title, so a second print would make the list comparison fail.
    Printing::setSink([&](const QTextDocument& document, const QString& title) {
        titles.append(title);
        printed = document.toPlainText();
    });
    child<QPushButton>("btnImprimer")->click();
    // No confirmation is asked.
    QVERIFY(MessageBoxes::lastMessages().isEmpty());
    QCOMPARE(titles, QStringList{helpPath()});
    QCOMPARE(printed, text()->toPlainText());
    QVERIFY(printed.endsWith(QStringLiteral("Fin de l'aide.")));
    QVERIFY(m_window->isVisible());
}

void AideTest::showsTheGuideOfTheProgramsLanguage_data()
{
    // The enum travels as an int, which Qt Test can store without a metatype declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("documents"); // the guides that lie in AppDir
    QTest::addColumn<QString>("shown");         // the file shown and printed
    const QStringList both{QStringLiteral("Aide.rtf"), QStringLiteral("Help.rtf")};
    QTest::newRow("French") << int(ostrelin::Language::French) << both << "Aide.rtf";
    QTest::newRow("English") << int(ostrelin::Language::English) << both << "Help.rtf";
    // Better the French guide than no help at all.
    QTest::newRow("English, no English guide")
        << int(ostrelin::Language::English) << QStringList{QStringLiteral("Aide.rtf")}
        << "Aide.rtf";
    // An empty "shown" means that a message is expected: English falls back to Aide.rtf, but
    // French does not fall back to Help.rtf.
    QTest::newRow("French, only the English guide")
        << int(ostrelin::Language::French) << QStringList{QStringLiteral("Help.rtf")} << "";
}

void AideTest::showsTheGuideOfTheProgramsLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, documents);
    QFETCH(QString, shown);
    // Each guide contains its own file name, for example "Guide Help.rtf", so the text shown tells
    // which file was loaded.
    for (const QString& name : documents)
        writeBytes(m_dir->filePath(name), "{\\rtf1\\ansi Guide " + name.toUtf8() + "\\par}");
    // The window already exists from init(), so the guide has to be chosen at opening, not at
    // construction.
    ostrelin::SetLanguage(static_cast<ostrelin::Language>(language));
    if (shown.isEmpty())
        MessageBoxes::setNextAnswer(QMessageBox::Ok);
    open();
    if (shown.isEmpty()) {
        // Aide.rtf is missing, and told so.
        QCOMPARE(MessageBoxes::lastMessages().size(), 1);
        QVERIFY(MessageBoxes::lastMessages().first().contains(helpPath()));
        QCOMPARE(text()->toPlainText(), QString());
        return;
    }
    QCOMPARE(text()->toPlainText(), QStringLiteral("Guide ") + shown);
    QStringList titles;
    Printing::setSink([&](const QTextDocument&, const QString& title) { titles.append(title); });
    child<QPushButton>("btnImprimer")->click();
    // The print title must follow the guide actually shown, so the fallback row expects the path
    // of Aide.rtf although the language is English.
    QCOMPARE(titles, QStringList{m_dir->filePath(shown)});
}

void AideTest::escapeAndF1CloseTheWindow_data()
{
    addCloseKeyRows({"RichEdit", "btnImprimer", "btnFermer"}, Qt::Key_F1);
}

void AideTest::escapeAndF1CloseTheWindow()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    // A guide must exist, or the opening would raise the missing-document message before any key
    // is pressed.
    writeHelp("{\\rtf1 Aide}");
    open();
    QVERIFY(pressKeyIn(*m_window, control, key));
    QVERIFY(!m_window->isVisible());
}

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AideTest)
#include "AideTest.moc"
