// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include "platform/FileError.h"
#include "text/StorableText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace ostrelin
{

namespace
{

constexpr char EndOfFileByte = '\x1A';

// Room left on the simulated full disk of the tests; unset in the program.
std::optional<std::size_t> g_diskRoom;

} // namespace

void WriteAllBytes(platform::File& file, std::string_view bytes)
{
    if (g_diskRoom) {
        // As much as fits, then the error a full disk gives.
        const std::size_t fits = std::min(bytes.size(), *g_diskRoom);
        file.write(bytes.substr(0, fits));
        *g_diskRoom -= fits;
        if (fits < bytes.size())
            ThrowFileError(ENOSPC);
        return;
    }
    file.write(bytes);
}

std::filesystem::path FileReplacedBy(const std::filesystem::path& name)
{
    std::error_code error;
    if (std::filesystem::is_symlink(name, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(name, error);
        if (!error)
            return resolved;
    }
    return name;
}

LineReader::LineReader(const std::filesystem::path& name, std::size_t bufferSize)
{
    m_file = platform::File::OpenForReading(name);
    m_size = m_file->sizeWhenOpened();
    m_buffer.resize(std::max<std::size_t>(bufferSize, 1));
    m_data = m_buffer.data();
}

LineReader::LineReader(std::string_view bytes, int)
{
    m_data = bytes.data();
    m_size = bytes.size();
    const void* stop = std::memchr(bytes.data(), EndOfFileByte, bytes.size());
    m_end = stop == nullptr
                ? bytes.size()
                : static_cast<std::size_t>(static_cast<const char*>(stop) - bytes.data());
    m_finished = true;
}

LineReader::~LineReader() = default;

bool LineReader::fill()
{
    if (m_finished)
        return false;
    m_pos = 0;
    m_end = 0;
    const std::size_t size = m_file->read(m_buffer.data(), m_buffer.size());
    if (size == 0) {
        m_finished = true;
        return false;
    }
    const void* stop = std::memchr(m_buffer.data(), EndOfFileByte, size);
    if (stop != nullptr) {
        m_end = static_cast<std::size_t>(static_cast<const char*>(stop) - m_buffer.data());
        m_finished = true;
        return m_end > 0;
    }
    m_end = size;
    return true;
}

bool LineReader::read(std::string& out, std::size_t keep, std::string_view prefix)
{
    out.clear();
    std::size_t length = 0; // bytes of the line seen so far, kept or not
    char last = '\0';
    bool prefixChecked = prefix.empty();
    for (;;) {
        if (m_pos == m_end && !fill())
            return length > 0; // a last line without a line end
        const char* start = m_data + m_pos;
        const std::size_t available = m_end - m_pos;
        const void* lf = std::memchr(start, '\n', available);
        const std::size_t n = lf == nullptr
                                  ? available
                                  : static_cast<std::size_t>(static_cast<const char*>(lf) - start);
        if (out.size() < keep)
            out.append(start, std::min(n, keep - out.size()));
        if (!prefixChecked && out.size() >= prefix.size()) {
            prefixChecked = true;
            if (std::string_view(out).substr(0, prefix.size()) != prefix) {
                out.resize(prefix.size());
                keep = prefix.size();
            }
        }
        if (n > 0)
            last = start[n - 1];
        length += n;
        m_pos += n;
        if (lf != nullptr) {
            ++m_pos;
            // CR LF: the CR belongs to the line end. It is in `out` only when the whole line is.
            if (length > 0 && last == '\r' && length <= keep)
                out.pop_back();
            return true;
        }
    }
}

std::size_t LineReader::appendLinesStartingWith(std::string& block, std::string_view prefix,
                                                std::string_view lineEnd, std::size_t room)
{
    std::size_t count = 0;
    const auto reserveOnce = [&] {
        if (count != 0)
            return;
        block.reserve(room);
        // A block of a large stock is filled once, from start to end.
        platform::PreferLargePages(block.data(), block.capacity());
    };
    const auto kept = [&prefix](std::string_view line) {
        return line.size() >= prefix.size() && line.substr(0, prefix.size()) == prefix;
    };
    // Lines that end in the buffer as they end in the block (CR LF, when that is the line end
    // asked for) are copied together, as one run of bytes.
    const bool lineEndIsCrLf = lineEnd == "\r\n";
    std::string across; // a line that goes on past the read buffer
    for (;;) {
        if (m_pos == m_end && !fill())
            return count;
        const char* run = m_data + m_pos; // the lines kept as they are, not appended yet
        std::size_t runSize = 0;
        const auto flush = [&] {
            if (runSize > 0)
                block.append(run, runSize);
            runSize = 0;
        };
        for (;;) {
            const char* start = m_data + m_pos;
            const void* lf = std::memchr(start, '\n', m_end - m_pos);
            if (lf == nullptr)
                break;
            const std::size_t whole =
                static_cast<std::size_t>(static_cast<const char*>(lf) - start);
            m_pos += whole + 1;
            const bool crLf = whole > 0 && start[whole - 1] == '\r';
            const std::string_view line(start, crLf ? whole - 1 : whole);
            if (!kept(line)) {
                flush();
                run = m_data + m_pos;
                continue;
            }
            reserveOnce();
            ++count;
            if (crLf && lineEndIsCrLf) {
                runSize += whole + 1;
                continue;
            }
            flush();
            block.append(line);
            block.append(lineEnd);
            run = m_data + m_pos;
        }
        flush();
        if (m_pos == m_end)
            continue;
        // Rare: once a buffer at most. The line is gathered as readLineIfStartsWith does.
        if (!read(across, NoLimit, prefix))
            return count;
        if (kept(across)) {
            reserveOnce();
            block.append(across);
            block.append(lineEnd);
            ++count;
        }
    }
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& name, std::size_t maxBytes,
                                         platform::File::Links links,
                                         platform::File::Devices devices)
{
    platform::File file = platform::File::OpenForReading(name, links, devices);
    std::string bytes;
    const std::size_t limit =
        maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
    while (bytes.size() < limit) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(LineReader::DefaultBufferSize, limit - start));
        const std::size_t got = file.read(bytes.data() + start, bytes.size() - start);
        bytes.resize(start + got);
        if (got == 0)
            return bytes;
    }
    return std::nullopt;
}

void WriteFileAtomically(const std::filesystem::path& name, std::string_view bytes,
                         LinkHandling links, platform::File::Access access)
{
    WritePartsAtomically(name, {bytes}, links, access);
}

void WritePartsAtomically(const std::filesystem::path& name,
                          const std::vector<std::string_view>& parts, LinkHandling links,
                          platform::File::Access access)
{
    if (name.empty() || !name.has_filename())
        ThrowFileError(EINVAL);
    // A name the system cannot take is refused before a temporary file is made beside it.
    if (const int fault = platform::FileNameFault(name); fault != 0)
        ThrowFileError(fault);
    const std::filesystem::path target =
        links == LinkHandling::Follow ? FileReplacedBy(name) : name;
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // A file that may not be written is refused, as it would be if it were opened in place. A
    // link that is to be replaced is judged by itself, never by what it points to.
    std::error_code statusError;
    const std::filesystem::file_status existing =
        links == LinkHandling::Follow ? std::filesystem::status(target, statusError)
                                      : std::filesystem::symlink_status(target, statusError);
    const bool replacesLink = std::filesystem::is_symlink(existing);
    const bool exists = std::filesystem::exists(existing) && !replacesLink;
    if (exists) {
        // A rename over a folder, a FIFO or a device would put a regular file in its place.
        if (!std::filesystem::is_regular_file(existing))
            ThrowNotAFile(name);
        if (const int refused = platform::WriteAccess(target); refused != 0)
            ThrowFileError(refused);
    }

    std::filesystem::path temporary;
    std::optional<platform::File> file;
    for (int attempt = 0; !file; ++attempt) {
        temporary = folder / (".ostrelin-" + RandomNameSuffix(10) + ".tmp");
        file = platform::File::CreateNew(temporary, access);
        if (!file && attempt >= 100)
            ThrowFileError(EEXIST);
    }
    try {
        if (exists && access == platform::File::Access::Default) {
            std::error_code ignored;
            std::filesystem::permissions(temporary, existing.permissions(),
                                         std::filesystem::perm_options::replace, ignored);
        }
        for (const std::string_view part : parts)
            WriteAllBytes(*file, part);
        file->flushToDisk();
        file->close();
        platform::ReplaceFile(temporary, target);
    } catch (...) {
        file.reset();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // Makes the rename itself durable; a failure here leaves a whole file either way.
    platform::SyncFolder(folder);
}

std::string TextFileBytes(const std::vector<std::string>& lines)
{
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        AppendStoredLine(out, lines[k], static_cast<int>(k + 1));
        out += "\r\n";
    }
    return out;
}

void WriteTextFile(const std::filesystem::path& name, const std::vector<std::string>& lines)
{
    WriteFileAtomically(name, TextFileBytes(lines));
}

void SetDiskRoomForTesting(std::optional<std::size_t> bytes)
{
    g_diskRoom = bytes;
}

std::string RandomNameSuffix(std::size_t length)
{
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Each name is drawn afresh from the system's random source, never from a generator kept
    // in the process: a child made by fork() would inherit such a generator's state and draw
    // the very names its parent and its brothers draw.
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string suffix;
    for (std::size_t k = 0; k < length; ++k)
        suffix.push_back(Alphabet[pick(device)]);
    return suffix;
}

} // namespace ostrelin
