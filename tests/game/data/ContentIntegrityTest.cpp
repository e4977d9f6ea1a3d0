#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "core/configs/IEntityConfig.h"
#include "core/configs/IJsonLoader.h"
#include "game/data/keys/BoostKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "tests/game/data/ContentIntegrity.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class ContentIntegrityTest : public DataTest {
protected:
    // Loads the folder as the configs module does; the content must load cleanly.
    std::vector<std::string> CheckFolder(const fs::path& dir) {
        const Core::ConfigSet configs = MakeConfigs();
        Core::ConfigsManager manager(std::make_shared<Core::ConfigsFolder>(dir), configs.Configs(),
                                     configs.JsonConfigs());
        const auto loaded = Run(manager.Init());
        EXPECT_TRUE(loaded.Success()) << loaded.ToString();
        EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty())
            << Join(log_.Texts(Platform::LogLevel::Error));
        return ContentIntegrity::Check(configs, dir);
    }

    static void Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string content = text.str();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        content.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << content;
    }
};

TEST_F(ContentIntegrityTest, TheBuiltInContentIsWhole) {
    const std::vector<std::string> problems = CheckFolder(BUNKER_CONTENT_DIR);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Join(problems);
}

// Each config filled from its own text, as reading it alone leaves it; `lead` goes before
// each text.
std::size_t LoadEachAlone(const Core::ConfigSet& configs, const std::string& lead) {
    std::map<std::string, std::string> texts;
    for (Core::ConfigText& text : Core::ConfigsFolder(BUNKER_CONTENT_DIR).DefaultConfigs()) {
        texts.emplace(std::move(text.Name), lead + text.Text);
    }
    std::size_t read = 0;
    for (const std::shared_ptr<Core::IJsonConfig>& config : configs.JsonConfigs()) {
        auto text = texts.find(config->Key());
        if (text == texts.end()) continue;
        ++read;
        if (auto* loader = dynamic_cast<Core::IJsonLoader*>(config.get())) {
            loader->LoadFromJSON(text->second);
        } else {
            Platform::JsonReadOptions options;
            options.ReplaceObjects = true;
            Platform::Json::Populate(*config, text->second, options);
        }
    }
    return read;
}

void ExpectSameConfigs(const Core::ConfigSet& loadedSet, const Core::ConfigSet& expectedSet) {
    const auto loaded = loadedSet.JsonConfigs();
    const auto expected = expectedSet.JsonConfigs();
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        SCOPED_TRACE(expected[i]->Key());
        EXPECT_EQ(Platform::Json::Serialize(static_cast<Core::IJsonConfig&>(*loaded[i])),
                  Platform::Json::Serialize(static_cast<Core::IJsonConfig&>(*expected[i])));
        const auto* rows = dynamic_cast<const Core::IEntityConfig*>(loaded[i].get());
        if (rows) {
            EXPECT_EQ(rows->GetIdList(),
                      dynamic_cast<const Core::IEntityConfig&>(*expected[i]).GetIdList());
        }
    }
}

// The manager shares the texts out among its lanes; each config must end as reading its own
// text alone leaves it.
TEST_F(ContentIntegrityTest, TheManagerFillsEachConfigAsItsOwnTextAlone) {
    const Core::ConfigSet byManager = MakeConfigs();
    Core::ConfigsManager manager(std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR),
                                 byManager.Configs(), byManager.JsonConfigs());
    ASSERT_TRUE(Run(manager.Init()).Success());

    const Core::ConfigSet alone = MakeConfigs();
    EXPECT_GT(LoadEachAlone(alone, ""), 20u);
    for (const std::shared_ptr<Core::IConfig>& config : alone.Configs()) {
        ASSERT_TRUE(Run(config->Init()).Success());
    }
    ExpectSameConfigs(byManager, alone);
}

// The texts are read where the fast parser leaves them; a byte-order mark, which only the
// library's parser takes, sends each through its document instead: both must fill the same.
TEST_F(ContentIntegrityTest, ConfigsReadInPlaceAsFromTheirDocuments) {
    ASSERT_FALSE(Platform::JsonNodeText::Parse("\xEF\xBB\xBF{}"));
    const Core::ConfigSet inPlace = MakeConfigs();
    const Core::ConfigSet fromDocuments = MakeConfigs();
    EXPECT_GT(LoadEachAlone(inPlace, ""), 20u);
    EXPECT_GT(LoadEachAlone(fromDocuments, "\xEF\xBB\xBF"), 20u);
    ExpectSameConfigs(inPlace, fromDocuments);
}

TEST_F(ContentIntegrityTest, OneBrokenReferenceIsFound) {
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    const struct {
        const char* file;
        std::string from;
        std::string to;
        const char* expected;
    } cases[] = {
        {"configs/ItemChainsConfig.json", farmer, "00000000-0000-4000-8000-000000000000",
         "ItemChainsConfig Farmers: unknown item 00000000-0000-4000-8000-000000000000"},
        {"configs/MergeConfig.json", "\"Id\": \"" + farmer, "\"Id\": \"0" + farmer.substr(1),
         "MergeItemKeys::Item/Farmer_1: names no row"},
        {"localization/Game.json", "\"Items/FARMER_1_NAME\"", "\"Items/FARMER_ONE_NAME\"",
         "the term Items/FARMER_1_NAME is not in localization/Game.json"},
        {"configs/MergeConfig.json", "\"Asset\": \"art/board/Farmer_1\"",
         "\"Asset\": \"art/board/Farmer_one\"",
         "the sprite art/board/Farmer_one is not in the catalogue"},
        {"configs/ProgressionConfig.json", "\"ScoreToNextLevel\": 10.0",
         "\"ScoreToNextLevel\": 100.0",
         "ProgressionConfig level 1: more than five first-grade feeds to leave"},
        {"configs/ProgressionConfig.json", "skeletons/bunker_2", "skeletons/bunker_9",
         "ProgressionConfig creature of level 6: the skeleton skeletons/bunker_9 is not in the "
         "catalogue"},
        {"localization/Game.json", "\"Upgrades/FEED_BUFF\"", "\"Upgrades/FEED_BUF\"",
         "UpgradesConfig Feed_Tier_1 buff: the term Upgrades/FEED_BUFF is not in"},
        {"configs/StoreConfig.json", "\"value\": \"" + BoostKeys::FeedBoost.ToString(),
         "\"value\": \"0" + BoostKeys::FeedBoost.ToString().substr(1),
         "StoreConfig boosts Store/FEEDBOOST: unknown boost 0"},
        {"configs/ChestsConfig.json", "ZazeZode.Game.RandomPeaceEquipmentReward",
         "ZazeZode.Game.RandomReward",
         "ChestsConfig PeaceEquipmentChest_1: an equipment chest without its draw first"},
        {"configs/CurrencyConfig.json", "\"Id\": \"adbedfd8", "\"Id\": \"0dbedfd8",
         "CurrencyKeys::AdsSkip: names no row"},
        {"configs/MergeConfig.json", "\"Chance\": 45.0", "\"Chance\": 45.5",
         "MergeConfig Station/FirstStation_1 interaction: the weight 45.500000 is not a whole "
         "number"},
        {"configs/BattleLevelsConfig.json", "\"UnitId\": \"Zombie_1\"", "\"UnitId\": \"Zombie_0\"",
         "BattleLevelsConfig level 1: no enemy row Zombie_0"},
        {"configs/UnitsConfig.json", "\"EventName\": \"attack\"", "\"EventName\": \"swing\"",
         "UnitsConfig Hero attack Sword: no event swing in its skeleton"},
        {"configs/EquipmentsViewConfig.json", "\"art/battle/equipment/head_common\"",
         "\"art/battle/equipment/head_commo\"",
         "the sprite art/battle/equipment/head_commo is not in the catalogue"},
        {"configs/BattleEquipmentsConfig.json", "\"RarityType\": 9", "\"RarityType\": 6",
         "BattleEquipmentsConfig Divine: no rarity row"},
        {"localization/Battle.json", "\"Rarities/EPIC\"", "\"Rarities/EPIK\"",
         "Rarity Epic: the term Rarities/EPIC is not in localization/Battle.json"},
        {"settings/desktop_store.json", "\"id\": \"bunker.hard.3\"",
         "\"id\": \"bunker.hard.three\"", "desktop store: does not sell bunker.hard.3"},
    };
    const fs::path copy =
        fs::temp_directory_path() / ("bunker_content_" + std::to_string(::getpid()));
    for (const auto& broken : cases) {
        fs::remove_all(copy);
        fs::copy(BUNKER_CONTENT_DIR, copy, fs::copy_options::recursive);
        Replace(copy / broken.file, broken.from, broken.to);
        const std::string problems = Join(CheckFolder(copy));
        EXPECT_NE(problems.find(broken.expected), std::string::npos)
            << broken.file << " broken; found:\n"
            << problems;
    }
    fs::remove_all(copy);
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
