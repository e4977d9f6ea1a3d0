// The art a template names: its sprites and those of the templates it names, each once and in
// the order first named; what the catalogue lacks or cannot read names nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/start/PrefabArtWarmUp.h"
#include "platform/assets/AssetCatalogue.h"
#include "tests/support/Support.h"

namespace Tarnwell {
namespace {

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PrefabArtWarmUp, NamesTheSpritesOfATemplateAndOfTheTemplatesItNames) {
    TestSupport::TempDir dir;
    Write(dir.Path() / "outer.json",
          R"({"root": {"sprite": "art/a", "items": [{"prefab": "inner"}, {"sprite": "art/b"},
              {"text": "art/a"}, {"other": "notes/readme"}, {"number": 3}]}})");
    Write(dir.Path() / "inner.json", R"({"sprite": "art/c", "back": "outer", "same": "art/b"})");
    Write(dir.Path() / "broken.json", "{not json");
    Platform::AssetCatalogue catalogue;
    catalogue.Add({"outer", "", dir.Path() / "outer.json", "Prefab"});
    catalogue.Add({"inner", "", dir.Path() / "inner.json", "Prefab"});
    catalogue.Add({"broken", "", dir.Path() / "broken.json", "Prefab"});
    catalogue.Add({"gone", "", dir.Path() / "gone.json", "Prefab"});
    catalogue.Add({"notes/readme", "", dir.Path() / "readme.txt", "Text"});
    for (const char* sprite : {"art/a", "art/b", "art/c"}) {
        catalogue.Add(
            {sprite, "", dir.Path() / (std::string(sprite).substr(4) + ".json"), "Sprite"});
    }

    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"outer"}),
              (std::vector<std::string>{"art/a", "art/b", "art/c"}));
    EXPECT_TRUE(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"broken", "gone", "unknown"}).empty());
}

}  // namespace
}  // namespace Tarnwell
