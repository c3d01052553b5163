// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Accessibility.h"
#include "dialogs/StockSession.h"
#include "files/StockFile.h"
#include "grid/SheetEditCommands.h"
#include "sheet/SheetChangeTracker.h"
#include "sheet/StockEditing.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include <QDialog>

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QAction;

namespace ostrelin::ui
{

struct AppContext;
class SheetCellDelegate;
class StockFileRow;
class StockMenuBar;
class StockSheetModel;
class StockSheetView;

// The stock window: the stock sheet in its grid, the stock file in use, the stock file
// commands, the stock report and the stay-on-top option. It shows the stock file in use as read
// at the start (reading it, if that was not done yet) and writes the sheet back to it when it
// is destroyed at the end; in between it is only shown and hidden, and keeps its sheet, file
// name and check box.
class TfrmStock : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStock(AppContext& context, QWidget* parent = nullptr);
    ~TfrmStock() override;

    // Loads a stock file as the load command does once its file is chosen.
    void openStock(const std::filesystem::path& file);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text of the window in the language in use, the sheet's headings and labels too.
    void retranslateUi();
    // The sheet's headings and line labels in the language in use: a change of language, or an
    // undo step back to a sheet from before one, leaves them in the other.
    void writeSheetCaptions();
    using StockEditCommands = SheetEditCommandsFor<TStockSheet, StockSession>;

    void createControls();
    void createGrid();
    void layOut();
    void connectMenus();
    void connectControls();
    // The session, its history starting from the sheet as loaded at start-up.
    void createEditCommands();

    void FormCreate();
    void FormDestroy();
    void mnuNewStockClick();
    void mnuChargerStockClick();
    void mnuSauvegarderStockClick();
    void btnImprimerClick();
    void btnFermerClick();
    void chkAvantPlanClick(bool checked);
    void StringGrid1SelectCell(int column, int row);
    void StringGrid1KeyDown(int key);
    void StringGrid1RowMoved(int fromRow, int toRow);
    void mnuPopEffacerLigneClick();

    void closeWindow();
    void showFileName();
    // After a load: the grid, the file name and a session that starts from the file.
    void loaded();
    // The box saying that the stock file in use cannot be remembered for the next start, when
    // that is so.
    void tellIfTheNameIsNotKept();
    void refreshGrid();

    AppContext& m_context;
    StockDesignatedCell m_designated; // StockDesignatedLine, StockDesignatedColumn

    StockMenuBar* mnuStock = nullptr;
    QCheckBox* chkAvantPlan = nullptr;
    StockFileRow* m_fileRow = nullptr;
    QLabel* sttFilename = nullptr;
    StockSheetModel* m_model = nullptr;
    SheetCellDelegate* m_delegate = nullptr;
    StockSheetView* StringGrid1 = nullptr;
    QMenu* PopupMenuStk = nullptr;
    QAction* mnuPopEffacerLigne = nullptr;
    QPushButton* btnImprimer = nullptr;
    QPushButton* btnFermer = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    std::unique_ptr<StockSession> m_session;
    StockEditCommands* m_editCommands = nullptr;
};

// The stock file in use read into the program's stock, once; a file that cannot be read is said
// in a box over `parent` and leaves an empty sheet. The program does it at the start, and the
// stock window when it is made, should that come first.
void ReadStockInUse(AppContext& context, QWidget* parent);
// The same read, once, with the message of a file that cannot be read returned rather than
// shown, for the start to show in its turn; std::nullopt when it read (or had been read).
std::optional<QString> ReadStockInUseQuietly(AppContext& context);
// The end of the program: the sheet goes back to the stock file in use. A failure is told, and
// the program ends all the same.
void WriteBackStockInUse(const AppContext& context);

// What a screen reader hears for the window's controls (StockAccessibleTexts.cpp).
std::span<const AccessibleEntry> StockAccessibleTexts();

} // namespace ostrelin::ui
