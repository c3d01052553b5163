// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmReglement.h"
#include "common/CoreBridge.h"
#include "common/WindowLook.h"

#include "common/Accessibility.h"
#include "common/ScreenFit.h"
#include "dialogs/WindowKeyPreview.h"

#include "common/AppContext.h"
#include "common/Seams.h"
#include "files/StockFile.h"
#include "files/UserState.h"
#include "reports/RuleCheckReport.h"
#include "rules/RuleSetFiles.h"
#include "rules/RuleSetReader.h"
#include "setout/SetOutSheet.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <map>

namespace ostrelin::ui
{

namespace
{

// Checks the calculated course against a rule set read from a file and lists each rule with its
// state and the lines at fault. The constructor tries the rule set used last, and openRuleSet
// replaces it; both end in FormActivate, which runs the check and decides whether the list needs
// refilling. m_shown and m_shownTargets record what the list was filled from, and resetting
// m_shown forces a refill. A click on an item selects the lines it stands for in the main window's
// sheet, which is found by its object name.
constexpr int RoleLines = Qt::UserRole; // the sheet lines an item stands for

const QColor RespectedText(0, 110, 0);
const QColor BrokenText(190, 0, 0);
// A whole line is selected from column 0 to column 10, so this number has to follow the columns of
// the main window's sheet.
constexpr int SheetColumns = 11;

QString LineText(const CourseTarget& t)
{
    return QCoreApplication::translate("ostrelin::ui::TfrmReglement", "Ligne %1 : %2 mm à %3 m, %4")
        .arg(t.line)
        .arg(t.hitZone)
        .arg(t.distance)
        .arg(QString::fromUtf8(PositionWords(t.position)));
}

// Selects the given lines of the main window's sheet, whole lines, the first one made the
// current cell as a click on it would.
void SelectSheetLines(QWidget* mainWindow, const QList<int>& lines)
{
    // The list is empty for a rule without faulty lines; clicking it leaves the sheet's selection
    // as it was.
    if (mainWindow == nullptr || lines.isEmpty())
        return;
    // The sheet is looked up by object name: if it were renamed there, clicks here would do
    // nothing, without an error.
    auto* sheet = mainWindow->findChild<QTableView*>(QStringLiteral("StringGrid1"));
    if (sheet == nullptr)
        return;
    QAbstractItemModel* model = sheet->model();
    const QModelIndex first = model->index(lines.first() - 1, 0);
    // Done before the selection is made, because setting the current cell changes the selection
    // too; in the other order it could undo the lines selected below.
    sheet->setCurrentIndex(first);
    QItemSelection selection;
    for (int line : lines)
        selection.select(model->index(line - 1, 0), model->index(line - 1, SheetColumns - 1));
    sheet->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    sheet->scrollTo(first);
}

} // namespace

// The texts are only marked for translation here and are translated when the dialog opens, so they
// follow a change of language.
const DialogText TfrmReglement::OpenDialogRegles = {
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmReglement", "Ouvrir un règlement"),
    QT_TRANSLATE_NOOP("ostrelin::ui::TfrmReglement", "Règlement (*.toml)|*.toml")};

TfrmReglement::TfrmReglement(AppContext& context, QWidget* parent)
    : ActivatingDialog(Refresh::OnActivation, parent), m_context(context)
{
    SetUpToolWindow(*this, QStringLiteral("TfrmReglement"), QString());

    QFont boldFont = font();
    boldFont.setBold(true);

    lblFichierRegles = new QLabel(this);
    lblFichierRegles->setObjectName(QStringLiteral("lblFichierRegles"));
    lblFichierRegles->setFont(boldFont);
    sttFichierRegles = NewFileNameField(this, QStringLiteral("sttFichierRegles"));
    sttFichierRegles->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblFichierRegles->setBuddy(sttFichierRegles);
    btnOuvrirRegles =
        NewWindowButton(this, QString(), QStringLiteral("btnOuvrirRegles"), EnterKey::NotTaken);
    connect(btnOuvrirRegles, &QPushButton::clicked, this, [this] { btnOuvrirReglesClick(); });

    sttNomRegles = new QLabel(this);
    sttNomRegles->setObjectName(QStringLiteral("sttNomRegles"));
    sttNomRegles->setWordWrap(true);
    sttNomRegles->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Comes before the summary field and the rule set's name, which both take their width from the
    // list.
    createList();
    sttBilan = NewSummaryField(this, QStringLiteral("sttBilan"), TreeRegles->width());

    btnFermer = NewWindowButton(this, QString(), QStringLiteral("btnFermer"), EnterKey::Pressed);
    // Sets only the fixed texts, without refilling anything; the first FormActivate waits until
    // the last rule set has been tried.
    retranslateUi();
    connect(btnFermer, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    auto* file = new QHBoxLayout;
    file->addWidget(lblFichierRegles);
    file->addWidget(sttFichierRegles, 1);
    file->addWidget(btnOuvrirRegles);
    layout->addLayout(file);
    layout->addWidget(sttNomRegles);
    layout->addWidget(TreeRegles);
    layout->addWidget(sttBilan);
    layout->addLayout(NewButtonRow({btnFermer}, ButtonsAt::Centre));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Word wrapping needs a width to wrap at: a long source is broken over several lines at the
    // list's 960 pixels instead of widening the window.
    sttNomRegles->setFixedWidth(TreeRegles->width());

    new WindowKeyPreview(*this, {Qt::Key_Escape, Qt::Key_F7}, [this] { close(); });

    // The rule set used last, when it can still be read; otherwise the user chooses one. One
    // that has gone away says nothing; one that is no longer a valid rule set says why in the
    // window, and stays remembered until another is opened.
    const std::filesystem::path last = ReadLastRuleSet(m_context.appDir);
    if (!last.empty()) {
        try {
            // Read before the file name is stored, so a failed read leaves m_rulesFile empty and
            // the window shows "-".
            m_rules = ReadRuleSetFile(last);
            m_rulesFile = last;
        } catch (const RuleSetError& e) {
            m_rules.reset();
            // Only this handler keeps a text to show; it must stay ahead of the general one, which
            // would otherwise take these errors silently.
            m_lastRuleSetError = QString::fromUtf8(e.what());
        } catch (const std::exception&) {
            m_rules.reset();
        }
    }
    FormActivate();
    LetTableShrink(*this, *TreeRegles, {sttNomRegles, sttBilan});
    ApplyAccessibility(*this);
}

void TfrmReglement::retranslateUi()
{
    setWindowTitle(
        QCoreApplication::translate("ostrelin::ui::TfrmReglement", RuleCheckWindowTitle));
    lblFichierRegles->setText(tr("Règlement :"));
    btnOuvrirRegles->setText(tr("&Ouvrir un règlement..."));
    btnFermer->setText(tr("&Fermer"));
    TreeRegles->setHeaderLabels({tr("Règle"), tr("État"), tr("Constaté")});
}

void TfrmReglement::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The rules' captions, states and figures come from the core in the language in use:
        // the list is filled again.
        m_shown.reset();
        // Why the remembered rule set was refused, said again in the new language.
        if (!m_lastRuleSetError.isEmpty()) {
            try {
                // Called only for the message it throws; the rule set it returns is dropped and
                // m_rules does not change.
                ReadRuleSetFile(ReadLastRuleSet(m_context.appDir));
            } catch (const RuleSetError& e) {
                m_lastRuleSetError = QString::fromUtf8(e.what());
            } catch (const std::exception&) {
                // Gone or unreadable since: the reason given at the start stays.
            }
        }
        FormActivate();
    }
    ActivatingDialog::changeEvent(event);
}

void TfrmReglement::createList()
{
    TreeRegles = new QTreeWidget(this);
    TreeRegles->setObjectName(QStringLiteral("TreeRegles"));
    TreeRegles->setColumnCount(3);
    TreeRegles->setColumnWidth(0, 640);
    TreeRegles->setColumnWidth(1, 110);
    TreeRegles->header()->setStretchLastSection(true);
    TreeRegles->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeRegles->setFixedSize(960, 380);
    // Click and activation are both connected, so the keyboard works like the mouse. Where one
    // gesture sends both signals the handler runs twice, with the same selection as result.
    connect(TreeRegles, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TreeReglesClick(item); });
    connect(TreeRegles, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { TreeReglesClick(item); });
}

TfrmReglement::~TfrmReglement() = default;

void TfrmReglement::setVisible(bool visible)
{
    QWidget* mainWindow = parentWidget();
    // Places the window only when it goes from hidden to shown, so a window already open stays
    // where the user moved it. It is done before the base call, so that it appears directly in its
    // place.
    if (visible && !isVisible() && mainWindow != nullptr) {
        if (auto* sheet = mainWindow->findChild<QTableView*>(QStringLiteral("StringGrid1")))
            PlaceBesideOwner(*this, *mainWindow->window(), *sheet);
    }
    ActivatingDialog::setVisible(visible);
}

// Returns whether the file was read as a rule set. If reading throws, the assignments are skipped,
// so the rule set in use, its file name and the list stay as they were.
bool TfrmReglement::openRuleSet(const std::filesystem::path& file)
{
    bool read = false;
    RunGuarded(this, [&] {
        RuleSet rules = ReadRuleSetFile(file);
        m_rules = std::move(rules);
        m_rulesFile = file;
        m_lastRuleSetError.clear();
        m_shown.reset();
        // Set before the file is remembered: the rule set is already in use by then, even if
        // writing that record fails.
        read = true;
        WriteLastRuleSet(m_context.appDir, file);
    });
    // Outside the guarded call, so the window is brought up to date after a failure too.
    FormActivate();
    return read;
}

// Starts in the folder of the rule set in use, or in the general rule set folder when there is
// none.
void TfrmReglement::btnOuvrirReglesClick()
{
    const std::filesystem::path folder =
        m_rulesFile.empty() ? RuleSetFolder(m_context.appDir, m_context.installedDataDir)
                            : m_rulesFile.parent_path();
    // The title and filter are held in local variables because the dialog receives bare pointers
    // into them, which must stay valid until it returns.
    const QByteArray title =
        QCoreApplication::translate("ostrelin::ui::TfrmReglement", OpenDialogRegles.title).toUtf8();
    const QByteArray filter =
        QCoreApplication::translate("ostrelin::ui::TfrmReglement", OpenDialogRegles.filter)
            .toUtf8();
    if (const auto chosen =
            FileDialogs::openFile(this, {title.constData(), filter.constData()}, folder))
        openRuleSet(*chosen);
}

void TfrmReglement::FormActivate()
{
    sttFichierRegles->setText(
        m_rulesFile.empty() ? QStringLiteral("-")
                            : ToQString(DisplayedText(FileNamePart(PathToUtf8(m_rulesFile)))));
    QString about;
    if (m_rules) {
        about = ToQString(m_rules->name);
        // The line break is added only after a name, so a rule set with just a source does not
        // start with an empty line.
        if (!m_rules->source.empty())
            about += (about.isEmpty() ? QString() : QStringLiteral("\n")) +
                     tr("Source : %1").arg(ToQString(m_rules->source));
    }
    sttNomRegles->setText(about);
    sttNomRegles->setVisible(!about.isEmpty());

    const std::vector<CourseTarget> targets = CourseTargets(m_context.course.sheet);
    // Without a rule set or a calculated target there is nothing to check. The missing rule set is
    // reported first when both are lacking.
    if (!m_rules || targets.empty()) {
        TreeRegles->clear();
        // The list has just been emptied: without this, a later check with the same results would
        // count as already shown and leave it empty. It also makes showState choose black, so it
        // has to come before that call.
        m_shown.reset();
        const QString state = QCoreApplication::translate("ostrelin::ui::TfrmReglement",
                                                          m_rules ? RuleCheckNeedsCalculation
                                                                  : RuleCheckNeedsRuleSet);
        if (!m_rules && !m_lastRuleSetError.isEmpty())
            showState(m_lastRuleSetError + QLatin1Char('\n') + state, true);
        else
            showState(state, false);
        return;
    }
    // Checked on the sheet itself, so that the lines with a distance but no rating are named too.
    const RuleSetCheck check = CheckRuleSet(*m_rules, m_context.course.sheet, DecimalSeparator());
    // Refilled only when something changed, so that a click that brings the window to the
    // front lands on the item it was aimed at.
    if (!m_shown || *m_shown != check.results || m_shownTargets != targets)
        fillList(check, targets);
    // The verdict is renewed at every activation, even when the list is left alone.
    QString verdict = ToQString(RuleCheckVerdict(check));
    if (!check.uncheckedLines.empty())
        verdict += QLatin1Char('\n') + ToQString(UncheckedLinesSentence(check));
    showState(verdict, !check.allRespected());
}

// Rebuilds the list with one item per rule and, under it, one child per faulty line. Old items are
// deleted by clear(), so no pointer to an item may be kept across a refill.
void TfrmReglement::fillList(const RuleSetCheck& check, const std::vector<CourseTarget>& targets)
{
    // Finds a faulty line's target by its number. A line with a distance but no rating may have no
    // entry, and its child then shows just the line number.
    std::map<int, CourseTarget> byLine;
    for (const CourseTarget& t : targets)
        byLine[t.line] = t;

    TreeRegles->clear();
    for (const RuleCheckResult& result : check.results) {
        auto* item = new QTreeWidgetItem(TreeRegles);
        item->setText(0, ToQString(result.description));
        // Repeats the description because a long one is cut off by the 640-pixel column.
        item->setToolTip(0, ToQString(result.description));
        item->setText(1, QString::fromUtf8(result.statusText()));
        item->setForeground(1, result.respected ? RespectedText : BrokenText);
        QFont bold = item->font(1);
        bold.setBold(true);
        item->setFont(1, bold);
        item->setText(2, ToQString(result.found));
        QList<int> lines;
        for (int line : result.faultLines) {
            lines << line;
            auto* child = new QTreeWidgetItem(item);
            const auto found = byLine.find(line);
            child->setText(0, found != byLine.end() ? LineText(found->second)
                                                    : tr("Ligne %1").arg(line));
            // A list even for a single line, so that TreeReglesClick reads rules and children in
            // the same way.
            child->setData(0, RoleLines, QVariant::fromValue(QList<int>{line}));
        }
        item->setData(0, RoleLines, QVariant::fromValue(lines));
        // Broken rules are opened to show their lines, respected ones are left folded.
        item->setExpanded(!result.respected);
    }
    m_shown = check.results;
    // Compared as well as the results, because a child's text gives the hit zone, distance and
    // position, which can change while the results stay equal.
    m_shownTargets = targets;
}

// Writes the summary in red for a broken rule or a refused rule set, in green when a filled list
// has no fault, and in black when nothing was checked. The last two are told apart by m_shown,
// which must be up to date before the call.
void TfrmReglement::showState(const QString& text, bool broken)
{
    sttBilan->setText(text);
    QPalette palette = sttBilan->palette();
    palette.setColor(QPalette::WindowText,
                     broken ? BrokenText : (m_shown ? RespectedText : QColor(Qt::black)));
    sttBilan->setPalette(palette);
}

void TfrmReglement::TreeReglesClick(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    // An item without stored lines gives an empty list, which SelectSheetLines ignores.
    SelectSheetLines(parentWidget(), item->data(0, RoleLines).value<QList<int>>());
}

} // namespace ostrelin::ui
