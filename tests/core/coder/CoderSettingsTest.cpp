#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/coder/CoderSettings.h"
#include "tests/support/Support.h"

using namespace ZazeZode::Core;
namespace fs = std::filesystem;

namespace {

void WriteSettings(const fs::path& contentDir, const std::string& text) {
    fs::create_directories((contentDir / CoderSettings::ContentPath).parent_path());
    std::ofstream(contentDir / CoderSettings::ContentPath) << text;
}

TEST(CoderSettings, ShippedFileHoldsTheBuiltInDefaults) {
    // A drift between the two would make states unreadable whenever the file goes missing.
    const fs::path content = TestSupport::SourcePath("content");
    ASSERT_TRUE(fs::exists(content / CoderSettings::ContentPath));
    auto loaded = CoderSettings::Load(content);
    ASSERT_TRUE(loaded.Success()) << loaded.ToString();
    const CoderSettings defaults;
    EXPECT_EQ(loaded.Result().BuiltInSalt, defaults.BuiltInSalt);
    EXPECT_EQ(loaded.Result().Salt, defaults.Salt);
    EXPECT_EQ(defaults.BuiltInSalt.size(), 32u);
}

TEST(CoderSettings, MissingFileGivesTheDefaults) {
    TestSupport::TempDir dir;
    auto loaded = CoderSettings::Load(dir.Path());
    ASSERT_TRUE(loaded.Success());
    EXPECT_EQ(loaded.Result().BuiltInSalt, CoderSettings().BuiltInSalt);
    EXPECT_EQ(loaded.Result().Salt, "");
}

TEST(CoderSettings, ReadsBothSalts) {
    TestSupport::TempDir dir;
    WriteSettings(dir.Path(), R"({"built_in_salt": "abcdefghijklmnopqrstuvwxyz012345",
                                  "salt": "project", "other": 1})");
    auto loaded = CoderSettings::Load(dir.Path());
    ASSERT_TRUE(loaded.Success()) << loaded.ToString();
    EXPECT_EQ(loaded.Result().BuiltInSalt, "abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(loaded.Result().Salt, "project");
}

TEST(CoderSettings, BrokenFileFailsInsteadOfFallingBack) {
    for (const char* text :
         {R"({"built_in_salt": )", R"({"built_in_salt": "short"})",
          R"({"built_in_salt": "abcdefghijklmnopqrstuvwxyz01234 "})", R"({"salt": 5})"}) {
        TestSupport::TempDir dir;
        WriteSettings(dir.Path(), text);
        auto loaded = CoderSettings::Load(dir.Path());
        EXPECT_FALSE(loaded.Success()) << text;
        EXPECT_EQ(loaded.ErrorCode(), 1) << text;
    }
}

}  // namespace
