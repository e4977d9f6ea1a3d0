#include "tests/game/data/ContentIntegrity.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "core/keys/KeysNameCache.h"
#include "game/data/components/DescriptionComponent.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/keys/AudioKeys.h"
#include "game/data/keys/ChestKeys.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/EnemyKeys.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/keys/ItemsChainKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/StationKeys.h"
#include "game/data/merge/components/ChestOpenedViewComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "game/data/merge/components/SpawnAudioComponent.h"
#include "game/data/merge/components/SpawnRewardComponent.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/data/merge/components/StoredComponent.h"
#include "game/data/merge/components/TimerComponent.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "game/data/merge/infos/EnemyItemInfo.h"
#include "game/data/merge/infos/MergeItemInfo.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "game/data/merge/infos/StorageItemInfo.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "platform/json/Json.h"
#include "platform/render/ArtDescriptor.h"

namespace ZazeZode::Game::Tests {

namespace {

using Economy::IPrice;
using Economy::IReward;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> TableTexts(const Core::KeyTableGroup& group) {
    std::vector<Core::KeysNameCache::KeyNamePair> pairs;
    Core::KeysNameCache::WalkScript(pairs, group);
    std::set<std::string> texts;
    for (const auto& [key, name] : pairs) texts.insert(key.ToString());
    return texts;
}

class Checker {
public:
    Checker(const BoardConfigs& configs, fs::path contentDir)
        : c_(configs), dir_(std::move(contentDir)) {}

    std::vector<std::string> Run() {
        ReadCatalogue();
        ReadTerms();
        CheckTables();
        CheckMergeRows();
        CheckChains();
        CheckOtherConfigs();
        CheckRules();
        return std::move(problems_);
    }

private:
    void Fail(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }

    // Each content area keeps its own catalogue.json; together they are the catalogue.
    void ReadCatalogue() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            if (entry.is_regular_file() && entry.path().filename() == "catalogue.json")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string where = fs::relative(file, dir_).generic_string();
            try {
                const Platform::JsonValue catalogue = Platform::Json::Parse(ReadText(file));
                for (const auto& row : catalogue.at("assets")) {
                    Asset asset{row.value("path", ""), row.value("type", "")};
                    assets_[row.value("address", "")] = asset;
                    if (!row.value("guid", "").empty()) assets_[row.value("guid", "")] = asset;
                }
            } catch (const std::exception& error) {
                Fail(where, error.what());
            }
        }
    }

    void ReadTerms() {
        try {
            const auto table = Platform::Json::Parse(ReadText(dir_ / "localization" / "Game.json"));
            for (const auto& [name, texts] : table["terms"].items()) {
                if (texts.value("en", "").empty() || texts.value("ru", "").empty()) {
                    Fail("localization/Game.json", "the term " + name + " lacks a language");
                }
                terms_.insert(name);
            }
        } catch (const std::exception& error) {
            Fail("localization/Game.json", error.what());
        }
    }

    void Sprite(const std::string& where, const Platform::AssetReference& reference) {
        if (!reference.IsSet()) {
            Fail(where, "no sprite");
            return;
        }
        auto found = assets_.find(reference.Key());
        if (found == assets_.end()) {
            Fail(where, "the sprite " + reference.Key() + " is not in the catalogue");
            return;
        }
        if (!checkedSprites_.insert(found->second.path).second) return;
        try {
            Platform::ArtDescriptor::Parse(ReadText(dir_ / found->second.path));
        } catch (const std::exception& error) {
            Fail(found->second.path, std::string("not a sprite: ") + error.what());
        }
    }

    void Term(const std::string& where, const std::string& term) {
        if (term.empty()) {
            Fail(where, "no term");
        } else if (!terms_.contains(term)) {
            Fail(where, "the term " + term + " is not in localization/Game.json");
        }
    }

    // A key of a kind a config names: it must be among `texts`; an empty key passes when
    // `optional` says it may stay empty.
    void Key(const std::string& where, const Core::Key& key, const std::set<std::string>& texts,
             const char* kind, bool optional = false) {
        if (key.ToString().empty()) {
            if (!optional) Fail(where, std::string("no ") + kind);
            return;
        }
        if (!texts.contains(key.ToString()))
            Fail(where, std::string("unknown ") + kind + " " + key.ToString());
    }
    void Item(const std::string& where, const MergeItemKey& key) {
        Key(where, key, rowIds_, "item");
    }
    void Condition(const std::string& where, const OpenConditionKey& key) {
        Key(where, key, conditionIds_, "open condition", true);
    }

    void Weights(const std::string& where, const std::vector<float>& weights) {
        float total = 0;
        for (float weight : weights) {
            if (weight < 0 || std::floor(weight) != weight) {
                Fail(where, "the weight " + std::to_string(weight) + " is not a whole number");
            }
            total += weight;
        }
        if (total <= 0) Fail(where, "no weight to draw by");
    }

    void Reward(const std::string& where, const std::shared_ptr<IReward>& reward) {
        if (!reward) {
            Fail(where, "no reward");
        } else if (const auto* currency = dynamic_cast<const Currency*>(reward.get())) {
            Key(where, currency->CurrencyKey, currencies_, "currency");
        } else if (const auto* item = dynamic_cast<const ItemReward*>(reward.get())) {
            Item(where, item->MergeItemKey);
            if (item->Count < 1) Fail(where, "an item reward of no items");
        } else if (const auto* energy = dynamic_cast<const EnergyReward*>(reward.get())) {
            Key(where, energy->EnergyKey, energies_, "energy");
            if (!energy->AmountInfo) Fail(where, "an energy reward without amount");
        } else if (const auto* chest = dynamic_cast<const ChestReward*>(reward.get())) {
            Key(where, chest->ChestKey, TableTexts(ChestKeys::Describe()), "chest");
        } else if (const auto* field = dynamic_cast<const FieldReward*>(reward.get())) {
            Key(where, field->Id, TableTexts(FieldKeys::Describe()), "field");
        } else if (const auto* open = dynamic_cast<const OpenConditionReward*>(reward.get())) {
            Key(where, open->OpenConditionKey, conditionIds_, "open condition");
        } else if (const auto* storage = dynamic_cast<const UpgradeSotrageReward*>(reward.get())) {
            Key(where, storage->StorageKey, storageIds_, "storage");
        } else if (const auto* random = dynamic_cast<const RandomReward*>(reward.get())) {
            RandomRewards(where, *random);
        } else if (const auto* byLevel =
                       dynamic_cast<const Economy::RandomRewardByLevel*>(reward.get())) {
            for (const auto& level : byLevel->Levels) {
                for (const auto& inner : level.Rewards) Reward(where, inner);
            }
        }
    }
    void RandomRewards(const std::string& where, const RandomReward& random) {
        std::vector<float> weights;
        for (const RandomRewardData& entry : random.RandomRewards) {
            Reward(where, entry.RandomReward);
            Condition(where, entry.ConditionKey);
            weights.push_back(entry.Chance);
        }
        Weights(where, weights);
    }
    void Price(const std::string& where, const std::shared_ptr<IPrice>& price) {
        const auto* currency = dynamic_cast<const Currency*>(price.get());
        if (!currency) {
            Fail(where, "a price that is no currency");
            return;
        }
        Key(where, currency->CurrencyKey, currencies_, "currency");
        if (currency->Amount <= 0) Fail(where, "a price of nothing");
    }

    void CheckTables() {
        for (const MergeItemData* row : c_.Merge->GetTypedDataList()) {
            rowIds_.insert(row->Id());
            const auto* info = row->GetComponent<ItemInfoComponent>();
            if (info && dynamic_cast<const StorageItemInfo*>(info->ItemInfo.get()))
                storageIds_.insert(row->Id());
        }
        for (const ItemChainData& chain : c_.Chains->ItemChains) chainIds_.insert(chain.Id);
        for (const EnergyData* row : c_.Energy->GetTypedDataList()) energies_.insert(row->Id());
        for (const OpenConditionData& row : c_.OpenConditions->OpenConditions)
            conditionIds_.insert(row.Id);
        currencies_ = TableTexts(CurrencyKeys::Describe());
        audio_ = TableTexts(AudioKeys::Describe());

        auto table = [this](const char* name, const Core::KeyTableGroup& group,
                            const std::set<std::string>& rows) {
            std::vector<Core::KeysNameCache::KeyNamePair> pairs;
            Core::KeysNameCache::WalkScript(pairs, group);
            for (const auto& [key, keyName] : pairs) {
                if (!rows.contains(key.ToString()))
                    Fail(std::string(name) + "::" + keyName, "names no row");
            }
        };
        std::set<std::string> enemies, chests, stations, fields;
        for (const ItemProgressData& row : c_.ProgressItems->Items) enemies.insert(row.ItemId);
        for (const ChestData& row : c_.Chests->Chests) chests.insert(row.Id);
        for (const StationData& row : c_.Stations->Stations) stations.insert(row.Id);
        for (const FieldData& row : c_.Fields->FieldsDatas) fields.insert(row.Id);
        table("MergeItemKeys", MergeItemKeys::Describe(), rowIds_);
        table("ItemsChainKeys", ItemsChainKeys::Describe(), chainIds_);
        table("EnergyKeys", EnergyKeys::Describe(), energies_);
        table("EnemyKeys", EnemyKeys::Describe(), enemies);
        table("ChestKeys", ChestKeys::Describe(), chests);
        table("StationKeys", StationKeys::Describe(), stations);
        table("FieldKeys", FieldKeys::Describe(), fields);
        table("OpenConditionKeys", OpenConditionKeys::Describe(), conditionIds_);
    }

    void CheckMergeRows() {
        for (const MergeItemData* row : c_.Merge->GetTypedDataList()) {
            const std::string where = "MergeConfig " + row->Prefix() + row->Title();
            const auto* description = row->GetComponent<DescriptionComponent>();
            if (!description) {
                Fail(where, "no description");
            } else {
                Term(where + " name", description->Name);
                Term(where + " description", description->Description);
                Sprite(where + " icon", description->Icon);
            }
            if (const auto* view = row->GetComponent<MergeItemViewComponent>()) {
                Sprite(where + " view", view->Asset);
            } else {
                Fail(where, "no view");
            }
            if (const auto* head = row->GetComponent<MergeItemHeadComponent>())
                Sprite(where + " head", head->Asset);
            if (const auto* opened = row->GetComponent<ChestOpenedViewComponent>())
                Sprite(where + " opened view", opened->Asset);
            if (const auto* audio = row->GetComponent<SpawnAudioComponent>())
                Key(where, audio->SpawnAudio, audio_, "sound");
            if (const auto* stored = row->GetComponent<StoredComponent>()) {
                for (const MergeItemKey& storage : stored->Storages)
                    Key(where, storage, storageIds_, "storage");
            }
            if (const auto* feeding = row->GetComponent<FeedingRewardComponent>())
                Reward(where + " feeding", feeding->Reward);
            if (const auto* interaction = row->GetComponent<InteractionRewardComponent>()) {
                for (const auto& reward : interaction->Rewards)
                    Reward(where + " interaction", reward);
            }
            if (const auto* spawn = row->GetComponent<SpawnRewardComponent>()) {
                for (const auto& reward : spawn->Rewards) Reward(where + " spawn", reward);
            }
            if (const auto* price = row->GetComponent<StationEnergyPriceComponent>()) {
                Key(where, price->EnergyKey, energies_, "energy");
                if (!row->HasComponent<InteractionRewardComponent>())
                    Fail(where, "a station that spawns nothing");
            }
            if (row->HasComponent<TimerComponent>() &&
                !row->HasComponent<InteractionRewardComponent>()) {
                Fail(where, "a timed generator that gives nothing");
            }
            if (const auto* restoring = row->GetComponent<EnergyRestorationComponent>()) {
                for (const auto& restoration : restoring->EnergyRestorationDatas) {
                    Key(where, restoration.Key, energies_, "energy");
                    if (restoration.Count <= 0 || restoration.Time <= 0)
                        Fail(where, "a restoration of nothing");
                }
            }
            if (const auto* merchant = row->GetComponent<MerchantRewardsComponent>()) {
                for (const MerchantSlotData& slot : merchant->Slots) {
                    std::vector<float> weights;
                    for (const MerchantRewardData& offer : slot.ItemsPool) {
                        Reward(where + " offer " + offer.Name, offer.Reward);
                        Price(where + " offer " + offer.Name, offer.Price);
                        Condition(where + " offer " + offer.Name, offer.OpenConditionKey);
                        weights.push_back(static_cast<float>(offer.Weight));
                    }
                    Weights(where + " slot " + slot.Id, weights);
                }
            }
            CheckInfo(where, *row);
        }
    }

    // A placeable row's info matches its group.
    void CheckInfo(const std::string& where, const MergeItemData& row) {
        static const std::map<std::string, std::function<bool(const BaseItemInfo&)>> byPrefix = {
            {"Station/",
             [](const BaseItemInfo& i) { return typeid(i) == typeid(StationItemInfo); }},
            {"Item/", [](const BaseItemInfo& i) { return typeid(i) == typeid(MergeItemInfo); }},
            {"Currency/", [](const BaseItemInfo& i) { return typeid(i) == typeid(MergeItemInfo); }},
            {"Energy/", [](const BaseItemInfo& i) { return typeid(i) == typeid(MergeItemInfo); }},
            {"Enemy/", [](const BaseItemInfo& i) { return typeid(i) == typeid(EnemyItemInfo); }},
            {"Chest/", [](const BaseItemInfo& i) { return typeid(i) == typeid(ChestItemInfo); }},
            {"Storage/",
             [](const BaseItemInfo& i) { return typeid(i) == typeid(StorageItemInfo); }},
        };
        const auto* info = row.GetComponent<ItemInfoComponent>();
        if (row.Prefix().empty()) {
            if (info) Fail(where, "a view row that can be placed");
            return;
        }
        auto rule = byPrefix.find(row.Prefix());
        if (rule == byPrefix.end()) {
            Fail(where, "an unknown prefix");
        } else if (!info || !info->ItemInfo || !rule->second(*info->ItemInfo)) {
            Fail(where, "no item info of its group");
        } else if (const auto* chest = dynamic_cast<const ChestItemInfo*>(info->ItemInfo.get())) {
            if (chest->ItemsCount < 1) Fail(where, "a chest without uses");
            if (!chest->Rewards)
                Fail(where, "a chest without rewards");
            else
                RandomRewards(where + " chest", *chest->Rewards);
        } else if (const auto* storage =
                       dynamic_cast<const StorageItemInfo*>(info->ItemInfo.get())) {
            if (storage->SlotsCount.empty()) Fail(where, "a storage without slots");
            for (int slots : storage->SlotsCount) {
                if (slots < 1) Fail(where, "a storage level without slots");
            }
        }
    }

    void CheckChains() {
        std::unordered_map<std::string, std::string> chainOf;
        std::size_t longest = 0;
        for (const ItemChainData& chain : c_.Chains->ItemChains) {
            const std::string where = "ItemChainsConfig " + chain.Name;
            Term(where, chain.LocalizeKey);
            if (chain.Keys.empty()) Fail(where, "an empty chain");
            bool badged = false;
            std::size_t grades = 0;
            for (const MergeItemKey& key : chain.Keys) {
                Item(where, key);
                auto [previous, added] = chainOf.emplace(key.ToString(), chain.Name);
                if (!added)
                    Fail(where,
                         "the item " + key.ToString() + " is in " + previous->second + " too");
                MergeItemData* row = nullptr;
                if (!c_.Merge->TryGetDataById(key.ToString(), row)) continue;
                const bool shows = row->HasComponent<ShowLevelComponent>();
                if (!shows && badged)
                    Fail(where, row->Title() + " has no grade but follows graded items");
                badged = badged || shows;
                grades += shows ? 1 : 0;
            }
            longest = std::max(longest, grades);
            if (chain.MaxItemInChain.ItemKey.HasValue() &&
                !chain.MaxItemInChain.ItemKey.ToString().empty()) {
                Item(where + " top", chain.MaxItemInChain.ItemKey);
                Condition(where + " top", chain.MaxItemInChain.ConditionKey);
            }
        }
        if (c_.LevelsView->LevelBgInfos.size() < longest) {
            Fail("LevelsViewConfig",
                 "no badge for grade " + std::to_string(c_.LevelsView->LevelBgInfos.size() + 1));
        }
        for (std::size_t i = 0; i < c_.LevelsView->LevelBgInfos.size(); ++i) {
            Sprite("LevelsViewConfig grade " + std::to_string(i + 1),
                   c_.LevelsView->LevelBgInfos[i].BgSprite);
            Sprite("LevelsViewConfig grade " + std::to_string(i + 1),
                   c_.LevelsView->LevelBgInfos[i].BorderSprite);
        }
        Sprite("LevelsViewConfig top grade", c_.LevelsView->MaxBgInfo.BgSprite);
        Sprite("LevelsViewConfig top grade", c_.LevelsView->MaxBgInfo.BorderSprite);
    }

    void CheckOtherConfigs() {
        for (const EnergyData* row : c_.Energy->GetTypedDataList()) {
            const std::string where = "EnergyConfig " + row->Title();
            Condition(where, row->ConditionKey);
            if (const auto* energy = row->GetComponent<EnergyComponent>()) {
                Key(where, energy->OpenEnergyItem, rowIds_, "item", true);
                if (energy->MaxCount <= 0) Fail(where, "an empty pool");
            } else {
                Fail(where, "no energy component");
            }
            const auto* description = row->GetComponent<DescriptionComponent>();
            if (!description) {
                Fail(where, "no description");
            } else {
                Term(where, description->Name);
                Sprite(where, description->Icon);
            }
        }
        for (const ChestData& chest : c_.Chests->Chests) {
            const std::string where = "ChestsConfig " + chest.Name;
            Term(where, chest.LocalizeKey);
            Sprite(where, chest.ViewAsset);
            if (chest.Rewards.empty()) Fail(where, "a chest of nothing");
            for (const auto& reward : chest.Rewards) Reward(where, reward);
        }
        for (const StationData& station : c_.Stations->Stations) {
            const std::string where = "StationsConfig " + station.Name;
            Key(where, station.ItemKey, rowIds_, "item");
            Sprite(where, station.Icon);
            if (!station.OpenConditionComponent)
                Fail(where, "no open condition");
            else
                Condition(where, station.OpenConditionComponent->OpenConditionKey);
            for (const auto& price : station.Prices) Price(where, price);
        }
        for (const ItemProgressData& item : c_.ProgressItems->Items) {
            const std::string where = "MergeProgressItems " + item.Name();
            Item(where, item.KeyName);
            Condition(where, item.OpenCondition);
            Term(where, item.ItemsDescription);
            for (const ItemForProgressData& entry : item.ItemsForProgress)
                Item(where, entry.ItemKey);
            MergeItemData* row = nullptr;
            if (c_.Merge->TryGetDataById(item.KeyName.ToString(), row)) {
                const auto* info = row->GetComponent<ItemInfoComponent>();
                if (!info || !dynamic_cast<const EnemyItemInfo*>(info->ItemInfo.get())) {
                    Fail(where, "the item is no progress item of the board");
                }
            }
            if (!item.AnyItems && item.ItemsForProgress.empty()) Fail(where, "nothing summons it");
        }
        for (const FieldData& field : c_.Fields->FieldsDatas) {
            Sprite("FieldsConfig " + field.Title, field.Icon);
            if (field.SlotCount() <= 0)
                Fail("FieldsConfig " + field.Title, "a field without slots");
        }
        for (const StatsViewData& stat : c_.StatsView->StatsViewDatas) {
            const std::string where = "StatsViewConfig " + stat.Title;
            Term(where, stat.Title);
            Term(where, stat.Description);
            Sprite(where, stat.Icon);
        }
        for (const OpenConditionData& condition : c_.OpenConditions->OpenConditions) {
            Term("OpenConditionsConfig " + condition.Name, condition.FeatureDescription);
            Sprite("OpenConditionsConfig " + condition.Name, condition.IconAsset);
        }
        for (const auto& price : {c_.RestoreEnergy->StartPrice, c_.RestoreRadio->StartPrice}) {
            Price("Restore configs", price);
        }
        Sprite("AdditionalInformationConfig", c_.AdditionalInformation->Icon);
        Term("AdditionalInformationConfig", c_.AdditionalInformation->AppNameLocalizationKey);
    }

    void CheckRules() {
        // A first start places the first station row; it must be the first station offered.
        const auto& stations = c_.Merge->DataOfInfo<StationItemInfo>();
        const ItemChainData* first = nullptr;
        for (const ItemChainData& chain : c_.Chains->ItemChains) {
            if (chain.Id == ItemsChainKeys::FirstStation.ToString()) first = &chain;
        }
        if (stations.empty() || c_.Stations->Stations.empty() || !first || first->Keys.empty()) {
            Fail("Stations", "no first station");
        } else {
            if (stations.front()->Id() != c_.Stations->Stations.front().ItemKey.ToString()) {
                Fail("Stations", "the first station row is not the first station offered");
            }
            if (first->Keys.front().ToString() != stations.front()->Id()) {
                Fail("Stations", "the first station row does not start the chain FirstStation");
            }
        }
        const FieldData* start = c_.Fields->GetStartField();
        if (!start || c_.Fields->FieldsDatas.empty() || &c_.Fields->FieldsDatas.front() != start) {
            Fail("FieldsConfig", "Field_3x4 is not the first field");
        }
        // Every stat an item shows has its look.
        std::set<std::type_index> shown;
        for (const MergeItemData* row : c_.Merge->GetTypedDataList()) {
            for (IStatsComponent* stat : row->GetComponentsOfType<IStatsComponent>()) {
                shown.insert(std::type_index(typeid(*stat)));
            }
        }
        for (const std::type_index& type : shown) {
            if (!c_.StatsView->StatsViewDataDict().contains(type)) {
                Fail("StatsViewConfig", "no row for " + Platform::DescribeType(type));
            }
        }
    }

    struct Asset {
        std::string path;
        std::string type;
    };

    const BoardConfigs& c_;
    fs::path dir_;
    std::vector<std::string> problems_;
    std::unordered_map<std::string, Asset> assets_;
    std::unordered_set<std::string> checkedSprites_;
    std::set<std::string> terms_;
    std::set<std::string> rowIds_, storageIds_, chainIds_, energies_, conditionIds_, currencies_,
        audio_;
};

}  // namespace

std::vector<std::string> ContentIntegrity::Check(const BoardConfigs& configs,
                                                 const fs::path& contentDir) {
    return Checker(configs, contentDir).Run();
}

}  // namespace ZazeZode::Game::Tests
