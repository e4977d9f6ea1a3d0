// The art a template names: its sprites and those of the templates it names, each once and in
// the order first named; what the catalogue lacks or cannot read names nothing. The art of the
// items standing on the board: their pictures and templates.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/merge/MergeConfig.h"
#include "game/start/PrefabArtWarmUp.h"
#include "platform/assets/AssetCatalogue.h"
#include "tests/game/economy/BoardDouble.h"
#include "tests/support/LoopFixture.h"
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
    // A sprite's address names itself, once, before what the templates name.
    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"inner", "art/b", "art/a", "art/b"}),
              (std::vector<std::string>{"art/b", "art/a", "art/c"}));
}

using PrefabArtWarmUpBoard = TestSupport::LoopTest;

TEST_F(PrefabArtWarmUpBoard, IsThePictureAndTemplatesOfEachItemOnItOnce) {
    ZazeZode::Core::Registry designData;
    ZazeZode::Game::GameDataRegistration::Register(designData);
    auto view = [](const std::string& id, const std::string& members) {
        return R"({"Id": ")" + id + R"(", "Prefix": "Item/", "Title": ")" + id +
               R"(", "components": [{"$type":
               "ZazeZode.Game.MergeItemViewComponent, ZazeZode.Game", )" +
               members + "}]}";
    };
    auto merge = std::make_shared<ZazeZode::Game::MergeConfig>();
    merge->LoadFromJSON(
        R"({"config": {}, "data": [)" +
        view("a", R"("Asset": "art/a", "ViewController": "views/sprite",
                     "ItemController": "items/plain")") +
        ", " + view("b", R"("Asset": "art/b", "ViewController": "views/sprite")") + ", " +
        R"({"Id": "bare", "Prefix": "Item/", "Title": "bare", "components": []}]})");
    auto init = merge->Init();
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.Result().Success());
    Game::Economy::Tests::BoardDouble board(merge);
    board.Place("b", 3);
    board.Place("a", 1);
    board.Place("a", 5);
    board.Place("bare", 6);
    board.Place("unknown", 7);

    EXPECT_EQ(PrefabArtWarmUp::BoardArt(board, board),
              (std::vector<std::string>{"art/a", "views/sprite", "items/plain", "art/b"}));
}

}  // namespace
}  // namespace Tarnwell
