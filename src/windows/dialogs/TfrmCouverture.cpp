// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmCouverture.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/AppContext.h"
#include "dialogs/CoverageGrid.h"
#include "dialogs/StockFileRow.h"
#include "dialogs/UncountedValuesBox.h"
#include "dialogs/WindowKeyPreview.h"

#include "files/StockFile.h"
#include "setout/StockCoverage.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrelin::ui
{

namespace
{

// Shows how far the stock covers what the course needs. FormActivate builds one coverage result
// from the course's inventory, the stock and the set-out, then hands it to the table, the summary
// and the box of uncounted values, so the three agree. The window keeps no result of its own: each
// FormActivate computes it afresh. A language change goes the same way through retranslateUi.
constexpr int RowHeight = 20;

const QColor MissingSummary(190, 0, 0);
const QColor CoveredSummary(0, 110, 0);

} // namespace

TfrmCouverture::TfrmCouverture(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    SetUpToolWindow(*this, QStringLiteral("TfrmCouverture"), tr(CoverageWindowTitle));

    m_fileRow = new StockFileRow(QString(), QStringLiteral("lblFichierStock"),
                                 QStringLiteral("sttFichierStock"), this);
    // The label belongs to the row; this pointer is only a shortcut for FormActivate.
    sttFichierStock = m_fileRow->field();
    sttFichierStock->setMinimumWidth(220);
    m_fileRow->caption()->setBuddy(sttFichierStock);
    StringGridCouverture = new CoverageGrid(this);
    // The summary takes its width from the table, so the table has to be created first.
    sttResume = NewSummaryField(this, QStringLiteral("sttResume"), StringGridCouverture->width());
    GroupBoxAPart = new UncountedValuesBox(RowHeight, this);
    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    connect(btnFermer, &QPushButton::clicked, this, [this] { btnFermerClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fileRow);
    layout->addWidget(StringGridCouverture);
    layout->addWidget(sttResume);
    layout->addWidget(GroupBoxAPart);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Centre));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Keeps the box as wide as the table above it, whatever values it lists.
    GroupBoxAPart->setFixedWidth(StringGridCouverture->width());

    // Esc and F6 (the key that opens the window) close it from any control.
    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F6}, [this] { close(); });

    // Fills in the captions and the first coverage result, so it needs the table, the summary and
    // the box to exist already.
    retranslateUi();
    LetTableShrink(*this, *StringGridCouverture, {sttResume, GroupBoxAPart});
    ApplyAccessibility(*this);
}

TfrmCouverture::~TfrmCouverture() = default;

void TfrmCouverture::retranslateUi()
{
    setWindowTitle(tr(CoverageWindowTitle));
    m_fileRow->caption()->setText(tr("Stock en cours d'utilisation :"));
    btnFermer->setText(tr("&Fermer"));
    // The summary, the figures' spoken texts and the values listed apart are made again.
    FormActivate();
}

void TfrmCouverture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ActivatingDialog::changeEvent(event);
}

void TfrmCouverture::FormActivate()
{
    const StockState& stock = m_context.stock;
    // A dash stands for no stock file in use, so the field is not left looking blank. Otherwise
    // only the file name is shown, without its folder.
    sttFichierStock->setText(stock.lastStockFile.empty()
                                 ? QStringLiteral("-")
                                 : ToQString(FileNamePart(stock.lastStockFile)));
    // The result is a local value, passed on to the three displays below before it goes away at
    // the end of the method.
    const StockCoverage coverage =
        BuildStockCoverage(m_context.course.inventory, stock, m_context.setOut);
    StringGridCouverture->showCoverage(coverage);
    showSummary(coverage);
    GroupBoxAPart->showValues(coverage.uncounted);
}

// Sets both the text and its colour at each call, so a colour from an earlier result does not
// linger.
void TfrmCouverture::showSummary(const StockCoverage& coverage)
{
    sttResume->setText(ToQString(CoverageSummary(coverage)));
    QPalette palette = sttResume->palette();
    // Empty rows are tested first, because a course with nothing to cover should read as neither
    // missing nor covered. No rows give black, rows with a shortfall of 3 give red, and rows with
    // a shortfall of 0 give green.
    palette.setColor(QPalette::WindowText, coverage.rows.empty()     ? QColor(Qt::black)
                                           : coverage.totalShortfall ? MissingSummary
                                                                     : CoveredSummary);
    sttResume->setPalette(palette);
}

void TfrmCouverture::btnFermerClick()
{
    close();
}

} // namespace ostrelin::ui
