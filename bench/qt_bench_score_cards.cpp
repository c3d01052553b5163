// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing 1000 score cards of a 50-line course into a PDF, as the score card window prints them
// (BM_ScoreCards), against the floor: the same PDF drawn with the fonts and fitted texts already
// made (BM_ScoreCardsFloor, its two caches filled before the timing). The ratio is printed at
// the end; it should be at most 1.1.
// `qt_bench_score_cards --pdf=FILE` writes that PDF once to FILE, to compare one build's output
// with another's.

#include "output/ScoreCardPrintout.h"
#include "reports/ScoreCardLayout.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace
{

ostrelin::ScoreCardLayout Cards()
{
    std::vector<ostrelin::ScoreCardRow> rows;
    for (int line = 1; line <= 50; ++line) {
        ostrelin::ScoreCardRow row;
        row.line = line;
        row.distance = 8 + line % 38;
        row.hitZone = 15 + (line % 4) * 10;
        row.position = static_cast<ostrelin::ShootingPosition>(line % 3);
        rows.push_back(row);
    }
    return ostrelin::LayoutScoreCards(rows, ostrelin::MaxScoreCards,
                                      "Coupe d'hiver du club de tir de la vallée",
                                      ostrelin::ScoreDiscipline::HFT);
}

void Draw(QIODevice& out, const ostrelin::ScoreCardLayout& cards,
          ostrelin::ui::ScoreCardTexts* texts = nullptr)
{
    QPdfWriter writer(&out);
    writer.setCreator(QStringLiteral("bench"));
    if (texts != nullptr)
        ostrelin::ui::PaintScoreCards(writer, cards, *texts);
    else
        ostrelin::ui::PaintScoreCards(writer, cards);
}

std::map<std::string, double> g_seconds; // per benchmark, per iteration

void Run(benchmark::State& state, const char* name, ostrelin::ui::ScoreCardTexts* texts)
{
    const ostrelin::ScoreCardLayout cards = Cards();
    if (texts != nullptr) {
        QBuffer warm; // fills the caches
        warm.open(QIODevice::WriteOnly);
        Draw(warm, cards, texts);
    }
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Draw(buffer, cards, texts);
        benchmark::DoNotOptimize(buffer.data().size());
    }
    g_seconds[name] =
        static_cast<double>(timer.nsecsElapsed()) / 1e9 / static_cast<double>(state.iterations());
}

void BM_ScoreCards(benchmark::State& state)
{
    Run(state, "BM_ScoreCards", nullptr);
}
BENCHMARK(BM_ScoreCards)->Unit(benchmark::kMillisecond);

void BM_ScoreCardsFloor(benchmark::State& state)
{
    ostrelin::ui::ScoreCardTexts texts;
    Run(state, "BM_ScoreCardsFloor", &texts);
}
BENCHMARK(BM_ScoreCardsFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], "--pdf=", 6) == 0) {
            QFile file(QString::fromLocal8Bit(argv[k] + 6));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            Draw(file, Cards());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_seconds.count("BM_ScoreCards") != 0 && g_seconds.count("BM_ScoreCardsFloor") != 0)
        std::printf("score cards against the floor: %.3f\n",
                    g_seconds["BM_ScoreCards"] / g_seconds["BM_ScoreCardsFloor"]);
    return 0;
}
