// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmStock.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "common/DroppedFile.h"
#include "common/Seams.h"
#include "dialogs/ActivatingDialog.h"
#include "dialogs/StockFileRow.h"
#include "dialogs/StockMenuBar.h"
#include "dialogs/TranslatedDialogText.h"
#include "dialogs/WindowKeyPreview.h"
#include "grid/SheetCellDelegate.h"
#include "grid/StockSheetModel.h"
#include "grid/StockSheetView.h"
#include "output/PdfExport.h"
#include "output/PrintTextReport.h"

#include "files/Settings.h"
#include "files/StockFile.h"
#include "platform/CommandLine.h"
#include "reports/Reports.h"
#include "sheet/SheetEditing.h"
#include "text/Translation.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace ostrelin::ui
{

namespace
{

const DialogText OpenDialog = {
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmStock", "Désignez le fichier stock de cibles à ouvrir"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmStock", "Stock de cible FT [*.stk)|*.stk")};
const DialogText SaveDialog = {
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmStock",
                      "Indiqiquez le fichier stock de cibles à créer..."),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmStock", "Stock de cible FT [*.stk)|*.stk")};

constexpr int ClientWidth = 562;
constexpr int ClientHeight = 685;

} // namespace

TfrmStock::TfrmStock(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_session(std::make_unique<StockSession>(context.stock))
{
    setObjectName(QStringLiteral("TfrmStock"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);

    createControls();
    layOut();
    FormCreate();
    createEditCommands();
    connectMenus();
    connectControls();
    // A stock file dropped on the window is loaded.
    new FileDropTarget(*this, IsStockFileName,
                       [this](const std::filesystem::path& file) { openStock(file); });

    // Esc and F4 (the key that opens the window) close it, also while a cell is being edited.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F4}, [this] { closeWindow(); });
    retranslateUi();
    ApplyAccessibility(*this);
}

void TfrmStock::retranslateUi()
{
    setWindowTitle(tr("Gestion du stock de cibles FT"));
    chkAvantPlan->setText(tr("Maintenir la fenêtre en avant plan"));
    m_fileRow->caption()->setText(tr("Gestion du stock en cours d'utilisation :"));
    mnuPopEffacerLigne->setText(tr("Effacer la ligne désignée"));
    btnImprimer->setText(tr("&Imprimer"));
    btnFermer->setText(tr("&Fermer"));
    writeSheetCaptions();
}

void TfrmStock::writeSheetCaptions()
{
    TStockSheet& sheet = m_context.stock.sheet;
    if (sheet.cell(1, 0) == StockHeading(1) && sheet.cell(0, 1) == StockLabel(1))
        return;
    sheet.writeLabels();
    sheet.writeHeadings();
    m_model->labelsChanged();
}

void TfrmStock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmStock::createControls()
{
    mnuStock = new StockMenuBar(this);

    chkAvantPlan = new QCheckBox(this);
    chkAvantPlan->setObjectName(QStringLiteral("chkAvantPlan"));
    QFont font = chkAvantPlan->font();
    font.setBold(true);
    chkAvantPlan->setFont(font);
    QPalette palette = chkAvantPlan->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    chkAvantPlan->setPalette(palette);

    m_fileRow =
        new StockFileRow(QString(), QStringLiteral("Label1"), QStringLiteral("sttFilename"), this);
    sttFilename = m_fileRow->field();

    createGrid();

    btnImprimer =
        NewWindowButton(this, QString(), QStringLiteral("btnImprimer"), EnterKey::NotTaken);
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);

    // The stock report goes through this control; it is never shown.
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->hide();
}

void TfrmStock::createGrid()
{
    m_model = new StockSheetModel(m_context.stock.sheet, this);
    m_delegate = new SheetCellDelegate(this);
    StringGrid1 = new StockSheetView(m_model, m_delegate, this);

    PopupMenuStk = new QMenu(this);
    PopupMenuStk->setObjectName(QStringLiteral("PopupMenuStk"));
    mnuPopEffacerLigne = PopupMenuStk->addAction(QString());
    mnuPopEffacerLigne->setObjectName(QStringLiteral("mnuPopEffacerLigne"));
}

void TfrmStock::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mnuStock);
    layout->addWidget(chkAvantPlan);
    layout->addWidget(m_fileRow);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(NewButtonRow({btnImprimer, btnFermer}, ButtonsAt::Apart));
    // The window opens at its own size; on a small screen, or made smaller by the user, the
    // sheet shrinks and scrolls inside itself while the buttons stay in view, and a larger
    // window shows more lines.
    setFixedSize(ClientWidth, ClientHeight + mnuStock->sizeHint().height());
    LetTableShrink(*this, *StringGrid1, {});
}

void TfrmStock::connectMenus()
{
    connect(mnuStock->mnuNewStock, &QAction::triggered, this, [this] { mnuNewStockClick(); });
    connect(mnuStock->mnuChargerStock, &QAction::triggered, this,
            [this] { mnuChargerStockClick(); });
    connect(mnuStock->mnuSauvegarderStock, &QAction::triggered, this,
            [this] { mnuSauvegarderStockClick(); });
    connect(mnuPopEffacerLigne, &QAction::triggered, this, [this] { mnuPopEffacerLigneClick(); });
}

void TfrmStock::connectControls()
{
    // Any cell that becomes current is designated, also the first cell, current from the start,
    // when it is clicked.
    connect(StringGrid1, &SheetGridView::selectCell, this, &TfrmStock::StringGrid1SelectCell);
    connect(StringGrid1, &SheetGridView::currentCellClicked, this,
            &TfrmStock::StringGrid1SelectCell);
    connect(StringGrid1, &SheetGridView::keyDown, this, &TfrmStock::StringGrid1KeyDown);
    connect(StringGrid1, &SheetGridView::lineDragged, this, &TfrmStock::StringGrid1RowMoved);
    connect(StringGrid1, &SheetGridView::popupRequested, this,
            [this](const QPoint& pos) { PopupMenuStk->popup(pos); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimerClick(); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });
    connect(chkAvantPlan, &QCheckBox::toggled, this,
            [this](bool checked) { chkAvantPlanClick(checked); });
}

void TfrmStock::createEditCommands()
{
    m_session->opened(); // the stock as loaded at start-up
    // Every change of the sheet reaches the grid through its model: the session looks at the
    // sheet each time, whatever made the change (a typed cell, a key, a command, a load).
    const auto observe = [this] { m_session->observe(); };
    connect(m_model, &QAbstractItemModel::dataChanged, this, observe);
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, observe);
    connect(m_model, &QAbstractItemModel::modelReset, this, observe);
    m_editCommands = new StockEditCommands(m_context.stock.sheet, *m_session, *StringGrid1,
                                           *m_model, this, TStockSheet::Columns - 1);
    // The sheet's popup keeps its one item, the line deletion.
    m_editCommands->addTo(*mnuStock->mnuStockEdition, nullptr);
    // An undo or redo may bring back a sheet whose headings were written in another language.
    connect(m_editCommands, &SheetEditCommands::sheetChanged, this,
            [this] { writeSheetCaptions(); });
}

TfrmStock::~TfrmStock()
{
    FormDestroy();
    // The history goes before the grid: nothing may look at it while the controls go.
    m_model->disconnect(this);
    delete m_editCommands;
    m_editCommands = nullptr;
}

void ReadStockInUse(AppContext& context, QWidget* parent)
{
    if (const std::optional<QString> message = ReadStockInUseQuietly(context))
        MessageBoxes::error(parent, *message);
}

std::optional<QString> ReadStockInUseQuietly(AppContext& context)
{
    if (context.stockRead)
        return std::nullopt;
    context.stockRead = true;
    StockState& stock = context.stock;
    stock.sheet.writeLabels();
    stock.sheet.writeHeadings();
    // A stock file that went missing since the last run: its message while the program starts,
    // then an empty sheet; the name stays in use for the settings.
    try {
        StartupLoadStock(stock);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

void WriteBackStockInUse(const AppContext& context)
{
    try {
        WriteBackStock(context.stock);
    } catch (const std::exception& e) {
        try {
            MessageBoxes::error(nullptr, QString::fromUtf8(e.what()));
        } catch (...) {
        }
    } catch (...) {
    }
}

void TfrmStock::FormCreate()
{
    ReadStockInUse(m_context, parentWidget());
    // After a failed read the sheet is empty and no file name is shown.
    if (m_context.stock.readFailed)
        sttFilename->clear();
    else
        showFileName();
    chkAvantPlan->setChecked(false);
    refreshGrid();
}

void TfrmStock::FormDestroy()
{
    WriteBackStockInUse(m_context);
}

void TfrmStock::showFileName()
{
    sttFilename->setText(ToQString(FileNamePart(m_session->fileInUse())));
}

void TfrmStock::tellIfTheNameIsNotKept()
{
    // Said when the file is chosen, not at the end, when nothing can be done about it.
    if (const auto message = UnkeptStockNameMessage(m_session->fileInUse()))
        MessageBoxes::information(this, QString::fromUtf8(*message));
}

void TfrmStock::refreshGrid()
{
    // Any cell, heading or label may have changed.
    m_model->sheetChanged();
    m_model->labelsChanged();
}

void TfrmStock::mnuNewStockClick()
{
    RunGuarded(this, [this] {
        StringGrid1->finishEditing();
        NewStock(m_context.stock);
        refreshGrid();
        sttFilename->setText(QStringLiteral("-"));
    });
}

void TfrmStock::mnuChargerStockClick()
{
    RunGuarded(this, [this] {
        StringGrid1->finishEditing();
        const auto path =
            FileDialogs::openFile(this, TranslatedDialogText("ostrelin::ui::TfrmStock", OpenDialog),
                                  DialogFolderFor(m_context, StockFiles));
        if (LoadStock(m_context.stock, path)) {
            loaded();
            RememberChosenFile(m_context, StockFiles, *path);
            tellIfTheNameIsNotKept();
        }
    });
}

void TfrmStock::loaded()
{
    refreshGrid();
    m_session->opened();
    m_editCommands->updateActions();
    showFileName();
}

void TfrmStock::openStock(const std::filesystem::path& file)
{
    RunGuarded(this, [this, &file] {
        StringGrid1->finishEditing();
        if (LoadStock(m_context.stock, file)) {
            loaded();
            tellIfTheNameIsNotKept();
        }
    });
    // A failed load leaves the lines read so far: the grid shows them.
    refreshGrid();
}

void TfrmStock::mnuSauvegarderStockClick()
{
    RunGuarded(this, [this] {
        StringGrid1->finishEditing();
        const auto path =
            FileDialogs::saveFile(this, TranslatedDialogText("ostrelin::ui::TfrmStock", SaveDialog),
                                  DialogFolderFor(m_context, StockFiles), WithStockExtension);
        // The saved file is the stock file in use from now on; the display follows it.
        const std::filesystem::path written = SaveStock(m_context.stock, path, m_context.appDir);
        if (!written.empty()) {
            showFileName();
            RememberChosenFile(m_context, StockFiles, written);
            tellIfTheNameIsNotKept();
        }
    });
}

void TfrmStock::btnImprimerClick()
{
    RunGuarded(this, [this] {
        StringGrid1->finishEditing();
        if (!MessageBoxes::confirmPrinting(this))
            return;
        PrintReportOrOfferPdf(this, *RichEdit1, StockReportLines(m_context.stock),
                              QString::fromUtf8(Translated(StockReportTitle)), m_context,
                              ExportStockPdf);
    });
}

void TfrmStock::btnFermerClick()
{
    closeWindow();
}

void TfrmStock::closeWindow()
{
    // What was typed into a cell being edited stays in the sheet.
    StringGrid1->finishEditing();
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
    if (key != KeyDelete)
        return;
    if (StockDeleteDesignatedCell(m_context.stock.sheet, m_designated))
        m_model->cellChanged(m_designated.column, m_designated.line);
}

void TfrmStock::StringGrid1RowMoved(int fromRow, int toRow)
{
    // The grid has put the labels back in their places; the sheet moves the whole line and
    // writes the labels again, so that they read 1 to 50 from the top. A cell being edited is
    // done first: the edit and the move are two steps.
    StringGrid1->finishEditing();
    StockMoveLine(m_context.stock.sheet, fromRow, toRow);
    refreshGrid();
}

void TfrmStock::mnuPopEffacerLigneClick()
{
    StringGrid1->finishEditing();
    if (StockDeleteDesignatedLine(m_context.stock.sheet, m_designated))
        refreshGrid();
}

} // namespace ostrelin::ui
