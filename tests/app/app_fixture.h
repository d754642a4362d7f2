// A started application on the null backend, in a scratch working directory with or without
// image.dat, with the GL call recorder's call count stamped on every event-log line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/velkor2_app.h"
#include "app/velkor2_view.h"
#include "platform/null/null_backend.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a full-size atlas (or none), then runs the start-up to the end of InitInstance.
    BOOL Start(bool withAtlas = true);
    CVelkor2View* View() const;
    CWnd* Frame() const;
    // The log lines from `first` (counted from 0) on.
    std::vector<std::string> LinesFrom(std::size_t first) const;
    std::size_t LogSize() const { return backend.Log().Entries().size(); }
    // Names of the GL calls made between log entries a and b (indices from 0).
    std::vector<std::string> GLCallsBetween(std::size_t a, std::size_t b) const;
    // Index of the first line equal to `text` at or after `from`; fails the test if none.
    std::size_t Find(const std::string& text, std::size_t from = 0) const;

    NullBackend backend;
    std::unique_ptr<CVelkor2App> app;
    std::filesystem::path previousDir;
    std::filesystem::path scratch;
};
