#include "dialogs/TfrmCouverture.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "common/Accessibility.h"
#include "dialogs/WindowKeyPreview.h"

#include "files/StockSheet.h"
#include "rating/DifficultyClass.h"
#include "reports/StockCoverage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace ostrelin::ui
{

namespace
{

constexpr int Columns = 4;
constexpr int RowHeight = 20;
constexpr int VisibleRows = 10;
constexpr int ColumnWidths[Columns] = {160, 120, 120, 120};

const QColor CellText(0, 0, 128);
const QColor ShortfallBackground(255, 60, 60); // the red of the very difficult class
const QColor ShortfallText(255, 255, 255);
const QColor MissingSummary(190, 0, 0);
const QColor CoveredSummary(0, 110, 0);

QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

TfrmCouverture::TfrmCouverture(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmCouverture"));
    setWindowTitle(QString::fromUtf8(CoverageWindowTitle));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    QFont boldFont = font();
    boldFont.setBold(true);

    lblFichierStock = new QLabel(QStringLiteral("Stock en cours d'utilisation :"), this);
    lblFichierStock->setObjectName(QStringLiteral("lblFichierStock"));
    lblFichierStock->setFont(boldFont);
    sttFichierStock = new QLabel(this);
    sttFichierStock->setObjectName(QStringLiteral("sttFichierStock"));
    sttFichierStock->setFont(boldFont);
    sttFichierStock->setAlignment(Qt::AlignCenter);
    sttFichierStock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sttFichierStock->setAutoFillBackground(true);
    sttFichierStock->setMinimumWidth(220);
    {
        QPalette palette = sttFichierStock->palette();
        palette.setColor(QPalette::Window, QColor(255, 255, 223));
        palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
        sttFichierStock->setPalette(palette);
    }
    lblFichierStock->setBuddy(sttFichierStock);

    StringGridCouverture = new QTableWidget(0, Columns, this);
    StringGridCouverture->setObjectName(QStringLiteral("StringGridCouverture"));
    SetUpReadOnlyGrid(*StringGridCouverture, RowHeight);
    StringGridCouverture->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridCouverture->setHorizontalHeaderLabels(
        {QStringLiteral("Diamètre de Hit Zone"), QStringLiteral("Nécessaires"),
         QStringLiteral("Dans le stock"), QStringLiteral("Manquantes")});
    QHeaderView* headings = StringGridCouverture->horizontalHeader();
    headings->setFixedHeight(RowHeight + 4);
    int tableWidth = 0;
    for (int c = 0; c < Columns; ++c) {
        StringGridCouverture->setColumnWidth(c, ColumnWidths[c]);
        tableWidth += ColumnWidths[c];
    }
    StringGridCouverture->setFont(boldFont);
    {
        QPalette palette = StringGridCouverture->palette();
        palette.setColor(QPalette::Base, ToQColor(colours::SheetBackground));
        palette.setColor(QPalette::Text, CellText);
        StringGridCouverture->setPalette(palette);
    }
    const int frame = 2 * StringGridCouverture->frameWidth();
    StringGridCouverture->setFixedSize(
        tableWidth + StringGridCouverture->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + frame,
        headings->height() + VisibleRows * RowHeight + frame);

    sttResume = new QLabel(this);
    sttResume->setObjectName(QStringLiteral("sttResume"));
    QFont summaryFont = boldFont;
    summaryFont.setPointSizeF(boldFont.pointSizeF() * 1.15);
    sttResume->setFont(summaryFont);
    sttResume->setWordWrap(true);
    sttResume->setTextInteractionFlags(Qt::TextSelectableByMouse);

    GroupBoxAPart = new QGroupBox(QStringLiteral("[ Valeurs du stock non comptées ]"), this);
    GroupBoxAPart->setObjectName(QStringLiteral("GroupBoxAPart"));
    auto* apartNote = new QLabel(
        QStringLiteral("Ces cibles présentent une Hit Zone qui n'est pas un nombre entier de "
                       "millimètres ; elles ne sont pas comptées. Corrigez-les dans la gestion "
                       "du stock."),
        GroupBoxAPart);
    apartNote->setObjectName(QStringLiteral("lblAPart"));
    apartNote->setWordWrap(true);
    lstAPart = new QListWidget(GroupBoxAPart);
    lstAPart->setObjectName(QStringLiteral("lstAPart"));
    lstAPart->setFixedHeight(4 * RowHeight);
    auto* apartLayout = new QVBoxLayout(GroupBoxAPart);
    apartLayout->addWidget(apartNote);
    apartLayout->addWidget(lstAPart);

    btnFermer = NewWindowButton(this, QStringLiteral("&Fermer"), QStringLiteral("btnFermer"),
                                EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(lblFichierStock);
    file->addWidget(sttFichierStock, 1);
    layout->addLayout(file);
    layout->addWidget(StringGridCouverture);
    layout->addWidget(sttResume);
    layout->addWidget(GroupBoxAPart);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Centre));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    GroupBoxAPart->setFixedWidth(StringGridCouverture->width());
    sttResume->setFixedWidth(StringGridCouverture->width());

    // Esc and F6 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F6}, [this] { close(); });

    FormActivate();
    ApplyAccessibility(*this);
}

TfrmCouverture::~TfrmCouverture() = default;

void TfrmCouverture::FormActivate()
{
    const StockState& stock = m_context.stock;
    sttFichierStock->setText(stock.lastStockFile.empty()
                                 ? QStringLiteral("-")
                                 : ToQString(FileNamePart(stock.lastStockFile)));

    const StockCoverage coverage = BuildStockCoverage(m_context.course.inventory, stock);
    StringGridCouverture->setRowCount(static_cast<int>(coverage.rows.size()));
    for (int r = 0; r < static_cast<int>(coverage.rows.size()); ++r) {
        const CoverageRow& row = coverage.rows[static_cast<std::size_t>(r)];
        StringGridCouverture->setItem(r, 0, Cell(QStringLiteral("%1 mm").arg(row.diameter)));
        StringGridCouverture->setItem(r, 1, Cell(QString::number(row.needed)));
        StringGridCouverture->setItem(r, 2, Cell(QString::number(row.offered)));
        QTableWidgetItem* shortfall = Cell(QString::number(row.shortfall));
        if (row.shortfall > 0) {
            shortfall->setBackground(ShortfallBackground);
            shortfall->setForeground(ShortfallText);
            // Red says "missing" to the eye; the screen reader hears it.
            shortfall->setData(Qt::AccessibleTextRole,
                               QStringLiteral("%1 manquante%2")
                                   .arg(row.shortfall)
                                   .arg(row.shortfall > 1 ? QStringLiteral("s") : QString()));
        }
        StringGridCouverture->setItem(r, 3, shortfall);
    }
    StringGridCouverture->setCurrentItem(nullptr);

    sttResume->setText(ToQString(CoverageSummary(coverage)));
    QPalette palette = sttResume->palette();
    palette.setColor(QPalette::WindowText, coverage.rows.empty()     ? QColor(Qt::black)
                                           : coverage.totalShortfall ? MissingSummary
                                                                     : CoveredSummary);
    sttResume->setPalette(palette);

    lstAPart->clear();
    for (const UncountedStockValue& value : coverage.uncounted) {
        const QString what =
            value.isReducer ? QStringLiteral("réducteur") : QStringLiteral("Hit Zone");
        lstAPart->addItem(QStringLiteral("Cible %1 (%2) : %3 « %4 »")
                              .arg(value.line)
                              .arg(ToQString(value.silhouette), what, ToQString(value.value)));
    }
    GroupBoxAPart->setVisible(!coverage.uncounted.empty());
}

void TfrmCouverture::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
