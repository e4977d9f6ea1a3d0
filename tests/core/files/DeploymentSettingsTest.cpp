/*
 * Checks how a named section of settings/deployment.json under a content folder is laid over a
 * record's default values. A case writes the file into a temporary folder, loads one section, and
 * looks at either the filled record or the tagged error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/files/DeploymentSettings.h"
#include "tests/support/Support.h"

namespace {

struct Sample {
    std::string Url = "default";
    int TimeOut = 10;
    // The strings are the keys looked up inside the section, so the file says "time_out", not
    // TimeOut.
    void VisitFields(Platform::JsonFields& fields) { fields("url", Url)("time_out", TimeOut); }
};

void WriteDeployment(const std::filesystem::path& content, const std::string& text) {
    std::filesystem::create_directories(content / "settings");
    // The unnamed stream closes at the end of the statement, so a load that follows sees the whole
    // text.
    std::ofstream(content / "settings" / "deployment.json") << text;
}

TEST(DeploymentSettings, ASectionFillsItsRecordAndAnythingMissingKeepsDefaults) {
    TestSupport::TempDir content;
    using ZazeZode::Core::DeploymentSettings;
    // No file, then a file without the section: the defaults.
    EXPECT_EQ(DeploymentSettings::Load<Sample>(content.Path(), "sample", "[T] ").Result().Url,
              "default");
    WriteDeployment(content.Path(), R"({"other": {"url": "x"}})");
    EXPECT_EQ(DeploymentSettings::Load<Sample>(content.Path(), "sample", "[T] ").Result().Url,
              "default");
    WriteDeployment(content.Path(), R"({"sample": {"url": "http://127.0.0.1:1"}})");
    const auto loaded = DeploymentSettings::Load<Sample>(content.Path(), "sample", "[T] ");
    ASSERT_TRUE(loaded.Success());
    EXPECT_EQ(loaded.Result().Url, "http://127.0.0.1:1");
    EXPECT_EQ(loaded.Result().TimeOut, 10);
}

TEST(DeploymentSettings, BrokenTextOrWrongFormFailsWithTheTag) {
    TestSupport::TempDir content;
    using ZazeZode::Core::DeploymentSettings;
    // The first text is not JSON; the second parses but holds a string where an int belongs.
    for (const char* text : {"{not json", R"({"sample": {"time_out": "ten"}})"}) {
        WriteDeployment(content.Path(), text);
        const auto loaded = DeploymentSettings::Load<Sample>(content.Path(), "sample", "[T] ");
        EXPECT_FALSE(loaded.Success()) << text;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this is a prefix test.
        EXPECT_EQ(loaded.ErrorMessage().rfind("[T] ", 0), 0u) << loaded.ErrorMessage();
    }
}

}  // namespace
