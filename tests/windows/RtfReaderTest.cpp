// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtext/RtfReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ostrelin::ui::LoadRtfFileInto;
using ostrelin::ui::LoadRtfInto;
using ostrelin::ui::MaxRtfFileBytes;

namespace
{

// The text of the document, one line per paragraph. Unlike toPlainText() it keeps line breaks
// (U+2028) and non-breaking spaces as they are.
QString Paragraphs(const QTextDocument& doc)
{
    // A document holds at least one block, so an empty one gives an empty string. N blocks give N
    // - 1 line feeds, which means a stray empty paragraph at the end shows up as a trailing line
    // feed and fails the comparison.
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines.join(QLatin1Char('\n'));
}

// The character format of the first character of the first occurrence of `needle`.
QTextCharFormat FormatOf(const QTextDocument& doc, const QString& needle)
{
    // The search ignores case because no flag is passed, and it starts at the beginning of the
    // document. A needle therefore has to be chosen so that its first match, in either case, is
    // the text under test.
    const QTextCursor found = doc.find(needle);
    // A missing needle yields a default format, which looks like plain, non-bold text.
    // characterFormats() checks that the needle is present before calling, so that the two can't
    // be confused.
    if (found.isNull()) {
        return {};
    }
    // QTextCursor takes only a non-const document. The cast is harmless as long as the cursor is
    // just moved and read, never used to edit.
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    // charFormat() reports the character before the cursor, hence the + 1. For a match starting at
    // 5 the cursor goes to 6 and the format is that of character 5; at 5 it would usually describe
    // the text before the match.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

QString U(char32_t c)
{
    // The length is explicit because a single char32_t has no terminator. Beyond U+FFFF the result
    // is two QChars: 0x1F600 becomes D83D DE00.
    return QString::fromUcs4(&c, 1);
}

// Taking a QByteArray lets callers pass a plain literal, and returning one keeps the `+` chains
// around it byte concatenations rather than pointer arithmetic.
QByteArray Repeated(const QByteArray& part, int count)
{
    return part.repeated(count);
}

} // namespace

// Qt Test runs the private slots in the order declared here. Where a slot has a twin ending in
// _data, the twin fills a table first and the test then runs once per row, fetching its columns by
// name. The names must therefore match exactly between the two. Each run builds its own
// QTextDocument, so no row depends on another.
class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void malformedInput_data();
    void malformedInput();
    void characterFormats_data();
    void characterFormats();
    void paragraphFormats_data();
    void paragraphFormats();
    void tabStops();
    void runsOfOneFormatAreInsertedTogether();
    void plainText_data();
    void plainText();
    void loadReplacesTheDocumentAndLeavesNoUndo();
    void missingOrUnreadableFile_data();
    void missingOrUnreadableFile();
    void fileIsLoaded();
    void helpDocumentReadsAsText_data();
    void helpDocumentReadsAsText();
    void worstAcceptedFilesLayOutQuickly_data();
    void worstAcceptedFilesLayOutQuickly();
};

// Rows pair RTF source with the text expected from Paragraphs(), where "\n" separates blocks. C++
// doubles the backslashes: "\\par" reaches the reader as \par.
void RtfReaderTest::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Un\\par Deux}")
                                << QStringLiteral("Un\nDeux");
    // \par ends a paragraph rather than starting one, so the mark before the closing brace must
    // not leave an empty third block. The expected text has no trailing line feed.
    QTest::newRow("last paragraph mark opens no paragraph")
        << QByteArray("{\\rtf1 Un\\par Deux\\par }") << QStringLiteral("Un\nDeux");
    QTest::newRow("empty paragraphs kept")
        << QByteArray("{\\rtf1 Un\\par\\par Deux}") << QStringLiteral("Un\n\nDeux");
    // A line break stays inside its block as U+2028. Comparing with toPlainText() would hide the
    // difference from \par, as it turns both into a line feed.
    QTest::newRow("line break") << QByteArray("{\\rtf1 Un\\line Deux}")
                                << QStringLiteral("Un") + QChar(QChar::LineSeparator) +
                                       QStringLiteral("Deux");
    QTest::newRow("line ends in the source are not text")
        << QByteArray("{\\rtf1 Un\r\nDeux\nTrois\r}") << QStringLiteral("UnDeuxTrois");
    QTest::newRow("backslash before a line end is a paragraph")
        << QByteArray("{\\rtf1 Un\\\nDeux}") << QStringLiteral("Un\nDeux");
    // Two spaces follow \b0: the first ends the control word and vanishes, the second is text.
    QTest::newRow("space after a control word is its delimiter")
        << QByteArray("{\\rtf1 \\b gras\\b0  normal}") << QStringLiteral("gras normal");
    QTest::newRow("groups") << QByteArray("{\\rtf1 a{b{c}d}e}") << QStringLiteral("abcde");
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << QStringLiteral("a{b}c\\d");
    QTest::newRow("text after the outermost group is ignored")
        << QByteArray("{\\rtf1 dedans}dehors") << QStringLiteral("dedans");
    // 0x80 and 0x9C tell Windows-1252 from Latin-1, where they are control characters; in 1252
    // they are the euro sign and œ.
    QTest::newRow("hex escapes in 1252 by default")
        << QByteArray("{\\rtf1 \\'e9t\\'e9 \\'80 \\'9c\\'e0 \\'ab\\'bb}")
        << QStringLiteral("été € œà «»");
    QTest::newRow("hex escapes in upper case")
        << QByteArray("{\\rtf1 \\'C9T\\'C9}") << QStringLiteral("ÉTÉ");
    QTest::newRow("8-bit bytes in the code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\xe9}") << QStringLiteral("café");
    // 0x81 and 0x8D have no character in 1252. A hex escape takes exactly two digits, so in \'8db
    // the final b is text even though it could pass for a hex digit.
    QTest::newRow("undefined 1252 bytes left out")
        << QByteArray("{\\rtf1 a\\'81\\'8db}") << QStringLiteral("ab");
    QTest::newRow("ansicpg 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}")
                                  << QStringLiteral("При");
    QTest::newRow("ansicpg 1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'8a\\'e8}")
                                  << QStringLiteral("Šč");
    // One character is spread over two escapes, 0x82 and 0xA0. The bytes have to be gathered and
    // decoded together; decoded one by one they would not give あ.
    QTest::newRow("double-byte code page 932")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}") << QStringLiteral("あ");
    // Font 1 declares charset 204, so 0xCF reads as П while it is selected. Font 0 declares none
    // and uses the document's 1252, and closing the group brings it back, so the last 0xE9 is é
    // again.
    QTest::newRow("font charset overrides the code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset204 "
                      "Arial Cyr;}}\\f0 \\'e9{\\f1 \\'cf}\\'e9}")
        << QStringLiteral("éПé");
    QTest::newRow("mac code page") << QByteArray("{\\rtf1\\mac \\'8e}") << QStringLiteral("é");
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg59999 \\'e9}") << QStringLiteral("é");
    QTest::newRow("unicode with its fallback skipped")
        << QByteArray("{\\rtf1 \\u233?t\\u233?}") << QStringLiteral("été");
    QTest::newRow("fallback of two characters")
        << QByteArray("{\\rtf1\\uc2 \\u8364EUx}") << QStringLiteral("€x");
    QTest::newRow("no fallback") << QByteArray("{\\rtf1\\uc0 \\u233 e}") << QStringLiteral("ée");
    QTest::newRow("fallback as a hex escape")
        << QByteArray("{\\rtf1 \\u8364\\'80x}") << QStringLiteral("€x");
    // A whole control word counts as one substitute character. \emdash is U+2014, the same as
    // 8212, so showing it too would double the dash.
    QTest::newRow("fallback as a control word")
        << QByteArray("{\\rtf1 \\u8212\\emdash x}") << QStringLiteral("—x");
    QTest::newRow("fallback ends at a brace")
        << QByteArray("{\\rtf1 {\\u233}x}") << QStringLiteral("éx");
    QTest::newRow("uc is kept per group")
        << QByteArray("{\\rtf1 {\\uc0 \\u233}\\u233?}") << QStringLiteral("éé");
    // The numbers are signed 16-bit, so 65536 is added to negative ones: -10179 gives 0xD83D and
    // -8704 gives 0xDE00, which together form U+1F600. The substitute between the halves must not
    // split the pair.
    QTest::newRow("negative unicode as a surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << U(0x1F600);
    // 65536 - 1931 = 63605, which is 0xF875 and needs no partner.
    QTest::newRow("negative unicode in the BMP") << QByteArray("{\\rtf1 \\u-1931?}") << U(0xF875);
    // 0xD83D is the first half of a pair and b is not a second half, so the replacement character
    // stands in for it and b is kept.
    QTest::newRow("lone surrogate replaced")
        << QByteArray("{\\rtf1 a\\u-10179?b}")
        << QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral("b");
    // Control symbols such as \~ and \_ take no delimiter, so the c straight after \_ is text. The
    // space after \tab, by contrast, belongs to the word.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 a\\tab b\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
                      "\\rdblquote\\~\\-\\_c}")
        << QStringLiteral("a\tb") + U(0x2014) + U(0x2013) + U(0x2022) + U(0x2018) + U(0x2019) +
               U(0x201C) + U(0x201D) + U(0x00A0) + U(0x00AD) + U(0x2011) + QStringLiteral("c");
    // Each \cell yields a tab, the last of the row included, and \row ends the line. That is why a
    // tab sits just before the line feed.
    QTest::newRow("tables read as tab-separated lines")
        << QByteArray("{\\rtf1 \\trowd\\cellx1000\\cellx2000 \\intbl a\\cell b\\cell\\row "
                      "\\pard c}")
        << QStringLiteral("a\tb\t\nc");
    QTest::newRow("tables and colours skipped")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
                      "{\\colortbl ;\\red255\\green0\\blue0;}texte}")
        << QStringLiteral("texte");
    QTest::newRow("style sheet and information skipped")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titre}{\\author "
                      "Moi}}texte}")
        << QStringLiteral("texte");
    // The star tells a reader to skip a destination it doesn't know. The skip covers the whole
    // group, nested {x} and trailing y included.
    QTest::newRow("ignorable destinations skipped")
        << QByteArray("{\\rtf1 a{\\*\\generator Riched20;}{\\*\\inconnu {x}y}b}")
        << QStringLiteral("ab");
    // Without the star only the unknown word itself is dropped, and the text of its group still
    // shows.
    QTest::newRow("unknown destination without star shows its text")
        << QByteArray("{\\rtf1 a{\\inconnu b}c}") << QStringLiteral("abc");
    QTest::newRow("pictures skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a}b}")
        << QStringLiteral("ab");
    QTest::newRow("shape pictures skipped")
        << QByteArray("{\\rtf1 a{\\*\\shppict{\\pict\\wmetafile8 0100}}{\\nonshppict{\\pict "
                      "0100}}b}")
        << QStringLiteral("ab");
    QTest::newRow("binary data skipped")
        << QByteArray("{\\rtf1 a{\\pict\\bin6 }{\\'x\\}b}") << QStringLiteral("ab");
    // Three raw bytes, xyz, are passed over and text resumes at b.
    QTest::newRow("binary data in text skipped")
        << QByteArray("{\\rtf1 a\\bin3 xyzb}") << QStringLiteral("ab");
    QTest::newRow("objects skipped")
        << QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint}{\\*\\objdata 0102}"
                      "{\\result{\\pict 00}}}b}")
        << QStringLiteral("ab");
    QTest::newRow("headers and footers skipped")
        << QByteArray("{\\rtf1{\\header en-t\\'eate}{\\footerl pied}corps}")
        << QStringLiteral("corps");
    // The instruction in \fldinst is dropped and the nested group in \fldrslt is shown. The row
    // below does the same without the star, so \fldinst has to be recognised by its own name.
    QTest::newRow("field shows its result, not its instruction")
        << QByteArray("{\\rtf1 Voir {\\field{\\*\\fldinst{HYPERLINK \"https://exemple.org\"}}"
                      "{\\fldrslt{\\ul le site}}}.}")
        << QStringLiteral("Voir le site.");
    QTest::newRow("field instruction without star")
        << QByteArray("{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 3}}}") << QStringLiteral("3");
    // Hidden text ends either with its group or at \v0, and escapes inside it are hidden as well.
    QTest::newRow("hidden text left out")
        << QByteArray("{\\rtf1 a{\\v cach\\'e9}b\\v c\\v0 d}") << QStringLiteral("abd");
    // Byte 0x95 is the bullet U+2022 in 1252. The label is ordinary text to the reader, unlike the
    // older \pn form in the next row, which is skipped.
    QTest::newRow("list label shown") << QByteArray("{\\rtf1 {\\listtext\\'95\\tab}Point}")
                                      << U(0x2022) + QStringLiteral("\tPoint");
    QTest::newRow("old paragraph numbering skipped")
        << QByteArray("{\\rtf1 {\\pn\\pnlvlblt{\\pntxtb\\'b7}}Point}") << QStringLiteral("Point");
}

void RtfReaderTest::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(LoadRtfInto(doc, rtf));
    QCOMPARE(Paragraphs(doc), expected);
}

// The expected column holds whatever text can still be salvaged. Many rows are very large, to show
// that the reader neither overflows nor slows down out of proportion.
void RtfReaderTest::malformedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("header only") << QByteArray("{\\rtf") << QString();
    QTest::newRow("groups never closed")
        << QByteArray("{\\rtf1 a{\\b b{\\i c") << QStringLiteral("abc");
    // The first brace closes the outermost group and thereby ends the document, so the later b is
    // not text.
    QTest::newRow("too many closing braces")
        << QByteArray("{\\rtf1 a}}}}b}") << QStringLiteral("a");
    QTest::newRow("closing brace inside the header group")
        << QByteArray("{\\rtf1 {a}}}}}") << QStringLiteral("a");
    // Reading one group per level of recursion could exhaust the stack at 200000 levels, so depth
    // has to cost little here.
    QTest::newRow("deep nesting") << QByteArray("{\\rtf1 ") + Repeated("{", 200000) + "x" +
                                         Repeated("}", 200000) + "}"
                                  << QStringLiteral("x");
    QTest::newRow("deep nesting inside the document")
        << QByteArray("{\\rtf1 a") + Repeated("{", 200000) + "x" + Repeated("}", 200000) + "b}"
        << QStringLiteral("axb");
    QTest::newRow("deep nesting never closed")
        << QByteArray("{\\rtf1 a") + Repeated("{\\b ", 200000) + "x" << QStringLiteral("ax");
    QTest::newRow("deep skipped destinations")
        << QByteArray("{\\rtf1 a{\\*\\x") + Repeated("{\\pict ", 200000) + "x" +
               Repeated("}", 200000) + "}b}"
        << QStringLiteral("ab");
    // At a depth of 1000 the starred group must still be skipped, the z after it shown, and the
    // closing braces still counted correctly for b to belong to the document.
    QTest::newRow("destination beyond the kept depth")
        << QByteArray("{\\rtf1 a") + Repeated("{", 1000) + "{\\*\\x y}z" + Repeated("}", 1000) +
               "b}"
        << QStringLiteral("azb");
    QTest::newRow("huge font size")
        << QByteArray("{\\rtf1\\fs99999999999999999999999 a}") << QStringLiteral("a");
    QTest::newRow("huge negative numbers")
        << QByteArray("{\\rtf1\\li-99999999999999\\fi-99999999999999\\sb-99999999999 a}")
        << QStringLiteral("a");
    // A number far beyond 16 bits produces no character, yet its substitute is still dropped,
    // leaving just a.
    QTest::newRow("huge unicode value")
        << QByteArray("{\\rtf1 \\u9999999999999?a}") << QStringLiteral("a");
    // The enormous count eats " abc" up to the brace and no further, so d survives.
    QTest::newRow("huge fallback count")
        << QByteArray("{\\rtf1 {\\uc99999999999 \\u233 abc}d}") << QStringLiteral("éd");
    // A length past the end of the data takes everything that is left, the closing brace included,
    // without reading beyond the buffer.
    QTest::newRow("huge binary length")
        << QByteArray("{\\rtf1 a\\bin99999999999999 bcd}") << QStringLiteral("a");
    // Colour components outside 0 to 255 and indexes outside both tables must be tolerated,
    // negative ones included.
    QTest::newRow("huge colour and font indexes")
        << QByteArray("{\\rtf1{\\colortbl;\\red999\\green-5\\blue300;}\\cf99999999999\\f999999999 "
                      "\\highlight-4 a}")
        << QStringLiteral("a");
    QTest::newRow("many tab stops")
        << QByteArray("{\\rtf1 ") + Repeated("\\tx100", 100000) + "a}" << QStringLiteral("a");
    QTest::newRow("huge colour table")
        << QByteArray("{\\rtf1{\\colortbl") + Repeated("\\red1;", 100000) + "}a}"
        << QStringLiteral("a");
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
    QTest::newRow("hex escape with one digit")
        << QByteArray("{\\rtf1 a\\'e") << QStringLiteral("a");
    // Since z is no hex digit, just the \' is dropped and both letters remain as text.
    QTest::newRow("hex escape with a wrong digit")
        << QByteArray("{\\rtf1 a\\'zzb}") << QStringLiteral("azzb");
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    // A minus sign belongs to the number only when a digit follows. Here it doesn't, so the sign
    // is shown as text, as in the next row.
    QTest::newRow("unicode without a number")
        << QByteArray("{\\rtf1 a\\u-b}") << QStringLiteral("a-b");
    QTest::newRow("negative sign without digits")
        << QByteArray("{\\rtf1 a\\fs-b}") << QStringLiteral("a-b");
    QTest::newRow("very long control word")
        << QByteArray("{\\rtf1 a\\") + Repeated("b", 100000) + " c}" << QStringLiteral("ac");
    QTest::newRow("very long number")
        << QByteArray("{\\rtf1 a\\fs") + Repeated("9", 100000) + " c}" << QStringLiteral("ac");
    QTest::newRow("control characters left out")
        << QByteArray("{\\rtf1 a") + QByteArray("\0\x01\x1b\x7f", 4) + "b\\u0?\\u7?\\u133?\\u-1?c}"
        << QStringLiteral("abc");
    QTest::newRow("font table never closed")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial") << QString();
    QTest::newRow("colour table never closed")
        << QByteArray("{\\rtf1{\\colortbl;\\red") << QString();
    // A star in the middle of a group still causes the rest of that group to be skipped: b goes,
    // while the a before it and the c after the brace stay.
    QTest::newRow("star outside a group start")
        << QByteArray("{\\rtf1 {a\\*b}c}") << QStringLiteral("ac");
    // A paragraph mark inside a table must not open a block in the document; if it did, the
    // expected text would begin with a line feed.
    QTest::newRow("paragraph mark in the tables")
        << QByteArray("{\\rtf1{\\fonttbl\\par{\\f0\\par Arial;}}{\\colortbl\\par;}a}")
        << QStringLiteral("a");
}

void RtfReaderTest::malformedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QElapsedTimer timer;
    timer.start();
    // The return value is left unchecked here; for broken input it is the salvaged text and the
    // time taken that count.
    LoadRtfInto(doc, rtf);
    QCOMPARE(Paragraphs(doc), expected);
    // Every case is linear in its size; even the largest reads in well under a second.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

// Each row names a needle, and the columns after it describe the format of the needle's first
// character. An empty colour means that the property is not set at all, which differs from an
// explicit black or white.
void RtfReaderTest::characterFormats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("foreground"); // empty: automatic
    QTest::addColumn<QString>("background"); // empty: none
    QTest::addColumn<QString>("family");     // empty: the document's default

    // The colour table opens with an empty entry, so index 0 is the automatic colour, 1 is red and
    // 2 is blue. Font 2 has a \panose group before its name and a \falt group after it, and
    // neither may leak into the name.
    const QByteArray tables = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times "
                              "New Roman;}{\\f2{\\*\\panose 0}Courier New{\\*\\falt Courier};}}"
                              "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    // No \deff is written, so font 0, Arial, is the default that most rows expect. Rows that need
    // another header spell it out themselves.
    const auto doc = [&](const QByteArray& body) { return "{\\rtf1\\ansi" + tables + body + "}"; };

    QTest::newRow("default") << doc("normal") << QStringLiteral("normal") << false << false << false
                             << 12.0 << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("bold") << doc("{\\b gras} normal") << QStringLiteral("gras") << true << false
                          << false << 12.0 << QString() << QString() << QStringLiteral("Arial");
    // Same source as the row above but a different needle: together they check both sides of the
    // brace.
    QTest::newRow("bold ends with its group")
        << doc("{\\b gras} normal") << QStringLiteral("normal") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("bold off") << doc("\\b gras\\b0  normal") << QStringLiteral("normal") << false
                              << false << false << 12.0 << QString() << QString()
                              << QStringLiteral("Arial");
    QTest::newRow("italic") << doc("\\i penche") << QStringLiteral("penche") << false << true
                            << false << 12.0 << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("italic off") << doc("\\i a\\i0 droit") << QStringLiteral("droit") << false
                                << false << false << 12.0 << QString() << QString()
                                << QStringLiteral("Arial");
    QTest::newRow("underline") << doc("\\ul souligne") << QStringLiteral("souligne") << false
                               << false << true << 12.0 << QString() << QString()
                               << QStringLiteral("Arial");
    QTest::newRow("double underline")
        << doc("\\uldb souligne") << QStringLiteral("souligne") << false << false << true << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("underline none")
        << doc("\\ul a\\ulnone fin") << QStringLiteral("fin") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("underline 0") << doc("\\ul a\\ul0 fin") << QStringLiteral("fin") << false
                                 << false << false << 12.0 << QString() << QString()
                                 << QStringLiteral("Arial");
    QTest::newRow("underline colour is not underline")
        << doc("\\ulc1 fin") << QStringLiteral("fin") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    // \fs counts half-points: 36 / 2 = 18 points. The next row, 21 / 2 = 10.5, would fail if the
    // division were done in integers.
    QTest::newRow("size in half-points")
        << doc("\\fs36 grand") << QStringLiteral("grand") << false << false << false << 18.0
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("odd half-points")
        << doc("\\fs21 petit") << QStringLiteral("petit") << false << false << false << 10.5
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("foreground colour")
        << doc("\\cf1 rouge\\cf2 bleu") << QStringLiteral("rouge") << false << false << false
        << 12.0 << QStringLiteral("#ff0000") << QString() << QStringLiteral("Arial");
    QTest::newRow("second colour")
        << doc("\\cf1 rouge\\cf2 bleu") << QStringLiteral("bleu") << false << false << false << 12.0
        << QStringLiteral("#0000ff") << QString() << QStringLiteral("Arial");
    // Index 0 must clear the foreground property left by \cf1 rather than set a colour.
    QTest::newRow("automatic colour")
        << doc("\\cf1 rouge\\cf0 auto") << QStringLiteral("auto") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    // The table stops at index 2, so 7 is treated as automatic.
    QTest::newRow("colour beyond the table")
        << doc("\\cf7 hors") << QStringLiteral("hors") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("highlight") << doc("\\highlight2 fond") << QStringLiteral("fond") << false
                               << false << false << 12.0 << QString() << QStringLiteral("#0000ff")
                               << QStringLiteral("Arial");
    QTest::newRow("cb") << doc("\\cb1 fond") << QStringLiteral("fond") << false << false << false
                        << 12.0 << QString() << QStringLiteral("#ff0000")
                        << QStringLiteral("Arial");
    QTest::newRow("highlight off")
        << doc("\\highlight2 a\\highlight0 fin") << QStringLiteral("fin") << false << false << false
        << 12.0 << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("font") << doc("\\f1 times") << QStringLiteral("times") << false << false << false
                          << 12.0 << QString() << QString() << QStringLiteral("Times New Roman");
    QTest::newRow("font name around skipped groups")
        << doc("\\f2 code") << QStringLiteral("code") << false << false << false << 12.0
        << QString() << QString() << QStringLiteral("Courier New");
    // \deff1 comes before the font table it refers to, so the index has to be remembered and
    // resolved once the table has been read.
    QTest::newRow("default font") << QByteArray("{\\rtf1\\deff1" + tables + "texte}")
                                  << QStringLiteral("texte") << false << false << false << 12.0
                                  << QString() << QString() << QStringLiteral("Times New Roman");
    // Here the entries are separated by semicolons alone, with no braces: each \fN starts a font,
    // and the text up to the semicolon is its name.
    QTest::newRow("font table without groups")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\froman Tms Rmn;}\\f1 a}")
        << QStringLiteral("a") << false << false << false << 12.0 << QString() << QString()
        << QStringLiteral("Tms Rmn");
    // \plain undoes everything set before it, including size and font: back to 12 points, no
    // colours and font 0.
    QTest::newRow("plain resets") << doc("\\b\\i\\ul\\fs40\\cf1\\highlight2\\f1 a\\plain fin")
                                  << QStringLiteral("fin") << false << false << false << 12.0
                                  << QString() << QString() << QStringLiteral("Arial");
    QTest::newRow("everything at once")
        << doc("{\\b\\i\\ul\\fs40\\cf1\\highlight2\\f1 tout}") << QStringLiteral("tout") << true
        << true << true << 20.0 << QStringLiteral("#ff0000") << QStringLiteral("#0000ff")
        << QStringLiteral("Times New Roman");
    // The needle is the escaped brace, last in the run, so the bold must last through a hex
    // escape, a Unicode escape and its skipped substitute.
    QTest::newRow("escaped text keeps the format")
        << doc("{\\b a\\'e9\\u233?\\{}") << QStringLiteral("{") << true << false << false << 12.0
        << QString() << QString() << QStringLiteral("Arial");
}

void RtfReaderTest::characterFormats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, needle);
    QTextDocument doc;
    QVERIFY(LoadRtfInto(doc, rtf));
    // FormatOf() gives a default format when nothing is found, so absence is ruled out first. On
    // failure the text actually loaded is printed.
    QVERIFY2(!doc.find(needle).isNull(), qPrintable(doc.toPlainText()));
    const QTextCharFormat format = FormatOf(doc, needle);

    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.fontPointSize(), "points");
    // An unset brush still reports a colour, black, so hasProperty() is what separates "automatic"
    // from an explicit black. name() gives the #rrggbb form used in the table.
    QTEST(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name()
                                                           : QString(),
          "foreground");
    QTEST(format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color().name()
                                                           : QString(),
          "background");
    // value(0) gives an empty string for an empty list, so a format without a family fails the
    // comparison instead of going out of bounds.
    QTEST(format.fontFamilies().toStringList().value(0), "family");
}

// Lengths are in RTF twips in the source and in pixels in the columns, at 96 pixels per 1440
// twips, that is twips / 15. The block column picks the paragraph to examine, counting from 0.
void RtfReaderTest::paragraphFormats_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("indent");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");

    // The column is an int, so the enum value is converted once here; the other alignments are
    // converted in place.
    const int left = Qt::AlignLeft;
    QTest::newRow("default") << QByteArray("{\\rtf1 a}") << 0 << left << 0.0 << 0.0 << 0.0 << 0.0
                             << 0.0;
    QTest::newRow("centred") << QByteArray("{\\rtf1\\qc a}") << 0 << int(Qt::AlignHCenter) << 0.0
                             << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("right") << QByteArray("{\\rtf1\\qr a}") << 0 << int(Qt::AlignRight) << 0.0 << 0.0
                           << 0.0 << 0.0 << 0.0;
    QTest::newRow("justified") << QByteArray("{\\rtf1\\qj a}") << 0 << int(Qt::AlignJustify) << 0.0
                               << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("left again") << QByteArray("{\\rtf1\\qc\\ql a}") << 0 << left << 0.0 << 0.0
                                << 0.0 << 0.0 << 0.0;
    // 720 / 15 = 48 and 360 / 15 = 24. The first-line indent stays negative, -24, which makes the
    // first line hang to the left of the others.
    QTest::newRow("indents in twips") << QByteArray("{\\rtf1\\li720\\ri360\\fi-360 a}") << 0 << left
                                      << 48.0 << 24.0 << -24.0 << 0.0 << 0.0;
    QTest::newRow("spacing in twips")
        << QByteArray("{\\rtf1\\sb240\\sa120 a}") << 0 << left << 0.0 << 0.0 << 0.0 << 16.0 << 8.0;
    // \qc and \li300 come after the text but before its \par, and it is the state at the mark that
    // counts: centred, with 300 / 15 = 20 pixels.
    QTest::newRow("format at the paragraph mark applies")
        << QByteArray("{\\rtf1 a\\qc\\li300\\par b}") << 0 << int(Qt::AlignHCenter) << 20.0 << 0.0
        << 0.0 << 0.0 << 0.0;
    QTest::newRow("next paragraph keeps the format")
        << QByteArray("{\\rtf1\\qc a\\par b}") << 1 << int(Qt::AlignHCenter) << 0.0 << 0.0 << 0.0
        << 0.0 << 0.0;
    QTest::newRow("pard resets") << QByteArray("{\\rtf1\\qc\\li720\\sb100 a\\par\\pard b}") << 1
                                 << left << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    // The \par lies inside the group, so the first block is centred and indented, while b is
    // written after the brace has restored the earlier format.
    QTest::newRow("group end restores the paragraph format")
        << QByteArray("{\\rtf1{\\qc\\li720 a\\par}b}") << 1 << left << 0.0 << 0.0 << 0.0 << 0.0
        << 0.0;
    // No \par closes this paragraph, so the end of the document has to apply the pending format.
    // The next row wants the same when even the closing brace is missing.
    QTest::newRow("last paragraph takes the final format")
        << QByteArray("{\\rtf1 a\\par b\\qr}") << 1 << int(Qt::AlignRight) << 0.0 << 0.0 << 0.0
        << 0.0 << 0.0;
    QTest::newRow("last paragraph of a truncated document")
        << QByteArray("{\\rtf1 a\\par b\\qr") << 1 << int(Qt::AlignRight) << 0.0 << 0.0 << 0.0
        << 0.0 << 0.0;
    // The final \par opens no paragraph, so the \pard after it has nothing to act on and must not
    // reset the centred block 1.
    QTest::newRow("a trailing paragraph mark keeps the last paragraph's format")
        << QByteArray("{\\rtf1 a\\par\\qc b\\par\\pard}") << 1 << int(Qt::AlignHCenter) << 0.0
        << 0.0 << 0.0 << 0.0 << 0.0;
}

void RtfReaderTest::paragraphFormats()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, block);
    QTextDocument doc;
    QVERIFY(LoadRtfInto(doc, rtf));
    // Checked before the lookup, since a block number out of range would give an invalid block
    // whose default format could match some rows by chance.
    QVERIFY(block < doc.blockCount());
    const QTextBlockFormat format = doc.findBlockByNumber(block).blockFormat();
    // The mask removes the vertical alignment bits, leaving the horizontal value the table holds.
    QTEST(int(format.alignment() & Qt::AlignHorizontal_Mask), "alignment");
    QTEST(format.leftMargin(), "left");
    QTEST(format.rightMargin(), "right");
    QTEST(format.textIndent(), "indent");
    QTEST(format.topMargin(), "top");
    QTEST(format.bottomMargin(), "bottom");
}

void RtfReaderTest::tabStops()
{
    // A bulleted item: the bullet hangs in the first-line indent and the tab after it brings the
    // text to the left indent (48 px), where the wrapped lines start too; the next tab goes to
    // the stop given by \tx (1440 twips, 96 px). Between stops of their own, tabs advance by
    // \deftab (360 twips, 24 px).
    QTextDocument doc;
    // The width is set before loading and is narrow enough for the run of "mot" to wrap, as the
    // second line is needed for the indent check.
    doc.setTextWidth(300);
    LoadRtfInto(doc,
                "{\\rtf1\\deftab360 {\\li720\\fi-360\\tx1440 \\bullet\\tab a\\tab b mot mot mot "
                "mot mot mot mot mot mot mot mot mot mot mot mot mot mot\\par}"
                "\\pard c\\tab d}");
    QVERIFY(doc.size().height() > 0); // lays the document out
    const QTextLayout* item = doc.begin().layout();
    QVERIFY(item->lineCount() > 1);
    const QTextLine first = item->lineAt(0);
    // The first line starts at the left indent plus the negative first-line indent: 48 - 24 = 24.
    QCOMPARE(first.x(), 24.0);
    // The bullet is character 0 and the tab character 1, so position 2 is where a begins. Position
    // 4, past a and the second tab, is where b begins.
    QCOMPARE(first.cursorToX(2), 48.0);
    QCOMPARE(first.cursorToX(4), 96.0);
    QCOMPARE(item->lineAt(1).x(), 48.0);

    // The second paragraph follows \pard, so neither the indent nor the \tx stop applies. With c
    // at 0 and the tab at 1, position 2 falls on the first default stop, 360 / 15 = 24.
    const QTextLine plain = doc.begin().next().layout()->lineAt(0);
    QCOMPARE(plain.cursorToX(2), 24.0);
}

// Groups, escapes and a skipped destination all interrupt the source here, but they don't change
// the format, so everything up to d must form one fragment. In {\b0 c} the weight must end up
// identical to text that never mentioned bold: a format carrying an extra property counts as
// different and would split the run.
void RtfReaderTest::runsOfOneFormatAreInsertedTogether()
{
    QTextDocument doc;
    LoadRtfInto(doc, "{\\rtf1 a{b}{\\b0 c}\\'e9\\u233?{\\*\\x y}d{\\b e}f}");
    QStringList fragments;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it) {
        fragments.append(it.fragment().text());
    }
    QCOMPARE(fragments,
             (QStringList{QStringLiteral("abcééd"), QStringLiteral("e"), QStringLiteral("f")}));
}

// None of these inputs begins with the exact lower-case bytes {\rtf, so they are loaded as plain
// text. Line ends come out as a single line feed, whichever form they had.
void RtfReaderTest::plainText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");

    QTest::newRow("UTF-8 with CR LF")
        << QByteArray("\xc3\x89t\xc3\xa9\r\nligne\r\n") << QStringLiteral("Été\nligne\n");
    // The three mark bytes must be dropped; kept, they would appear as an invisible U+FEFF before
    // the é.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbf\xc3\xa9") << QStringLiteral("é");
    // 0xC9 followed by t is not valid UTF-8, so the whole input is read as 1252, where 0x80 is the
    // euro sign and 0x9C is œ.
    QTest::newRow("Windows-1252 when not UTF-8")
        << QByteArray("\xc9t\xe9 \x80\r\n\x9c") << QStringLiteral("Été €\nœ");
    QTest::newRow("lone CR") << QByteArray("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("almost RTF") << QByteArray("{\\rt1 a}") << QStringLiteral("{\\rt1 a}");
    QTest::newRow("RTF not at the start")
        << QByteArray(" {\\rtf1 a}") << QStringLiteral(" {\\rtf1 a}");
    QTest::newRow("upper-case RTF") << QByteArray("{\\RTF1 a}") << QStringLiteral("{\\RTF1 a}");
    QTest::newRow("empty") << QByteArray() << QString();
}

void RtfReaderTest::plainText()
{
    QFETCH(QByteArray, data);
    QTextDocument doc;
    // False doesn't mean failure here: it says that the data was taken as plain text, which is
    // still put in the document.
    QVERIFY(!LoadRtfInto(doc, data));
    QTEST(doc.toPlainText(), "expected");
}

void RtfReaderTest::loadReplacesTheDocumentAndLeavesNoUndo()
{
    QTextDocument doc;
    // The first load leaves two blocks, centring and bold behind, so that each check below would
    // notice something surviving the second.
    LoadRtfInto(doc, "{\\rtf1\\qc{\\b premier}\\par deux}");
    LoadRtfInto(doc, "{\\rtf1 second}");
    QCOMPARE(doc.toPlainText(), QStringLiteral("second"));
    QCOMPARE(doc.blockCount(), 1);
    QCOMPARE(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
    QVERIFY(FormatOf(doc, QStringLiteral("second")).fontWeight() != QFont::Bold);
    // There is nothing to undo after a load, yet undo itself must stay switched on, so that later
    // edits can still be undone.
    QVERIFY(!doc.isUndoAvailable());
    QVERIFY(doc.isUndoRedoEnabled());

    // The plain-text path has to meet the same conditions as the RTF one.
    LoadRtfInto(doc, "texte");
    QCOMPARE(doc.toPlainText(), QStringLiteral("texte"));
    QVERIFY(!doc.isUndoAvailable());
}

void RtfReaderTest::missingOrUnreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QStringLiteral("Aide.rtf") << QStringLiteral("Fichier introuvable");
    QTest::newRow("missing folder")
        << QStringLiteral("absent/Aide.rtf") << QStringLiteral("Fichier introuvable");
    QTest::newRow("a folder") << QStringLiteral("dossier")
                              << QStringLiteral("Ce n'est pas un fichier");
    // Refused at once: a FIFO nobody writes would freeze the window; /dev/zero, which never
    // ends, is read no further than the size limit; /dev/tty, which waits for a key, is read
    // without waiting.
    QTest::newRow("a FIFO") << QStringLiteral("fifo.rtf")
                            << QStringLiteral("Ce n'est pas un fichier");
    QTest::newRow("a link to /dev/zero")
        << QStringLiteral("zero.rtf") << QStringLiteral("Fichier trop volumineux");
    // 11 is EAGAIN on Linux, the error a non-blocking read returns when no input is waiting.
    QTest::newRow("a terminal") << QStringLiteral("tty.rtf") << QStringLiteral("Erreur E/S 11");
}

// Every special file is created for every row, but just the one called `name` is opened. The
// folder "absent" is never made, which is what its row relies on.
void RtfReaderTest::missingOrUnreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.rtf"))).constData(),
                     0600) == 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("zero.rtf"))));
    // A terminal of its own that nobody types in: a read of it would wait for ever.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    // The other end can be opened only after grantpt() and unlockpt() have succeeded, in that
    // order. The && chain stops at the first failure.
    QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    // The descriptor must stay open until the load has been tried: with this side closed, the
    // terminal would report a hang-up instead of an empty input. The guard also closes it when a
    // later QVERIFY returns early.
    const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
    // ptsname() returns a buffer that later calls may overwrite, so the name is copied into a
    // QString at once.
    QVERIFY(QFile::link(QString::fromLocal8Bit(::ptsname(terminal)),
                        dir.filePath(QStringLiteral("tty.rtf"))));
    const QString path = dir.filePath(name);

    QTextDocument doc;
    // Old text is put in first so that isEmpty() below proves that a failed load clears the
    // document instead of leaving the previous content on show.
    doc.setPlainText(QStringLiteral("ancien texte"));
    QString message;
    QVERIFY(!LoadRtfFileInto(doc, path, &message));
    QVERIFY(doc.isEmpty());
    // Both values go to a single arg() call. Chained calls would search the inserted path again,
    // and a path containing %2 would spoil the message.
    QCOMPARE(message,
             QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(path, reason));

    // The message is optional.
    QVERIFY(!LoadRtfFileInto(doc, path));
}

void RtfReaderTest::fileIsLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Aide.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi {\\b Titre}\\par Texte \\'e0 lire.\\par }");
    // Closing flushes the buffered bytes, so the load below sees the complete file.
    file.close();

    QTextDocument doc;
    // A successful load must leave the caller's message alone, so it is given a value that would
    // reveal any write, even of an empty string.
    QString message = QStringLiteral("inchangé");
    QVERIFY(LoadRtfFileInto(doc, path, &message));
    QCOMPARE(Paragraphs(doc), QStringLiteral("Titre\nTexte à lire."));
    QCOMPARE(message, QStringLiteral("inchangé"));
}

// Words with accents, dots, plus signs and curly quotes are included on purpose: they go wrong
// first if a code page or an escape is misread.
void RtfReaderTest::helpDocumentReadsAsText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("French")
        << QStringLiteral("Aide.rtf")
        << QStringList{QStringLiteral("Troyer Rating"),  QStringLiteral("Calculer Parcours"),
                       QStringLiteral("Très difficile"), QStringLiteral("Modéré"),
                       QStringLiteral(".stk"),           QStringLiteral(".dat"),
                       QStringLiteral("Luminosité"),     QStringLiteral("Dénivelé ++"),
                       QStringLiteral("Langue")};
    QTest::newRow("English") << QStringLiteral("Help.rtf")
                             << QStringList{QStringLiteral("Troyer Rating"),
                                            QStringLiteral("Calculate Course"),
                                            QStringLiteral("Very difficult"),
                                            QStringLiteral("Moderate"),
                                            QStringLiteral(".stk"),
                                            QStringLiteral(".dat"),
                                            QStringLiteral("Light"),
                                            QStringLiteral("Slope ++"),
                                            QStringLiteral("Language"),
                                            QStringLiteral("Français"),
                                            QStringLiteral("“x”")};
}

void RtfReaderTest::helpDocumentReadsAsText()
{
    // The help files supplied with the program: rich text whose every control word is
    // understood, so that no markup shows, with its accents in place and its headings in bold.
    QFETCH(QString, file);
    QFETCH(QStringList, words);
    // The macro has to expand to a string literal, as it is joined to "/data/" at compile time.
    const QString path = QStringLiteral(OSTRELIN_SOURCE_DIR "/data/") + file;
    QTextDocument doc;
    QString message;
    QVERIFY2(LoadRtfFileInto(doc, path, &message), qPrintable(message));
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The same bytes are loaded again directly because this call returns true for RTF only;
    // plainText() shows that it returns false for anything read as plain text.
    QVERIFY(LoadRtfInto(doc, source.readAll()));

    const QString text = doc.toPlainText();
    // Leftover braces or backslashes would be markup that was not understood. This works as long
    // as the help text itself never needs those characters.
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('{'), QLatin1Char('}')}) {
        QVERIFY2(!text.contains(c), qPrintable(QStringLiteral("markup shows: ") + c));
    }
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    for (const QString& word : words)
        QVERIFY2(text.contains(word), qPrintable(word));
    QVERIFY(FormatOf(doc, QStringLiteral("Troyer Rating")).isValid());
    int boldHeadings = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // A heading is a non-empty paragraph whose first fragment is bold and larger than the
        // 12-point default. The begin/end test comes before fragment() is called, since an empty
        // block has none.
        if (!block.text().isEmpty() && block.begin() != block.end() &&
            block.begin().fragment().charFormat().fontWeight() == QFont::Bold &&
            block.begin().fragment().charFormat().fontPointSize() > 12) {
            ++boldHeadings;
        }
    }
    QVERIFY2(boldHeadings >= 8, qPrintable(QString::number(boldHeadings)));
}

// Each row fills the size limit, or much of it, with one kind of content that is costly to lay
// out, such as a word that can't be broken or a new format at every character.
void RtfReaderTest::worstAcceptedFilesLayOutQuickly_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray header = "{\\rtf1 ";
    // The header is 7 bytes and the closing brace 1, so the data comes to exactly MaxRtfFileBytes.
    // The rows below subtract the same 8 before dividing by the length of their unit: 4 for \par,
    // 5 for \line, 12 for the pair of groups.
    QTest::newRow("one word") << header + QByteArray(MaxRtfFileBytes - header.size() - 1, 'a') +
                                     "}";
    QTest::newRow("line feeds") << QByteArray(MaxRtfFileBytes, '\n');
    QTest::newRow("paragraphs") << header + Repeated("\\par", (MaxRtfFileBytes - 8) / 4) + "}";
    QTest::newRow("line breaks") << header + Repeated("\\line", (MaxRtfFileBytes - 8) / 5) + "}";
    // 3000 lines of 302 bytes make 906000 bytes, each line a single word far too wide for the
    // window.
    QTest::newRow("plain words") << Repeated(QByteArray(300, 'b') + "\r\n", 3000);
    QTest::newRow("alternating formats")
        << header + Repeated("{\\b a}{\\i b}", (MaxRtfFileBytes - 8) / 12) + "}";
    QByteArray sizes = header;
    // Sizes run from 2 to 3001 half-points and then repeat, so neighbouring characters never share
    // a format. An entry is at most 9 bytes, as in "\fs3001 a", so stopping 16 short of the limit
    // leaves room for the last one and the closing brace.
    for (int i = 0; sizes.size() < MaxRtfFileBytes - 16; ++i)
        sizes += "\\fs" + QByteArray::number(2 + i % 3000) + " a";
    QTest::newRow("a font size per character") << sizes + "}";
}

void RtfReaderTest::worstAcceptedFilesLayOutQuickly()
{
    // Laid out at the help window's width. Unbounded, the word took 40 s, the line feeds half a
    // gigabyte and the font sizes 2.5 s; now each takes a fraction of a second.
    QFETCH(QByteArray, data);
    // Guards the table itself: a row above the limit would measure something that
    // LoadRtfFileInto() refuses anyway.
    QVERIFY(data.size() <= MaxRtfFileBytes);
    QElapsedTimer timer;
    timer.start();
    QTextDocument doc;
    LoadRtfInto(doc, data);
    doc.setTextWidth(720);
    // Asking for the size forces the layout, which is otherwise put off. It has to come before the
    // clock is read, or the costly part would go unmeasured.
    QVERIFY(doc.size().height() > 0);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // The number of blocks must stay near the reader's line cap however many line ends the input
    // has; two more than the cap are allowed.
    QVERIFY(static_cast<std::size_t>(doc.blockCount()) <= ostrelin::rtf::MaxLines + 2);
}

// Supplies main() and creates the application object that fonts and text layout depend on. The
// .moc is included below because the Q_OBJECT class is defined in this source file, not in a
// header, so its generated code has to be compiled here.
QTEST_MAIN(RtfReaderTest)
#include "RtfReaderTest.moc"
