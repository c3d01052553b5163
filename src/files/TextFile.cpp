/*
 * Reads text line by line, from a file through a fixed buffer or from bytes already in memory, and
 * replaces files whole so that a failed write leaves the old content in place. LineReader's read
 * scans the current bytes for line ends and calls fill when they are used up; a byte 0x1A ends the
 * data in both modes. On the writing side, WriteTextFile builds the bytes and WriteFileAtomically
 * puts them in a temporary file beside the target, which must be written, synced and closed before
 * it is renamed. System call failures that matter to the caller leave as exceptions through
 * ThrowFileError.
 */
#include "files/TextFile.h"

#include "files/FileError.h"
#include "files/StorableText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrelin
{

namespace
{

constexpr std::size_t BufferSize = 64 * 1024;
constexpr char EndOfFileByte = '\x1A';

// Closes a descriptor when it goes away, unless released.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would hold the same number, and the second destructor would close a descriptor that
    // may by then belong to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor closes nothing.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// Room left on the simulated full disk of the tests; unset in the program.
std::optional<std::size_t> g_diskRoom;

// Loops because write may take fewer bytes than it was given. With 100 bytes and a simulated room
// of 30, the first pass writes 30 and the second throws ENOSPC, so a partly written file is left
// to the caller, as on a real full disk.
void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        std::size_t chunk = bytes.size();
        if (g_diskRoom) {
            if (*g_diskRoom == 0)
                ThrowFileError(ENOSPC);
            chunk = std::min(chunk, *g_diskRoom);
            *g_diskRoom -= chunk;
        }
        const ssize_t written = ::write(fd, bytes.data(), chunk);
        if (written < 0) {
            // A signal arrived before any byte was written: the same bytes are tried again.
            if (errno == EINTR)
                continue;
            ThrowFileError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The file that a write of `name` replaces: the target of a symbolic link, else `name`.
std::filesystem::path ReplacedFile(const std::filesystem::path& name)
{
    std::error_code error;
    if (std::filesystem::is_symlink(name, error)) {
        // Renaming over a link would replace the link and leave the file it points to unchanged,
        // so the path is resolved first. If that fails, the name is used as given.
        std::filesystem::path resolved = std::filesystem::weakly_canonical(name, error);
        if (!error)
            return resolved;
    }
    return name;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Makes the rename itself durable; a failure here leaves a whole file either way.
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

LineReader::LineReader(const std::filesystem::path& name)
{
    m_fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        ThrowFileError(errno);
    m_buffer.resize(BufferSize);
    m_data = m_buffer.data();
}

// Keeps a pointer into the caller's bytes without copying them, so they must outlive the reader.
// The int's value is ignored. With m_finished set from the start, fill never touches a descriptor.
LineReader::LineReader(std::string_view bytes, int)
{
    m_data = bytes.data();
    const void* stop = std::memchr(bytes.data(), EndOfFileByte, bytes.size());
    m_end = stop == nullptr
                ? bytes.size()
                : static_cast<std::size_t>(static_cast<const char*>(stop) - bytes.data());
    m_finished = true;
}

LineReader::~LineReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Returns true only when there is at least one new byte to scan. It overwrites the buffer from its
// start, so it may be called only once the previous bytes are used up.
bool LineReader::fill()
{
    if (m_finished)
        return false;
    m_pos = 0;
    m_end = 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data(), m_buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowFileError(errno);
        }
        if (got == 0) {
            m_finished = true;
            return false;
        }
        const std::size_t size = static_cast<std::size_t>(got);
        const void* stop = std::memchr(m_buffer.data(), EndOfFileByte, size);
        if (stop != nullptr) {
            m_end = static_cast<std::size_t>(static_cast<const char*>(stop) - m_buffer.data());
            m_finished = true;
            // Bytes before the marker are still delivered: "ab", 0x1A, "cd" gives m_end 2 and
            // true, and the next call returns false. A marker in first place leaves nothing to
            // deliver.
            return m_end > 0;
        }
        m_end = size;
        return true;
    }
}

// Always consumes the whole line, but stores at most `keep` bytes of it, so a huge line costs no
// more memory than that. An empty line returns true with `out` empty; false means the data has
// ended.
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
        // The check waits until enough bytes are held, since a prefix may straddle two fills. On a
        // mismatch, `keep` shrinks to the prefix's length and the rest of the line is skipped
        // unstored. A line shorter than the prefix is returned unchecked.
        if (!prefixChecked && out.size() >= prefix.size()) {
            prefixChecked = true;
            if (std::string_view(out).substr(0, prefix.size()) != prefix) {
                out.resize(prefix.size());
                keep = prefix.size();
            }
        }
        // Remembered across fills, so that a CR ending one buffer is still paired with an LF
        // opening the next.
        if (n > 0)
            last = start[n - 1];
        length += n;
        m_pos += n;
        // For "ab", CR, LF, the length is 3: with `keep` 10 the CR was stored and is removed, with
        // `keep` 2 it never reached `out` and nothing may be popped.
        if (lf != nullptr) {
            ++m_pos;
            // CR LF: the CR belongs to the line end. It is in `out` only when the whole line is.
            if (length > 0 && last == '\r' && length <= keep)
                out.pop_back();
            return true;
        }
    }
}

void WriteFileAtomically(const std::filesystem::path& name, std::string_view bytes)
{
    if (name.empty() || !name.has_filename())
        ThrowFileError(EINVAL);
    const std::filesystem::path target = ReplacedFile(name);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    // A file that may not be written is refused, as it would be if it were opened in place.
    struct stat existing {
    };
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            ThrowFileError(EISDIR);
        // The rename needs rights on the folder only, so without this test a read-only file would
        // be replaced.
        if (::access(target.c_str(), W_OK) != 0)
            ThrowFileError(errno);
    }

    std::filesystem::path temporary;
    int fd = -1;
    // O_EXCL makes open fail with EEXIST rather than reuse a file already there; only that error
    // leads to another name. The temporary lies in the target's folder because rename cannot cross
    // file systems.
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder / (".ostrelin-" + RandomNameSuffix(10) + ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            ThrowFileError(errno);
    }
    FileDescriptor file(fd);
    try {
        // The new file takes over the old one's permission bits, since the rename would otherwise
        // change them. Failing to set them does not stop the write.
        if (exists)
            (void)::fchmod(file.get(), existing.st_mode & 07777);
        WriteAll(file.get(), bytes);
        // Synced before the rename: after a crash, the name could otherwise stand for a file whose
        // data never reached the disk.
        if (::fsync(file.get()) != 0)
            ThrowFileError(errno);
        // Released first, so that a failed close is reported without the destructor closing the
        // number again.
        if (::close(file.release()) != 0)
            ThrowFileError(errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            ThrowFileError(errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

// Ends every line with CR LF, the last included; no lines give an empty file. Line numbers passed
// on count from 1. All the bytes exist before WriteFileAtomically starts, so an exception here
// leaves the file untouched.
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

// The room is shared by successive writes and runs down until it is set again; std::nullopt lifts
// the limit.
void SetDiskRoomForTesting(std::optional<std::size_t> bytes)
{
    g_diskRoom = bytes;
}

// Each thread seeds its own generator once, so no lock is needed. Names may repeat, which is why
// the caller creates its file with O_EXCL.
std::string RandomNameSuffix(std::size_t length)
{
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }()};
    // Both bounds are included, hence the -1: indexes run from 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string suffix;
    for (std::size_t k = 0; k < length; ++k)
        suffix.push_back(Alphabet[pick(generator)]);
    return suffix;
}

} // namespace ostrelin
