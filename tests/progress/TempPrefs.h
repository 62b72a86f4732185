#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

// A fresh preference store in a temporary file for each test, and the log lines the test caused.
class TempPrefs : public testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() /
               ("qv-progress-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(path);
        engine::Prefs::Open(path);
        sinkId = engine::AddLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    void TearDown() override {
        engine::RemoveLogSink(sinkId);
        engine::Prefs::Close();
        std::filesystem::remove(path);
    }

    std::filesystem::path path;
    std::vector<std::string> logLines;

private:
    int sinkId = 0;
};
