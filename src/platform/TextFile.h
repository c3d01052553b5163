// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

// Reads the lines of a text file (or of bytes in memory) one at a time, with a fixed buffer: a
// line ends at LF or CR LF, the last line may lack its line end, a byte 26 (Ctrl-Z) ends the
// data, and lines may be of any length. The bytes are handed out as they are (no conversion).
class LineReader
{
public:
    // The size of the buffer a file is read through.
    static constexpr std::size_t DefaultBufferSize = 64 * 1024;

    // Opens the file, which is read `bufferSize` bytes at a time (at least 1); throws FileError.
    explicit LineReader(const std::filesystem::path& name,
                        std::size_t bufferSize = DefaultBufferSize);
    // Reads from bytes in memory, which must outlive the reader.
    static LineReader OverBytes(std::string_view bytes) { return LineReader(bytes, 0); }
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end; false when no line is left. Throws FileError.
    bool readLine(std::string& line) { return read(line, NoLimit, {}); }
    // The first `keep` bytes of the next line; the rest of it is passed over without being held.
    bool readLineStart(std::string& start, std::size_t keep) { return read(start, keep, {}); }
    // The size of the file when it was opened, or of the bytes: what the lines may add up to.
    std::uintmax_t sizeWhenOpened() const { return m_size; }

    // The next line whole when it starts with `prefix`; otherwise only its first bytes (at most
    // the prefix's length), the rest passed over without being held.
    bool readLineIfStartsWith(std::string& line, std::string_view prefix)
    {
        return read(line, NoLimit, prefix);
    }

    // Appends to `block` each further line that starts with `prefix`, whole, followed by
    // `lineEnd` (a CR before the LF belongs to the line end, as for readLine); the other lines
    // are passed over. Room for `room` bytes is asked for in `block` before the first line
    // goes in. Each line is copied once, from the read buffer to its place in the block.
    // Returns how many lines were appended. Throws FileError.
    std::size_t appendLinesStartingWith(std::string& block, std::string_view prefix,
                                        std::string_view lineEnd, std::size_t room);

private:
    LineReader(std::string_view bytes, int);
    static constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();
    bool read(std::string& out, std::size_t keep, std::string_view prefix);
    bool fill();

    std::optional<platform::File> m_file;
    std::vector<char> m_buffer;
    const char* m_data = nullptr;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    bool m_finished = false; // end of file or byte 26 met: nothing more to read
    std::uintmax_t m_size = 0;
};

// What a write does with a symbolic link found at the name it writes.
enum class LinkHandling {
    // The file the link points to is the one replaced: a name the user has just chosen.
    Follow,
    // The link itself is replaced by the new file, and whatever it points to is left alone: a
    // name the program writes on its own (settings, a file read earlier), where someone else may
    // have planted a link in a shared folder.
    Replace,
};

// The whole content of the file `name`, opened as platform::File::OpenForReading opens it with
// `links` and `devices`, or std::nullopt when it holds more than `maxBytes` bytes: no more than
// maxBytes + 1 bytes are read, so that a huge file or a device that never ends costs no more
// than that. Throws FileError (a folder or a FIFO gives ErrorNotARegularFile).
std::optional<std::string>
ReadFileBytes(const std::filesystem::path& name, std::size_t maxBytes,
              platform::File::Links links = platform::File::Links::Follow,
              platform::File::Devices devices = platform::File::Devices::Refuse);

// Writes `bytes` as the whole content of `name` without ever leaving a half-written file: the
// bytes go to a new temporary file beside it, are flushed to the disk, and the temporary file
// is renamed over `name`. On failure `name` is as it was and the temporary file is removed.
// Anything at `name` that is not a regular file (a folder, a FIFO, a device) is refused and left
// as it is. The new file keeps the permissions of the file it replaces; with
// File::Access::OwnerOnly it is its owner's alone from its creation on, whatever the old one's
// were. Throws FileError.
void WriteFileAtomically(const std::filesystem::path& name, std::string_view bytes,
                         LinkHandling links = LinkHandling::Follow,
                         platform::File::Access access = platform::File::Access::Default);
// The same with the content given as parts written one after the other, so that a large
// content is never copied into one block first.
void WritePartsAtomically(const std::filesystem::path& name,
                          const std::vector<std::string_view>& parts,
                          LinkHandling links = LinkHandling::Follow,
                          platform::File::Access access = platform::File::Access::Default);
// The file that a write of `name` following links replaces: the final target of a symbolic
// link, else `name` itself.
std::filesystem::path FileReplacedBy(const std::filesystem::path& name);

// The Windows-1252 bytes of UTF-8 lines, each ended by CR LF. A line holding a character that
// Windows-1252 cannot hold, a line break or a byte 26 throws UnsavableTextError naming it.
std::string TextFileBytes(const std::vector<std::string>& lines);
// TextFileBytes written atomically. Throws UnsavableTextError (nothing written) or FileError.
void WriteTextFile(const std::filesystem::path& name, const std::vector<std::string>& lines);

// Writes every byte to an open file, as the writes of WriteFileAtomically do (the test seam
// below included). Throws FileError.
void WriteAllBytes(platform::File& file, std::string_view bytes);

// Test seam: when set, the writes of WriteFileAtomically and of scratch files fail with ENOSPC
// ("Disque plein") once `bytes` bytes have been written in all, as on a disk with that much room
// left. std::nullopt (the default) writes normally.
void SetDiskRoomForTesting(std::optional<std::size_t> bytes);

// `length` random characters from a-z and 0-9, for unique file names.
std::string RandomNameSuffix(std::size_t length);

} // namespace ostrelin
