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

#include "core/currency/CurrencyConfig.h"
#include "core/currency/InitialAmountComponent.h"
#include "core/keys/KeysNameCache.h"
#include "game/data/battle/equipments/BattleEquipmentsConfig.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "game/data/battle/equipments/HeroConfig.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/IStatWithValue.h"
#include "game/data/battle/units/ActionsComponent.h"
#include "game/data/battle/units/DealDamagePart.h"
#include "game/data/battle/units/GenerationInfoComponent.h"
#include "game/data/battle/units/PlayAnimationPart.h"
#include "game/data/battle/units/SpawnProjectilePart.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/ViewComponent.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/feats/BuyStorageFeatData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/feats/ItemFeatData.h"
#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/keys/AudioKeys.h"
#include "game/data/keys/BoostKeys.h"
#include "game/data/keys/ChestKeys.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/EnemyKeys.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/keys/ItemsChainKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OffersKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/StationKeys.h"
#include "game/data/keys/SubscriptionKeys.h"
#include "game/data/keys/UpgradeKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
#include "game/data/merge/components/BuffsComponent.h"
#include "game/data/merge/components/ChestOpenedViewComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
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
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/rewards/BoostReward.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/data/view/LevelsViewConfig.h"
#include "game/data/view/StatsViewConfig.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/json/Json.h"
#include "platform/render/ArtDescriptor.h"
#include "platform/store/DesktopStoreSettings.h"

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

// The configs the checks read, by the names they use.
struct BoardView {
    explicit BoardView(const Core::ConfigSet& set)
        : Merge(set.Get<MergeConfig>()),
          Chains(set.Get<ItemChainsConfig>()),
          Energy(set.Get<EnergyConfig>()),
          RestoreEnergy(set.Get<RestoreEnergyConfig>()),
          RestoreRadio(set.Get<RestoreRadioConfig>()),
          Chests(set.Get<ChestsConfig>()),
          Stations(set.Get<StationsConfig>()),
          ProgressItems(set.Get<ProgressItemsConfig>()),
          Fields(set.Get<FieldsConfig>()),
          LevelsView(set.Get<LevelsViewConfig>()),
          StatsView(set.Get<StatsViewConfig>()),
          OpenConditions(set.Get<OpenConditionsConfig>()),
          AdditionalInformation(set.Get<AdditionalInformationConfig>()) {}
    std::shared_ptr<MergeConfig> Merge;
    std::shared_ptr<ItemChainsConfig> Chains;
    std::shared_ptr<EnergyConfig> Energy;
    std::shared_ptr<RestoreEnergyConfig> RestoreEnergy;
    std::shared_ptr<RestoreRadioConfig> RestoreRadio;
    std::shared_ptr<ChestsConfig> Chests;
    std::shared_ptr<StationsConfig> Stations;
    std::shared_ptr<ProgressItemsConfig> ProgressItems;
    std::shared_ptr<FieldsConfig> Fields;
    std::shared_ptr<LevelsViewConfig> LevelsView;
    std::shared_ptr<StatsViewConfig> StatsView;
    std::shared_ptr<OpenConditionsConfig> OpenConditions;
    std::shared_ptr<AdditionalInformationConfig> AdditionalInformation;
};

struct MetaView {
    explicit MetaView(const Core::ConfigSet& set)
        : Progression(set.Get<ProgressionConfig>()),
          PeaceEquipments(set.Get<PeaceEquipmentsConfig>()),
          Feats(set.Get<FeatsMilestoneConfig>()),
          Milestones(set.Get<MilestoneConfig>()),
          Upgrades(set.Get<UpgradesConfig>()),
          Boosts(set.Get<BoostsConfig>()),
          Subscriptions(set.Get<SubscriptionsConfig>()),
          Store(set.Get<StoreConfig>()),
          Offers(set.Get<OffersConfig>()),
          OffersView(set.Get<OffersViewConfig>()) {}
    std::shared_ptr<ProgressionConfig> Progression;
    std::shared_ptr<PeaceEquipmentsConfig> PeaceEquipments;
    std::shared_ptr<FeatsMilestoneConfig> Feats;
    std::shared_ptr<MilestoneConfig> Milestones;
    std::shared_ptr<UpgradesConfig> Upgrades;
    std::shared_ptr<BoostsConfig> Boosts;
    std::shared_ptr<SubscriptionsConfig> Subscriptions;
    std::shared_ptr<StoreConfig> Store;
    std::shared_ptr<OffersConfig> Offers;
    std::shared_ptr<OffersViewConfig> OffersView;
};

struct BattleView {
    explicit BattleView(const Core::ConfigSet& set)
        : Units(set.Get<Tarnwell::Game::Data::Battle::UnitsConfig>()),
          Levels(set.Get<Tarnwell::Game::Data::Battle::BattleLevelsConfig>()),
          Equipments(set.Get<Tarnwell::Game::Data::Equipments::BattleEquipmentsConfig>()),
          EquipmentsView(set.Get<Tarnwell::Game::Data::Equipments::EquipmentsViewConfig>()),
          AdditionalStats(set.Get<Tarnwell::Game::Data::Battle::AdditionalStatsConfig>()),
          RarityChance(set.Get<Tarnwell::Game::Data::Equipments::RarityChanceConfig>()),
          Hero(set.Get<Tarnwell::Game::Data::Equipments::HeroConfig>()) {}
    std::shared_ptr<Tarnwell::Game::Data::Battle::UnitsConfig> Units;
    std::shared_ptr<Tarnwell::Game::Data::Battle::BattleLevelsConfig> Levels;
    std::shared_ptr<Tarnwell::Game::Data::Equipments::BattleEquipmentsConfig> Equipments;
    std::shared_ptr<Tarnwell::Game::Data::Equipments::EquipmentsViewConfig> EquipmentsView;
    std::shared_ptr<Tarnwell::Game::Data::Battle::AdditionalStatsConfig> AdditionalStats;
    std::shared_ptr<Tarnwell::Game::Data::Equipments::RarityChanceConfig> RarityChance;
    std::shared_ptr<Tarnwell::Game::Data::Equipments::HeroConfig> Hero;
};

class Checker {
public:
    Checker(const Core::ConfigSet& configs, fs::path contentDir)
        : c_(configs), m_(configs), b_(configs), dir_(std::move(contentDir)) {}

    std::vector<std::string> Run() {
        ReadCatalogue();
        ReadTerms();
        CheckTables();
        CheckCurrencies();
        CheckMergeRows();
        CheckChains();
        CheckOtherConfigs();
        CheckRules();
        CheckProgression();
        CheckEquipment();
        CheckGoals();
        CheckBuffSources();
        CheckStore();
        CheckBattle();
        return std::move(problems_);
    }

private:
    void Fail(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }

    // Every file of the folder is an asset by its path; the areas' catalogues give types.
    void ReadCatalogue() {
        Platform::AssetCatalogue catalogue;
        if (catalogue.AddFromContent(dir_) < 0) Fail("content", "a catalogue that is none");
        for (const Platform::AssetEntry& entry : catalogue.Entries()) {
            const Asset asset{entry.Path.lexically_relative(dir_).generic_string(), entry.Type};
            assets_[entry.Address] = asset;
            if (!entry.Guid.empty()) assets_[entry.Guid] = asset;
        }
    }

    // The game's table and the adventure's.
    void ReadTerms() {
        for (const char* name : {"Game", "Battle"}) {
            const std::string where = std::string("localization/") + name + ".json";
            try {
                const auto table = Platform::Json::Parse(ReadText(dir_ / where));
                for (const auto& [term, texts] : table["terms"].items()) {
                    if (texts.value("en", "").empty() || texts.value("ru", "").empty()) {
                        Fail(where, "the term " + term + " lacks a language");
                    }
                    terms_[name].insert(term);
                }
            } catch (const std::exception& error) {
                Fail(where, error.what());
            }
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

    void Term(const std::string& where, const std::string& term, const char* table = "Game") {
        if (term.empty()) {
            Fail(where, "no term");
        } else if (!terms_[table].contains(term)) {
            Fail(where, "the term " + term + " is not in localization/" + table + ".json");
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
        } else if (const auto* piece = dynamic_cast<const PeaceEquipmentReward*>(reward.get())) {
            Key(where, Core::Key(piece->Id), equipmentIds_, "peace equipment");
            if (piece->Count < 1) Fail(where, "a peace-equipment reward of no pieces");
        } else if (const auto* draw =
                       dynamic_cast<const RandomPeaceEquipmentReward*>(reward.get())) {
            if (draw->Rewards.empty()) Fail(where, "an equipment draw of nothing");
            for (const GenerateEquipmentInfo& row : draw->Rewards) {
                if (row.Count < 1 || row.Chance <= 0 || row.Chance > 1)
                    Fail(where, "an equipment draw row needs pieces and a chance in (0, 1]");
                if (m_.PeaceEquipments->GetDataOfRarity(row.Rarity).empty())
                    Fail(where,
                         "no piece of rarity " + std::to_string(static_cast<int>(row.Rarity)));
            }
        } else if (const auto* boost = dynamic_cast<const Economy::BoostReward*>(reward.get())) {
            Key(where, boost->BoostKey, boostIds_, "boost");
        } else if (const auto* sub =
                       dynamic_cast<const Economy::SubscriptionReward*>(reward.get())) {
            Key(where, sub->SubscriptionKey, subscriptionIds_, "subscription");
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

    // The currency module's rows, read from the same folder: one for every constant of the
    // key table, each with its name, description and icon, none starting below zero.
    void CheckCurrencies() {
        const std::string file = "configs/CurrencyConfig.json";
        Modules::Currency::CurrencyConfig config;
        try {
            config.LoadFromJSON(ReadText(dir_ / file));
        } catch (const std::exception& error) {
            Fail(file, error.what());
            return;
        }
        std::set<std::string> rows;
        for (const Modules::Currency::CurrencyTitleData& entry : config.DataList()) {
            const Modules::Currency::CurrencyData& row = *entry.EntityData();
            const std::string where = "CurrencyConfig " + row.Title();
            rows.insert(row.Id());
            const auto* initial = row.GetComponent<Modules::Currency::InitialAmountComponent>();
            if (initial && initial->Amount < 0) Fail(where, "a negative starting amount");
            const auto* description = row.GetComponent<DescriptionComponent>();
            if (!description) {
                Fail(where, "no description");
                continue;
            }
            Term(where + " name", description->Name);
            Term(where + " description", description->Description);
            Sprite(where + " icon", description->Icon);
        }
        std::vector<Core::KeysNameCache::KeyNamePair> pairs;
        Core::KeysNameCache::WalkScript(pairs, CurrencyKeys::Describe());
        for (const auto& [key, keyName] : pairs) {
            if (!rows.contains(key.ToString())) Fail("CurrencyKeys::" + keyName, "names no row");
        }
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

        for (const auto& [id, row] : m_.Upgrades->AllUpgrades()) upgradeIds_.insert(id);
        for (const auto& [id, row] : m_.Boosts->BoostsDict()) boostIds_.insert(id);
        for (const auto& [id, row] : m_.Subscriptions->SubscriptionsDict())
            subscriptionIds_.insert(id);
        for (const PeaceEquipmentData* row : m_.PeaceEquipments->GetTypedDataList())
            equipmentIds_.insert(row->Id());
        std::set<std::string> offers;
        for (const auto& offer : m_.Offers->Offers) {
            if (offer) offers.insert(offer->Id());
        }
        table("UpgradeKeys", UpgradeKeys::Describe(), upgradeIds_);
        table("BoostKeys", BoostKeys::Describe(), boostIds_);
        table("SubscriptionKeys", SubscriptionKeys::Describe(), subscriptionIds_);
        table("OffersKeys", OffersKeys::Describe(), offers);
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
                BoardTemplate(where + " item controller", view->ItemController);
                // The art the view template draws decides what the asset must be.
                if (BoardTemplate(where + " view template", view->ViewController)
                        .find("SkeletonItemController") != std::string::npos) {
                    Skeleton(where + " view", view->Asset);
                } else {
                    Sprite(where + " view", view->Asset);
                }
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
            if (const auto* buffs = row->GetComponent<BuffsComponent>()) {
                for (const auto& buff : buffs->Buffs) Buff(where + " buffs", buff);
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
            // One slot controller per slot of the field, so every model slot has its view.
            const std::string text = BoardTemplate("FieldsConfig " + field.Title, field.Asset);
            int slots = 0;
            for (std::size_t at = text.find("ItemSlotController"); at != std::string::npos;
                 at = text.find("ItemSlotController", at + 1)) {
                ++slots;
            }
            if (!text.empty() && slots != field.SlotCount()) {
                Fail("FieldsConfig " + field.Title, "its template has " + std::to_string(slots) +
                                                        " slots for " +
                                                        std::to_string(field.SlotCount()));
            }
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

    // The design data around the board ------------------------------------------------

    void Buff(const std::string& where, const std::shared_ptr<BaseBuffData>& buff) {
        if (!buff) {
            Fail(where, "no buff");
            return;
        }
        Term(where + " buff", buff->DescriptionKey());
        if (!buff->Info || buff->GetValue().empty()) Fail(where, "a buff without value");
        if (const auto* energy = dynamic_cast<const EnergyCapacityBuffData*>(buff.get()))
            Key(where, energy->EnergyKey, energies_, "energy");
        if (const auto* energy = dynamic_cast<const EnergyIncomeBuffData*>(buff.get()))
            Key(where, energy->EnergyKey, energies_, "energy");
        if (const auto* damage = dynamic_cast<const DamageBuffData*>(buff.get())) {
            if (!damage->IsAny) Item(where, damage->ItemId);
        }
        if (const auto* time = dynamic_cast<const TimeBuffData*>(buff.get()))
            Key(where, time->ChainKey, chainIds_, "chain");
        if (const auto* feed = dynamic_cast<const FeedEnergyBuffData*>(buff.get()))
            Key(where, feed->ChainKey, chainIds_, "chain");
        if (const auto* more = dynamic_cast<const IncreaseSpawnCountBuffData*>(buff.get()))
            Key(where, more->EnemyKey, TableTexts(EnemyKeys::Describe()), "enemy");
        if (const auto* spawn = dynamic_cast<const SpawnBuffData*>(buff.get())) {
            if (spawn->EnemyKeys.empty()) Fail(where, "a spawn buff of no enemy");
            for (const EnemyKey& enemy : spawn->EnemyKeys)
                Key(where, enemy, TableTexts(EnemyKeys::Describe()), "enemy");
        }
    }
    void Rewards(const std::string& where, const std::vector<std::shared_ptr<IReward>>& rewards) {
        if (rewards.empty()) Fail(where, "no rewards");
        for (const auto& reward : rewards) Reward(where, reward);
    }
    // A board item's templates are set and are prefabs; gives the prefab's text, or nothing.
    std::string BoardTemplate(const std::string& where, const Platform::AssetReference& reference) {
        auto found = reference.IsSet() ? assets_.find(reference.Key()) : assets_.end();
        if (found == assets_.end()) {
            Fail(where, reference.IsSet() ? reference.Key() + " is not in the catalogue" : "unset");
            return std::string();
        }
        if (found->second.type != "Prefab") {
            Fail(where, reference.Key() + " is no prefab");
            return std::string();
        }
        return ReadText(dir_ / found->second.path);
    }
    // A reference to a view template may stay unset until its prefab is built.
    void Template(const std::string& where, const Platform::AssetReference& reference) {
        if (reference.IsSet() && !assets_.contains(reference.Key()))
            Fail(where, "the template " + reference.Key() + " is not in the catalogue");
    }
    void Unique(const std::string& where, std::set<std::string>& seen, const std::string& id) {
        if (!seen.insert(id).second) Fail(where, "the id " + id + " is used twice");
    }

    void CheckProgression() {
        const ProgressionConfig& p = *m_.Progression;
        Sprite("ProgressionConfig icon", p.KrakenIcon);
        if (p.ProgressLevels.size() < 2) Fail("ProgressionConfig", "no level to reach");
        float previous = 0;
        for (std::size_t i = 0; i < p.ProgressLevels.size(); ++i) {
            const LevelProgressData& row = p.ProgressLevels[i];
            const std::string where = "ProgressionConfig level " + std::to_string(i + 1);
            if (row.KrakenLevel != static_cast<int>(i) + 1) Fail(where, "not at its position");
            const bool last = i + 1 == p.ProgressLevels.size();
            if (!last && row.ScoreToNextLevel <= previous)
                Fail(where, "its score does not rise above the level before");
            previous = row.ScoreToNextLevel;
            for (const auto& reward : row.Rewards) Reward(where, reward);
        }
        // A new player feeds characters of the first grade; a handful of them leaves level 1.
        MergeItemData* first = nullptr;
        if (c_.Merge->TryGetDataById(MergeItemKeys::Item::Farmer_1.ToString(), first) &&
            !p.ProgressLevels.empty()) {
            const auto* feed = first->GetComponent<FeedingRewardComponent>();
            const auto* score =
                feed ? dynamic_cast<const KrakenScoreReward*>(feed->Reward.get()) : nullptr;
            if (!score || p.ProgressLevels[0].ScoreToNextLevel > 5.0f * score->Count)
                Fail("ProgressionConfig level 1", "more than five first-grade feeds to leave");
        }
        if (p.CatViews.empty() || p.CatViews.front().Level != 1)
            Fail("ProgressionConfig", "no creature view for level 1");
        int level = 0;
        for (const CatViewData& view : p.CatViews) {
            const std::string where =
                "ProgressionConfig creature of level " + std::to_string(view.Level);
            if (view.Level < level) Fail(where, "out of level order");
            level = view.Level;
            Skeleton(where, view.SkeletonAsset);
        }
        for (const BunkerEnergyRestorationData& row : p.EnergyRestorations) {
            const std::string where = "ProgressionConfig restoration";
            Condition(where, row.OpenConditionKey);
            Key(where, row.EnergyRestorationData.Key, energies_, "energy");
            if (row.EnergyRestorationData.Count < 1 || row.EnergyRestorationData.Time < 1)
                Fail(where, "restores nothing");
        }
    }

    // The creature skeletons come from their own content area; a view is checked against it.
    void Skeleton(const std::string& where, const Platform::AssetReference& reference) {
        auto found = assets_.find(reference.Key());
        if (found == assets_.end()) {
            Fail(where, "the skeleton " + reference.Key() + " is not in the catalogue");
        } else if (found->second.type != "Skeleton") {
            Fail(where, reference.Key() + " is no skeleton");
        } else if (!fs::exists(dir_ / found->second.path)) {
            Fail(where, "the skeleton file " + found->second.path + " is missing");
        }
    }

    void CheckEquipment() {
        const PeaceEquipmentsConfig& e = *m_.PeaceEquipments;
        for (int rarity = 0; rarity <= 3; ++rarity) {
            const auto type = static_cast<PeaceEquipmentRarityType>(rarity);
            const std::string where = "PeaceEquipmentsConfig rarity " + std::to_string(rarity);
            const RarityViewData* view = nullptr;
            if (auto found = e.RarityViewByType().find(type); found != e.RarityViewByType().end())
                view = found->second;
            if (!view) {
                Fail(where, "no view");
            } else {
                Term(where, view->LocalizeKey);
                Sprite(where, view->CardsIcon);
            }
            const PeaceEquipmentRarityInfo* info = nullptr;
            for (const PeaceEquipmentRarityInfo& row : e.RarityInfos) {
                if (row.RarityType == type && !info) info = &row;
            }
            if (!info) {
                Fail(where, "no rarity row");
                continue;
            }
            if (info->MaxLevel < 1 || info->BaseExp <= 0 || info->BaseBuffValue <= 0)
                Fail(where, "a rarity that neither levels nor buffs");
            for (const auto& buff : info->Buffs) Buff(where, buff);
        }
        for (const PeaceEquipmentData* row : e.GetTypedDataList()) {
            const std::string where = "PeaceEquipmentsConfig " + row->Title();
            const auto* info = row->GetComponent<PeaceEquipmentInfo>();
            const auto* description = row->GetComponent<DescriptionComponent>();
            if (!info) {
                Fail(where, "no info");
            } else {
                Sprite(where, info->AssetFromField);
                for (const auto& buff : info->Buffs) Buff(where, buff);
            }
            if (!description) {
                Fail(where, "no description");
            } else {
                Term(where + " name", description->Name);
                Term(where + " description", description->Description);
                Sprite(where + " icon", description->Icon);
            }
        }
        // The equipment chests hand out pieces first, as their cards show.
        for (const ChestData& chest : c_.Chests->Chests) {
            if (chest.Name.rfind("PeaceEquipmentChest", 0) != 0) continue;
            if (chest.Rewards.empty() ||
                !dynamic_cast<const RandomPeaceEquipmentReward*>(chest.Rewards.front().get()))
                Fail("ChestsConfig " + chest.Name, "an equipment chest without its draw first");
        }
    }

    void CheckGoals() {
        const FeatsMilestoneConfig& f = *m_.Feats;
        if (f.TiersFeats.empty()) Fail("FeatsMilestoneConfig", "no tiers");
        for (std::size_t i = 0; i < f.TiersFeats.size(); ++i) {
            const FeatsMilestoneTierData& tier = f.TiersFeats[i];
            const std::string where = "FeatsMilestoneConfig tier " + std::to_string(i + 1);
            if (tier.NumberTier != static_cast<int>(i) + 1) Fail(where, "not at its position");
            Term(where, tier.RewardLocalizeKey);
            Reward(where + " reward", tier.TierReward);
            if (tier.Feats.empty()) Fail(where, "no feats");
            std::set<std::string> ids;
            for (const FeatMilestoneData& feat : tier.Feats) {
                Unique(where, ids, feat.Id);
                Reward(where + " feat " + feat.Id, feat.FeatReward);
                if (!feat.MilestoneFeatData) {
                    Fail(where, "the feat " + feat.Id + " has no goal");
                    continue;
                }
                Feat(where + " feat " + feat.Id, *feat.MilestoneFeatData);
            }
        }
        for (const FeatViewData& view : f.FeatViews) Sprite("FeatsMilestoneConfig view", view.Icon);
        Sprite("FeatsMilestoneConfig any item", f.ItemFeatDefaultView);
        Sprite("FeatsMilestoneConfig any chest", f.ChestFeatDefaultView);

        const MilestoneConfig& m = *m_.Milestones;
        Key("MilestoneConfig", m.OpenCondition, conditionIds_, "open condition");
        int level = 0;
        for (const MilestonesLevelData& row : m.MilestoneLevels) {
            const std::string where = "MilestoneConfig level " + std::to_string(row.KrakenLevel);
            if (row.KrakenLevel <= level) Fail(where, "out of level order");
            level = row.KrakenLevel;
            if (row.WishCount < 1 || row.WishCount > static_cast<int>(row.Milestones.size()))
                Fail(where, "more wish slots than wishes");
            std::set<std::string> ids;
            for (const MilestoneData& wish : row.Milestones) {
                Unique(where, ids, wish.Id);
                Item(where, wish.ItemKey);
                if (wish.TargetCount < 1) Fail(where, "a wish of nothing");
                Rewards(where, wish.Rewards);
            }
        }
    }

    void Feat(const std::string& where, const BaseFeatData& feat) {
        Term(where, feat.LocalizeKey());
        if (feat.ProgressCollected <= 0) Fail(where, "no progress to collect");
        if (const auto* item = dynamic_cast<const ItemFeatData*>(&feat)) {
            if (item->IsItemsChain && !item->AnyItems)
                Key(where, item->ChainKey, chainIds_, "chain");
            else if (!item->AnyItems)
                Item(where, item->ItemKey);
        }
        if (const auto* summon = dynamic_cast<const SummonZombieFeatData*>(&feat))
            Item(where, summon->ItemKey);
        if (const auto* research = dynamic_cast<const ResearchUpgradeFeatData*>(&feat)) {
            if (!research->AnyUpgrades) Key(where, research->UpgradeKey, upgradeIds_, "upgrade");
        }
        if (const auto* storage = dynamic_cast<const BuyStorageFeatData*>(&feat))
            Key(where, storage->UpgradeKey, upgradeIds_, "upgrade");
        const Platform::AssetReference view = m_.Feats->GetFeatView(feat, *c_.Merge, *c_.Chains);
        if (view.IsSet()) {
            Sprite(where + " view", view);
        } else if (!dynamic_cast<const ItemFeatData*>(&feat)) {
            Fail(where, "no view for its kind");
        }
    }

    void CheckBuffSources() {
        const UpgradesConfig& u = *m_.Upgrades;
        auto upgrade = [&](const std::string& where, const UpgradeData& row) {
            Term(where + " name", row.Name);
            Term(where + " description", row.Description);
            if (row.GradesInfo.empty()) Fail(where, "no grades");
            for (const GradeInfo& grade : row.GradesInfo) {
                Buff(where, grade.BuffData);
                Sprite(where, grade.Icon);
                if (grade.Prices.empty()) Fail(where, "a grade for nothing");
                for (const auto& price : grade.Prices) Price(where, price);
            }
        };
        std::set<std::string> ids;
        for (const UpgradesTierData& tier : u.UpgradesTiers) {
            const std::string where = "UpgradesConfig tier " + std::to_string(tier.Level);
            Key(where, tier.FeatureKey, conditionIds_, "open condition");
            for (const auto& row : tier.Upgrades) {
                if (!row) continue;
                Unique(where, ids, row->Id);
                upgrade("UpgradesConfig " + row->KeyName, *row);
            }
        }
        for (const auto& row : u.StorageUpgrades) {
            if (!row) continue;
            Unique("UpgradesConfig storages", ids, row->Id);
            Key("UpgradesConfig " + row->KeyName, row->FeatureKey, conditionIds_, "open condition");
            upgrade("UpgradesConfig " + row->KeyName, *row);
        }
        for (const auto& boost : m_.Boosts->Boosts) {
            if (!boost) continue;
            const std::string where = "BoostsConfig " + boost->Name;
            Term(where, boost->LocalizeName);
            Term(where, boost->Description);
            Sprite(where, boost->Icon);
            Template(where, boost->ViewTemplate);
            if (boost->BuffsData.empty()) Fail(where, "a boost of nothing");
            for (const auto& buff : boost->BuffsData) Buff(where, buff);
        }
        for (const auto& sub : m_.Subscriptions->Subscriptions) {
            if (!sub) continue;
            Rewards("SubscriptionsConfig " + sub->Name, sub->Rewards);
            Rewards("SubscriptionsConfig " + sub->Name + " daily", sub->DailyRewards);
        }
    }

    void ShopRow(const std::string& group, const IShopItemData& row) {
        const std::string where = "StoreConfig " + group + " " + row.Name();
        Term(where, row.Name());
        Sprite(where, row.Icon());
        const std::vector<std::shared_ptr<IReward>> rewards = row.Rewards();
        for (const auto& reward : rewards) Reward(where, reward);
        if (const auto* common = dynamic_cast<const StoreShopItemData*>(&row)) {
            Condition(where, common->ConditionKey);
            const bool priced = row.ShopItemType() == ShopItemType::Buy;
            if (priced) Price(where, common->Price);
            if (!priced && common->Price) Fail(where, "a price on a row that is not bought");
        }
    }
    void RealRow(const std::string& group, const RealShopItemData& row,
                 std::set<std::string>& products) {
        ShopRow(group, row);
        if (row.IapName().empty() || !products.insert(row.IapName()).second)
            Fail("StoreConfig " + group + " " + row.Name(), "no store product id of its own");
    }

    void CheckStore() {
        const StoreConfig& s = *m_.Store;
        std::set<std::string> ids, products;
        auto common = [&](const char* group, const auto& rows) {
            for (const auto& row : rows) {
                if (!row) continue;
                Unique(std::string("StoreConfig ") + group, ids, row->Id());
                ShopRow(group, *row);
            }
        };
        auto real = [&](const char* group, const auto& rows) {
            for (const auto& row : rows) {
                if (!row) continue;
                Unique(std::string("StoreConfig ") + group, ids, row->Id());
                RealRow(group, *row, products);
            }
        };
        common("free", s.FreeItemsPool);
        for (const auto& row : s.FreeItemsPool) {
            if (row && row->Weight < 1) Fail("StoreConfig free " + row->Name(), "no weight");
        }
        common("daily", s.DailyItems.ItemsPool);
        common("chests", s.Chests);
        common("storages", s.Storages);
        real("real", s.RealItems);
        real("boosts", s.BoostItems);
        real("ads", s.SkipAdsItems);
        real("rockets", s.RocketItems);
        if (!s.SubscriptionItem || !dynamic_cast<const Economy::SubscriptionReward*>(
                                       s.SubscriptionItem->MainReward().get())) {
            Fail("StoreConfig", "no subscription item granting a subscription");
        } else {
            real("subscription", std::vector{s.SubscriptionItem});
        }
        if (!s.PreRegistrationItem)
            Fail("StoreConfig", "no pre-registration item");
        else
            real("pre-registration", std::vector{s.PreRegistrationItem});
        // The daily store takes at most half its rows in one price currency.
        std::map<std::string, int> byCurrency;
        for (const auto& row : s.DailyItems.ItemsPool) {
            const auto* price = row ? dynamic_cast<const Currency*>(row->Price.get()) : nullptr;
            if (price) ++byCurrency[price->CurrencyKey.ToString()];
        }
        int fill = 0;
        for (const auto& [currency, count] : byCurrency)
            fill += std::min(count, s.DailyItems.ItemsCount / 2);
        if (fill < s.DailyItems.ItemsCount) Fail("StoreConfig daily", "too few rows to fill a day");

        for (const auto& offer : m_.Offers->Offers) {
            if (!offer) continue;
            const std::string where = "OffersConfig " + offer->Name();
            Unique("OffersConfig", ids, offer->Id());
            Rewards(where, offer->OfferRewards);
            if (offer->Triggers.empty()) Fail(where, "no trigger");
            if (offer->Duration < 1) Fail(where, "never active");
            if (offer->IapName().empty() || !products.insert(offer->IapName()).second)
                Fail(where, "no store product id of its own");
            const OfferViewData* view = nullptr;
            for (const OfferViewData& row : m_.OffersView->OfferViews) {
                if (!view && row.Key.Equals(std::string_view(offer->Id()))) view = &row;
            }
            if (!view) {
                Fail(where, "no view row");
            } else {
                Template(where, view->SmallController);
                Template(where, view->OfferController);
            }
        }
        CheckStoreListing();
    }

    // The desktop test store sells every product of the game, as the same kind of product.
    void CheckStoreListing() {
        Platform::DesktopStoreSettings store;
        std::string error;
        if (!Platform::DesktopStoreSettings::Load(dir_ / "settings", store, error)) {
            Fail("desktop store", error);
            return;
        }
        std::vector<std::shared_ptr<Modules::Purchasing::PurchaseItem>> sold =
            m_.Store->ShopItems();
        sold.insert(sold.end(), m_.Offers->ValidOffers().begin(), m_.Offers->ValidOffers().end());
        for (const auto& item : sold) {
            const Platform::StoreListing* listing = store.FindListing(item->IapName());
            if (!listing) {
                Fail("desktop store", "does not sell " + item->IapName());
            } else if (static_cast<int>(listing->Type) != static_cast<int>(item->Type())) {
                Fail("desktop store", "sells " + item->IapName() + " as another kind of product");
            }
        }
    }

    // The adventure: units with looks and attacks that hit, a campaign of known enemies and
    // adventure chests, and for every rarity the tool's odds can draw its rules, a look of every
    // slot type, its colours and its name.
    void CheckBattle() {
        using namespace Tarnwell::Game::Data::Battle;
        using namespace Tarnwell::Game::Data::Equipments;
        const UnitsConfig& units = *b_.Units;
        if (!units.GetTitleDataById(units.HeroId))
            Fail("UnitsConfig", "no hero row " + units.HeroId);
        for (const UnitTitleData& entry : units.DataList()) {
            const UnitData& row = *entry.EntityData();
            const std::string where = "UnitsConfig " + row.Id();
            std::set<std::string> animations, events;
            if (const auto* view = row.GetComponent<ViewComponent>()) {
                Skeleton(where + " view", view->SkeletonAsset);
                SkeletonNames(view->SkeletonAsset, animations, events);
                if (view->HeadAsset.IsSet()) Sprite(where + " head", view->HeadAsset);
            } else {
                Fail(where, "no view");
            }
            const auto* actions = row.GetComponent<ActionsComponent>();
            if (!actions || actions->Actions.empty()) Fail(where, "no attack");
            for (const ActionInfo& attack :
                 actions ? actions->Actions : std::vector<ActionInfo>{}) {
                Attack(where + " attack " + attack.Title, attack, animations, events);
            }
            if (row.Id() == units.HeroId) continue;
            const auto* generation = row.GetComponent<GenerationInfoComponent>();
            if (!generation) {
                Fail(where, "an enemy without generated stats");
                continue;
            }
            for (const GenerationStatData& stat : generation->Stats) {
                if (!dynamic_cast<const IStatWithValue*>(stat.StatData.get()))
                    Fail(where, "a main stat without a base value");
            }
            for (const GenerationStatData& stat : generation->AdditionalStats) {
                if (!stat.StatData) Fail(where, "an additional stat without description");
            }
        }

        const BattleLevelsConfig& levels = *b_.Levels;
        if (levels.Levels.empty()) Fail("BattleLevelsConfig", "no level");
        AdventureChest("BattleLevelsConfig ads chest", levels.AdsReward);
        for (std::size_t i = 0; i < levels.Levels.size(); ++i) {
            const MainLevelData& level = levels.Levels[i];
            const std::string where = "BattleLevelsConfig level " + std::to_string(level.Level);
            if (level.Level != static_cast<int>(i) + 1) Fail(where, "out of order");
            if (level.UnitId == units.HeroId || !units.GetTitleDataById(level.UnitId))
                Fail(where, "no enemy row " + level.UnitId);
            if (level.EnemyLevel < 1) Fail(where, "an enemy level below 1");
            AdventureChest(where + " chest", level.Reward);
            for (const auto& energy : level.EnergyRewards) Reward(where + " energy", energy);
            for (const auto& energy : level.AdsEnergyRewards) Reward(where + " ad energy", energy);
        }

        std::set<EquipmentsRarityType> drawn;
        if (b_.RarityChance->LevelsRarityData.empty()) Fail("rarity_chance_config", "no level");
        for (const RarityChanceLevelData& level : b_.RarityChance->LevelsRarityData) {
            if (level.RarityDatas.empty()) Fail("rarity_chance_config", "a level without odds");
            for (const RarityChanceData& odds : level.RarityDatas) {
                if (odds.Chance > 0) drawn.insert(odds.RarityType);
            }
        }
        if (b_.Hero->BaseExp <= 0 || b_.Hero->Levels.empty())
            Fail("hero_levels_config", "no levels to gain");
        for (const HeroLevelData& level : b_.Hero->Levels) {
            if (level.DeltaChances.empty()) Fail("hero_levels_config", "a level without deltas");
        }
        const EquipmentsViewConfig& views = *b_.EquipmentsView;
        Sprite("EquipmentsViewConfig hero score", views.HeroScoreAsset);
        std::set<std::string> lookIds;
        for (const EquipmentsViewData& entry : views.views) {
            const std::string where =
                "EquipmentsViewConfig " + std::string(EquipmentsTypeName(entry.Type));
            Term(where, entry.LocalizeKey, "Battle");
            for (const EquimentViewInfo& look : entry.Views) {
                Unique(where + " look", lookIds, look.Id);
                Sprite(where + " look " + look.Id, look.View);
                Term(where + " look " + look.Id, look.Title, "Battle");
            }
        }
        const auto& mainStats = b_.Equipments->GenerationStatsData;
        for (EquipmentsRarityType rarity : drawn) {
            const std::string name = EquipmentsRarityTypeName(rarity);
            Term("Rarity " + name, RarityLocalizeKey(rarity), "Battle");
            if (!views.RarityViewByType().contains(rarity))
                Fail("EquipmentsViewConfig " + name, "no colours");
            for (EquipmentsType type : AllEquipmentsTypes) {
                const EquipmentLooks* looks = views.GetLooks(type, rarity);
                if (!looks || looks->Looks().empty())
                    Fail("EquipmentsViewConfig " + std::string(EquipmentsTypeName(type)),
                         "no look for rarity " + name);
            }
            const RarityEquipmentData* rules = b_.Equipments->FindRarityData(rarity);
            if (!rules) {
                Fail("BattleEquipmentsConfig " + name, "no rarity row");
                continue;
            }
            for (const GenerationStatData& stat : mainStats) {
                const bool factor =
                    std::ranges::any_of(rules->StatMultiplier, [&](const auto& entry) {
                        return entry && stat.StatData && typeid(*entry) == typeid(*stat.StatData) &&
                               dynamic_cast<const IStatWithValue*>(entry.get());
                    });
                if (!factor && dynamic_cast<const IStatWithValue*>(stat.StatData.get()))
                    Fail("BattleEquipmentsConfig " + name,
                         "no factor of " + stat.StatData->Title());
            }
        }
        if (b_.AdditionalStats->AdditionalStatsData.empty())
            Fail("AdditionalStatsConfig", "no stats to draw");
    }

    void Attack(const std::string& where, const Tarnwell::Game::Data::Battle::ActionInfo& attack,
                const std::set<std::string>& animations, const std::set<std::string>& events) {
        using namespace Tarnwell::Game::Data::Battle;
        bool hits = false;
        for (const std::shared_ptr<ActionPart>& part : attack.Actions) {
            hits = hits || dynamic_cast<const DealDamagePart*>(part.get()) ||
                   dynamic_cast<const SpawnProjectilePart*>(part.get());
            if (const auto* play = dynamic_cast<const PlayAnimationPart*>(part.get())) {
                if (!animations.contains(play->AnimationName))
                    Fail(where, "no animation " + play->AnimationName + " in its skeleton");
                if (!play->EventName.empty() && !events.contains(play->EventName))
                    Fail(where, "no event " + play->EventName + " in its skeleton");
                Key(where, play->SFX, audio_, "sound", true);
            }
        }
        if (!hits) Fail(where, "an attack that never hits");
    }

    // The animations and events of a skeleton file; none when it cannot be read.
    void SkeletonNames(const Platform::AssetReference& reference, std::set<std::string>& animations,
                       std::set<std::string>& events) {
        auto found = assets_.find(reference.Key());
        if (found == assets_.end()) return;
        try {
            const Platform::JsonValue skeleton =
                Platform::Json::Parse(ReadText(dir_ / found->second.path));
            for (const auto& [name, animation] : skeleton.at("animations").items())
                animations.insert(name);
            const Platform::JsonValue named =
                skeleton.value("events", Platform::JsonValue::object());
            for (const auto& [name, event] : named.items()) events.insert(name);
        } catch (const std::exception& error) {
            Fail(found->second.path, error.what());
        }
    }

    // A chest of the adventure hands out peace equipment first, as its cards show.
    void AdventureChest(const std::string& where, const std::shared_ptr<ChestReward>& chest) {
        if (!chest) {
            Fail(where, "no chest");
            return;
        }
        Reward(where, chest);
        const ChestData* row = nullptr;
        for (const ChestData& each : c_.Chests->Chests) {
            if (each.Id == chest->ChestKey.ToString()) row = &each;
        }
        if (row && (row->Rewards.empty() ||
                    !dynamic_cast<const RandomPeaceEquipmentReward*>(row->Rewards.front().get())))
            Fail(where, "the chest " + row->Name + " is no adventure chest");
    }

    struct Asset {
        std::string path;
        std::string type;
    };

    const BoardView c_;
    const MetaView m_;
    const BattleView b_;
    fs::path dir_;
    std::vector<std::string> problems_;
    std::unordered_map<std::string, Asset> assets_;
    std::unordered_set<std::string> checkedSprites_;
    std::map<std::string, std::set<std::string>> terms_;  // by table
    std::set<std::string> rowIds_, storageIds_, chainIds_, energies_, conditionIds_, currencies_,
        audio_, upgradeIds_, boostIds_, subscriptionIds_, equipmentIds_;
};

}  // namespace

std::vector<std::string> ContentIntegrity::Check(const Core::ConfigSet& configs,
                                                 const fs::path& contentDir) {
    return Checker(configs, contentDir).Run();
}

}  // namespace ZazeZode::Game::Tests
