/*
 * Checks through LogCapture that log lines arrive with their text and level, and that lines below
 * the minimum level are dropped.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"

using namespace Platform;

TEST(Log, CaptureSeesLinesWithTheirLevels) {
    LogCapture capture;
    Log::Info(LogTag("ScreenSystem") + "opened");
    Log::Format(LogLevel::Error, "[{0}] File with name {1}", "ConfigsManager", "key");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "[ScreenSystem] opened");
    EXPECT_EQ(capture.Texts(LogLevel::Error),
              std::vector<std::string>{"[ConfigsManager] File with name key"});
}

TEST(Log, MinimumLevelDropsLowerLines) {
    LogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    // The level is set through Log rather than the capture, so it is lowered here instead of
    // leaving Warning in force.
    Log::SetMinimumLevel(LogLevel::Debug);
    EXPECT_FALSE(capture.Contains("dropped"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "kept"));
}
