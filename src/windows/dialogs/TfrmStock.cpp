#include "dialogs/TfrmStock.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "dialogs/ActivatingDialog.h"

#include "app/AppContext.h"
#include "app/Seams.h"
#include "common/Accessibility.h"
#include "dialogs/WindowKeyPreview.h"
#include "grid/CellValidator.h"
#include "output/PdfExport.h"
#include "output/PrintTextReport.h"

#include "files/Settings.h"
#include "files/StockSheet.h"
#include "rating/DifficultyClass.h"
#include "reports/Reports.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>
#include <functional>

namespace ostrelin::ui
{

namespace
{

const DialogText OpenDialog = {"Désignez le fichier stock de cibles à ouvrir",
                               "Stock de cible FT [*.stk)|*.stk"};
const DialogText SaveDialog = {"Indiqiquez le fichier stock de cibles à créer...",
                               "Stock de cible FT [*.stk)|*.stk"};

constexpr int ClientWidth = 562;
constexpr int ClientHeight = 685;
constexpr int LabelColumnWidth = 80;
constexpr int ColumnWidths[] = {149, 136, 152};
constexpr int RowHeight = 18;

} // namespace

// The grid's view of the stock sheet: lines 1 to 50 are the model's rows 0 to 49, columns 1 to 3
// its columns 0 to 2; the headings and the labels are the header texts. The sheet stays the one
// store of the stock: the model keeps no copy.
class StockGridModel : public QAbstractTableModel
{
public:
    StockGridModel(TStockSheet& sheet, QObject* parent)
        : QAbstractTableModel(parent), m_sheet(sheet)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : TStockSheet::Lines;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : TStockSheet::Columns - 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return ToQString(m_sheet.cell(index.column() + 1, index.row() + 1));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::BackgroundRole:
            return ToQColor(colours::SheetBackground);
        case Qt::ForegroundRole:
            return ToQColor(colours::Navy);
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return {};
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() ||
            index.column() >= columnCount())
            return false;
        m_sheet.setCell(index.column() + 1, index.row() + 1, FromQString(value.toString()));
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        if (role != Qt::DisplayRole || section < 0)
            return {};
        if (orientation == Qt::Horizontal && section < columnCount())
            return ToQString(m_sheet.cell(section + 1, 0));
        if (orientation == Qt::Vertical && section < rowCount())
            return ToQString(m_sheet.cell(0, section + 1));
        return {};
    }

    // Tells the view that any cell or label may have changed.
    void sheetChanged()
    {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

private:
    TStockSheet& m_sheet;
};

// The cell editor: only what a stock file can hold. It also lets the window have the Delete
// key, which empties the whole cell even while it is being edited.
class StockCellDelegate : public QStyledItemDelegate
{
public:
    StockCellDelegate(std::function<void()> deleteKey, QObject* parent)
        : QStyledItemDelegate(parent), m_deleteKey(std::move(deleteKey))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setValidator(new CellValidator(line));
            line->setAlignment(Qt::AlignCenter);
            line->installEventFilter(const_cast<StockCellDelegate*>(this));
            m_editor = line;
        }
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Ends an edit in progress, keeping what was typed.
    void finishEditing()
    {
        if (QLineEdit* editor = m_editor) {
            m_editor = nullptr;
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched == m_editor &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            m_editor->clear();
            m_deleteKey();
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    std::function<void()> m_deleteKey;
    mutable QPointer<QLineEdit> m_editor;
};

// The grid: it reports every cell that becomes current (also a click on the current cell), the
// Delete key, and opens its popup menu on a right click without moving the current cell.
class StockGridView : public QTableView
{
public:
    explicit StockGridView(QWidget* parent) : QTableView(parent) {}

    std::function<void(int column, int row)> onSelectCell;
    std::function<void(int key)> onKeyDown;
    QMenu* popupMenu = nullptr;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        if (current.isValid() && onSelectCell)
            onSelectCell(current.column() + 1, current.row() + 1);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QTableView::mousePressEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index.isValid() && index == currentIndex() &&
            onSelectCell)
            onSelectCell(index.column() + 1, index.row() + 1);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (popupMenu != nullptr)
            popupMenu->popup(event->globalPos());
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Delete) {
            if (onKeyDown)
                onKeyDown(event->key());
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }
};

TfrmStock::TfrmStock(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TfrmStock"));
    setWindowTitle(QStringLiteral("Gestion du stock de cibles FT"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);

    mnuStock = new QMenuBar(this);
    mnuStock->setObjectName(QStringLiteral("mnuStock"));
    mnuStockFichier = mnuStock->addMenu(QStringLiteral("Fichier"));
    mnuStockFichier->setObjectName(QStringLiteral("mnuStockFichier"));
    mnuNewStock = mnuStockFichier->addAction(QStringLiteral("Nouveau stock"));
    mnuNewStock->setObjectName(QStringLiteral("mnuNewStock"));
    mnuChargerStock = mnuStockFichier->addAction(QStringLiteral("Charger stock de cibles FT..."));
    mnuChargerStock->setObjectName(QStringLiteral("mnuChargerStock"));
    mnuSauvegarderStock =
        mnuStockFichier->addAction(QStringLiteral("Sauvegarder stock de cibles FT..."));
    mnuSauvegarderStock->setObjectName(QStringLiteral("mnuSauvegarderStock"));

    chkAvantPlan = new QCheckBox(QStringLiteral("Maintenir la fenêtre en avant plan"), this);
    chkAvantPlan->setObjectName(QStringLiteral("chkAvantPlan"));
    {
        QFont font = chkAvantPlan->font();
        font.setBold(true);
        chkAvantPlan->setFont(font);
        QPalette palette = chkAvantPlan->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        chkAvantPlan->setPalette(palette);
    }

    Label1 = new QLabel(QStringLiteral("Gestion du stock en cours d'utilisation :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    {
        QFont font = Label1->font();
        font.setBold(true);
        Label1->setFont(font);
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        Label1->setPalette(palette);
    }

    sttFilename = new QLabel(this);
    sttFilename->setObjectName(QStringLiteral("sttFilename"));
    sttFilename->setAlignment(Qt::AlignCenter);
    sttFilename->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sttFilename->setAutoFillBackground(true);
    {
        QFont font = sttFilename->font();
        font.setBold(true);
        sttFilename->setFont(font);
        QPalette palette = sttFilename->palette();
        palette.setColor(QPalette::Window, ToQColor(14680063));
        palette.setColor(QPalette::WindowText, ToQColor(colours::Green));
        sttFilename->setPalette(palette);
    }

    m_model = new StockGridModel(m_context.stock.sheet, this);
    m_delegate = new StockCellDelegate([this] { StringGrid1KeyDown(Qt::Key_Delete); }, this);
    StringGrid1 = new StockGridView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setModel(m_model);
    StringGrid1->setItemDelegate(m_delegate);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::DoubleClicked);
    StringGrid1->setTabKeyNavigation(true);
    StringGrid1->setShowGrid(true);
    StringGrid1->setWordWrap(false);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    StringGrid1->viewport()->setCursor(Qt::IBeamCursor);
    const QString headerStyle =
        HeadingStyleSheet() + QStringLiteral(" QHeaderView::section { padding: 0px; }");
    QHeaderView* headings = StringGrid1->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < 3; ++column)
        headings->resizeSection(column, ColumnWidths[column]);
    headings->setFixedHeight(RowHeight + 1);
    headings->setHighlightSections(false);
    // The headings keep the widths of their columns: a smaller size where the font is wide.
    QFont headingFont = headings->font();
    headingFont.setBold(true);
    for (int column = 0; column < 3; ++column) {
        const std::string_view text = StockHeading(column + 1);
        const QString heading = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        while (headingFont.pointSizeF() > 6 &&
               QFontMetrics(headingFont).horizontalAdvance(heading) > ColumnWidths[column] - 6)
            headingFont.setPointSizeF(headingFont.pointSizeF() - 0.5);
    }
    headings->setStyleSheet(
        headerStyle +
        QStringLiteral(" QHeaderView::section { font-size: %1pt; }").arg(headingFont.pointSizeF()));
    QHeaderView* labels = StringGrid1->verticalHeader();
    labels->setSectionResizeMode(QHeaderView::Fixed);
    labels->setMinimumSectionSize(RowHeight);
    labels->setDefaultSectionSize(RowHeight);
    labels->setFixedWidth(LabelColumnWidth);
    labels->setHighlightSections(false);
    labels->setSectionsMovable(true); // a line is moved by dragging its label
    labels->setStyleSheet(headerStyle);

    PopupMenuStk = new QMenu(this);
    PopupMenuStk->setObjectName(QStringLiteral("PopupMenuStk"));
    mnuPopEffacerLigne = PopupMenuStk->addAction(QStringLiteral("Effacer la ligne désignée"));
    mnuPopEffacerLigne->setObjectName(QStringLiteral("mnuPopEffacerLigne"));
    StringGrid1->popupMenu = PopupMenuStk;

    btnImprimer = NewWindowButton(this, QStringLiteral("&Imprimer"), QStringLiteral("btnImprimer"),
                                  EnterKey::NotTaken);
    btnFermer = NewWindowButton(this, QStringLiteral("&Fermer"), QStringLiteral("btnFermer"),
                                EnterKey::Pressed);

    // The stock report goes through this control; it is never shown.
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mnuStock);
    layout->addWidget(chkAvantPlan);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label1);
    fileRow->addWidget(sttFilename, 1);
    layout->addLayout(fileRow);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(NewButtonRow({btnImprimer, btnFermer}, ButtonsAt::Apart));
    setFixedSize(ClientWidth, ClientHeight + mnuStock->sizeHint().height());

    FormCreate();

    // The grid's current cell is its first cell from the start, as in any string grid; only a
    // cell that the user makes current designates it.
    StringGrid1->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                   QItemSelectionModel::NoUpdate);
    StringGrid1->onSelectCell = [this](int column, int row) { StringGrid1SelectCell(column, row); };
    StringGrid1->onKeyDown = [this](int key) { StringGrid1KeyDown(key); };
    connect(
        labels, &QHeaderView::sectionMoved, this,
        [this](int, int oldVisual, int newVisual) {
            StringGrid1RowMoved(oldVisual + 1, newVisual + 1);
        },
        Qt::QueuedConnection);

    connect(mnuNewStock, &QAction::triggered, this, [this] { mnuNewStockClick(); });
    connect(mnuChargerStock, &QAction::triggered, this, [this] { mnuChargerStockClick(); });
    connect(mnuSauvegarderStock, &QAction::triggered, this, [this] { mnuSauvegarderStockClick(); });
    connect(mnuPopEffacerLigne, &QAction::triggered, this, [this] { mnuPopEffacerLigneClick(); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimerClick(); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });
    connect(chkAvantPlan, &QCheckBox::toggled, this,
            [this](bool checked) { chkAvantPlanClick(checked); });

    // Esc and F4 (the key that opens the window) close it, also while a cell is being edited.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F4}, [this] { closeWindow(); });
    ApplyAccessibility(*this);
}

TfrmStock::~TfrmStock()
{
    FormDestroy();
}

void TfrmStock::FormCreate()
{
    StockState& stock = m_context.stock;
    stock.sheet.writeLabels();
    stock.sheet.writeHeadings();
    bool loaded = true;
    if (!stock.lastStockFile.empty()) {
        // A stock file that went missing since the last run: its message while the program
        // starts, then an empty sheet; the name stays in use for the settings.
        try {
            StartupLoadStock(stock);
        } catch (const std::exception& e) {
            loaded = false;
            MessageBoxes::error(parentWidget(), QString::fromUtf8(e.what()));
        }
    }
    if (loaded)
        showFileName();
    else
        sttFilename->clear();
    chkAvantPlan->setChecked(false);
    refreshGrid();
}

void TfrmStock::FormDestroy()
{
    // The end of the program: the sheet goes back to the stock file in use. A failure is told,
    // and the program ends all the same.
    try {
        WriteBackStock(m_context.stock);
    } catch (const std::exception& e) {
        try {
            MessageBoxes::error(nullptr, QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
}

void TfrmStock::showFileName()
{
    sttFilename->setText(ToQString(FileNamePart(m_context.stock.lastStockFile)));
}

void TfrmStock::tellIfTheNameIsNotKept()
{
    // Said when the file is chosen, not at the end, when nothing can be done about it.
    if (const auto message = UnkeptStockNameMessage(m_context.stock.lastStockFile))
        MessageBoxes::information(this, QString::fromUtf8(*message));
}

void TfrmStock::refreshGrid()
{
    m_model->sheetChanged();
}

void TfrmStock::mnuNewStockClick()
{
    RunGuarded(this, [this] {
        m_delegate->finishEditing();
        NewStock(m_context.stock);
        refreshGrid();
        sttFilename->setText(QStringLiteral("-"));
    });
}

void TfrmStock::mnuChargerStockClick()
{
    RunGuarded(this, [this] {
        m_delegate->finishEditing();
        const auto path = FileDialogs::openFile(this, OpenDialog, m_context.appDir);
        if (LoadStock(m_context.stock, path)) {
            refreshGrid();
            showFileName();
            tellIfTheNameIsNotKept();
        }
    });
}

void TfrmStock::mnuSauvegarderStockClick()
{
    RunGuarded(this, [this] {
        m_delegate->finishEditing();
        const auto path =
            FileDialogs::saveFile(this, SaveDialog, m_context.appDir, WithStockExtension);
        // The saved file is the stock file in use from now on; the display follows it.
        if (!SaveStock(m_context.stock, path, m_context.appDir).empty()) {
            showFileName();
            tellIfTheNameIsNotKept();
        }
    });
}

void TfrmStock::btnImprimerClick()
{
    RunGuarded(this, [this] {
        m_delegate->finishEditing();
        if (!MessageBoxes::confirmPrinting(this))
            return;
        PrintReportOrOfferPdf(this, *RichEdit1, StockReportLines(m_context.stock),
                              QString::fromUtf8(StockReportTitle), m_context, ExportStockPdf);
    });
}

void TfrmStock::btnFermerClick()
{
    closeWindow();
}

void TfrmStock::closeWindow()
{
    // What was typed into a cell being edited stays in the sheet.
    m_delegate->finishEditing();
    close();
}

void TfrmStock::chkAvantPlanClick(bool checked)
{
    // Changing the stacking recreates the window: it is shown again where it was.
    const bool shown = isVisible();
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, checked);
    if (shown) {
        move(place);
        show();
        raise();
        activateWindow();
    }
}

void TfrmStock::StringGrid1SelectCell(int column, int row)
{
    StockSelectCell(m_designated, column, row);
}

void TfrmStock::StringGrid1KeyDown(int key)
{
    if (key != Qt::Key_Delete)
        return;
    if (StockDeleteDesignatedCell(m_context.stock.sheet, m_designated))
        refreshGrid();
}

void TfrmStock::StringGrid1RowMoved(int fromRow, int toRow)
{
    // The header has moved the label on screen only; the sheet moves the whole line, and the
    // labels are written again so that they read 1 to 50 from the top.
    QHeaderView* labels = StringGrid1->verticalHeader();
    {
        const QSignalBlocker blocker(labels);
        for (int visual = 0; visual < labels->count(); ++visual) {
            const int logical = labels->logicalIndex(visual);
            if (logical != visual)
                labels->moveSection(labels->visualIndex(visual), visual);
        }
    }
    StockMoveLine(m_context.stock.sheet, fromRow, toRow);
    refreshGrid();
}

void TfrmStock::mnuPopEffacerLigneClick()
{
    m_delegate->finishEditing();
    if (StockDeleteDesignatedLine(m_context.stock.sheet, m_designated))
        refreshGrid();
}

} // namespace ostrelin::ui
