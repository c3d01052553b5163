// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing 1000 score cards of a 50-line course into a PDF, as the score card window prints them
// (BM_ScoreCards), against the floor: the same PDF drawn with the fonts and fitted texts already
// made (BM_ScoreCardsFloor, its two caches filled before the timing).
// Then the two are compared in rounds (`--rounds=N`, 9 unless told, 0 for none), each round
// drawing both, in turn first, and timing each drawing's processor time; the median of the
// rounds' ratios is printed at the end, and should be at most 1.1. One PDF is drawn, untimed,
// before anything is timed, so that neither pays alone for what the first drawing of a process
// does once (Qt's font database and font engines, the heap grown to a PDF's size).
// `qt_bench_score_cards --pdf=FILE` writes that PDF once to FILE, to compare one build's output
// with another's.

#include "output/ScoreCardPrintout.h"
#include "reports/ScoreCardLayout.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Run(benchmark::State& state, ostrelin::ui::ScoreCardTexts* texts)
{
    const ostrelin::ScoreCardLayout cards = Cards();
    if (texts != nullptr) {
        QBuffer warm; // fills the caches
        warm.open(QIODevice::WriteOnly);
        Draw(warm, cards, texts);
    }
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Draw(buffer, cards, texts);
        benchmark::DoNotOptimize(buffer.data().size());
    }
}

void BM_ScoreCards(benchmark::State& state)
{
    Run(state, nullptr);
}
BENCHMARK(BM_ScoreCards)->Unit(benchmark::kMillisecond);

void BM_ScoreCardsFloor(benchmark::State& state)
{
    ostrelin::ui::ScoreCardTexts texts;
    Run(state, &texts);
}
BENCHMARK(BM_ScoreCardsFloor)->Unit(benchmark::kMillisecond);

// The processor time of one drawing, in seconds.
double Seconds(const ostrelin::ScoreCardLayout& cards, ostrelin::ui::ScoreCardTexts* texts)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const std::clock_t start = std::clock();
    Draw(buffer, cards, texts);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void CompareInRounds(int rounds)
{
    const ostrelin::ScoreCardLayout cards = Cards();
    ostrelin::ui::ScoreCardTexts filled;
    Seconds(cards, &filled);
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double drawn = 0;
        double floor = 0;
        if (round % 2 == 0) {
            drawn = Seconds(cards, nullptr);
            floor = Seconds(cards, &filled);
        } else {
            floor = Seconds(cards, &filled);
            drawn = Seconds(cards, nullptr);
        }
        std::printf("round %d: %.3f s against %.3f s\n", round + 1, drawn, floor);
        ratios.push_back(drawn / floor);
    }
    if (!ratios.empty())
        std::printf("score cards against the floor (median of %d rounds): %.3f\n", rounds,
                    Median(ratios));
}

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
    int rounds = 9;
    std::vector<char*> arguments;
    for (int k = 0; k < argc; ++k) {
        if (std::strncmp(argv[k], "--rounds=", 9) == 0)
            rounds = std::atoi(argv[k] + 9);
        else
            arguments.push_back(argv[k]);
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    {
        QBuffer warm;
        warm.open(QIODevice::WriteOnly);
        Draw(warm, Cards());
    }
    benchmark::RunSpecifiedBenchmarks();
    CompareInRounds(rounds);
    return 0;
}
