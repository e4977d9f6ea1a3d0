/*
 * Design data written as JSON is loaded into the real config classes, and the board's managers run
 * over it against doubles that answer simply and note what was asked. SetUp loads the data once
 * per test, while Start may be called repeatedly, each time building a new container, restoring
 * the states and only then starting the managers. A test can thus start, change the board, call
 * Save and start again from the saved texts as after a relaunch. The doubles share one journal by
 * reference, and Start leaves it empty, so it holds only what the test itself causes.
 */
#pragma once
// The whole board model in its own container, on a hand-driven loop and clock: every board
// manager and state registered in the game's order over small design data of its own, and
// recording doubles of the services other parts own. The rewards double grants item rewards
// through the item factory as the real grant does (a random reward grants its first entry),
// so items really appear. Calls of the doubles go into one journal, in order.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/chests/ChestsState.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progress/ProgressItemsState.h"
#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/board/model/stations/OpenedItemsState.h"
#include "game/board/model/stations/OpenedStationChainsManager.h"
#include "game/board/model/stations/OpenedStationChainsState.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/board/model/storages/StoragesState.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/ItemsTimeState.h"
#include "game/board/model/timers/RadioRestorationManager.h"
#include "game/board/model/timers/RadioRestorationState.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/keys/ItemsChainKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/PeaceEquipmentsTakeResult.h"
#include "game/economy/SourceRewardTakeParams.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/TargetSlotTakeParams.h"
#include "game/economy/buffs/infos/DamageBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/IncreaseSpawnCountAdditionalInfo.h"
#include "game/economy/buffs/infos/SpawnBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/TimeBuffAdditionalInfo.h"
#include "game/economy/feats/checkers/FeedKrakenFeatChecker.h"
#include "game/economy/feats/checkers/OpenChestFeatChecker.h"
#include "game/economy/feats/checkers/SendFightFeatChecker.h"
#include "game/economy/feats/checkers/SummonZombieFeatChecker.h"
#include "game/economy/feats/checkers/WinEnemyFeatChecker.h"
#include "platform/reactive/MessageBus.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/ServiceDoubles.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Board::Tests {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;

// The kinds of this fixture's design data.
namespace Active {
// The chains, the progress texts and the energy price below repeat these kinds as plain literals,
// so renaming one here means changing it there as well.
inline const std::string Station = "station", Station2 = "station-2";  // the first station chain
inline const std::string Gen = "gen", Gen2 = "gen-2";      // generators: 60 s a charge, 3 at most
inline const std::string Chest = "chest";                  // 3 uses, a rock each
inline const std::string Box = "box", Crate = "crate";     // storages of [3, 5] and [2] items
inline const std::string A1 = "a1", A2 = "a2", A3 = "a3";  // stored in the box
inline const std::string F1 = "f1", G1 = "g1";             // f1 stored in the crate
inline const std::string Rock = "rock", Axe = "axe";       // the axe deals 4 damage
inline const std::string Zombie = "zombie", Pig = "pig";   // enemies of 10 and 3 health
inline const std::string Merchant = "merchant", Visitor = "visitor";
inline const std::string Blue = "blue", Gold = "gold";         // an energy, a currency
inline const std::string Blade = "blade", Blade2 = "blade-2";  // a chain of weapons of 2 damage
inline const std::string Meat = "meat";                        // feeds 2 score
}  // namespace Active

// Writes one item reward as JSON. The kind goes in unescaped, so it must hold no quotes or
// backslashes; "rock" with the default count ends in "Count": 1.
inline std::string ItemRewardJson(const std::string& kind, int count = 1) {
    return R"({"$type": "ZazeZode.Game.ItemReward, ZazeZode.Game", "MergeItemKey": {"value": ")" +
           kind + R"("}, "Count": )" + std::to_string(count) + "}";
}

// Gives each kind an entry of equal chance, in the order passed. A kind passed twice gets two
// entries, so {f1, g1, a1, f1} makes f1 two of the four. The rewards double grants entry 0, so the
// first kind decides what a test receives.
inline std::string RandomOf(const std::vector<std::string>& kinds) {
    std::string text =
        R"({"$type": "ZazeZode.Game.RandomReward, ZazeZode.Game", "RandomRewards": [)";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The separator goes before each entry but the first, which leaves no trailing comma for
        // the parser to refuse.
        text += (i ? ", " : "") + std::string(R"({"RandomReward": )") + ItemRewardJson(kinds[i]) +
                R"(, "Chance": 1, "ConditionKey": {"value": ""}})";
    }
    return text + "]}";
}

// Wraps ready-made JSON members in an object that names its class. The members are inserted as
// they are, and the comma after "$type" appears only when there are some, so an empty string still
// gives valid JSON.
inline std::string Component(const std::string& type, const std::string& members) {
    return R"({"$type": "ZazeZode.Game.)" + type + R"(, ZazeZode.Game")" +
           (members.empty() ? "" : ", " + members) + "}";
}

// Takes rewards already written as JSON and keeps their order, so the n-th string passed is the
// n-th reward of the component.
inline std::string Interaction(const std::vector<std::string>& rewards) {
    std::string list;
    for (std::size_t i = 0; i < rewards.size(); ++i) list += (i ? ", " : "") + rewards[i];
    return Component("InteractionRewardComponent", R"("Rewards": [)" + list + "]");
}

// Each row joins a kind to its components. The small lambdas below cover components that several
// rows share and differ only by a value.
inline std::string ActiveMergeConfigText() {
    using namespace Active;
    const std::string merge = InfoComponent("MergeItemInfo");
    const std::string station = InfoComponent("StationItemInfo");
    const std::string enemy = InfoComponent("EnemyItemInfo");
    // The link runs from the item to its storage: a1, a2 and a3 name the box, f1 names the crate,
    // and g1 has no such component.
    auto stored = [](const std::string& storage) {
        return Component("StoredComponent", R"("Storages": [{"value": ")" + storage + R"("}])");
    };
    // The key is the kind Blue, the same string under which a test stocks the energy map of
    // Services.
    auto price = [](int value) {
        return Component("StationEnergyPriceComponent",
                         R"("EnergyKey": {"value": "blue"}, "Value": )" + std::to_string(value));
    };
    // Both generators share this one text, so a change of the time or the limit alters them
    // together.
    const std::string timer = Component("TimerComponent", R"("Time": 60, "MaxItemsCount": 3)");
    auto health = [](int value) {
        return Component("HealthComponent", R"("Value": )" + std::to_string(value));
    };
    // The slots are the text of a JSON array and go in without quotes. The name is a term's key:
    // the term table has a text for the box but none for the crate, which leaves both cases open
    // to tests.
    auto storage = [](const std::string& slots, const std::string& name) {
        return std::vector<std::string>{
            Component("ItemInfoComponent",
                      R"("ItemInfo": {"$type": "ZazeZode.Game.StorageItemInfo, ZazeZode.Game",
                         "SlotsCount": )" +
                          slots + "}"),
            Component("DescriptionComponent", R"("Name": ")" + name + R"(")")};
    };
    // The weights of the first slot add up to 4, with 1 for offer-1 and 3 for offer-2. The second
    // slot's only offer names the condition "open-offer-3", which a test can meet through
    // OpenFeature.
    const std::string merchant = Component("MerchantRewardsComponent", R"("Slots": [
        {"Id": "slot-1", "ItemsPool": [{"Id": "offer-1", "Weight": 1, "OpenConditionKey": {"value": ""}},
                                       {"Id": "offer-2", "Weight": 3, "OpenConditionKey": {"value": ""}}]},
        {"Id": "slot-2", "ItemsPool": [{"Id": "offer-3", "Weight": 1,
                                        "OpenConditionKey": {"value": "open-offer-3"}}]}])");
    // The station with one entry can yield only a1, which keeps its outcome plain, while the
    // second has four entries of three kinds. The visitor has rewards but no health, and the pig
    // has health but no rewards.
    const std::vector<std::string> rows = {
        Row(Station, {station, price(2), Interaction({RandomOf({A1})})}),
        Row(Station2, {station, price(1), Interaction({RandomOf({F1, G1, A1, F1})})}),
        Row(Gen, {station, timer, Interaction({ItemRewardJson(Rock), ItemRewardJson(A1)})}),
        Row(Gen2, {station, timer, Interaction({ItemRewardJson(Rock)})}),
        Row(Chest, {Component("ItemInfoComponent",
                              R"("ItemInfo": {"$type": "ZazeZode.Game.ChestItemInfo, ZazeZode.Game",
                                 "Rewards": )" +
                                  RandomOf({Rock}) + R"(, "ItemsCount": 3})")}),
        Row(Box, storage("[3, 5]", "Items/BOX_NAME")),
        Row(Crate, storage("[2]", "Items/CRATE_NAME")),
        Row(A1, {merge, stored(Box)}),
        Row(A2, {merge, stored(Box)}),
        Row(A3, {merge, stored(Box)}),
        Row(F1, {merge, stored(Crate)}),
        Row(G1, {merge}),
        Row(Rock, {merge}),
        Row(Axe, {merge, Component("DamageComponent", R"("Value": 4)")}),
        Row(Zombie, {enemy, health(10), Interaction({ItemRewardJson(Rock), ItemRewardJson(A1)})}),
        Row(Pig, {enemy, health(3)}),
        Row(Merchant, {enemy, merchant}),
        Row(Visitor, {enemy, Interaction({ItemRewardJson(G1)})}),
        Row(Blade, {merge, Component("DamageComponent", R"("Value": 2)")}),
        Row(Blade2, {merge, Component("DamageComponent", R"("Value": 2)")}),
        Row(Meat, {merge, Component("FeedingRewardComponent", R"("Reward": {"$type":
            "ZazeZode.Game.KrakenScoreReward, ZazeZode.Game", "Count": 2})")}),
    };
    std::string text = R"({"config": {}, "data": [)";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ", " : "") + rows[i];
    return text + "]}";
}

// The id doubles as the chain's name, and the order of the keys is the order of the chain. Kinds
// such as the rock, the axe and the enemies are left out and belong to no chain here.
inline std::string ActiveChainsConfigText() {
    auto chain = [](const std::string& id, std::initializer_list<const char*> keys) {
        std::string text = R"({"Name": ")" + id + R"(", "Id": ")" + id + R"(", "Keys": [)";
        // An initializer list is walked without an index, so a flag marks the first key, which
        // takes no comma.
        bool first = true;
        for (const char* key : keys) {
            text += std::string(first ? "" : ", ") + R"({"value": ")" + key + R"("})";
            first = false;
        }
        return text + "]}";
    };
    // The last chain takes its id from the game's own key and not from a literal, so code that
    // looks up the first station chain by that key finds it.
    return R"({"ItemChains": [)" + chain("chain-a", {"a1", "a2", "a3"}) + ", " +
           chain("chain-f", {"f1"}) + ", " + chain("chain-g", {"g1"}) + ", " +
           chain("chain-gen", {"gen", "gen-2"}) + ", " +
           chain("chain-blade", {"blade", "blade-2"}) + ", " + chain("chain-meat", {"meat"}) +
           ", " +
           chain(ZazeZode::Game::ItemsChainKeys::FirstStation.ToString(),
                 {"station", "station-2"}) +
           "]}";
}

// The steps are chosen against a maximum of 100. Steps of 15 first pass it at the seventh (105),
// steps of 10 meet it at the tenth and steps of 50 at the second. For the merchant, two a3 and one
// a2 make 40 + 40 + 20 = 100. Only the zombie has a limit, and only the merchant lists the items
// that count.
inline std::string ProgressConfigText() {
    return R"({"MaxPercents": 100, "Items": [
      {"ItemId": "enemy-zombie", "KeyName": {"value": "zombie"}, "HasLimit": true, "Limit": 2,
       "OpenCondition": {"value": "open-zombie"}, "AnyItems": true, "PercentProgress": 15},
      {"ItemId": "enemy-merchant", "KeyName": {"value": "merchant"}, "ItemProgressType": 1,
       "OpenCondition": {"value": "open-merchant"}, "AnyItems": false,
       "ItemsForProgress": [{"ItemKey": {"value": "a2"}, "PercentProgress": 20},
                            {"ItemKey": {"value": "a3"}, "PercentProgress": 40}]},
      {"ItemId": "enemy-pig", "KeyName": {"value": "pig"}, "OpenCondition": {"value": "open-pig"},
       "AnyItems": true, "PercentProgress": 10},
      {"ItemId": "enemy-visitor", "KeyName": {"value": "visitor"},
       "OpenCondition": {"value": "open-visitor"}, "AnyItems": true, "PercentProgress": 50}
    ]})";
}

inline const std::string RestoreRadioText = R"({"AdsLimit": 2, "StartPrice":
    {"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "CurrencyKey": {"value": "gold"},
     "Amount": 10}})";

// One plain and one random reward in a chest, so opening it covers both kinds of result. The
// random one lists nothing, since the rewards double hands out two fixed pieces without reading
// the list.
inline const std::string ChestsText = R"({"Chests": [{"Id": "gear-chest", "Name": "Gear",
    "Rewards": [{"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
                 "CurrencyKey": {"value": "gold"}, "Amount": 5},
                {"$type": "ZazeZode.Game.RandomPeaceEquipmentReward, ZazeZode.Game",
                 "Rewards": []}]}]})";

// Availability, energies, buffs and quests, journalled.
class Services final : public Game::Economy::IAvailabilityManager,
                       public Game::Economy::IEnergyManager,
                       public Game::Economy::IBuffsManager,
                       public IFeatsMilestoneCheckerService,
                       public IFeatsMilestoneManager {
public:
    // The journal is kept by reference and must outlive this object; the fixture owns both.
    explicit Services(Journal& journal) : journal_(journal) {}

    // Writing here directly opens a feature in silence. OpenFeature opens it and tells the
    // subscribers.
    std::set<std::string> openFeatures;
    // An energy that was never stocked counts as 0, so a test has to set an amount before a priced
    // station can work.
    std::map<std::string, int> energy;
    // Buff value by buff-data class; the filter record is ignored. Each ask is counted.
    std::map<std::type_index, float> percentBuffs;
    // Mutable, like the filter below, because the asks are counted inside a const method.
    mutable std::map<std::type_index, int> buffAsks;
    // The filter record of the last ask: "time gen", "damage axe", "limit enemy-pig",
    // "spawn enemy-pig" or "none".
    mutable std::string lastFilter;
    // Public so that a test can announce a change of tier itself.
    Platform::Subject<void> tierChanged;

    // The key is stored before the event goes out, so a subscriber that asks IsFeatureOpen from
    // its handler already gets true. Opening the same key again leaves the set as it is but sends
    // the event once more.
    void OpenFeature(const std::string& key) {
        openFeatures.insert(key);
        opened_.OnNext(ZazeZode::Game::OpenConditionKey(key));
    }

    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& key) const override {
        return openFeatures.contains(key.ToString());
    }
    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const override {
        return opened_.AsObservable();
    }
    void TryOpenEnergy(const ZazeZode::Game::MergeItemKey&) override {}
    // Takes the whole count or nothing. With 3 blue and a price of 2 the first call leaves 1 and
    // journals "energy -2 blue"; the next finds 1 < 2, returns false, and changes and journals
    // nothing. A source that is not empty adds " for an item".
    bool TryTakeEnergy(const ZazeZode::Game::EnergyKey& key, int count,
                       const std::string& source) override {
        int& amount = energy[key.ToString()];
        if (amount < count) return false;
        amount -= count;
        journal_.push_back("energy -" + std::to_string(count) + " " + key.ToString() +
                           (source.empty() ? "" : " for an item"));
        return true;
    }
    void AddBuffs(const Game::Economy::BuffList&, bool) override {}
    void RemoveBuffs(const Game::Economy::BuffList&) override {}
    // A buff is a share added to the value: 0.5 turns 60 into 90, and -0.5 turns it into 30. A
    // class without an entry gives the value back unchanged, but the ask is still counted and its
    // filter noted, so a test can prove that the question was put.
    float CalculateBuff(std::type_index type, float value,
                        const Game::Economy::IBuffAdditionalInfo* filter) const override {
        ++buffAsks[type];
        lastFilter = Describe(filter);
        auto found = percentBuffs.find(type);
        return found == percentBuffs.end() ? value : value * (1 + found->second);
    }
    // Writes a line for each of the five checkers known here, with the field that identifies the
    // feat. Any other checker passes without a trace, so an empty journal does not prove that none
    // was sent.
    void CheckFeat(std::shared_ptr<Economy::IFeatChecker> checker) override {
        if (auto* chest = dynamic_cast<Economy::OpenChestFeatChecker*>(checker.get())) {
            journal_.push_back("feat open chest " + chest->ItemId);
        } else if (auto* fight = dynamic_cast<Economy::SendFightFeatChecker*>(checker.get())) {
            journal_.push_back("feat fight " + fight->ItemId);
        } else if (auto* win = dynamic_cast<Economy::WinEnemyFeatChecker*>(checker.get())) {
            journal_.push_back("feat win " + win->ItemId);
        } else if (auto* summon = dynamic_cast<Economy::SummonZombieFeatChecker*>(checker.get())) {
            // The percent loses its fraction in the cast, so 7.5 would be journalled as 7.
            journal_.push_back("feat summon " + summon->ItemKey + " " +
                               std::to_string(static_cast<int>(summon->PercentProgress)));
        } else if (auto* fed = dynamic_cast<Economy::FeedKrakenFeatChecker*>(checker.get())) {
            journal_.push_back("feat fed " + fed->ItemId);
        }
    }
    Platform::Observable<void> OnTierChanged() const override { return tierChanged; }
    int NumberTier() const override { return 1; }
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> TierReward() const override {
        return nullptr;
    }
    void SetTier(int) override {}

private:
    // A cast of a null pointer gives null, so a missing filter falls through every branch and ends
    // as "none", while a filter of another class ends as "other".
    static std::string Describe(const Game::Economy::IBuffAdditionalInfo* filter) {
        if (auto* time = dynamic_cast<const Game::Economy::TimeBuffAdditionalInfo*>(filter)) {
            return "time " + time->MergeItemKey().ToString();
        }
        if (auto* damage = dynamic_cast<const Game::Economy::DamageBuffAdditionalInfo*>(filter)) {
            return "damage " + damage->ItemId().ToString();
        }
        if (auto* limit =
                dynamic_cast<const Game::Economy::IncreaseSpawnCountAdditionalInfo*>(filter)) {
            return "limit " + limit->EnemyKey().ToString();
        }
        if (auto* spawn = dynamic_cast<const Game::Economy::SpawnBuffAdditionalInfo*>(filter)) {
            return "spawn " + spawn->EnemyKey().ToString();
        }
        return filter ? "other" : "none";
    }

    Journal& journal_;
    Platform::Subject<ZazeZode::Game::OpenConditionKey> opened_;
};

// Grants as the game's processors do for the kinds the board hands out, journalling each
// granted thing with where it goes ("rock x1 from 3", "rock x1 to 5", "currency").
class GrantingRewards final : public Rewards::IRewardsManager {
public:
    explicit GrantingRewards(Journal& journal) : journal_(journal) {}

    // Both are null until Start fills them, because the factory and the slots come from a
    // container that needs this double registered first. An item reward can be checked or granted
    // only after that.
    std::shared_ptr<ItemsFactory> factory;
    std::shared_ptr<SlotsManager> slots;
    // Makes every check fail, but TakeReward does not read it. A caller that grants without asking
    // first still gets its reward, and the journal shows it.
    bool refuse = false;

    Platform::Observable<Rewards::TakeResultList> OnTakeRewards() const override { return taken_; }
    // Counts free field slots against the whole count: three rocks with two free slots are
    // refused. A reward that is not a plain item reward passes without a look at the board, and so
    // does a random one, even if it would yield an item.
    bool CheckCanTakeReward(const std::shared_ptr<Rewards::IReward>& reward) const override {
        if (refuse) return false;
        const auto* items = dynamic_cast<const ZazeZode::Game::ItemReward*>(reward.get());
        if (!items) return true;
        const auto free = std::ranges::count_if(
            slots->FieldSlots(), [](const SlotSaveData& slot) { return slot.IsEmpty(); });
        return free >= items->Count;
    }
    double CalculateReward(const std::shared_ptr<Rewards::IReward>&) const override { return 0; }
    // The cases run from the random reward, which is unwrapped, through the parameters to the
    // kinds granted. The result is null for items and score, and an object for currency and
    // equipment.
    Platform::Task<std::shared_ptr<Rewards::ITakeResult>> TakeReward(
        std::shared_ptr<Rewards::IReward> reward, Rewards::TakeParamsList params) override {
        // Always the first entry, so the outcome needs no luck. The call goes through this method
        // again with the same parameters, and at() throws if the list is empty.
        if (const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get())) {
            co_return co_await TakeReward(random->RandomRewards.at(0).RandomReward, params);
        }
        // Filled from whatever parameters come, in any order. The text follows that order, so a
        // source 3 and then a target 5 read " from 3 to 5".
        std::optional<SlotId> source, target;
        std::string where;
        for (const auto& param : params) {
            if (auto* from =
                    dynamic_cast<const ZazeZode::Game::SourceSlotTakeParams*>(param.get())) {
                source = from->SlotId;
                where += " from " + std::to_string(from->SlotId.Index);
            } else if (auto* to =
                           dynamic_cast<const ZazeZode::Game::TargetSlotTakeParams*>(param.get())) {
                target = to->SlotId;
                where += " to " + std::to_string(to->SlotId.Index);
            } else if (auto* of =
                           dynamic_cast<const Rewards::SourceRewardTakeParams*>(param.get())) {
                where += " of " + of->ItemKey.ToString();
            }
        }
        if (const auto* items = dynamic_cast<const ZazeZode::Game::ItemReward*>(reward.get())) {
            // Written before the items are made, so whatever their creation causes stands after it
            // in the journal. One line covers the whole count.
            journal_.push_back(items->MergeItemKey.ToString() + " x" +
                               std::to_string(items->Count) + where);
            // The target holds the item it was destroyed from no more; free slots otherwise.
            for (int i = 0; i < items->Count; ++i) {
                // The target is tested again for each item. With a count of 3 and an empty target,
                // the first item takes it; once it is filled, the others are created without a
                // slot named, which leaves the place to the factory.
                factory->CreateItem(items->MergeItemKey.ToString(),
                                    target && slots->IsEmptySlot(*target) ? target : std::nullopt,
                                    source, nullptr);
            }
            // Null means there is no result to report, not that the grant failed.
            co_return nullptr;
        }
        if (dynamic_cast<const ZazeZode::Game::RandomPeaceEquipmentReward*>(reward.get())) {
            journal_.push_back("two pieces" + where);
            // Always the same two pieces, one of each, whatever the reward lists, so a test can
            // name them in its checks.
            co_return std::make_shared<ZazeZode::Game::PeaceEquipmentsTakeResult>(
                std::vector<std::shared_ptr<ZazeZode::Game::PeaceEquipmentTakeResult>>{
                    std::make_shared<ZazeZode::Game::PeaceEquipmentTakeResult>("piece-1", 1),
                    std::make_shared<ZazeZode::Game::PeaceEquipmentTakeResult>("piece-2", 1)});
        }
        if (const auto* score =
                dynamic_cast<const ZazeZode::Game::KrakenScoreReward*>(reward.get())) {
            journal_.push_back("score x" + std::to_string(score->Count) + where);
            co_return nullptr;
        }
        if (const auto* money = dynamic_cast<const ZazeZode::Game::Currency*>(reward.get())) {
            journal_.push_back("currency" + where);
            // The result carries a whole number, so a fraction in the amount is cut off.
            co_return std::make_shared<ZazeZode::Game::CurrencyTakeResult>(
                money->CurrencyKey, static_cast<int>(money->Amount));
        }
        journal_.push_back("other" + where);
        co_return nullptr;
    }
    // Each reward is finished before the next begins, so the journal keeps the order of the list
    // and an item sees the slots that earlier ones filled.
    Platform::Task<Rewards::TakeResultList> TakeRewards(
        std::vector<std::shared_ptr<Rewards::IReward>> rewards,
        Rewards::TakeParamsList params) override {
        Rewards::TakeResultList results;
        for (const auto& reward : rewards) {
            // Null results are left out. The list returned can be shorter than the rewards, and
            // its positions need not match theirs.
            if (auto result = co_await TakeReward(reward, params)) results.push_back(result);
        }
        co_return results;
    }
    // Hands back the same object, so a random reward stays random and is resolved only when it is
    // taken.
    std::shared_ptr<Rewards::IReward> CacheReward(
        std::shared_ptr<Rewards::IReward> reward) override {
        return reward;
    }

private:
    Journal& journal_;
    Platform::Subject<Rewards::TakeResultList> taken_;
};

// A screen of a key, as the current screen.
class KeyedScreen final : public ZazeZode::Core::IBaseScreen {
public:
    // Answers with the key it was given and finishes each task at once, which is enough for code
    // that only asks which screen is on top.
    explicit KeyedScreen(ZazeZode::Core::ScreenKey key) : key_(std::move(key)) {}
    ZazeZode::Core::ScreenKey ScreenKey() const override { return key_; }
    ZazeZode::Core::OrderKey OrderKey() const override { return {}; }
    bool IsShowed() const override { return true; }
    void InjectParams(std::shared_ptr<const ZazeZode::Core::IScreenParams>) override {}
    Platform::Task<> Prepare() override { co_return; }
    Platform::Task<> Show(bool) override { co_return; }
    Platform::Task<> Hide(bool) override { co_return; }
    Platform::Task<> OnFocused() override { co_return; }
    Platform::Task<> OnFocusLost() override { co_return; }

private:
    ZazeZode::Core::ScreenKey key_;
};

// Keeps every screen asked for; its current screen is the test's to set.
class RecordingScreens final : public ZazeZode::Core::IScreenSystem {
public:
    // Holds the parameters by shared pointer, so a test can read them long after the caller has
    // let go of them.
    struct Shown {
        ZazeZode::Core::ScreenKey key;
        bool fast;
        std::shared_ptr<const ZazeZode::Core::IScreenParams> params;
    };
    std::vector<Shown> shown;
    // Null after Start, so a suite whose code depends on the current screen has to set one first.
    std::shared_ptr<ZazeZode::Core::IBaseScreen> current;

    // Replaces the current screen without an event: code that asks CurrentScreen sees it, code
    // that waits for OnScreenChanged is not told.
    void ShowMain() {
        current = std::make_shared<KeyedScreen>(ZazeZode::Game::ScreenKeys::MainOrder::Main);
    }

    Platform::Observable<std::shared_ptr<ZazeZode::Core::IBaseScreen>> OnScreenChanged()
        const override {
        return changed_.AsObservable();
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> CurrentScreen() const override { return current; }
    bool IsProcessing() const override { return false; }
    Platform::Task<> Init() override { co_return; }
    Platform::Task<> CacheOnLoad() override { co_return; }
    // Records the request and nothing more. The current screen stays as it was and the task yields
    // null, so a caller gets no screen to work with.
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> ShowScreen(
        ZazeZode::Core::ScreenKey key, bool fast,
        std::shared_ptr<const ZazeZode::Core::IScreenParams> params) override {
        shown.push_back({std::move(key), fast, std::move(params)});
        co_return nullptr;
    }
    // Closing leaves the record alone, so the list counts every screen asked for since Start and
    // not those still open.
    Platform::Task<> CloseScreen(ZazeZode::Core::ScreenKey, bool) override { co_return; }
    Platform::Task<> CloseScreen(std::shared_ptr<ZazeZode::Core::IBaseScreen>, bool) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(std::vector<ZazeZode::Core::OrderKey>, bool) override {
        co_return;
    }
    Platform::Task<> CloseAllScreens(bool) override { co_return; }
    // Nothing is ever found, even a screen that was just asked for or the one set as current.
    std::optional<ZazeZode::Core::OrderKey> FindOrderByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return std::nullopt;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> FindScreenByKey(
        const ZazeZode::Core::ScreenKey&) const override {
        return nullptr;
    }

private:
    Platform::Subject<std::shared_ptr<ZazeZode::Core::IBaseScreen>> changed_;
};

// Texts of a few terms, the parameters put in as "{0}".
class TermTable final : public ZazeZode::Core::ILocalizationManager {
public:
    // A test may add terms here. The crate's name is absent, so asking for it gives no text.
    std::map<std::string, std::string> terms = {{"Storages/STORAGE_FULL", "{0} is full"},
                                                {"Items/BOX_NAME", "Box"}};

    Platform::Observable<std::string> OnChangeLanguage() const override { return changed_; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return "bunker"; }
    bool HasTranslation(const std::string& key) const override { return terms.contains(key); }
    // An unknown key gives nullopt instead of the key itself. With the parameter "Box", "{0} is
    // full" becomes "Box is full".
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        auto found = terms.find(key);
        if (found == terms.end()) return std::nullopt;
        std::string text = found->second;
        // Only the first "{0}" is replaced, and its length is the 3 passed below. Without
        // parameters the mark stays in the text.
        if (auto at = text.find("{0}"); at != std::string::npos && !parameters.empty()) {
            text.replace(at, 3, parameters[0]);
        }
        return text;
    }
    void SetLanguage(const std::string&) override {}

private:
    Platform::Subject<std::string> changed_;
};

// A suite derives from this, calls Start in each test, acts through the managers or the helpers
// below and then reads the slots, the storage and the journal. Start is not part of SetUp because
// its arguments differ from test to test.
class ActiveItemsTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry designData;
        // Registered before the first text is loaded, since the texts name their classes in
        // "$type".
        ZazeZode::Game::GameDataRegistration::Register(designData);
        Load(merge_, ActiveMergeConfigText());
        Load(chains_, ActiveChainsConfigText());
        // The one config taken from the game's content, so the number of field slots and the
        // meaning of a slot's index follow that file.
        Load(fields_, ReadContent("FieldsConfig.json"));
        Load(progress_, ProgressConfigText());
        Load(radio_, RestoreRadioText);
        Load(chests_, ChestsText);
        ZazeZode::Modules::Localization::LocalizationUtils::Init(terms_);
        // The generator is shared by the whole process, so the old one is kept for TearDown to put
        // back. The fixed seed makes random choices repeat from run to run.
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::RandomGenerator>(7));
    }
    void TearDown() override { ZazeZode::Common::RandomUtils::SetRandom(previousRandom_); }

    // The text comes first and Init second, as Init works on what was read. The test fails here if
    // a text does not load.
    template <class Config>
    void Load(const std::shared_ptr<Config>& config, const std::string& text) {
        config->LoadFromJSON(text);
        ASSERT_TRUE(Run(config->Init()).Success());
    }

    // A manager's task may wait on the loop, which nothing else drives here, so the loop is turned
    // until the task is done and only then is the result read.
    ZazeZode::Common::Utils::AsyncResult<> Run(
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A fresh container over the saved texts, started as the game starts its managers, with
    // the time away given; the features given are open from the start.
    void Start(const SavedBoard& saved = {}, std::int64_t offlineSeconds = 0,
               const std::set<std::string>& features = {}) {
        journal.clear();
        // The old container is dropped before the doubles it was built with are replaced below.
        container_.reset();
        services = std::make_shared<Services>(journal);
        // Set without an event, so the managers find these features open when they start, which is
        // the case of a returning player. OpenFeature serves for one opened during play.
        services->openFeatures = features;
        rewards = std::make_shared<GrantingRewards>(journal);
        screens = std::make_shared<RecordingScreens>();
        clock = std::make_shared<FixedChronometer>(false);
        // Set before any manager starts, so the first one to ask already gets the time away.
        clock->offlineTime = offlineSeconds;
        analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        bus = std::make_shared<Platform::MessageBus>();

        Platform::ContainerBuilder builder;
        builder.RegisterInstance(merge_);
        builder.RegisterInstance(chains_);
        builder.RegisterInstance(fields_);
        builder.RegisterInstance(progress_);
        builder.RegisterInstance(radio_);
        builder.RegisterInstance(chests_);
        // One object behind five interfaces, so whichever interface a manager uses, its calls meet
        // the same maps and the same journal.
        builder.RegisterInstance(services)
            .As<Game::Economy::IAvailabilityManager, Game::Economy::IEnergyManager,
                Game::Economy::IBuffsManager, IFeatsMilestoneCheckerService,
                IFeatsMilestoneManager>();
        builder.RegisterInstance(rewards).As<Rewards::IRewardsManager>();
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(clock).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
        builder.RegisterInstance(bus);
        builder.Register<ZazeZode::Game::GameAnalyticsManager>();
        // The game's order.
        builder.Register<StoragesState>();
        builder.Register<StoragesManager>();
        builder.Register<StationManager>();
        builder.Register<SlotsManager>();
        builder.Register<SlotsState>();
        builder.Register<OpenedStationChainsManager>().As<IOpenedStationChainsManager>();
        builder.Register<OpenedStationChainsState>();
        builder.Register<OpenedItemsManager>().As<IOpenedItemsManager>();
        builder.Register<OpenedItemsState>();
        builder.Register<ProgressItemsManager>().As<IProgressItemsManager>();
        builder.Register<ProgressItemsState>();
        builder.Register<MergeManager>();
        builder.Register<ItemsTimeManager>().As<IItemsTimeManager>();
        builder.Register<ItemsTimeState>();
        builder.Register<RadioRestorationManager>();
        builder.Register<RadioRestorationState>();
        // The creators share one interface, so the factory can be given them all as a group. A new
        // sort of item needs its creator added here.
        builder.Register<ChestItemCreator>().As<IItemCreator>();
        builder.Register<EnemyItemCreator>().As<IItemCreator>();
        builder.Register<MergeItemCreator>().As<IItemCreator>();
        builder.Register<StationItemCreator>().As<IItemCreator>();
        builder.Register<StorageItemCreator>().As<IItemCreator>();
        builder.Register<ItemsFactory>();
        builder.Register<ItemStorageService>().As<IItemStorageService>();
        builder.Register<ItemStorageState>();
        builder.Register<ChestsManager>().As<IChestsManager>();
        builder.Register<ChestsState>();
        // Called before Build, the last moment at which a suite can add a registration.
        More(builder);
        container_ = builder.Build();

        // The states are filled before any manager starts, since the managers work on them. A
        // state without a saved text keeps its defaults, so an empty map is a new game.
        for (ZazeZode::Core::BaseSavable* state : States()) {
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        storages = container_->Resolve<StoragesManager>();
        stations = container_->Resolve<StationManager>();
        slots = container_->Resolve<SlotsManager>();
        chains = container_->Resolve<OpenedStationChainsManager>();
        opened = container_->Resolve<OpenedItemsManager>();
        progress = container_->Resolve<ProgressItemsManager>();
        mergeManager = container_->Resolve<MergeManager>();
        timers = container_->Resolve<ItemsTimeManager>();
        radio = container_->Resolve<RadioRestorationManager>();
        factory = container_->Resolve<ItemsFactory>();
        storage = container_->Resolve<ItemStorageService>();
        chestsManager = container_->Resolve<ChestsManager>();
        // Given to the double before the managers start, so a reward granted during their start
        // already finds the factory and the slots.
        rewards->factory = factory;
        rewards->slots = slots;
        // The pointers own nothing; the members assigned above keep the managers alive. The order
        // of this list is the order in which they start.
        const std::vector<ZazeZode::Core::IManager*> managers = {
            storages.get(), stations.get(), slots.get(),        chains.get(),
            opened.get(),   progress.get(), mergeManager.get(), timers.get(),
            radio.get(),    factory.get(),  storage.get(),      chestsManager.get()};
        // All of Init comes before any of PostInit, so a manager may rely on the others in its
        // second step. A failure ends Start at once, before later managers run on a half-built
        // board.
        for (ZazeZode::Core::IManager* manager : managers) {
            ASSERT_TRUE(Run(manager->Init()).Success());
        }
        for (ZazeZode::Core::IManager* manager : managers) {
            ASSERT_TRUE(Run(manager->PostInit()).Success());
        }
        // Drops what the start itself journalled. A test that cares about effects of the start has
        // to look at the board or the doubles instead.
        journal.clear();
    }

    // A suite's further registrations, after the fixture's; it starts them itself.
    virtual void More(Platform::ContainerBuilder& /*builder*/) {}

    // Used both to restore and to save, so a state missing from this list would be lost over a
    // restart without any error. The pointers belong to the container and must not be kept across
    // a Start.
    std::vector<ZazeZode::Core::BaseSavable*> States() const {
        return {container_->Resolve<StoragesState>().get(),
                container_->Resolve<SlotsState>().get(),
                container_->Resolve<OpenedStationChainsState>().get(),
                container_->Resolve<OpenedItemsState>().get(),
                container_->Resolve<ProgressItemsState>().get(),
                container_->Resolve<ItemsTimeState>().get(),
                container_->Resolve<RadioRestorationState>().get(),
                container_->Resolve<ItemStorageState>().get(),
                container_->Resolve<ChestsState>().get()};
    }
    // Takes the texts as they are now. Passing them to Start with, say, 120 as the second argument
    // plays a relaunch after two minutes away.
    SavedBoard Save() const {
        SavedBoard saved;
        for (ZazeZode::Core::BaseSavable* state : States()) {
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    // Reaches what has no member of its own, such as a state or something a suite added in More.
    // Valid only after Start.
    template <class T>
    std::shared_ptr<T> Get() const {
        return container_->Resolve<T>();
    }
    // Turns a position in the field's list into the slot's id; a position past the end throws.
    SlotId Slot(int index) const { return slots->FieldSlots().at(index).SlotId(); }
    // Goes through the factory, so the item is known to the storage as well as to the slot. On
    // failure the test is marked and an empty id comes back, so the slot should be free
    // beforehand.
    std::string Put(const std::string& kind, int index) {
        std::optional<ItemSaveData> item = factory->CreateItem(kind, Slot(index), {}, nullptr);
        EXPECT_TRUE(item) << kind << " in slot " << index;
        return item ? item->Id : std::string();
    }
    // Every free slot from the index on gets a rock.
    void FillFrom(int index) {
        // Taken slots are skipped, so items placed earlier stay where they are. From index 0 this
        // gives a full board, the case in which an item reward must be refused.
        for (int i = index; i < static_cast<int>(slots->FieldSlots().size()); ++i) {
            if (slots->IsEmptySlot(Slot(i))) Put(Active::Rock, i);
        }
    }
    // Gives "-" for an empty slot. A slot that names an item the storage does not know reads
    // "unregistered" and the id, so a mismatch between the two shows up in the failed comparison.
    std::string KindAt(int index) const {
        const SlotSaveData& slot = slots->FieldSlots().at(index);
        if (slot.IsEmpty()) return "-";
        const ItemSaveData* item = storage->GetItem(slot.ItemId());
        return item ? item->DataId : "unregistered " + slot.ItemId();
    }
    // Counts what the storage has registered, not what the slots show.
    int CountOf(const std::string& kind) const {
        return static_cast<int>(std::ranges::count_if(
            storage->Items(), [&](const ItemSaveData& item) { return item.DataId == kind; }));
    }
    // The slot must hold a registered item, since the lookup is dereferenced unchecked. What comes
    // back is a copy, so a test can keep it and compare it with the item after a change.
    ItemSaveData ItemIn(int index) const {
        return *storage->GetItem(slots->FieldSlots().at(index).ItemId());
    }

    // Declared ahead of the doubles that refer to it, so it is destroyed after these members.
    Journal journal;
    std::shared_ptr<Services> services;
    std::shared_ptr<GrantingRewards> rewards;
    std::shared_ptr<RecordingScreens> screens;
    std::shared_ptr<FixedChronometer> clock;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<Platform::MessageBus> bus;
    std::shared_ptr<StoragesManager> storages;
    std::shared_ptr<StationManager> stations;
    std::shared_ptr<SlotsManager> slots;
    std::shared_ptr<OpenedStationChainsManager> chains;
    std::shared_ptr<OpenedItemsManager> opened;
    std::shared_ptr<ProgressItemsManager> progress;
    std::shared_ptr<MergeManager> mergeManager;
    std::shared_ptr<ItemsTimeManager> timers;
    std::shared_ptr<RadioRestorationManager> radio;
    std::shared_ptr<ItemsFactory> factory;
    std::shared_ptr<ItemStorageService> storage;
    std::shared_ptr<ChestsManager> chestsManager;
    Platform::LogCapture log_;

private:
    // The configs are made once and passed to every container that Start builds, so a restart runs
    // over the same design data.
    std::shared_ptr<ZazeZode::Game::MergeConfig> merge_ =
        std::make_shared<ZazeZode::Game::MergeConfig>();
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> chains_ =
        std::make_shared<ZazeZode::Game::ItemChainsConfig>();
    std::shared_ptr<ZazeZode::Game::FieldsConfig> fields_ =
        std::make_shared<ZazeZode::Game::FieldsConfig>();
    std::shared_ptr<ZazeZode::Game::ProgressItemsConfig> progress_ =
        std::make_shared<ZazeZode::Game::ProgressItemsConfig>();
    std::shared_ptr<ZazeZode::Game::RestoreRadioConfig> radio_ =
        std::make_shared<ZazeZode::Game::RestoreRadioConfig>();
    std::shared_ptr<ZazeZode::Game::ChestsConfig> chests_ =
        std::make_shared<ZazeZode::Game::ChestsConfig>();
    std::shared_ptr<TermTable> terms_ = std::make_shared<TermTable>();
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
    // Declared last, so it is the first member released when the fixture goes, while the configs
    // and doubles still stand.
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace Tarnwell::Game::Board::Tests
