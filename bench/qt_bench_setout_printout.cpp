// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the setting-out sheet of a 50-line course into a PDF, as its window prints it: with
// short texts, at the largest size (BM_SetOutSheet), and with silhouettes too long for the
// page, shortened at the smallest size (BM_SetOutSheetShortened); both with the thirty notes
// of unreadable stock targets the sheet lists at most.
// `qt_bench_setout_printout --pdf=FILE` writes the second one once to FILE (`--pdf-plain=FILE`
// the first one), to compare one build's output with another's.

#include "output/SetOutPrintout.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace
{

ostrelin::ui::SetOutPrintout Printout(bool longNames)
{
    ostrelin::SetOutSheet sheet;
    for (int line = 1; line <= 50; ++line) {
        ostrelin::SetOutRow row;
        row.line = line;
        row.distance = 8 + line % 38;
        row.hitZone = 15 + (line % 4) * 10;
        row.position = static_cast<ostrelin::ShootingPosition>(line % 3);
        row.marks = line % 5 == 0 ? "Venteux, Dénivelé ++" : "";
        if (line % 7 != 0) {
            ostrelin::SetOutAssignment a;
            a.stockLine = 50 + line;
            a.silhouette = longNames ? "Sanglier des Ardennes, grand modèle à plaque "
                                       "basculante, peint en brun et noir, avec sa plaque de "
                                       "rechange et son réducteur de 15 mm, n° " +
                                           std::to_string(line % 9)
                                     : "Renard";
            a.reducer =
                line % 3 == 0 ? ostrelin::ReducerAction::Remove : ostrelin::ReducerAction::None;
            a.reducerDiameter = line % 3 == 0 ? 15 : 0;
            row.target = a;
        } else {
            sheet.unassignedLines.push_back(line);
        }
        sheet.rows.push_back(row);
    }
    for (int k = 0; k < 30; ++k)
        sheet.unusable.push_back({100 + k, "Corbeau", "4O", k % 2 == 0});
    return ostrelin::ui::MakeSetOutPrintout(
        sheet, QStringLiteral("Coupe d'hiver du club de tir de la vallée"),
        QStringLiteral("/home/club/stock/cibles du club.stk"), ostrelin::SetOutOptions{},
        QDate(2026, 12, 22));
}

void Draw(QIODevice& out, const ostrelin::ui::SetOutPrintout& printout)
{
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("bench"));
    ostrelin::ui::PaintSetOutSheet(writer, printout);
}

void Run(benchmark::State& state, bool longNames)
{
    const ostrelin::ui::SetOutPrintout printout = Printout(longNames);
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Draw(buffer, printout);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void BM_SetOutSheet(benchmark::State& state)
{
    Run(state, false);
}
BENCHMARK(BM_SetOutSheet)->Unit(benchmark::kMillisecond);

void BM_SetOutSheetShortened(benchmark::State& state)
{
    Run(state, true);
}
BENCHMARK(BM_SetOutSheetShortened)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    for (int k = 1; k < argc; ++k) {
        for (const bool longNames : {true, false}) {
            const char* const option = longNames ? "--pdf=" : "--pdf-plain=";
            if (std::strncmp(argv[k], option, std::strlen(option)) != 0)
                continue;
            QFile file(QString::fromLocal8Bit(argv[k] + std::strlen(option)));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            Draw(file, Printout(longNames));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
