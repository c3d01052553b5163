// SPDX-License-Identifier: GPL-3.0-or-later
// "Calculer Parcours" on 50 filled lines, from the click to the repainted window.

#include "common/AppContext.h"
#include "main/TfrmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Counts the paint events sent to each widget it is installed on; the base class's result lets
// them go on to the widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(object, event);
    }
};

void BM_CalculationClick50Lines(benchmark::State& state)
{
    // Declared before the window, so the folder is removed only after the window is destroyed.
    QTemporaryDir dir;
    ostrelin::ui::AppContext context;
    context.appDir =
        std::filesystem::path(QFile::encodeName(dir.path() + QLatin1Char('/')).toStdString());
    ostrelin::ui::TfrmMain main(context);
    main.show();
    // Painting starts once the window is on the screen.
    QElapsedTimer wait;
    wait.start();
    // windowHandle() is null until the native window exists; after 5 seconds the wait gives up and
    // the run goes on.
    while (!(main.windowHandle() && main.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();

    auto& sheet = context.course.sheet;
    for (int line = 1; line <= 50; ++line) {
        sheet.setCell(1, line, std::to_string(10 + line % 36));
        sheet.setCell(2, line, std::to_string(7 + line % 44));
        sheet.setCell(3 + line % 3, line, "x");
        if (line % 4 == 0)
            sheet.setCell(6, line, "x");
        if (line % 5 == 0)
            sheet.setCell(9, line, "x");
        if (line % 7 == 0)
            sheet.setCell(10, line, "x");
    }
    auto* button = main.findChild<QPushButton*>(QStringLiteral("btnCalculer"));
    QWidget* grid = main.findChild<QWidget*>(QStringLiteral("StringGrid1"));
    PaintCounter counter;
    for (QWidget* w : grid->findChildren<QWidget*>())
        w->installEventFilter(&counter);

    for (auto _ : state) {
        button->click();
        // click() returns once its slots have run, but updates are queued, so without this the
        // painting would go untimed.
        QApplication::processEvents(); // the repaint of what changed
    }
    // Totals are compared: 100 iterations need at least 100 paints over all the watched widgets
    // together.
    if (counter.paints < static_cast<int>(state.iterations()))
        state.SkipWithError("the sheet was not repainted after each click");
    if (!button->isEnabled() || context.course.sheet.isBlank(11, 50))
        state.SkipWithError("the calculation did not run");
}
BENCHMARK(BM_CalculationClick50Lines)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
