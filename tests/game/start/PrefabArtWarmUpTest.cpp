// The art a template names: its sprites and those of the templates it names, each once and in
// the order first named; what the catalogue lacks or cannot read names nothing. The art of the
// items standing on the board: their pictures and templates. The art the configs name for the
// heads-up parts: the bunker's skeleton at its level and the energies' icons.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/start/PrefabArtWarmUp.h"
#include "platform/assets/AssetCatalogue.h"
#include "tests/game/economy/BoardDouble.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Tarnwell {
namespace {

// Replaces what the file held, which the rewrite of inner.json below relies on. The temporary
// stream closes at the end of the statement, so the text is on disk before anything reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The templates form a small graph in a temporary directory, with a cycle, repeated names and
// entries that cannot be read, and each expected list is checked for order as well as content.
TEST(PrefabArtWarmUp, NamesTheSpritesOfATemplateAndOfTheTemplatesItNames) {
    TestSupport::TempDir dir;
    Write(dir.Path() / "outer.json",
          R"({"root": {"sprite": "art/a", "items": [{"prefab": "inner"}, {"sprite": "art/b"},
              {"text": "art/a"}, {"other": "notes/readme"}, {"number": 3}]}})");
    // Naming outer back closes a cycle, so the walk ends only if a template is read once. The key
    // "same" repeats art/b to show that a name found again is not added again.
    Write(dir.Path() / "inner.json", R"({"sprite": "art/c", "back": "outer", "same": "art/b"})");
    Write(dir.Path() / "broken.json", "{not json");
    Write(dir.Path() / "creature.json",
          R"({"slots": [{"attachments": [{"sprite": "art/d"}, {"sprite": "art/a"}]}]})");
    Platform::AssetCatalogue catalogue;
    catalogue.Add({"outer", "", dir.Path() / "outer.json", "Prefab"});
    catalogue.Add({"inner", "", dir.Path() / "inner.json", "Prefab"});
    catalogue.Add({"broken", "", dir.Path() / "broken.json", "Prefab"});
    // Catalogued, but its file is never written, so the entry is found and the read fails.
    catalogue.Add({"gone", "", dir.Path() / "gone.json", "Prefab"});
    // A known address of another type: outer names it, and it must not turn up among the sprites.
    catalogue.Add({"notes/readme", "", dir.Path() / "readme.txt", "Text"});
    catalogue.Add({"skeletons/creature", "", dir.Path() / "creature.json", "Skeleton"});
    // Dropping the four characters of "art/" puts art/a at a.json. None of these files is written,
    // so a sprite is named from its catalogue entry alone.
    for (const char* sprite : {"art/a", "art/b", "art/c", "art/d"}) {
        catalogue.Add(
            {sprite, "", dir.Path() / (std::string(sprite).substr(4) + ".json"), "Sprite"});
    }

    // outer names inner before art/b, yet art/c comes last: a template's own sprites go before
    // those of the templates it names. The second art/a, the text asset and the number add
    // nothing.
    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"outer"}),
              (std::vector<std::string>{"art/a", "art/b", "art/c"}));
    // Three ways to name nothing: text that does not parse, a file that is not there, and an
    // address the catalogue does not have.
    EXPECT_TRUE(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"broken", "gone", "unknown"}).empty());
    // A sprite's address names itself, once, before what the templates name.
    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"inner", "art/b", "art/a", "art/b"}),
              (std::vector<std::string>{"art/b", "art/a", "art/c"}));
    // A skeleton names the sprites of its parts, named itself or by a template.
    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"skeletons/creature"}),
              (std::vector<std::string>{"art/d", "art/a"}));
    // Walked in parts, a later part adds only what the earlier ones did not name, and a
    // template read already is not read again (here: it would now name art/d).
    PrefabArtWarmUp::NamedSprites parts;
    PrefabArtWarmUp::AddSpritesNamedBy(catalogue, {"outer"}, parts);
    // Changed on disk between the calls, so a second read of inner would show itself by adding
    // art/d.
    Write(dir.Path() / "inner.json", R"({"creature": "skeletons/creature"})");
    PrefabArtWarmUp::AddSpritesNamedBy(catalogue, {"art/b", "inner", "art/c"}, parts);
    EXPECT_EQ(parts.sprites, (std::vector<std::string>{"art/a", "art/b", "art/c"}));
    // A fresh record has read nothing, so it takes the new text and follows inner to the creature:
    // art/d, then art/a.
    PrefabArtWarmUp::NamedSprites again;
    PrefabArtWarmUp::AddSpritesNamedBy(catalogue, {"inner"}, again);
    EXPECT_EQ(again.sprites, (std::vector<std::string>{"art/d", "art/a"}));
    EXPECT_EQ(PrefabArtWarmUp::SpritesNamedBy(catalogue, {"art/c", "inner"}),
              (std::vector<std::string>{"art/c", "art/d", "art/a"}));
}

using PrefabArtWarmUpConfigs = TestSupport::LoopTest;

// The bunker rows are made by hand, while energies and units come from the shipped configs, so the
// expected icons and hero skeleton must change along with that content.
TEST_F(PrefabArtWarmUpConfigs, NameTheBunkersSkeletonAtItsLevelTheHerosAndTheEnergiesIcons) {
    // The energies' and the units' components are read by the types the design data registers.
    ZazeZode::Core::Registry designData;
    ZazeZode::Game::GameDataRegistration::Register(designData);
    Game::Data::Battle::BattleDataRegistration::Register(designData);
    ZazeZode::Game::ProgressionConfig levels;
    // Rows for levels 1 and 6 only, which leaves level 7 without one of its own.
    for (const auto& [level, skeleton] :
         std::vector<std::pair<int, std::string>>{{1, "skeletons/small"}, {6, "skeletons/big"}}) {
        ZazeZode::Game::CatViewData row;
        row.Level = level;
        row.SkeletonAsset.address = skeleton;
        levels.CatViews.push_back(row);
    }
    const auto energies = std::make_shared<ZazeZode::Game::EnergyConfig>();
    const auto units = std::make_shared<Game::Data::Battle::UnitsConfig>();
    for (ZazeZode::Core::BaseConfig* config :
         std::initializer_list<ZazeZode::Core::BaseConfig*>{energies.get(), units.get()}) {
        std::ifstream in(TestSupport::SourcePath("content/configs") /
                         (config->ConfigName() + ".json"));
        config->LoadFromJSON(std::string(std::istreambuf_iterator<char>(in), {}));
        auto init = config->Init();
        // Init finishes over the loop's frames, so each config is run to completion before its
        // data is used.
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    }
    const std::vector<std::string> icons = {"art/board/energy_one", "art/board/energy_two",
                                            "art/board/energy_three"};
    // Takes the list by value and appends the icons, which come last wherever energies are given.
    auto with = [&](std::vector<std::string> keys) {
        keys.insert(keys.end(), icons.begin(), icons.end());
        return keys;
    };

    EXPECT_EQ(PrefabArtWarmUp::ConfigArt(&levels, 1, units.get(), energies.get()),
              with({"skeletons/small", "skeletons/unit_hero"}));
    // No row has level 7, so the row of level 6 serves; null units leave the hero out and nothing
    // else.
    EXPECT_EQ(PrefabArtWarmUp::ConfigArt(&levels, 7, nullptr, energies.get()),
              with({"skeletons/big"}));
    // Null levels drop only the bunker's skeleton; each of the three configs may be null without
    // affecting the others.
    EXPECT_EQ(PrefabArtWarmUp::ConfigArt(nullptr, 1, nullptr, energies.get()), icons);
    EXPECT_EQ(PrefabArtWarmUp::ConfigArt(&levels, 6, units.get(), nullptr),
              (std::vector<std::string>{"skeletons/big", "skeletons/unit_hero"}));
}

using PrefabArtWarmUpBoard = TestSupport::LoopTest;

// One board is grown in steps: first its standing items alone, then with the grades they merge
// into, then with a station and its drops.
TEST_F(PrefabArtWarmUpBoard, IsThePictureAndTemplatesOfEachItemOnItOnceThenTheirDrops) {
    ZazeZode::Core::Registry designData;
    ZazeZode::Game::GameDataRegistration::Register(designData);
    // The members go in as raw JSON inside the component, so they may also close it and open
    // another; item s does this to get a reward component.
    auto view = [](const std::string& id, const std::string& members) {
        return R"({"Id": ")" + id + R"(", "Prefix": "Item/", "Title": ")" + id +
               R"(", "components": [{"$type":
               "ZazeZode.Game.MergeItemViewComponent, ZazeZode.Game", )" +
               members + "}]}";
    };
    auto drop = [](const std::string& id) {
        return R"({"RandomReward": {"$type": "ZazeZode.Game.ItemReward, ZazeZode.Game",
                   "MergeItemKey": {"value": ")" +
               id + R"("}, "Count": 1}, "Chance": 50.0})";
    };
    // a has all three assets, b lacks an item template, c is never placed and is reached only
    // through merging or a drop, s is the station, and bare has no components.
    auto merge = std::make_shared<ZazeZode::Game::MergeConfig>();
    merge->LoadFromJSON(
        R"({"config": {}, "data": [)" +
        view("a", R"("Asset": "art/a", "ViewController": "views/sprite",
                     "ItemController": "items/plain")") +
        ", " + view("b", R"("Asset": "art/b", "ViewController": "views/sprite")") + ", " +
        view("c", R"("Asset": "art/c", "ViewController": "views/other",
                     "ItemController": "items/unused")") +
        ", " +
        view("s", R"("Asset": "art/s", "ViewController": "views/station"},
            {"$type": "ZazeZode.Game.InteractionRewardComponent, ZazeZode.Game",
             "Rewards": [{"$type": "ZazeZode.Game.RandomReward, ZazeZode.Game",
                          "RandomRewards": [)" +
                      drop("b") + ", " + drop("unknown") + ", " + drop("c") + "]}]") +
        ", " + R"({"Id": "bare", "Prefix": "Item/", "Title": "bare", "components": []}]})");
    auto init = merge->Init();
    ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
    ASSERT_TRUE(init.Result().Success());
    Game::Economy::Tests::BoardDouble board(merge);
    // Placed out of order on purpose: the result follows the cells, so a in cell 1 comes before b
    // in cell 3.
    board.Place("b", 3);
    board.Place("a", 1);
    board.Place("a", 5);
    board.Place("bare", 6);
    board.Place("unknown", 7);
    // The second a adds nothing, b adds only its picture because views/sprite is already named,
    // and neither an item without components nor an id the config lacks contributes.
    EXPECT_EQ(PrefabArtWarmUp::BoardArt(board, board),
              (std::vector<std::string>{"art/a", "views/sprite", "items/plain", "art/b"}));

    // The grade each standing item merges into follows: its picture and view template.
    const auto next = [&](const ZazeZode::Game::MergeItemData* data) {
        return data->Id() == "a" ? merge->Get("c") : nullptr;
    };
    // c's item template, items/unused, stays out: a next grade brings its picture and view
    // template only.
    EXPECT_EQ(PrefabArtWarmUp::BoardArt(board, board, next),
              (std::vector<std::string>{"art/a", "views/sprite", "items/plain", "art/b", "art/c",
                                        "views/other"}));

    // A station's drops follow what stands on the board: their pictures and view templates.
    board.Place("s", 0);
    // Of the drops, b is already named, the unknown id is skipped, and c adds art/c and
    // views/other but again not its item template.
    EXPECT_EQ(PrefabArtWarmUp::BoardArt(board, board),
              (std::vector<std::string>{"art/s", "views/station", "art/a", "views/sprite",
                                        "items/plain", "art/b", "art/c", "views/other"}));
}

}  // namespace
}  // namespace Tarnwell
