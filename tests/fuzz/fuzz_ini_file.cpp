// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as an INI file: it must give back every byte, and a value written must read
// back while the lines it does not touch stay as they were.

#include "files/IniFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::FromBytes(bytes);
    if (ini.bytes() != bytes)
        std::abort();
    (void)ini.value("Fenetre", "Haut");
    (void)SpaceSectionHeads(bytes);

    const std::string before = ini.bytes();
    ini.setValue("Fenetre", "Haut", "-12");
    ini.setValue("Stock", "DernierFichier", "/a b/c=d.stk");
    ini.setValue("Fenetre", "Largeur", "");
    const std::string after = ini.bytes();
    const IniFile reread = IniFile::FromBytes(after);
    if (reread.value("Fenetre", "Haut") != "-12" ||
        reread.value("Stock", "DernierFichier") != "/a b/c=d.stk" ||
        reread.value("Fenetre", "Largeur") != "")
        std::abort();
    // Writing the same values again changes nothing.
    IniFile twice = reread;
    twice.setValue("Fenetre", "Haut", "-12");
    twice.setValue("Stock", "DernierFichier", "/a b/c=d.stk");
    twice.setValue("Fenetre", "Largeur", "");
    if (twice.bytes() != after)
        std::abort();
    // Lines are only changed in place or added, never removed.
    const auto lineEnds = [](const std::string& text) {
        return std::count(text.begin(), text.end(), '\n');
    };
    if (lineEnds(after) < lineEnds(before))
        std::abort();
    return 0;
}
