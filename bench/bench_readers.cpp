// SPDX-License-Identifier: GPL-3.0-or-later
// Reading speed of the course and stock readers on files of 1 MB and 100 MB (time per MB should
// not grow with the size), the setting-out sheet's assignment over the stock read from such a
// file (against reading it), and the peak memory of reading a 100 MB course file, which holds
// only the first 50 target lines.

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "setout/StockAssignment.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;

namespace
{

constexpr std::size_t Megabyte = 1024 * 1024;
constexpr const char* DriverOption = "--read-course-file";

// The generated files, in a temporary folder removed at the end.
class Files
{
public:
    static Files& instance()
    {
        static Files files;
        return files;
    }
    fs::path course(int megabytes) { return make("course", megabytes, CourseLine); }
    fs::path stock(int megabytes) { return make("stock", megabytes, StockLine); }
    ~Files()
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

private:
    static constexpr const char* CourseLine = "||35||40||-||x||-||x||-||-||-||-||\r\n";
    static constexpr const char* StockLine = "||Sanglier des Ardennes||40||15||\r\n";

    Files()
    {
        m_dir = fs::temp_directory_path() / ("ostrelin-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    fs::path make(const std::string& kind, int megabytes, const char* line)
    {
        const fs::path name =
            m_dir / (kind + "-" + std::to_string(megabytes) + (kind == "course" ? ".dat" : ".stk"));
        if (fs::exists(name))
            return name;
        std::string block;
        while (block.size() < Megabyte)
            block += line;
        std::ofstream out(name, std::ios::binary);
        for (int k = 0; k < megabytes; ++k)
            out << block;
        return name;
    }
    fs::path m_dir;
};

void SetCounters(benchmark::State& state, const fs::path& name)
{
    const double megabytes = static_cast<double>(fs::file_size(name)) / Megabyte;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(name)));
    state.counters["ms_per_MB"] =
        benchmark::Counter(megabytes / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

void ReadCourse(benchmark::State& state)
{
    const fs::path name = Files::instance().course(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CourseFileContent content = ReadCourseFile(name);
        benchmark::DoNotOptimize(content);
    }
    SetCounters(state, name);
}

void ReadStock(benchmark::State& state)
{
    const fs::path name = Files::instance().stock(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        StockFileContent content = ReadStockFile(name);
        benchmark::DoNotOptimize(content);
    }
    SetCounters(state, name);
}

// The assignment of 50 wanted hit zones (15, 25, 35 and 45 mm in turn) over a stock read from
// the file beforehand: what the setting-out sheet adds to reading the stock.
void AssignFromStock(benchmark::State& state)
{
    const fs::path name = Files::instance().stock(static_cast<int>(state.range(0)));
    StockState stock;
    LoadStock(stock, name);
    std::vector<int> wanted;
    for (int k = 0; k < 50; ++k)
        wanted.push_back(15 + (k % 4) * 10);
    for (auto _ : state) {
        StockAssignment assignment = AssignStock(wanted, stock, SetOutOptions{});
        benchmark::DoNotOptimize(assignment);
    }
    SetCounters(state, name);
}

// The peak resident memory of this process, from the kernel's high-water mark of its memory
// map. Unlike getrusage's ru_maxrss, it starts afresh at exec, so it is not inherited from the
// large parent that forked it.
long PeakKilobytesOfThisProcess()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Reads a course file in a fresh process (this program started again in its driver mode) and
// reports that process's peak resident memory.
void PeakMemoryOfCourseRead(benchmark::State& state)
{
    const fs::path name = Files::instance().course(static_cast<int>(state.range(0)));
    long peakKilobytes = -1;
    for (auto _ : state) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::execl("/proc/self/exe", "bench_readers", DriverOption, name.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        char buffer[64] = {};
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer - 1);
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the driver failed to read the file");
            break;
        }
        peakKilobytes = std::strtol(buffer, nullptr, 10);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

} // namespace

BENCHMARK(ReadCourse)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadStock)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AssignFromStock)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PeakMemoryOfCourseRead)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    // Driver mode: read one course file, then print the peak memory in kilobytes.
    if (argc == 3 && std::string(argv[1]) == DriverOption) {
        const CourseFileContent content = ReadCourseFile(argv[2]);
        if (content.targets.size() != 50)
            return 1;
        std::printf("%ld\n", PeakKilobytesOfThisProcess());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
