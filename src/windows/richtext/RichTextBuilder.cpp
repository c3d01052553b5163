// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtext/RichTextBuilder.h"

#include "common/CoreBridge.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace ostrelin::ui
{
namespace
{

// Twips are 1/1440 inch; the document lays out at 96 pixels per inch.
constexpr int TwipsPerPixel = 15;

double TwipsToPixels(int twips)
{
    return static_cast<double>(twips) / TwipsPerPixel;
}

Qt::Alignment ToQAlignment(rtf::Alignment alignment)
{
    switch (alignment) {
    case rtf::Alignment::Centre:
        return Qt::AlignHCenter;
    case rtf::Alignment::Right:
        return Qt::AlignRight;
    case rtf::Alignment::Justify:
        return Qt::AlignJustify;
    case rtf::Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat CharFormat(const rtf::CharacterFormat& props)
{
    QTextCharFormat format;
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    format.setFontPointSize(props.halfPoints / 2.0);
    if (props.vertical == rtf::VerticalPosition::Superscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (props.vertical == rtf::VerticalPosition::Subscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (!props.fontFamily.empty())
        format.setFontFamilies(QStringList{ToQString(props.fontFamily)});
    if (props.foreground)
        format.setForeground(ToQColor(*props.foreground));
    if (props.background)
        format.setBackground(ToQColor(*props.background));
    return format;
}

// Qt measures tab stops from the start of each line, RTF from the left edge of the text. Tabs
// serve on the first line of a paragraph (a bullet and its text, columns of a short line), so
// the stops are placed for the first line, which starts at the left indent plus the first-line
// indent. A hanging first line has an implicit stop at the left indent, so that "bullet, tab,
// text" lines the text up with the wrapped lines.
QList<QTextOption::Tab> TabPositions(const rtf::ParagraphFormat& props)
{
    const int lineStart = props.leftIndent + props.firstIndent;
    QList<QTextOption::Tab> tabs;
    tabs.reserve(static_cast<qsizetype>(props.tabStops.size()) + 1);
    if (props.firstIndent < 0)
        tabs.append(QTextOption::Tab(TwipsToPixels(-props.firstIndent), QTextOption::LeftTab));
    for (const int tab : props.tabStops) {
        if (tab > lineStart)
            tabs.append(QTextOption::Tab(TwipsToPixels(tab - lineStart), QTextOption::LeftTab));
    }
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
    });
    return tabs;
}

QTextBlockFormat BlockFormat(const rtf::ParagraphFormat& props)
{
    QTextBlockFormat format;
    format.setAlignment(ToQAlignment(props.alignment));
    format.setLeftMargin(TwipsToPixels(props.leftIndent));
    format.setRightMargin(TwipsToPixels(props.rightIndent));
    format.setTextIndent(TwipsToPixels(props.firstIndent));
    format.setTopMargin(TwipsToPixels(props.spaceBefore));
    format.setBottomMargin(TwipsToPixels(props.spaceAfter));
    const QList<QTextOption::Tab> tabs = TabPositions(props);
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    return format;
}

void InsertParagraph(QTextCursor& cursor, const rtf::Paragraph& paragraph, bool first,
                     bool richText)
{
    if (richText) {
        const QTextBlockFormat block = BlockFormat(paragraph.format);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block, paragraph.markFormat ? CharFormat(*paragraph.markFormat)
                                                           : QTextCharFormat());
    } else if (!first) {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    for (const rtf::TextRun& run : paragraph.runs)
        cursor.insertText(ToQString(run.text),
                          richText ? CharFormat(run.format) : QTextCharFormat());
}

} // namespace

void BuildTextDocument(QTextDocument& doc, const rtf::RichDocument& rich)
{
    const bool undoRedo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < rich.paragraphs.size(); ++i)
        InsertParagraph(cursor, rich.paragraphs[i], i == 0, rich.richText);
    cursor.endEditBlock();
    if (rich.richText) {
        QTextOption option = doc.defaultTextOption();
        option.setTabStopDistance(TwipsToPixels(rich.defaultTabTwips));
        doc.setDefaultTextOption(option);
    }
    doc.setUndoRedoEnabled(undoRedo);
}

} // namespace ostrelin::ui
