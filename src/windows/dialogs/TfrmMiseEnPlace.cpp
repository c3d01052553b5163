// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmMiseEnPlace.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/Seams.h"
#include "dialogs/WindowKeyPreview.h"
#include "output/PagedOutput.h"
#include "output/SetOutPrintout.h"

#include "files/StockFile.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Builds the set-out sheet from the calculated course, the current stock and the reducer option,
// then shows it as a table with notes below. FormActivate does the whole rebuild and keeps the
// result in m_sheet; activation, the option's check box and a language change all go through it.
// The PDF export and the printing start from that stored sheet, so they give what the table last
// showed. The controls must all exist before the first rebuild, which the constructor triggers
// through retranslateUi.
constexpr int RowHeight = 20;
constexpr int VisibleRows = 14;
// One width per column, in the order of the headings. They add up to 850 pixels, which createGrid
// uses as the table's inner width; a column added without a width here would get 0 and be
// invisible.
constexpr int ColumnWidths[SetOutColumns] = {50, 70, 70, 70, 170, 100, 130, 190};

const QColor CellText(0, 0, 128);
const QColor MissingBackground(255, 60, 60);
const QColor MissingText(255, 255, 255);
const QColor MissingSummary(190, 0, 0);
const QColor CoveredSummary(0, 110, 0);

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Gives an empty string when no stock file is in use. Each caller deals with that itself:
// FormActivate shows "-", while the printout receives the empty name.
QString StockName(const StockState& stock)
{
    return stock.lastStockFile.empty()
               ? QString()
               : ToQString(DisplayedName(FileNamePart(stock.lastStockFile)));
}

} // namespace

TfrmMiseEnPlace::TfrmMiseEnPlace(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    SetUpToolWindow(*this, QStringLiteral("TfrmMiseEnPlace"), QString());

    QFont boldFont = font();
    boldFont.setBold(true);

    lblFichierStock = new QLabel(this);
    lblFichierStock->setObjectName(QStringLiteral("lblFichierStock"));
    lblFichierStock->setFont(boldFont);
    sttFichierStock = NewFileNameField(this, QStringLiteral("sttFichierStock"));
    lblFichierStock->setBuddy(sttFichierStock);

    lblNomParcours = new QLabel(this);
    lblNomParcours->setObjectName(QStringLiteral("lblNomParcours"));
    edtNomParcours = new QLineEdit(this);
    edtNomParcours->setObjectName(QStringLiteral("edtNomParcours"));
    edtNomParcours->setMaxLength(80);
    lblNomParcours->setBuddy(edtNomParcours);

    chkRetraitReducteurs = new QCheckBox(this);
    chkRetraitReducteurs->setObjectName(QStringLiteral("chkRetraitReducteurs"));
    // Set before the signal is connected; otherwise an option already on would call FormActivate
    // while the grid, the summary and the buttons are still null.
    chkRetraitReducteurs->setChecked(m_context.setOut.allowReducerRemoval);
    // The option lives in the shared context, not in the window. The rebuild is called directly
    // because ticking a box in an active window brings no new activation.
    connect(chkRetraitReducteurs, &QCheckBox::toggled, this, [this](bool on) {
        m_context.setOut.allowReducerRemoval = on; // the coverage window follows
        FormActivate();
    });

    // Has to come before the summary field, which takes its width from the finished grid.
    createGrid();
    sttResume = NewSummaryField(this, QStringLiteral("sttResume"), StringGridMiseEnPlace->width());

    btnExporterPdf =
        NewWindowButton(this, QString(), QStringLiteral("btnExporterPdf"), EnterKey::NotTaken);
    connect(btnExporterPdf, &QPushButton::clicked, this, [this] { btnExporterPdfClick(); });
    btnImprimer =
        NewWindowButton(this, QString(), QStringLiteral("btnImprimer"), EnterKey::NotTaken);
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimerClick(); });
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(lblFichierStock);
    top->addWidget(sttFichierStock, 1);
    top->addSpacing(20);
    top->addWidget(lblNomParcours);
    top->addWidget(edtNomParcours, 1);
    layout->addLayout(top);
    layout->addWidget(chkRetraitReducteurs);
    layout->addWidget(StringGridMiseEnPlace);
    layout->addWidget(sttResume);
    layout->addLayout(NewButtonRow({btnImprimer, btnExporterPdf, btnFermer}, ButtonsAt::Apart));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F8}, [this] { close(); });

    // Fills every text and, through FormActivate, the table itself, so it stands after the last
    // control and the layout.
    retranslateUi();
    LetTableShrink(*this, *StringGridMiseEnPlace, {sttResume});
    ApplyAccessibility(*this);
}

void TfrmMiseEnPlace::retranslateUi()
{
    // The title is a constant marked for translation in the header, so it is looked up with the
    // same context name it was marked with.
    setWindowTitle(QCoreApplication::translate("ostrelin::ui::TfrmMiseEnPlace", SetOutWindowTitle));
    lblFichierStock->setText(tr("Stock en cours d'utilisation :"));
    lblNomParcours->setText(tr("&Nom du parcours :"));
    chkRetraitReducteurs->setText(tr("&Retirer un réducteur pour présenter la Hit Zone de la "
                                     "plaque"));
    btnExporterPdf->setText(tr("E&xporter en PDF..."));
    btnImprimer->setText(tr("&Imprimer"));
    btnFermer->setText(tr("&Fermer"));
    // The headings, the cells and the notes come from the core in the language in use.
    QStringList headings;
    for (const std::string& h : SetOutHeadings())
        headings << ToQString(h);
    StringGridMiseEnPlace->setHorizontalHeaderLabels(headings);
    FormActivate();
}

void TfrmMiseEnPlace::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

void TfrmMiseEnPlace::createGrid()
{
    // Starts without rows; FormActivate sets their number at each rebuild.
    StringGridMiseEnPlace = new QTableWidget(0, SetOutColumns, this);
    StringGridMiseEnPlace->setObjectName(QStringLiteral("StringGridMiseEnPlace"));
    SetUpReadOnlyGrid(*StringGridMiseEnPlace, RowHeight);
    StringGridMiseEnPlace->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* header = StringGridMiseEnPlace->horizontalHeader();
    header->setFixedHeight(RowHeight + 4);
    int tableWidth = 0;
    for (int c = 0; c < SetOutColumns; ++c) {
        StringGridMiseEnPlace->setColumnWidth(c, ColumnWidths[c]);
        tableWidth += ColumnWidths[c];
    }
    {
        QPalette palette = StringGridMiseEnPlace->palette();
        palette.setColor(QPalette::Text, CellText);
        StringGridMiseEnPlace->setPalette(palette);
    }
    const int frame = 2 * StringGridMiseEnPlace->frameWidth();
    // 850 pixels of columns plus the scroll bar and the frame; in height, a heading of 24 pixels
    // and 14 rows of 20, that is 304 plus the frame.
    StringGridMiseEnPlace->setFixedSize(
        tableWidth + StringGridMiseEnPlace->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
            frame,
        header->height() + VisibleRows * RowHeight + frame);
}

TfrmMiseEnPlace::~TfrmMiseEnPlace() = default;

void TfrmMiseEnPlace::FormActivate()
{
    // Shows in grey the name the printout will carry if the field is left empty: printout() calls
    // the same function with the typed text.
    edtNomParcours->setPlaceholderText(PrintoutCourseName(QString(), m_context));
    const StockState& stock = m_context.stock;
    const QString stockName = StockName(stock);
    sttFichierStock->setText(stockName.isEmpty() ? QStringLiteral("-") : stockName);

    // Kept as a member because printout() reads it later, without building the sheet again.
    m_sheet = BuildSetOutSheet(m_context.course.sheet, stock, m_context.setOut);

    const std::vector<SetOutCells> rows = SetOutTableRows(m_sheet);
    // Surplus rows of a longer earlier sheet go away here with their items; in the rows that stay,
    // setItem deletes the old item and takes ownership of the new one.
    StringGridMiseEnPlace->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // The table rows and m_sheet.rows are read with the same index, so SetOutTableRows must
        // keep one row per sheet row, in the same order. A row without a target is coloured across
        // all its columns.
        const bool missing = !m_sheet.rows[static_cast<std::size_t>(r)].target.has_value();
        for (int c = 0; c < SetOutColumns; ++c) {
            QTableWidgetItem* item =
                Cell(ToQString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            if (missing) {
                item->setBackground(MissingBackground);
                item->setForeground(MissingText);
            }
            StringGridMiseEnPlace->setItem(r, c, item);
        }
    }
    // No cell stays current after a refill, since the row picked before may now stand for another
    // line of the course.
    StringGridMiseEnPlace->setCurrentItem(nullptr);

    QStringList notes;
    for (const std::string& note : SetOutNotes(m_sheet))
        notes << ToQString(note);
    sttResume->setText(notes.join(QLatin1Char('\n')));
    QPalette palette = sttResume->palette();
    // The empty sheet is tested first: it has no missing targets either, and would otherwise be
    // shown in green as if the stock covered the course. With rows, green means nothing is missing
    // and red that something is.
    palette.setColor(QPalette::WindowText, m_sheet.rows.empty()      ? QColor(Qt::black)
                                           : m_sheet.missing.empty() ? CoveredSummary
                                                                     : MissingSummary);
    sttResume->setPalette(palette);

    // Nothing to print before a calculation.
    btnExporterPdf->setEnabled(!m_sheet.rows.empty());
    btnImprimer->setEnabled(!m_sheet.rows.empty());
}

// Combines the stored sheet with values read at the moment of the call: the typed course name, the
// stock's name, the option and today's date.
SetOutPrintout TfrmMiseEnPlace::printout() const
{
    return MakeSetOutPrintout(m_sheet, PrintoutCourseName(edtNomParcours->text(), m_context),
                              StockName(m_context.stock), m_context.setOut, QDate::currentDate());
}

void TfrmMiseEnPlace::btnExporterPdfClick()
{
    RunGuarded(this, [this] {
        // Built inside the guarded call, so that an exception here is handled like one from the
        // export itself.
        const SetOutPrintout p = printout();
        // The painting callback holds p by reference, so it may run only while this call lasts.
        // The title given at the end uses the same course name as the pages.
        ExportPagedPdf(
            this, m_context, SetOutPdfDialogTitle,
            ProposedPrintoutName(m_context, "-mise-en-place"),
            [&p](QPagedPaintDevice& device) { PaintSetOutSheet(device, p); },
            SetOutTitle(p.courseName));
    });
}

void TfrmMiseEnPlace::btnImprimerClick()
{
    RunGuarded(this, [this] {
        const SetOutPrintout p = printout();
        // Uses the same paint function as the PDF export, so a change to the page's drawing
        // affects both outputs.
        PrintPaged(
            this, [&p](QPagedPaintDevice& device) { PaintSetOutSheet(device, p); },
            SetOutTitle(p.courseName));
    });
}

} // namespace ostrelin::ui
