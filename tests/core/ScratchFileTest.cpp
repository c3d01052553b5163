// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScratchFile.h"
#include "platform/FileError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <regex>

using namespace ostrelin;
using ostrelin::testing::ReadBytes;
using ostrelin::testing::TempDir;
using ostrelin::testing::WriteBytes;

// Checks that a scratch file is created empty under a unique name in the given folder, and is
// deleted when its object goes out of scope, even through an exception. A user's file with a
// similar name must come through untouched, and a missing folder must give a FileError.
TEST(ScratchFile, IsCreatedUnderAUniqueNameAndAlwaysRemoved)
{
    TempDir dir;
    WriteBytes(dir / "tempo.dat", "a course of the user's");
    // Declared outside the try block so that the paths outlive the two objects and can be checked
    // after their removal.
    std::filesystem::path first;
    std::filesystem::path second;
    try {
        const ScratchFile a(dir.path(), ".dat");
        const ScratchFile b(dir.path(), ".dat");
        first = a.path();
        second = b.path();
        EXPECT_NE(first, second);
        EXPECT_EQ(first.parent_path(), dir.path());
        EXPECT_TRUE(
            std::regex_match(first.filename().string(), std::regex("tempo-[a-z0-9]+\\.dat")));
        EXPECT_TRUE(std::filesystem::exists(first));
        EXPECT_EQ(ReadBytes(first), "");
        // Leaving by an exception makes stack unwinding run both destructors, the path a failing
        // command would take.
        throw std::runtime_error("the command fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(ReadBytes(dir / "tempo.dat"), "a course of the user's");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"tempo.dat"}));
}

TEST(ScratchFile, AMissingFolderIsAFileError)
{
    TempDir dir;
    try {
        ScratchFile scratch(dir / "absent", ".stk");
        ADD_FAILURE() << "created " << scratch.path();
    } catch (const FileError& e) {
        // The missing folder is reported with the same words as a missing file.
        EXPECT_STREQ(e.what(), "Fichier introuvable");
    }
}
