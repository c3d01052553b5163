// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes from a file on disk through the line reader with a small buffer, so that lines,
// line ends (CR LF split between two reads), byte 26 and the kept starts of lines all cross the
// refills of the buffer; what it gives must be exactly what the reader over the same bytes in
// memory gives, and the stock and course readers must read the same from both.
//
// The first byte chooses the buffer size (1 to 16 bytes, or the default), the second how much
// of a line the line-start reads keep; the rest is the file.

#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace ostrelin;

namespace
{

// Where each input is written: tmpfs when there is one, the process's own name.
const std::filesystem::path& InputFile()
{
    static const std::filesystem::path file = [] {
        std::error_code error;
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path folder = std::filesystem::is_directory(shm, error)
                                                 ? shm
                                                 : std::filesystem::temp_directory_path();
        return folder / ("ostrelin-fuzz-lines-" + std::to_string(::getpid()) + ".dat");
    }();
    return file;
}

// Every line the reader gives by one of its three reads, each followed by a separator that no
// line holds (a line never holds LF).
enum class Read { Whole, Start, IfStartsWith };

std::string AllLines(LineReader& reader, Read read, std::size_t keep)
{
    std::string all;
    std::string line;
    for (;;) {
        bool more = false;
        switch (read) {
        case Read::Whole:
            more = reader.readLine(line);
            break;
        case Read::Start:
            more = reader.readLineStart(line, keep);
            break;
        case Read::IfStartsWith:
            more = reader.readLineIfStartsWith(line, "||");
            break;
        }
        if (!more)
            return all;
        all += line;
        all += '\n';
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t buffer = data[0] >= 240 ? LineReader::DefaultBufferSize : 1 + data[0] % 16;
    const std::size_t keep = data[1] % 40;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    {
        std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            std::abort();
    }

    for (const Read read : {Read::Whole, Read::Start, Read::IfStartsWith}) {
        LineReader fromFile(InputFile(), buffer);
        LineReader inMemory = LineReader::OverBytes(bytes);
        if (fromFile.sizeWhenOpened() != bytes.size())
            std::abort();
        if (AllLines(fromFile, read, keep) != AllLines(inMemory, read, keep))
            std::abort();
    }

    LineReader stockFile(InputFile(), buffer);
    LineReader stockBytes = LineReader::OverBytes(bytes);
    const StockFileContent a = ReadStockLines(stockFile);
    const StockFileContent b = ReadStockLines(stockBytes);
    if (a.targets != b.targets || !(a.extraLines == b.extraLines))
        std::abort();
    // The kept lines are whole lines of the file, each followed by CR LF.
    std::size_t kept = 0;
    a.extraLines.forEachLine([&](std::string_view line) {
        if (line.size() < 2 || line[0] != '|' || line[1] != '|')
            std::abort();
        ++kept;
    });
    if (kept != a.extraLines.count())
        std::abort();

    LineReader courseFile(InputFile(), buffer);
    LineReader courseBytes = LineReader::OverBytes(bytes);
    const CourseFileContent c = ReadCourseLines(courseFile);
    const CourseFileContent d = ReadCourseLines(courseBytes);
    if (c.targets != d.targets || c.droppedLines != d.droppedLines)
        std::abort();
    return 0;
}
