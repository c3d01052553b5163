// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseCalculation.h"
#include "sheet/CourseState.h"
#include "sheet/HitZoneInventory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using namespace ostrelin;

// Fifty correct lines with varied hit zones, distances and marks.
CourseState FiftyFilledLines()
{
    CourseState state;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        TCourseSheet& s = state.sheet;
        s.setCell(col::HitZone, line, std::to_string(10 + line % 36));
        s.setCell(col::Distance, line, std::to_string(7 + (line * 7) % 44));
        s.setCell(col::PosLibre + line % 3, line, "x");
        if (line % 4 == 1) {
            s.setCell(col::Venteux + line % 2, line, "x");
        }
        if (line % 5 == 2) {
            s.setCell(col::Denivele + line % 2, line, "x");
        }
        if (line % 7 == 3) {
            s.setCell(col::Luminosite, line, "x");
        }
    }
    return state;
}

// The whole "Calculer Parcours": reset, checks, ratings, statistics, mean, inventory, padding.
// An accepted sheet gives the same result on every run, so the state is reused.
void BM_CalculateCourse50Lines(benchmark::State& st)
{
    CourseState state = FiftyFilledLines();
    if (!CalculateCourse(state, ',').accepted) {
        st.SkipWithError("the sheet was refused");
        return;
    }
    for (auto _ : st) {
        const CalculationOutcome outcome = CalculateCourse(state, ',');
        benchmark::DoNotOptimize(outcome.accepted);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateCourse50Lines);

void BM_BuildHitZoneInventory(benchmark::State& st)
{
    CourseState state = FiftyFilledLines();
    PadSheetCells(state.sheet);
    for (auto _ : st) {
        BuildHitZoneInventory(state.sheet, state.inventory);
        benchmark::DoNotOptimize(state.inventory.rows[0][0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildHitZoneInventory);

} // namespace
