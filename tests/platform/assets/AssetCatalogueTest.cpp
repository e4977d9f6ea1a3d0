#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/log/LogCapture.h"
#include "tests/support/Support.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(AssetCatalogue, EveryFileIsAnAssetByItsPathTypedByItsArea) {
    TestSupport::TempDir content;
    Write(content.Path() / "art" / "catalogue.json", R"({"type": "Sprite"})");
    Write(content.Path() / "art" / "a.json", "{}");
    Write(content.Path() / "art" / "board" / "b.json", "{}");
    Write(content.Path() / "skeletons" / "catalogue.json",
          R"({"type": "Skeleton", "assets": [{"address": "hero", "guid": "g1",
                                              "path": "skeletons/unit_hero.json"}]})");
    Write(content.Path() / "skeletons" / "unit_hero.json", "{}");
    Write(content.Path() / "configs" / "Merge.json", "{}");
    Write(content.Path() / "art" / ".keep", "");
    Platform::LogCapture capture;
    Platform::AssetCatalogue catalogue;
    EXPECT_EQ(catalogue.AddFromContent(content.Path()), 5);
    ASSERT_NE(catalogue.FindByAddress("art/board/b"), nullptr);
    EXPECT_EQ(catalogue.FindByAddress("art/board/b")->Type, "Sprite");
    EXPECT_EQ(catalogue.FindByAddress("art/board/b")->Path, content.Path() / "art/board/b.json");
    // An alias with a GUID, and the same file by its path; rows take their area's type.
    EXPECT_EQ(catalogue.Find("g1")->Address, "hero");
    EXPECT_EQ(catalogue.Find("hero")->Type, "Skeleton");
    EXPECT_EQ(catalogue.FindByAddress("skeletons/unit_hero")->Type, "Skeleton");
    // Outside every typed area a file has no type, which any loader accepts.
    EXPECT_EQ(catalogue.FindByAddress("configs/Merge")->Type, "");
    EXPECT_EQ(catalogue.FindByAddress("art/.keep"), nullptr);
    EXPECT_TRUE(capture.Texts(Platform::LogLevel::Error).empty());
}

// Folder by folder, as paths compare: a folder's files come before a name that only shares
// its start, whose '-' or '.' sorts before '/' as a character. Of two files at one address
// (another extension, a dot in the folder's name) the first in that order is taken.
TEST(AssetCatalogue, FilesAreTakenInPathOrderFolderByFolder) {
    TestSupport::TempDir content;
    Write(content.Path() / "catalogue.json", R"({"type": "Text"})");
    Write(content.Path() / "art" / "catalogue.json", R"({"type": "Sprite"})");
    Write(content.Path() / "art" / "a.b.json", "{}");
    Write(content.Path() / "art" / "a-b.json", "{}");
    Write(content.Path() / "art" / "a" / "x.json", "{}");
    Write(content.Path() / "art" / "c.png", "");
    Write(content.Path() / "art" / "c.json", "{}");
    Write(content.Path() / "artwork" / "v1.2" / "d", "");
    Platform::AssetCatalogue catalogue;
    ASSERT_EQ(catalogue.AddFromContent(content.Path() / ""), 5);
    std::vector<std::string> order;
    for (const Platform::AssetEntry& entry : catalogue.Entries()) {
        order.push_back(entry.Address + " " + entry.Type);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"art/a/x Sprite", "art/a-b Sprite", "art/a.b Sprite",
                                               "art/c Sprite", "artwork/v1.2/d Text"}));
    EXPECT_EQ(catalogue.FindByAddress("art/c")->Path, content.Path() / "art/c.json");
}

// As a recursive listing walks: a link to a file is a file, a link to a folder is not followed,
// a hidden folder is walked; a root that does not list is reported.
TEST(AssetCatalogue, LinksToFilesCountLinksToFoldersAreNotFollowed) {
    TestSupport::TempDir content;
    TestSupport::TempDir elsewhere;
    Write(elsewhere.Path() / "far" / "x.json", "{}");
    Write(content.Path() / "art" / "a.json", "{}");
    Write(content.Path() / ".cache" / "c.json", "{}");
    std::filesystem::create_symlink(content.Path() / "art" / "a.json",
                                    content.Path() / "art" / "b.json");
    std::filesystem::create_directory_symlink(elsewhere.Path() / "far", content.Path() / "far");
    std::filesystem::create_symlink(content.Path() / "art" / "gone.json",
                                    content.Path() / "art" / "broken.json");
    Platform::LogCapture capture;
    Platform::AssetCatalogue catalogue;
    EXPECT_EQ(catalogue.AddFromContent(content.Path()), 3);
    EXPECT_NE(catalogue.FindByAddress("art/b"), nullptr);
    EXPECT_NE(catalogue.FindByAddress(".cache/c"), nullptr);
    EXPECT_EQ(catalogue.FindByAddress("far/x"), nullptr);
    EXPECT_EQ(catalogue.FindByAddress("art/broken"), nullptr);
    EXPECT_TRUE(capture.Texts(Platform::LogLevel::Error).empty());

    Platform::AssetCatalogue none;
    EXPECT_EQ(none.AddFromContent(content.Path() / "missing"), 0);
    EXPECT_TRUE(
        capture.Contains(Platform::LogLevel::Error, "[AssetCatalogue] Cannot list " +
                                                        (content.Path() / "missing").string() +
                                                        ": No such file or directory"));
}

TEST(AssetCatalogue, ARowTakingATakenAddressIsRefusedAndThePathStaysWithTheFirst) {
    TestSupport::TempDir content;
    Write(content.Path() / "art" / "catalogue.json",
          R"({"assets": [{"address": "art/a", "guid": "g1", "path": "art/other.json"},
                         {"address": "art/a", "guid": "g2", "path": "art/a.json"}]})");
    Write(content.Path() / "art" / "a.json", "{}");
    Write(content.Path() / "art" / "other.json", "{}");
    Platform::LogCapture capture;
    Platform::AssetCatalogue catalogue;
    EXPECT_EQ(catalogue.AddFromContent(content.Path()), 2);  // the alias and art/other
    EXPECT_EQ(catalogue.Find("art/a")->Path, content.Path() / "art/other.json");
    EXPECT_EQ(catalogue.Find("g2"), nullptr);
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
