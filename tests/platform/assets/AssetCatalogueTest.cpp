#include "platform/assets/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/LogCapture.h"
#include "tests/support/Support.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(AssetCatalogue, ContentAreasKeepTheirOwnCataloguesAndAllAreRead) {
    TestSupport::TempDir content;
    Write(content.Path() / "art" / "catalogue.json",
          R"({"assets": [{"address": "art/a", "guid": "g1", "path": "art/a.json", "type": "Sprite"}]})");
    Write(content.Path() / "art" / "board" / "catalogue.json",
          R"({"assets": [{"address": "art/board/b", "guid": "g2", "path": "art/board/b.json", "type": "Sprite"},
                         {"address": "art/a", "guid": "g3", "path": "art/other.json", "type": "Sprite"}]})");
    Platform::LogCapture capture;
    Platform::AssetCatalogue catalogue;
    // Files are read in path order (art/board/catalogue.json before art/catalogue.json);
    // the later row with a taken address is refused and logged, the rest is read.
    EXPECT_EQ(catalogue.AddFromContent(content.Path()), 2);
    ASSERT_NE(catalogue.Find("art/board/b"), nullptr);
    EXPECT_EQ(catalogue.Find("art/a")->Guid, "g3");
    EXPECT_EQ(catalogue.Find("g1"), nullptr);
    EXPECT_FALSE(capture.Texts(Platform::LogLevel::Error).empty());
}

TEST(AssetCatalogue, AFileThatIsNotACatalogueFailsTheWholeRead) {
    TestSupport::TempDir content;
    Write(content.Path() / "catalogue.json", "not json");
    Platform::LogCapture capture;
    Platform::AssetCatalogue catalogue;
    EXPECT_EQ(catalogue.AddFromContent(content.Path()), -1);
}

}  // namespace
