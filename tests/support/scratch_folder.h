// A folder of a test's own under the temporary directory, made empty before the test and removed
// after it, with the reads the file tests make of what a program left there. No GL, no toolkit.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// The folder is named after the prefix, the process and the test, so concurrent runs never share.
class ScratchFolderTest : public ::testing::Test {
protected:
    explicit ScratchFolderTest(const char* prefix) : m_prefix(prefix) {}
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path m_dir;

private:
    const char* m_prefix;
};

// The whole file as bytes (empty when it cannot be read).
std::string ReadBytes(const std::filesystem::path& path);
// The names in a folder, as bytes, sorted.
std::vector<std::string> Names(const std::filesystem::path& dir);
