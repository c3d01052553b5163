// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the fault tests.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ostrelin::faults
{

// The whole content of a file, empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace ostrelin::faults
