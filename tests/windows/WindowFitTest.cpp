// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in the program's font at 96, 120 and 144 pixels per inch: no label, button, check
// box, radio button, group-box title or grid heading needs more width than it has. And on a
// small screen at a high density, every window within the screen with all its buttons within
// reach. Each density and screen is a child process of this test: both are fixed when the
// application starts. The windows speak the language of the environment (LANGUAGE): the test
// runs in French and in English.

#include "app/StartUp.h"
#include "common/CoreBridge.h"
#include "common/ProgramLook.h"
#include "common/Seams.h"
#include "common/Translations.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmAide.h"
#include "dialogs/TfrmCartesScore.h"
#include "dialogs/TfrmCouverture.h"
#include "dialogs/TfrmHitZone.h"
#include "dialogs/TfrmMiseEnPlace.h"
#include "dialogs/TfrmProfil.h"
#include "dialogs/TfrmReglement.h"
#include "dialogs/TfrmStock.h"
#include "dialogs/TfrmTestCible.h"
#include "main/TfrmMain.h"
#include "rating/DifficultyClass.h"
#include "support/WindowTestSupport.h"
#include "text/Language.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace ostrelin;
using namespace ostrelin::ui;
using namespace ostrelin::ui::test;

namespace
{

// The room a heading section needs, as the header itself measures it.
struct HeaderAccess : QHeaderView {
    static QSize contentsSize(const QHeaderView& header, int section)
    {
        const auto measure = &HeaderAccess::sectionSizeFromContents;
        return (header.*measure)(section);
    }
};

QString nameOf(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                    : w.objectName();
}

QString finding(const QWidget& window, const QWidget& control, const QString& text, int needs,
                int has)
{
    return QStringLiteral("%1/%2 \"%3\": needs %4, has %5")
        .arg(nameOf(window), nameOf(control), text)
        .arg(needs)
        .arg(has);
}

// The width a push button's text needs: the text, the style's margin and frame around it, as
// the common style reckons a button's size (without the 80-pixel floor some styles add).
int buttonNeeds(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle* style = button.style();
    int width = button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
    if (!button.icon().isNull())
        width += button.iconSize().width() + 4;
    width += style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button) +
             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    if (button.autoDefault() || button.isDefault())
        width += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, &button);
    return width;
}

// Each heading of a grid against its section: the width of a column heading, the width of the
// label column for a line label. (The heights are the documented 18-pixel rows.)
void checkHeader(const QWidget& window, const QHeaderView& header, QStringList& found)
{
    const bool across = header.orientation() == Qt::Horizontal;
    for (int i = 0; i < header.count(); ++i) {
        const QString text = header.model()
                                 ? header.model()->headerData(i, header.orientation()).toString()
                                 : QString();
        if (header.isSectionHidden(i) || text.isEmpty())
            continue;
        const int needs = HeaderAccess::contentsSize(header, i).width();
        const int has = across ? header.sectionSize(i) : header.width();
        if (needs > has)
            found << finding(window, header, text, needs, has);
    }
}

// What in the window needs more room than it has.
QStringList clippedTexts(const QWidget& window)
{
    QStringList found;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                const int needs = label->heightForWidth(label->width());
                if (needs > label->height())
                    found << finding(window, *label, label->text() + QStringLiteral(" (height)"),
                                     needs, label->height());
            } else if (label->sizeHint().width() > label->width()) {
                found << finding(window, *label, label->text(), label->sizeHint().width(),
                                 label->width());
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (!button->text().isEmpty() && buttonNeeds(*button) > button->width())
                found << finding(window, *button, button->text(), buttonNeeds(*button),
                                 button->width());
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            const auto* box = static_cast<const QAbstractButton*>(w);
            if (box->sizeHint().width() > box->width())
                found << finding(window, *box, box->text(), box->sizeHint().width(), box->width());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->minimumSizeHint().width() > group->width())
                found << finding(window, *group, group->title(), group->minimumSizeHint().width(),
                                 group->width());
        } else if (const auto* header = qobject_cast<const QHeaderView*>(w)) {
            checkHeader(window, *header, found);
        }
    }
    return found;
}

bool writeSettings(const TestContext& test, const std::string& settings)
{
    if (settings.empty())
        return false;
    writeFile(test.file("Ostrelin.ini"), settings);
    return true;
}

// The windows of the program, made as the program makes them, with some lines in the sheets so
// that the results, the inventory and the tool windows show figures.
struct ProgramWindows {
    TestContext test;
    bool settingsWritten;
    OstrelinWindows windows{test.context};

    // `settings`: the settings file the main window starts from, if any.
    explicit ProgramWindows(const std::string& settings = std::string())
        : settingsWritten(writeSettings(test, settings))
    {
        // The help of both languages, which the help window chooses between.
        for (const char* help : {"Aide.rtf", "Help.rtf"})
            QFile::copy(QStringLiteral(OSTRELIN_SOURCE_DIR "/data/") + QString::fromUtf8(help),
                        QString::fromStdString(test.file(help).string()));
        writeLine(test.context.course, 1, "45", "50", {5, 7, 9, 10});
        writeLine(test.context.course, 2, "10", "7", {3});
        findControl<QPushButton>(windows.main(), "btnCalculer")->click();
    }

    std::vector<QWidget*> all()
    {
        return {&windows.main(),  &windows.hitZone(), &windows.testCible(), &windows.aide(),
                &windows.about(), &windows.stock(),   &windows.profil(),    &windows.couverture()};
    }
};

// The tester with the longest result it can show: "Très difficile" in French.
void showHardestTarget(QWidget& tester)
{
    for (const auto& [box, keys] :
         {std::pair{"mskDiametre", "10"}, std::pair{"mskDistance", "50"}}) {
        auto* edit = findControl<QLineEdit>(tester, box);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QTest::keyClicks(edit, QString::fromLatin1(keys));
    }
    if (findControl<QLabel>(tester, "sttClassification")->text() !=
        ToQString(ClassName(TDifficultyClass::TresDifficile)))
        qFatal("the tester shows no result");
}

// The application of a child process: the program's look, in the language of the environment.
struct ChildApplication {
    int argc = 1;
    char name[14] = "WindowFitTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};

    ChildApplication()
    {
        ApplyProgramLook(app);
        ApplyLanguage(LanguageFromEnvironment());
    }
};

bool showAndSettle(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QTest::qWait(20);
    return true;
}

// The child for the fonts: every window shown in turn, what clips printed one a line.
int runFontChild()
{
    const ChildApplication app;
    QStringList out;
    out << QStringLiteral("family=") + QFontInfo(QApplication::font()).family();
    {
        ProgramWindows program;
        for (QWidget* window : program.all()) {
            if (!showAndSettle(*window))
                return 2;
            if (window == &program.windows.testCible())
                showHardestTarget(*window);
            out << clippedTexts(*window);
            window->hide();
        }
    }
    std::printf("%s\n", out.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

// Whether the control can be brought into view: it lies within the window, or within the
// contents of a scroll area of the window.
bool reachable(const QWidget& window, const QWidget& control)
{
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        const QWidget* contents = area->widget();
        if (contents && contents->isAncestorOf(&control)) {
            const QRect inContents(control.mapTo(contents, QPoint(0, 0)), control.size());
            return contents->rect().contains(inContents);
        }
    }
    const QRect inWindow(control.mapTo(&window, QPoint(0, 0)), control.size());
    return window.rect().contains(inWindow);
}

// Whether the control is in view as the window opens, without scrolling.
bool inView(const QWidget& window, const char* name)
{
    const auto* control = findControl<QWidget>(window, name);
    const QRect shown(control->mapTo(&window, QPoint(0, 0)), control->size());
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        if (area->widget() && area->widget()->isAncestorOf(control)) {
            const QRect viewport(area->viewport()->mapTo(&window, QPoint(0, 0)),
                                 area->viewport()->size());
            return viewport.contains(shown);
        }
    }
    return window.rect().contains(shown);
}

// The child for the screen: every window shown in turn; each window's frame and the screen,
// then every button that cannot be reached.
int runScreenChild()
{
    const ChildApplication app;
    QStringList out;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    out << QStringLiteral("screen=%1,%2,%3,%4")
               .arg(screen.x())
               .arg(screen.y())
               .arg(screen.width())
               .arg(screen.height());
    {
        // The main window restored where a larger screen once had it: far right and below.
        ProgramWindows program("[Fenetre]\r\nHaut=3000\r\nGauche=5000\r\nHauteur=750\r\n"
                               "Largeur=1024\r\n\r\n[Stock]\r\nDernierFichier=\r\n");
        for (QWidget* window : program.all()) {
            if (!showAndSettle(*window))
                return 2;
            QTest::qWait(50);
            const QRect frame = window->frameGeometry();
            out << QStringLiteral("frame %1=%2,%3,%4,%5")
                       .arg(nameOf(*window))
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height());
            if (window == &program.windows.main())
                out << QStringLiteral("calculateInView=%1").arg(inView(*window, "btnCalculer"));
            for (const QPushButton* b : window->findChildren<QPushButton*>()) {
                if (b->isVisibleTo(window) && !reachable(*window, *b))
                    out << QStringLiteral("unreachable %1/%2").arg(nameOf(*window), nameOf(*b));
            }
            window->hide();
        }
    }
    std::printf("%s\n", out.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

// Whether the control is in view as the window opens: within the window and, inside a scroll
// area, within its viewport.
bool controlInView(const QWidget& window, const QWidget& control)
{
    const QRect shown(control.mapTo(&window, QPoint(0, 0)), control.size());
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        if (area->widget() && area->widget()->isAncestorOf(&control)) {
            const QRect viewport(area->viewport()->mapTo(&window, QPoint(0, 0)),
                                 area->viewport()->size());
            return viewport.contains(shown);
        }
    }
    return window.rect().contains(shown);
}

// The child for a common screen: every window shown in turn as it opens the first time; what
// lies outside the screen or out of view is printed, one a line. With `allColumns`, each column
// of the main window's sheet must be in view too.
int runWholeChild(bool allColumns)
{
    const ChildApplication app;
    QStringList out;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        ProgramWindows program;
        std::vector<QWidget*> windows = program.all();
        windows.push_back(&program.windows.reglement());
        windows.push_back(&program.windows.miseEnPlace());
        windows.push_back(&program.windows.cartesScore());
        for (QWidget* window : windows) {
            if (!showAndSettle(*window))
                return 2;
            QTest::qWait(50);
            if (!screen.contains(window->frameGeometry()))
                out << QStringLiteral("outside the screen: %1").arg(nameOf(*window));
            for (const QWidget* c : window->findChildren<QWidget*>()) {
                const bool counts =
                    qobject_cast<const QPushButton*>(c) || qobject_cast<const QGroupBox*>(c);
                if (counts && c->isVisibleTo(window) && !controlInView(*window, *c))
                    out << QStringLiteral("out of view: %1/%2").arg(nameOf(*window), nameOf(*c));
            }
            if (allColumns && window == &program.windows.main()) {
                const auto* sheet = findControl<QTableView>(*window, "StringGrid1");
                const QHeaderView* header = sheet->horizontalHeader();
                for (int c = 0; c < header->count(); ++c) {
                    if (header->sectionViewportPosition(c) < 0 ||
                        header->sectionViewportPosition(c) + header->sectionSize(c) >
                            sheet->viewport()->width())
                        out << QStringLiteral("column out of view: %1").arg(c);
                }
            }
            window->hide();
        }
    }
    std::printf("%s\n", out.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

// The child for the stock window: shown as it opens the first time; prints its client size,
// whether the window itself scrolls, whether its sheet shows its own vertical scroll bar, and
// each button out of view.
int runStockChild()
{
    const ChildApplication app;
    QStringList out;
    {
        ProgramWindows program;
        TfrmStock& window = program.windows.stock();
        if (!showAndSettle(window))
            return 2;
        QTest::qWait(50);
        const auto* menu = window.findChild<QMenuBar*>();
        out << QStringLiteral("client=%1x%2")
                   .arg(window.width())
                   .arg(window.height() - (menu ? menu->height() : 0));
        out << QStringLiteral("window scrolls=%1")
                   .arg(window.findChildren<QScrollArea*>().isEmpty() ? 0 : 1);
        const auto* sheet = findControl<QTableView>(window, "StringGrid1");
        out << QStringLiteral("sheet scrolls=%1").arg(sheet->verticalScrollBar()->isVisible());
        for (const QPushButton* b : window.findChildren<QPushButton*>()) {
            if (b->isVisibleTo(&window) && !controlInView(window, *b))
                out << QStringLiteral("out of view: %1").arg(nameOf(*b));
        }
    }
    std::printf("%s\n", out.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

// The widths, in screen pixels, of the runs of pixels of the given colour along a line of the
// image: across a row of empty cells, its grid lines.
QStringList runWidths(const QImage& image, bool across, int at, QRgb colour)
{
    QStringList widths;
    const int length = across ? image.width() : image.height();
    const auto pixel = [&](int i) { return across ? image.pixel(i, at) : image.pixel(at, i); };
    int run = 0;
    for (int i = 0; i < length; ++i) {
        if (pixel(i) == colour) {
            ++run;
        } else if (run > 0) {
            widths << QString::number(run);
            run = 0;
        }
    }
    return widths;
}

// The child for the grid lines: the course sheet drawn at the scale of the environment; the
// widths of its vertical lines across an empty line, then of its horizontal ones down an empty
// column.
int runGridChild()
{
    const ChildApplication app;
    TestContext test;
    OstrelinWindows windows(test.context);
    if (!showAndSettle(windows.main()))
        return 2;
    auto* sheet = findControl<QTableView>(windows.main(), "StringGrid1");
    const QImage image = sheet->viewport()->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int row = sheet->rowViewportPosition(6) + sheet->rowHeight(6) / 2;
    const int column = sheet->columnViewportPosition(8) + sheet->columnWidth(8) / 2;
    // The colour of the grid: the last pixel of the first column.
    const int firstLine = sheet->columnViewportPosition(0) + sheet->columnWidth(0) - 1;
    const QRgb colour = image.pixel(static_cast<int>(firstLine * ratio), qRound(row * ratio));
    const auto widths = [&](bool across, int at) {
        return runWidths(image, across, qRound(at * ratio), colour).join(QLatin1Char(','));
    };
    std::printf("ratio=%g\nacross=%s\ndown=%s\n", ratio, qPrintable(widths(true, row)),
                qPrintable(widths(false, column)));
    return 0;
}

// Writes a screen for Qt's offscreen platform into the folder; returns the environment that
// selects it.
QString offscreenScreen(const QTemporaryDir& dir, int width, int height, int dpi)
{
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the screen");
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2, \"logicalDpi\": %3, "
                              "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(width)
                   .arg(height)
                   .arg(dpi)
                   .toUtf8());
    return QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") + config;
}

// The child for Qt's file dialog: the dialog the program opens on a folder holding a
// subfolder and a course file; every text it shows printed one a line (labels, buttons, lists,
// headings and the entries of its list), then each heading cut short.
int runFileDialogChild()
{
    int argc = 1;
    char name[] = "WindowFitTest";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ApplyProgramLook(app);
    InstallFrenchTranslations(app);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sous-dossier"));
    QFile course(dir.filePath(QStringLiteral("club.dat")));
    if (!course.open(QIODevice::WriteOnly))
        return 2;
    course.write(QByteArray(3000, 'x'));
    course.close();

    QStringList out;
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        const auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const QAbstractItemModel* model = tree ? tree->model() : nullptr;
        if ((!model || model->rowCount(tree->rootIndex()) < 2) && ++tries < 50)
            return; // the folder is still being read
        poll.stop();
        for (const QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(dialog))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(w))
                out << label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
                out << button->text() << button->toolTip();
            else if (const auto* box = qobject_cast<const QComboBox*>(w))
                out << box->currentText();
        }
        if (tree && model) {
            const QHeaderView* header = tree->header();
            for (int c = 0; c < model->columnCount(tree->rootIndex()); ++c) {
                if (tree->isColumnHidden(c))
                    continue;
                out << model->headerData(c, Qt::Horizontal).toString();
                if (header->sectionSize(c) < header->sectionSizeHint(c))
                    out << QStringLiteral("cut heading: ") +
                               model->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r)
                    out << model->index(r, c, tree->rootIndex()).data().toString();
            }
        }
        dialog->reject();
    });
    poll.start(100);
    FileDialogs::openFile(nullptr, {"Charger parcours", "Fichier parcours (*.dat)|*.dat"},
                          FromQPath(dir.path()));

    // A folder that is not there: the dialog opens in the home folder, no name filled in.
    QTimer::singleShot(200, [&out] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            out << QStringLiteral("missing folder: %1 \"%2\"")
                       .arg(dialog->directory().absolutePath(), name ? name->text() : QString());
            dialog->reject();
        }
    });
    FileDialogs::openFile(nullptr, {"Charger parcours", "Fichier parcours (*.dat)|*.dat"},
                          FromQPath(dir.filePath(QStringLiteral("Documents"))));
    out.removeAll(QString());
    std::printf("%s\n", out.join(QLatin1Char('\n')).toUtf8().constData());
    return 0;
}

QStringList runChildProcess(const QString& mode, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_FONT_DPI"));
    env.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
    for (const QString& e : environment)
        env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {mode});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return {QStringLiteral("child failed")};
    }
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void theCheckFindsEachKindOfClippedText()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("fixture"));
        window.resize(900, 600);
        const auto place = [&window](QWidget* w, const char* name, int width, int height) {
            w->setParent(&window);
            w->setObjectName(QString::fromLatin1(name));
            w->resize(width, height);
        };
        place(new QLabel(QStringLiteral("Hit Zone (mm)")), "narrowLabel", 20, 20);
        place(new QPushButton(QStringLiteral("In&ventaire cibles nécessaires")), "narrowButton", 60,
              25);
        place(new QCheckBox(QStringLiteral("Maintenir la fenêtre en avant plan")), "narrowCheck",
              30, 20);
        place(new QRadioButton(QStringLiteral("Très gênant")), "narrowRadio", 20, 20);
        place(new QGroupBox(QStringLiteral("[ Statistiques ]")), "narrowGroup", 30, 60);
        auto* wrapped = new QLabel(QStringLiteral("Veuillez renseigner les caractéristiques de la "
                                                  "cible et faire varier les différents effets"));
        wrapped->setWordWrap(true);
        place(wrapped, "shortWrappedLabel", 100, 10);
        auto* grid = new QTableWidget(2, 1);
        grid->setHorizontalHeaderLabels({QStringLiteral("Réducteur de HZ (mm)")});
        grid->horizontalHeader()->setObjectName(QStringLiteral("narrowHeading"));
        grid->setColumnWidth(0, 30);
        place(grid, "grid", 300, 200);
        // What fits, and what is not shown, is not reported.
        place(new QLabel(QStringLiteral("Hit Zone (mm)")), "wideLabel", 300, 20);
        place(new QPushButton(QStringLiteral("&Fermer")), "wideButton", 200, 25);
        auto* hidden = new QLabel(QStringLiteral("Hit Zone (mm)"));
        place(hidden, "hiddenLabel", 5, 20);
        hidden->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList found = clippedTexts(window);
        const char* const expected[] = {"narrowLabel",      "narrowButton", "narrowCheck",
                                        "narrowRadio",      "narrowGroup",  "narrowHeading",
                                        "shortWrappedLabel"};
        QCOMPARE(found.size(), qsizetype(std::size(expected)));
        for (const char* name : expected) {
            const QString key = QStringLiteral("fixture/") + QLatin1String(name) + QLatin1Char(' ');
            QVERIFY2(found.filter(key).size() == 1,
                     qPrintable(key + found.join(QLatin1Char('\n'))));
        }
    }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QStringList>("environment");
        for (const char* dpi : {"96", "120", "144"}) {
            const QString fontDpi = QStringLiteral("QT_FONT_DPI=") + QLatin1String(dpi);
            QTest::addRow("%s dpi", dpi) << QStringList{fontDpi};
        }
    }

    void everyTextFitsItsControl()
    {
        QFETCH(QStringList, environment);
        QStringList found = runChildProcess(QStringLiteral("--font-child"), environment);
        QVERIFY(!found.isEmpty());
        const QString family = found.takeFirst();
        if (family != QStringLiteral("family=Liberation Sans"))
            qWarning("Liberation Sans is not installed: the windows use %s", qPrintable(family));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    void everyWindowUsesTheProgramFont()
    {
        // The application's font and the main window's: one family, the documented sizes.
        ProgramWindows program;
        const QString family = ProgramFontFamily();
        if (family.isEmpty())
            QSKIP("neither Liberation Sans nor Arial is installed");
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        QCOMPARE(QApplication::font().pointSizeF(), ProgramPointSize);
        QCOMPARE(QFontInfo(program.windows.main().font()).family(), family);
        QCOMPARE(program.windows.main().font().pointSizeF(), 8.0);
        for (QWidget* window : program.all())
            QCOMPARE(QFontInfo(window->font()).family(), family);
    }

    void windowsStayWithinASmallScreen_data()
    {
        QTest::addColumn<QStringList>("environment");
        const QString config = QStringLiteral("QT_QPA_PLATFORM=offscreen:configfile=") +
                               QStringLiteral(OSTRELIN_SOURCE_DIR) +
                               QStringLiteral("/tests/windows/support/screen-1280x800-144dpi.json");
        QTest::newRow("1280 by 800 at 144 dpi") << QStringList{config};
        QTest::newRow("1280 by 800 at 144 dpi, unscaled")
            << QStringList{config, QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0")};
    }

    void windowsStayWithinASmallScreen()
    {
        QFETCH(QStringList, environment);
        QStringList lines = runChildProcess(QStringLiteral("--screen-child"), environment);
        QVERIFY(!lines.isEmpty());
        const QStringList s =
            lines.takeFirst().section(QLatin1Char('='), 1).split(QLatin1Char(','));
        QCOMPARE(s.size(), 4);
        const QRect screen(s[0].toInt(), s[1].toInt(), s[2].toInt(), s[3].toInt());
        QStringList faults;
        int windows = 0;
        int inView = 0;
        for (const QString& line : lines) {
            if (line == QStringLiteral("calculateInView=1")) {
                // The main window's sheet gave up height: its buttons are in view unscrolled.
                ++inView;
            } else if (line.startsWith(QStringLiteral("frame "))) {
                ++windows;
                const QStringList f = line.section(QLatin1Char('='), 1).split(QLatin1Char(','));
                const QRect frame(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
                if (!screen.contains(frame))
                    faults << line;
            } else {
                faults << line;
            }
        }
        QCOMPARE(windows, 8);
        QCOMPARE(inView, 1);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    void everyWindowWholeOnCommonScreens_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("allColumns");
        // The last column: whether the screen is at least 1280 by 720 in the toolkit's units.
        QTest::newRow("1366x768 at 96 dpi") << 1366 << 768 << 96 << true;
        QTest::newRow("1920x1080 at 144 dpi") << 1920 << 1080 << 144 << true;
        QTest::newRow("1280x800 at 144 dpi") << 1280 << 800 << 144 << false;
        QTest::newRow("2560x1440 at 192 dpi") << 2560 << 1440 << 192 << true;
    }

    void everyWindowWholeOnCommonScreens()
    {
        // Every button and panel of every window in view as it opens, without scrolling the
        // window; from 1280 by 720 up, every column of the course sheet too.
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dpi);
        QFETCH(bool, allColumns);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList found = runChildProcess(
            allColumns ? QStringLiteral("--whole-child-columns") : QStringLiteral("--whole-child"),
            {offscreenScreen(dir, width, height, dpi)});
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    void stockWindowShrinksItsSheet_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("client");
        QTest::newRow("1366x768 at 96 dpi: its own size")
            << 1366 << 768 << 96 << QStringLiteral("client=562x685");
        // 853 by 533 in the toolkit's units: the window as high as the screen lets it be.
        QTest::newRow("1280x800 at 144 dpi: smaller") << 1280 << 800 << 144 << QString();
    }

    void stockWindowShrinksItsSheet()
    {
        // The stock window on a small screen: its sheet shrinks and scrolls inside itself, the
        // window itself never scrolls and both buttons stay in view.
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, dpi);
        QFETCH(QString, client);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList found = runChildProcess(QStringLiteral("--stock-child"),
                                                  {offscreenScreen(dir, width, height, dpi)});
        QVERIFY2(found.size() == 3, qPrintable(found.join(QStringLiteral("\n"))));
        if (!client.isEmpty())
            QCOMPARE(found[0], client);
        else
            QVERIFY2(found[0].section(QLatin1Char('x'), 1).toInt() < 533, qPrintable(found[0]));
        QCOMPARE(found[1], QStringLiteral("window scrolls=0"));
        QCOMPARE(found[2], QStringLiteral("sheet scrolls=1"));
    }

    void gridLinesOfOneWidthAtFractionalScales_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("width");
        QTest::newRow("1.25") << 120 << QStringLiteral("1.25") << QStringLiteral("1");
        QTest::newRow("1.5") << 144 << QStringLiteral("1.5") << QStringLiteral("2");
        QTest::newRow("2") << 192 << QStringLiteral("2") << QStringLiteral("2");
    }

    void gridLinesOfOneWidthAtFractionalScales()
    {
        // The sheet at 1.25, 1.5 and 2 times: every grid line as wide as the others.
        QFETCH(int, dpi);
        QFETCH(QString, scale);
        QFETCH(QString, width);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList lines = runChildProcess(QStringLiteral("--grid-child"),
                                                  {offscreenScreen(dir, 3840, 2400, dpi)});
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("ratio=") + scale);
        for (const QString& line : lines.mid(1)) {
            const QStringList widths = line.section(QLatin1Char('='), 1).split(QLatin1Char(','));
            QVERIFY2(widths.size() >= 5, qPrintable(line));
            for (const QString& w : widths)
                QVERIFY2(w == width, qPrintable(line));
        }
    }

    void fileDialogReadsFrench_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8");
        QTest::newRow("Canadian French") << QStringLiteral("fr_CA.UTF-8");
    }

    void fileDialogReadsFrench()
    {
        // Qt's own file dialog under a French locale: no English word in what it shows, no
        // heading cut.
        QFETCH(QString, locale);
        const QStringList texts =
            runChildProcess(QStringLiteral("--file-dialog-child"),
                            {QStringLiteral("LC_ALL=") + locale, QStringLiteral("LANG=") + locale,
                             QStringLiteral("LANGUAGE=")});
        QVERIFY(texts.contains(QStringLiteral("club.dat")));
        QVERIFY(texts.contains(QStringLiteral("Dossier")));
        QVERIFY2(texts.contains(QStringLiteral("missing folder: %1 \"\"").arg(QDir::homePath())),
                 qPrintable(texts.filter(QStringLiteral("missing folder")).join(QString())));
        static const QRegularExpression english(QStringLiteral(
            "\\b(Folder|File|KiB|bytes|Name|Size|Kind|Date Modified|Look in|Cancel|Open|"
            "Files of type|Back|Forward|Parent Directory|Create New Folder|Detail View|List View|"
            "Computer|Drive)\\b"));
        QStringList found = texts.filter(english);
        found << texts.filter(QStringLiteral("cut heading"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--file-dialog-child") == 0)
        return runFileDialogChild();
    if (argc == 2 && std::strcmp(argv[1], "--stock-child") == 0)
        return runStockChild();
    if (argc == 2 && std::strcmp(argv[1], "--grid-child") == 0)
        return runGridChild();
    if (argc == 2 && std::strcmp(argv[1], "--whole-child") == 0)
        return runWholeChild(false);
    if (argc == 2 && std::strcmp(argv[1], "--whole-child-columns") == 0)
        return runWholeChild(true);
    if (argc == 2 && std::strcmp(argv[1], "--font-child") == 0)
        return runFontChild();
    if (argc == 2 && std::strcmp(argv[1], "--screen-child") == 0)
        return runScreenChild();
    QApplication app(argc, argv);
    ApplyProgramLook(app);
    ApplyLanguage(LanguageFromEnvironment());
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowFitTest.moc"
