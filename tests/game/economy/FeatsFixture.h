#pragma once
// The quests on top of the bunker's equipment and upgrades: a feats config the test writes,
// the feats state, manager and checker service with the container's checkers, the bunker's
// progression, a campaign level the test sets, and recording screens and analytics. The
// quests' services are registered after the fixture's report journal, so the upgrades and
// equipment report to the real ones.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/economy/feats/FeatsRegistration.h"
#include "game/economy/feats/neighbours/IBattleManager.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/economy/MetaFixture.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/support/ServiceDoubles.h"

namespace Tarnwell::Game::Economy::Tests {

// The goal of a feat: a feat data kind with its members.
inline std::string Goal(const std::string& kind, const std::string& members = "") {
    return R"({"$type": "ZazeZode.Game.)" + kind + R"(, ZazeZode.Game")" +
           (members.empty() ? "" : ", " + members) + "}";
}
// Counted to the target, or done at its first passing check without one.
inline std::string Counted(int target) {
    return R"("IsCalculateble": true, "ProgressCollected": )" + std::to_string(target);
}
// The members of an item feat.
inline std::string ItemGoal(const std::string& item, const std::string& more = "") {
    return R"("ItemKey": {"value": ")" + item + R"("})" + (more.empty() ? "" : ", " + more);
}
inline std::string ChainGoal(const std::string& chain, const std::string& item = "") {
    return R"("IsItemsChain": true, "ChainKey": {"value": ")" + chain + R"("}, )" + ItemGoal(item);
}
// A currency reward named after what pays it; granted, it reads "Currency <name> 1.000000".
inline std::string Pay(const std::string& name) {
    return R"({"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "CurrencyKey": {"value": ")" +
           name + R"("}, "Amount": 1})";
}
inline std::string Paid(const std::string& name) {
    return "Currency " + name + " 1.000000";
}
inline std::string Feat(const std::string& id, const std::string& goal) {
    return R"({"Id": ")" + id + R"(", "MilestoneFeatData": )" + goal + R"(, "FeatReward": )" +
           Pay(id) + "}";
}
// A tier paying "tier-<number>" unless given its reward.
inline std::string Tier(int number, const std::vector<std::string>& feats,
                        const std::string& reward = "") {
    std::string list;
    for (const std::string& feat : feats) list += (list.empty() ? "" : ", ") + feat;
    return R"({"NumberTier": )" + std::to_string(number) + R"(, "TierReward": )" +
           (reward.empty() ? Pay("tier-" + std::to_string(number)) : reward) + R"(, "Feats": [)" +
           list + "]}";
}

// The campaign level to fight next, as the test sets it; none until set.
class CampaignLevel final : public IBattleManager {
public:
    std::optional<int> level;

    const Tarnwell::Game::Data::Battle::MainLevelData* LevelData() const override {
        if (!level) return nullptr;
        row_.Level = *level;
        return &row_;
    }

private:
    mutable Tarnwell::Game::Data::Battle::MainLevelData row_;
};

class FeatsTest : public MetaTest {
protected:
    // The tiers, in order.
    void LoadFeats(const std::vector<std::string>& tiers) {
        std::string list;
        for (const std::string& tier : tiers) list += (list.empty() ? "" : ", ") + tier;
        featsConfig = std::make_shared<ZazeZode::Game::FeatsMilestoneConfig>();
        featsConfig->LoadFromJSON(R"({"TiersFeats": [)" + list + "]}");
        ASSERT_TRUE(Run(featsConfig->Init()).Success());
    }

    void StartFeats(const SavedStates& saved = {}) {
        screens = std::make_shared<TestSupport::RecordingScreenSystem>();
        analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        progressed.clear();
        tierChanges = 0;
        rewardsTaken = 0;
        StartMeta(saved);
    }

    void MoreMeta(Platform::ContainerBuilder& builder) override {
        builder.RegisterInstance(featsConfig);
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
        builder.RegisterInstance(campaign).As<IBattleManager>();
        builder.Register<ZazeZode::Game::GameAnalyticsManager>();
        builder.Register<Board::ProgressionState>();
        builder.Register<FeatsMilestoneCheckerService>().As<Board::IFeatsMilestoneCheckerService>();
        builder.Register<FeatsMilestoneManager>().As<Board::IFeatsMilestoneManager>();
        builder.Register<FeatsMilestoneState>();
        ZazeZode::Core::Registry checkers;
        FeatsRegistration::RegisterCheckers(checkers);
        checkers.RegisterTypes(builder);
    }
    void ResolveMore() override {
        progression = Resolve<Board::ProgressionState>();
        featsState = Resolve<FeatsMilestoneState>();
        service = Resolve<FeatsMilestoneCheckerService>();
        feats = Resolve<FeatsMilestoneManager>();
        subscriptions_.Clear();
        subscriptions_.Add(service->OnFeatProgress().Subscribe(
            [this](const FeatMilestoneSaveData& feat) { progressed.push_back(feat.FeatId); }));
        subscriptions_.Add(feats->OnTierChanged().Subscribe([this] { ++tierChanges; }));
        subscriptions_.Add(feats->OnTakeReward().Subscribe([this] { ++rewardsTaken; }));
    }
    std::vector<ZazeZode::Core::BaseSavable*> MoreStates() const override {
        return {progression.get(), featsState.get()};
    }
    std::vector<ZazeZode::Core::IManager*> MoreManagers() const override {
        return {service.get(), feats.get()};
    }

    SavedStates SaveFeats() const {
        SavedStates saved = SaveMeta();
        for (ZazeZode::Core::BaseSavable* state : MoreStates()) {
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    // Each feat of the tier as "<id> <progress>", then " done" and " received" as they are.
    std::vector<std::string> Feats() const {
        std::vector<std::string> lines;
        for (const FeatMilestoneSaveData& feat : feats->Feats()) {
            std::ostringstream line;
            line << feat.FeatId << " " << feat.Progress << (feat.Completed ? " done" : "")
                 << (feat.IsReceived ? " received" : "");
            lines.push_back(line.str());
        }
        return lines;
    }
    const FeatMilestoneSaveData& FeatNamed(const std::string& id) const {
        for (const FeatMilestoneSaveData& feat : feats->Feats()) {
            if (feat.FeatId == id) return feat;
        }
        throw std::runtime_error("no feat " + id + " in the tier");
    }
    // Each quest analytics event as "<tier>:<index>", the index empty for a tier's reward.
    std::vector<std::string> QuestEvents() const {
        std::vector<std::string> events;
        for (const auto& event : analytics->events) {
            if (event.name != "quest_completed") continue;
            for (const auto& [tier, info] : event.parameters.at("tier").items()) {
                events.push_back(tier + ":" + info.at("quest_index").template get<std::string>());
            }
        }
        return events;
    }

    std::shared_ptr<ZazeZode::Game::FeatsMilestoneConfig> featsConfig;
    std::shared_ptr<CampaignLevel> campaign = std::make_shared<CampaignLevel>();
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<Board::ProgressionState> progression;
    std::shared_ptr<FeatsMilestoneState> featsState;
    std::shared_ptr<FeatsMilestoneCheckerService> service;
    std::shared_ptr<FeatsMilestoneManager> feats;
    // The ids of the feats announced as moved, in order.
    std::vector<std::string> progressed;
    int tierChanges = 0;
    int rewardsTaken = 0;

private:
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::Economy::Tests
