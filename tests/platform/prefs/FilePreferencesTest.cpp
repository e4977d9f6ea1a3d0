#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/log/LogCapture.h"
#include "platform/prefs/FilePreferences.h"
#include "tests/support/Support.h"

namespace {

using Platform::FilePreferences;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class FilePreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return dir_.Path() / FilePreferences::FileName; }

    TestSupport::TempDir dir_;
};

TEST_F(FilePreferencesTest, ValuesSurviveANewObjectOverTheSameFile) {
    {
        FilePreferences prefs = FilePreferences::InDataFolder(dir_.Path());
        prefs.SetString("Language", "ru");
        prefs.SetInt("Music", 1);
        prefs.SetFloat("Volume", 0.25f);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
        ASSERT_TRUE(prefs.Flush());
        EXPECT_FALSE(prefs.HasPendingChanges());
    }
    FilePreferences again(Path());
    EXPECT_EQ(again.GetString("Language"), "ru");
    EXPECT_EQ(again.GetInt("Music"), 1);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "prefs.json.tmp"));
}

TEST_F(FilePreferencesTest, AValueReadAsAnotherKindGivesTheDefault) {
    FilePreferences prefs(Path());
    prefs.SetString("Text", "5");
    prefs.SetFloat("Ratio", 1.5f);
    prefs.SetInt("Count", 3);
    EXPECT_EQ(prefs.GetInt("Text", -1), -1);
    EXPECT_EQ(prefs.GetInt("Ratio", -1), -1);
    EXPECT_EQ(prefs.GetString("Count", "none"), "none");
    EXPECT_FLOAT_EQ(prefs.GetFloat("Count"), 3.0f);
    EXPECT_EQ(prefs.GetInt("Missing", 7), 7);

    Platform::LogCapture log;
    prefs.SetFloat("Ratio", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(prefs.GetFloat("Ratio"), 1.5f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[Preferences] Ignored a float"));
}

TEST_F(FilePreferencesTest, ADamagedFileIsReportedAndKeptUntilTheNextGoodWrite) {
    const std::string damaged = R"({"Language": "ru", "Mus)";
    std::ofstream(Path()) << damaged;

    Platform::LogCapture log;
    FilePreferences prefs(Path());
    EXPECT_TRUE(prefs.LoadedDamagedFile());
    EXPECT_EQ(prefs.GetString("Language", "en"), "en");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[Preferences] Damaged file"));
    // Nothing to write yet: the file stays as it was.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(ReadText(Path()), damaged);

    prefs.SetString("Language", "en");
    ASSERT_TRUE(prefs.Flush());
    EXPECT_EQ(FilePreferences(Path()).GetString("Language"), "en");
    EXPECT_EQ(ReadText(dir_.Path() / "prefs.json.damaged"), damaged);
}

TEST_F(FilePreferencesTest, AFailedWriteKeepsTheOldFileAndTheChangesPending) {
    {
        FilePreferences prefs(Path());
        prefs.SetInt("Music", 1);
        ASSERT_TRUE(prefs.Flush());
    }
    const std::string good = ReadText(Path());
    FilePreferences prefs(Path());
    prefs.SetInt("Music", 0);
    // A folder where the temporary file should go makes its creation fail.
    std::filesystem::create_directory(dir_.Path() / "prefs.json.tmp");

    Platform::LogCapture log;
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[Preferences] Not saved"));
    EXPECT_TRUE(prefs.HasPendingChanges());
    EXPECT_EQ(ReadText(Path()), good);

    std::filesystem::remove(dir_.Path() / "prefs.json.tmp");
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(FilePreferences(Path()).GetInt("Music", -1), 0);
}

TEST_F(FilePreferencesTest, MembersOfAnotherKindAreSkippedNotFatal) {
    std::ofstream(Path()) << R"({"Language": "ru", "List": [1, 2], "Music": 1})";
    Platform::LogCapture log;
    FilePreferences prefs(Path());
    EXPECT_FALSE(prefs.LoadedDamagedFile());
    EXPECT_EQ(prefs.GetString("Language"), "ru");
    EXPECT_EQ(prefs.GetInt("Music"), 1);
    EXPECT_FALSE(prefs.HasKey("List"));
}

}  // namespace
