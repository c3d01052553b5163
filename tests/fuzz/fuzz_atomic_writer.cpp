// SPDX-License-Identifier: GPL-3.0-or-later
// Writes atomically to names chosen by the input, in a folder whose entry of that name is chosen
// by the input too (missing, a file, a link to a file outside, a dangling link, a link to a
// folder, a FIFO, a folder), following links or replacing them. Whatever happens:
// - a write that succeeds leaves exactly the bytes in the file it was to replace, and a link
//   that was to be replaced is gone while what it led to is unchanged;
// - a write that fails throws FileError and leaves every entry as it was;
// - no temporary file is ever left behind, and nothing but FileError is thrown.
//
// Input: byte 0 the entry, byte 1 the name and the link handling, the rest the content.

#include "platform/FileError.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ostrelin;

namespace
{

const fs::path& Root()
{
    static const fs::path root = [] {
        std::error_code error;
        const fs::path shm("/dev/shm");
        const fs::path folder = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
        return folder / ("ostrelin-fuzz-writer-" + std::to_string(::getpid()));
    }();
    return root;
}

std::string Content(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What an entry is, and its bytes when it is a file or leads to one: what "unchanged" means.
std::string Describe(const fs::path& p)
{
    std::error_code error;
    const fs::file_status own = fs::symlink_status(p, error);
    if (!fs::exists(own))
        return "missing";
    if (fs::is_symlink(own))
        return "link to " + fs::read_symlink(p, error).string();
    if (fs::is_fifo(own))
        return "fifo";
    if (fs::is_directory(own))
        return "folder";
    return "file " + Content(p);
}

bool TemporaryFilesLeft(const fs::path& folder)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().rfind(".ostrelin-", 0) == 0)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const fs::path root = Root();
    const fs::path shared = root / "shared";
    const fs::path outside = root / "outside";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(shared);
    fs::create_directories(outside / "folder");
    std::ofstream(outside / "victim", std::ios::binary) << "the victim's own file";

    const fs::path entry = shared / "target.dat";
    switch (data[0] % 8) {
    case 0:
        break; // missing
    case 1:
        std::ofstream(entry, std::ios::binary) << "previous";
        break;
    case 2:
        fs::create_symlink(outside / "victim", entry);
        break;
    case 3:
        fs::create_symlink(outside / "missing", entry);
        break;
    case 4:
        fs::create_symlink(outside / "folder", entry);
        break;
    case 5:
        ::mkfifo(entry.c_str(), 0600);
        break;
    case 6:
        fs::create_directory(entry);
        break;
    case 7:
        fs::create_symlink("target.dat", entry); // a link to itself
        break;
    }
    const fs::path names[] = {entry,
                              shared / "absent" / "target.dat",
                              shared / "target.dat" / "",
                              shared / ".",
                              shared / "..",
                              fs::path(),
                              shared / std::string(300, 'n'),
                              entry.lexically_relative(fs::current_path())};
    const fs::path name = names[(data[1] >> 1) % 8];
    const LinkHandling links = (data[1] & 1) != 0 ? LinkHandling::Replace : LinkHandling::Follow;
    const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);

    const std::string entryBefore = Describe(entry);
    const std::string victimBefore = Describe(outside / "victim");
    const std::string folderBefore = Describe(outside / "folder");
    bool written = false;
    try {
        WriteFileAtomically(name, content, links);
        written = true;
    } catch (const FileError&) {
    }
    if (TemporaryFilesLeft(root))
        std::abort();
    if (Describe(outside / "folder") != folderBefore)
        std::abort();
    if (!written) {
        if (Describe(entry) != entryBefore || Describe(outside / "victim") != victimBefore)
            std::abort();
    } else if (name == entry) {
        if (links == LinkHandling::Replace) {
            // The entry itself holds the bytes; whatever a link there led to is untouched.
            if (Describe(entry) != "file " + std::string(content) ||
                Describe(outside / "victim") != victimBefore)
                std::abort();
        } else if (Content(entry) != content) {
            std::abort();
        }
    }
    fs::remove_all(root, ignored);
    return 0;
}
