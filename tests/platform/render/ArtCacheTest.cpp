#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/LogCapture.h"
#include "platform/render/ArtCache.h"
#include "platform/render/SpriteAssets.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kArt = R"({"size": [24, 16], "border": [4, 3, 2, 1], "pivot": [0.25, 0.75],
    "layers": [{"shape": "rect", "fill": "#336699"}, {"shape": "emoji", "emoji": "🟥", "size": 12}]})";

class ArtCacheTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path file = dir_.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        if (!fs::exists(cache_.Folder())) return files;
        for (const auto& entry : fs::directory_iterator(cache_.Folder()))
            files.push_back(entry.path());
        return files;
    }

    LogCapture log_;
    TestSupport::TempDir dir_;
    ArtFonts fonts_;
    ArtCache cache_{dir_.Path() / "cache"};
};

TEST_F(ArtCacheTest, ASpriteDrawnOnceIsReadBackWhole) {
    const fs::path file = Write("a.json", kArt);
    const auto drawn = LoadSpriteFile(file, "art/a", fonts_, nullptr, &cache_);
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(Kept()[0], cache_.PathOf(ArtCache::KeyOf(kArt, fonts_)));

    const std::optional<ArtCache::Entry> kept = cache_.Find(ArtCache::KeyOf(kArt, fonts_));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->image.Pixels(), drawn->image->Pixels());
    EXPECT_EQ(kept->border.left, 4.0f);
    EXPECT_EQ(kept->border.top, 1.0f);
    EXPECT_EQ(kept->pivotX, 0.25f);
    const auto read = LoadSpriteFile(file, "art/a", fonts_, nullptr, &cache_);
    EXPECT_EQ(read->image->Pixels(), drawn->image->Pixels());
    EXPECT_EQ(read->border.bottom, 3.0f);
    EXPECT_EQ(read->pivotY, 0.75f);
    EXPECT_EQ(read->name, "art/a");
}

TEST_F(ArtCacheTest, OtherTextOrOtherFontsMakeAnotherEntry) {
    ArtSettings other;
    other.emojiFont = dir_.Path() / "elsewhere.ttf";
    ArtFonts otherFonts(other);
    const std::uint64_t key = ArtCache::KeyOf(kArt, fonts_);
    EXPECT_NE(ArtCache::KeyOf(std::string(kArt) + " ", fonts_), key);
    EXPECT_NE(ArtCache::KeyOf(kArt, otherFonts), key);
    EXPECT_EQ(ArtCache::KeyOf(kArt, ArtFonts()), key);
}

TEST_F(ArtCacheTest, DamagedEntriesAreMissesAndAreDrawnAgain) {
    const fs::path file = Write("a.json", kArt);
    const auto drawn = LoadSpriteFile(file, "art/a", fonts_, nullptr, &cache_);
    const fs::path entry = cache_.PathOf(ArtCache::KeyOf(kArt, fonts_));
    std::ifstream in(entry, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    in.close();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[good.size() - 5] ^= 0x10;
    std::string foreign = good;
    foreign[0] = 'X';
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 7)},
        {"a changed pixel", flipped},
        {"another kind of file", foreign},
        {"longer", good + "?"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(cache_.Find(ArtCache::KeyOf(kArt, fonts_))) << c.what;
        const auto again = LoadSpriteFile(file, "art/a", fonts_, nullptr, &cache_);
        EXPECT_EQ(again->image->Pixels(), drawn->image->Pixels()) << c.what;
        EXPECT_TRUE(cache_.Find(ArtCache::KeyOf(kArt, fonts_))) << c.what << ": written anew";
    }
}

TEST_F(ArtCacheTest, ArtThatFellBackIsNotKept) {
    ArtSettings settings;
    settings.emojiFont = dir_.Path() / "none.ttf";
    ArtFonts withoutEmoji(settings);
    LoadSpriteFile(Write("a.json", kArt), "art/a", withoutEmoji, nullptr, &cache_);
    EXPECT_TRUE(Kept().empty());
}

TEST_F(ArtCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheDrawing) {
    const fs::path blocker = Write("blocker", "a file where the folder should be");
    ArtCache cache(blocker / "cache");
    for (const char* name : {"a.json", "b.json"}) {
        const auto sprite = LoadSpriteFile(Write(name, kArt), "art/a", fonts_, nullptr, &cache);
        EXPECT_EQ(sprite->image->PixelAt(1, 1), (Color{0x33, 0x66, 0x99, 255}));
    }
    EXPECT_EQ(log_.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[ArtCache] Cannot keep drawn art in "));
}

}  // namespace
}  // namespace Platform
