// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/TablePrintout.h"

#include "common/ProgramLook.h"
#include "output/PagedOutput.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace ostrelin::ui
{

namespace
{

// Landscape A4, in millimetres.
constexpr double PageWidth = 297.0;
constexpr double PageHeight = 210.0;
constexpr double SideMargin = 12.0;
constexpr double TopMargin = 10.0;
constexpr double BottomMargin = 10.0;
constexpr double HeaderHeight = 17.0; // title, stock line and the rule under them
constexpr double FooterHeight = 7.0;
constexpr double CellPadding = 2.0; // each side of a cell's text
constexpr double LargestPoints = 10.0;
constexpr double SmallestPoints = 6.5;

// The program's font, as in the windows and the other printouts.
QFont TableFont(double points, bool bold = false)
{
    QFont font = ProgramFont(points);
    font.setBold(bold);
    return font;
}

// The printout repeats the same texts in the same columns, page after page, and measures them
// at each size it tries: each font is made once per size and weight, each text measured once in
// each font and shortened once to each width.
class TableTexts
{
public:
    explicit TableTexts(QPaintDevice& device) : m_device(device) {}

    const QFont& font(double points, bool bold = false) { return styled(points, bold).font; }

    // In device pixels.
    double width(const QString& text, double points, bool bold)
    {
        Styled& style = styled(points, bold);
        const auto [at, added] = style.widths.try_emplace(text, 0.0);
        if (added)
            at->second = style.metrics.horizontalAdvance(text);
        return at->second;
    }

    double height(double points, bool bold) { return styled(points, bold).metrics.height(); }

    // The text shortened with an ellipsis to `width` device pixels when it is wider.
    const QString& elided(const QString& text, double points, bool bold, Qt::TextElideMode mode,
                          double width)
    {
        Styled& style = styled(points, bold);
        const auto [at, added] = style.elided.try_emplace({text, mode, width});
        if (added)
            at->second = style.metrics.elidedText(text, mode, width);
        return at->second;
    }

private:
    struct Styled {
        Styled(const QFont& f, QPaintDevice* device) : font(f), metrics(f, device) {}
        QFont font;
        QFontMetricsF metrics;
        std::map<QString, double> widths;
        std::map<std::tuple<QString, int, double>, QString> elided;
    };

    Styled& styled(double points, bool bold)
    {
        auto at = m_styles.find({points, bold});
        if (at == m_styles.end())
            at = m_styles.try_emplace({points, bold}, TableFont(points, bold), &m_device).first;
        return at->second;
    }

    QPaintDevice& m_device;
    std::map<std::pair<double, bool>, Styled> m_styles;
};

// Millimetres to device pixels.
struct Scale {
    double perMm = 1;
    double operator()(double mm) const { return mm * perMm; }
    QRectF rect(double x, double y, double w, double h) const
    {
        return QRectF((*this)(x), (*this)(y), (*this)(w), (*this)(h));
    }
};

// The table's columns at the largest size, from 10 pt down to 6.5 pt, at which every heading
// and cell fits on one line; at the smallest size the widest columns are narrowed and their
// texts shortened with an ellipsis, so that no cell ever takes a second line.
struct TableGeometry {
    double points = LargestPoints;
    std::vector<double> widths; // mm
    double rowHeight = 0;       // mm
    bool elide = false;
};

TableGeometry FitTable(const TablePrintout& p, TableTexts& texts, const Scale& s)
{
    const double available = PageWidth - 2 * SideMargin;
    TableGeometry g;
    const int columns = static_cast<int>(p.headings.size());
    for (double points = LargestPoints; points >= SmallestPoints - 1e-9; points -= 0.5) {
        const auto widthMm = [&](const QString& text, bool bold) {
            return texts.width(text, points, bold) / s.perMm;
        };
        g.points = points;
        g.widths.assign(static_cast<std::size_t>(columns), 0.0);
        for (int c = 0; c < columns; ++c)
            g.widths[static_cast<std::size_t>(c)] = widthMm(p.headings[c], true);
        // Row by row, so that a size too large is given up at the first rows that show it; the
        // smallest size is measured whole, its widths are cut down below.
        const bool smallest = points - 0.5 < SmallestPoints - 1e-9;
        bool tooWide = false;
        for (qsizetype r = 0; r < p.rows.size() && !tooWide; ++r) {
            for (int c = 0; c < columns; ++c) {
                double& w = g.widths[static_cast<std::size_t>(c)];
                w = std::max(w, widthMm(p.rows[r].value(c), p.boldRows.value(r)));
            }
            const double least =
                std::accumulate(g.widths.begin(), g.widths.end(), 0.0) + 2 * CellPadding * columns;
            tooWide = !smallest && least > available + 1e-6;
        }
        if (tooWide)
            continue;
        for (double& w : g.widths)
            w += 2 * CellPadding;
        g.rowHeight = texts.height(points, true) / s.perMm * 1.55;
        const double total = std::accumulate(g.widths.begin(), g.widths.end(), 0.0);
        if (total <= available) {
            // The spare width goes to every column alike, so that the table spans the page.
            const double extra = (available - total) / columns;
            for (double& w : g.widths)
                w += extra;
            return g;
        }
    }
    // Too wide even at the smallest size: the columns narrower than a common cap keep their
    // width, the wider ones are cut down to the cap, chosen so that the table spans the page.
    std::vector<double> sorted = g.widths;
    std::sort(sorted.begin(), sorted.end());
    double kept = 0; // the widths below the cap
    double cap = available / static_cast<double>(sorted.size());
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        const double capHere = (available - kept) / static_cast<double>(sorted.size() - k);
        if (sorted[k] > capHere) {
            cap = capHere;
            break;
        }
        kept += sorted[k];
    }
    for (double& w : g.widths)
        w = std::min(w, cap);
    g.elide = true;
    return g;
}

// A row in the font at the table's size, bold or not, set on the painter.
void Row(QPainter& painter, TableTexts& texts, const Scale& s, const TableGeometry& g, double y,
         const QStringList& cells, bool heading, bool bold)
{
    double x = SideMargin;
    const QRectF whole = s.rect(SideMargin, y, PageWidth - 2 * SideMargin, g.rowHeight);
    if (heading)
        painter.fillRect(whole, QColor(225, 225, 225));
    for (std::size_t c = 0; c < g.widths.size(); ++c) {
        const double w = g.widths[c];
        painter.drawRect(s.rect(x, y, w, g.rowHeight));
        const QRectF box = s.rect(x + CellPadding, y, w - 2 * CellPadding, g.rowHeight);
        const QString& text = cells.value(static_cast<qsizetype>(c));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         g.elide ? texts.elided(text, g.points, bold, Qt::ElideRight, box.width())
                                 : text);
        x += w;
    }
}

void Header(QPainter& painter, TableTexts& texts, const Scale& s, const TablePrintout& p)
{
    const double width = PageWidth - 2 * SideMargin;
    painter.setFont(texts.font(14, true));
    painter.drawText(s.rect(SideMargin, TopMargin, width * 0.75, 8),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     texts.elided(p.title, 14, true, Qt::ElideRight, s(width * 0.75)));
    painter.setFont(texts.font(10));
    painter.drawText(s.rect(SideMargin, TopMargin, width, 8),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, p.date);
    painter.setFont(texts.font(9));
    painter.drawText(s.rect(SideMargin, TopMargin + 8, width, 6),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     texts.elided(p.subtitle, 9, false, Qt::ElideMiddle, s(width)));
    painter.drawLine(QPointF(s(SideMargin), s(TopMargin + 15)),
                     QPointF(s(PageWidth - SideMargin), s(TopMargin + 15)));
}

void Footer(QPainter& painter, TableTexts& texts, const Scale& s, int page, int pages)
{
    painter.setFont(texts.font(9));
    painter.drawText(s.rect(SideMargin, PageHeight - BottomMargin - FooterHeight,
                            PageWidth - 2 * SideMargin, FooterHeight),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     QCoreApplication::translate("ostrelin::ui::TablePrintout", "Page %1 / %2")
                         .arg(page)
                         .arg(pages));
}

constexpr double TableTop = TopMargin + HeaderHeight;
constexpr double TableBottom = PageHeight - BottomMargin - FooterHeight - 2;
constexpr double NoteHeight = 6.0;
constexpr double NotesGap = 4.0;

// The rows and notes each page takes: the table's rows under the headings as far as they fit,
// then the notes, running on to further pages when needed.
struct PagePlan {
    int firstRow = 0;
    int rowEnd = 0;
    int firstNote = 0;
    int noteEnd = 0;
};

std::vector<PagePlan> PlanPages(const TablePrintout& p, const TableGeometry& g)
{
    const int rows = static_cast<int>(p.rows.size());
    const int notes = static_cast<int>(p.notes.size());
    std::vector<PagePlan> plan;
    int r = 0;
    int n = 0;
    do {
        PagePlan page{r, r, n, n};
        double y = TableTop;
        if (r < rows) {
            y += g.rowHeight; // the headings
            // At least one row a page, whatever the size, so that the plan always ends.
            do {
                y += g.rowHeight;
                ++r;
            } while (r < rows && y + g.rowHeight <= TableBottom);
            page.rowEnd = r;
            y += NotesGap;
        }
        if (r == rows) {
            const bool noRows = page.rowEnd == page.firstRow;
            while (n < notes &&
                   (y + NoteHeight <= TableBottom || (noRows && n == page.firstNote))) {
                y += NoteHeight;
                ++n;
            }
            page.noteEnd = n;
        }
        plan.push_back(page);
    } while (r < rows || n < notes);
    return plan;
}

} // namespace

void PaintTablePrintout(QPagedPaintDevice& device, const TablePrintout& p)
{
    const Scale s{SetUpA4(device, QPageLayout::Landscape)};
    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error(PrintingFailedMessage());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, s(0.2)));

    TableTexts texts(device);
    const TableGeometry g = FitTable(p, texts, s);
    const std::vector<PagePlan> plan = PlanPages(p, g);
    const int pages = static_cast<int>(plan.size());
    for (int page = 1; page <= pages; ++page) {
        const PagePlan& pp = plan[static_cast<std::size_t>(page - 1)];
        if (page > 1)
            device.newPage();
        Header(painter, texts, s, p);
        double y = TableTop;
        if (pp.rowEnd > pp.firstRow) {
            painter.setFont(texts.font(g.points, true));
            Row(painter, texts, s, g, y, p.headings, true, true);
            y += g.rowHeight;
            for (int r = pp.firstRow; r < pp.rowEnd; ++r) {
                const bool bold = p.boldRows.value(r);
                painter.setFont(texts.font(g.points, bold));
                Row(painter, texts, s, g, y, p.rows[r], false, bold);
                y += g.rowHeight;
            }
            y += NotesGap;
        }
        painter.setFont(texts.font(10));
        const double width = PageWidth - 2 * SideMargin;
        for (int n = pp.firstNote; n < pp.noteEnd; ++n) {
            painter.drawText(s.rect(SideMargin, y, width, NoteHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             texts.elided(p.notes[n], 10, false, Qt::ElideRight, s(width)));
            y += NoteHeight;
        }
        Footer(painter, texts, s, page, pages);
    }
    painter.end();
}

} // namespace ostrelin::ui
