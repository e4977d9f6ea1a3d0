// The quests in tiers: feats complete from events and from what is met already, their rewards
// are claimed one by one, the last claim pays the tier and moves on, a claim still being
// granted is refused, and a restart repairs and moves the saved tier.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "tests/game/economy/FeatsFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using Lines = std::vector<std::string>;

// With no target the first summon finishes it. The summon still adds its one, so the feat reads "1
// done", unlike a bunker level feat, which reads "0 done".
const std::string Summon = Goal("GachaFeatData");
std::string SummonTimes(int times) {
    return Goal("GachaFeatData", Counted(times));
}
// No target here either: the feat is met by the level the progression holds. Level 1 is met by a
// new game, which makes it a probe for the check at start.
std::string BunkerLevel(int level) {
    return Goal("UpgradeLevelKrakenFeatData", R"("KrakenLevel": )" + std::to_string(level));
}

// The checks go straight to the service and no summoning is run, so StartFeats must have resolved
// the service first.
void Summoned(FeatsMilestoneCheckerService& service, int times = 1) {
    for (int i = 0; i < times; ++i) service.CheckFeat(std::make_shared<GachaFeatChecker>());
}

// Two summon feats in each of three tiers.
std::vector<std::string> ThreeTiers() {
    // Ids differ between tiers, so the lines of Feats() also tell which tier is loaded. Only s2
    // needs two summons, so one summon leaves tier 1 with a done feat and an open one.
    return {Tier(1, {Feat("s1", Summon), Feat("s2", SummonTimes(2))}),
            Tier(2, {Feat("t1", Summon), Feat("t2", Summon)}),
            Tier(3, {Feat("u1", Summon), Feat("u2", Summon)})};
}

// The saved feats state of the tier, the feats given as "<id>", "<id> done" or "<id> received"
// (received feats are done).
SavedStates SavedFeats(int tier, const std::vector<std::string>& feats, bool taken = false) {
    std::string list;
    for (const std::string& feat : feats) {
        // Without a space, find gives npos and substr takes the whole text: "t2 done" gives "t2",
        // and "t1" stays "t1".
        const std::string id = feat.substr(0, feat.find(' '));
        const bool received = feat.ends_with(" received");
        const bool done = received || feat.ends_with(" done");
        // Progress is 1.0 even for an open feat. A feat kept from the save therefore reads 1,
        // while one begun anew reads 0, and the repair tests tell them apart by that.
        list += std::string(list.empty() ? "" : ", ") + R"({"feat_id": ")" + id +
                R"(", "progress": 1.0, "is_received": )" + (received ? "true" : "false") +
                R"(, "completed": )" + (done ? "true" : "false") + "}";
    }
    // The key and the field names must match what the state itself writes; the restart test at the
    // end spells out that form.
    return {{"FeatsMilestoneState",
             R"({"number_tier": )" + std::to_string(tier) + R"(, "feats": [)" + list +
                 R"(], "is_taken_tier_reward": )" + (taken ? "true" : "false") + "}"}};
}

TEST_F(FeatsTest, AFeatMovesWithEachEventToItsGoalAndNoFurther) {
    LoadFeats(ThreeTiers());
    StartFeats();
    // Each row is one more summon on the same running feats, so the rows depend on their order.
    const struct {
        const char* name;
        Lines feats;
    } steps[] = {
        {"the first summon: the feat without a target is done", {"s1 1 done", "s2 1"}},
        {"the second: the counted one reaches its target", {"s1 1 done", "s2 2 done"}},
        {"a third moves nothing", {"s1 1 done", "s2 2 done"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Summoned(*service);
        EXPECT_EQ(Feats(), step.feats);
    }
    // The first summon moves both feats and the second moves s2 alone. The third finds both done,
    // so nothing is announced.
    EXPECT_EQ(progressed, (Lines{"s1", "s2", "s2"}));
    EXPECT_EQ(rewards->grants, Lines{}) << "completing pays nothing by itself";
}

TEST_F(FeatsTest, TheLastFeatRewardPaysTheTierAndTheNextTierBegins) {
    LoadFeats(ThreeTiers());
    StartFeats();
    // The first summon finishes s1 and the second s2, so both can be claimed below.
    Summoned(*service, 2);

    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(Feats(), (Lines{"s1 1 done received", "s2 2 done"}));
    // One unclaimed feat is enough to hold the tier and its reward back.
    EXPECT_EQ(feats->NumberTier(), 1);

    // Grants finish at once here, so this single call pays s2, then the tier, and begins tier 2
    // before it returns.
    feats->TakeFeatReward(FeatNamed("s2"));
    EXPECT_EQ(rewards->grants, (Lines{Paid("s1"), Paid("s2"), Paid("tier-1")}));
    EXPECT_EQ(feats->NumberTier(), 2);
    EXPECT_EQ(Feats(), (Lines{"t1 0", "t2 0"}));
    EXPECT_FALSE(feats->IsTakenTierReward());
    EXPECT_EQ(tierChanges, 1);
    // Two feats and the tier: the tier's own reward is announced through the same event.
    EXPECT_EQ(rewardsTaken, 3);
    ASSERT_EQ(screens->shown.size(), 1U);
    EXPECT_TRUE(screens->shown[0].key.Equals(
        ZazeZode::Game::ScreenKeys::AlertOrder::MilestoneTierComplete));
    EXPECT_FALSE(screens->shown[0].fast);
    EXPECT_EQ(screens->shown[0].params, nullptr);
    EXPECT_EQ(QuestEvents(), (Lines{"1:0", "1:1", "1:"})) << "the tier's reward has no index";
    Resolve<ZazeZode::Game::GameAnalyticsManager>()->SendAdventure(1);
    EXPECT_EQ(analytics->events.back().parameters.at("level").at("1").at("quest_tier"), 2)
        << "the events name the current tier";
}

TEST_F(FeatsTest, TheLastTiersRewardIsPaidOnceAndTheTierStays) {
    // With a single tier, claiming s1 is both the tier's last claim and the end of all tiers.
    LoadFeats({Tier(1, {Feat("s1", Summon)})});
    StartFeats();
    Summoned(*service);
    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(rewards->grants, (Lines{Paid("s1"), Paid("tier-1")}));
    // The flag stays set because no next tier begins to clear it, and it marks the reward as
    // already paid.
    EXPECT_TRUE(feats->IsTakenTierReward());
    EXPECT_EQ(feats->NumberTier(), 1);
    EXPECT_EQ(tierChanges, 0);
    EXPECT_TRUE(screens->shown.empty());

    // A claim of a received feat asks for the tier again.
    feats->TakeFeatReward(FeatNamed("s1"));
    // Both ways of asking for the tier are tried, and neither adds a second "tier-1" grant.
    feats->ToNextTier();
    EXPECT_EQ(rewards->grants, (Lines{Paid("s1"), Paid("tier-1")}));
}

TEST_F(FeatsTest, ARewardThatCannotBeTakenOrAnOpenFeatPaysNothing) {
    LoadFeats(ThreeTiers());
    StartFeats();
    Summoned(*service);
    // The refusal comes before anything is granted, so s1 must stay done and unreceived.
    rewards->refuse = true;
    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(Feats(), (Lines{"s1 1 done", "s2 1"}));
    rewards->refuse = false;
    // Refusal is off again, so what stops this claim is the feat itself: s2 stands at 1 of 2.
    feats->TakeFeatReward(FeatNamed("s2"));
    EXPECT_EQ(rewards->grants, Lines{});
    EXPECT_EQ(rewardsTaken, 0);

    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(Feats(), (Lines{"s1 1 done received", "s2 1"})) << "the player may try again";
}

TEST_F(FeatsTest, AClaimWhileTheSameRewardIsBeingGrantedIsRefused) {
    LoadFeats(ThreeTiers());
    StartFeats();
    Summoned(*service, 2);
    // Held grants are recorded when they start but do not finish until Release, which opens a
    // window between the claim and the received mark.
    rewards->hold = true;

    feats->TakeFeatReward(FeatNamed("s1"));
    feats->TakeFeatReward(FeatNamed("s1"));
    // The second claim fell into that window and started no grant of its own.
    EXPECT_EQ(rewards->grants, Lines{Paid("s1")});
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning,
                              "[FeatsMilestoneManager] The reward of feat s1 is being granted"));
    rewards->Release();
    // The received mark may come some frames after Release, so the test waits for it instead of
    // reading it at once.
    ASSERT_TRUE(RunUntil([&] { return FeatNamed("s1").IsReceived; }));

    feats->TakeFeatReward(FeatNamed("s2"));
    rewards->Release();
    // Holding is still on, so finishing s2 starts the tier's reward as the third grant and leaves
    // it waiting.
    ASSERT_TRUE(RunUntil([&] { return rewards->grants.size() == 3; })) << "the tier's reward";
    // Asked while that third grant waits, this is refused with the warning checked below.
    // Otherwise the tier could be paid twice.
    feats->ToNextTier();
    rewards->Release();
    ASSERT_TRUE(RunUntil([&] { return feats->NumberTier() == 2; }));
    EXPECT_EQ(rewards->grants, (Lines{Paid("s1"), Paid("s2"), Paid("tier-1")}));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning,
                              "[FeatsMilestoneManager] The reward of tier 1 is being granted"));
    // Two requests to move on end in one change of tier.
    EXPECT_EQ(tierChanges, 1);
}

TEST_F(FeatsTest, AFailedOrOutrunGrantLeavesTheFeatToClaimAgain) {
    LoadFeats(ThreeTiers());
    StartFeats();
    Summoned(*service, 2);
    // Unlike a refusal, this fails the grant itself. The feat may be marked received only after a
    // grant succeeds, or the failure would cost the player the reward.
    rewards->fail = true;
    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(Feats(), (Lines{"s1 1 done", "s2 2 done"}));
    rewards->fail = false;
    feats->TakeFeatReward(FeatNamed("s1"));
    EXPECT_EQ(Feats(), (Lines{"s1 1 done received", "s2 2 done"}));

    // The tier is left while the grant waits: the new tier's feats stay as they are.
    rewards->hold = true;
    feats->TakeFeatReward(FeatNamed("s2"));
    // The feats are replaced while the grant of s2 is still waiting, so on its return there is no
    // s2 in the tier to mark.
    feats->SetTier(3);
    rewards->Release();
    // The late grant changes none of the new feats, so there is no change in them to wait for; a
    // few frames let it finish.
    Frames(2);
    EXPECT_EQ(Feats(), (Lines{"u1 0", "u2 0"}));
    // Just the successful claim of s1 was announced, neither the failed one nor the one that
    // outlived its tier.
    EXPECT_EQ(rewardsTaken, 1);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Warning, "Feat s2 left the tier"));
}

TEST_F(FeatsTest, SetTierStaysWithinTheTiersAndBeginsTheTierAnew) {
    LoadFeats(ThreeTiers());
    // A number outside the tiers goes to the nearest one: 7 becomes 3, and 0 becomes 1.
    const struct {
        int asked, tier;
        Lines feats;
    } cases[] = {{2, 2, {"t1 0", "t2 0"}}, {7, 3, {"u1 0", "u2 0"}}, {0, 1, {"s1 0", "s2 0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // The saved reward is taken, so the start itself already moves from tier 2 to tier 3.
        // Asking for 2 therefore goes back a tier, and asking for 7 begins the current tier anew.
        StartFeats(SavedFeats(2, {"t1 received", "t2 received"}, true));
        feats->SetTier(c.asked);
        EXPECT_EQ(feats->NumberTier(), c.tier);
        EXPECT_EQ(Feats(), c.feats);
        EXPECT_FALSE(feats->IsTakenTierReward());
        // Beginning the current tier anew is announced as a change too, while the move made during
        // the start is not counted here.
        EXPECT_EQ(tierChanges, 1);
    }
}

TEST_F(FeatsTest, FeatsMetAlreadyAreDoneAtStartAndAtEachNewTier) {
    // In both tiers a summon feat stands beside those that can be met by existing state; it must
    // stay at 0, since a check of what is met is not a summon.
    LoadFeats({Tier(1, {Feat("k1", BunkerLevel(1)), Feat("s1", Summon)}),
               Tier(2, {Feat("k3", BunkerLevel(3)),
                        Feat("bonus", Goal("BonusByEquipmentsData", Counted(5))),
                        Feat("research", Goal("ResearchUpgradeFeatData",
                                              Counted(1) + R"(, "AnyUpgrades": true)")),
                        Feat("s2", Summon)})});
    StartFeats();
    EXPECT_EQ(Feats(), (Lines{"k1 0 done", "s1 0"}));
    EXPECT_EQ(progressed, Lines{"k1"});

    // The level, the equipment and the upgrade all come while tier 1 is current. Its open feat is
    // of another kind, so their reports finish nothing, and the check when tier 2 begins has to
    // find them.
    progression->SetLevel(3);
    peace->SetEquipment(ZazeZode::Game::PeaceEquipmentType::Generator,
                        *peace->AddEquipment(Meta::GenCommon, 1, 1, 0));
    upgrades->BuyUpgrade(Meta::Spawn, 0);
    feats->SetTier(2);
    // The bonus feat takes the bonus itself as its progress, 5 of 5. The other two are done
    // without gaining any, even research with its target of 1.
    EXPECT_EQ(Feats(), (Lines{"k3 0 done", "bonus 5 done", "research 0 done", "s2 0"}));
    EXPECT_EQ(progressed, (Lines{"k1", "k3", "bonus", "research"}));
}

TEST_F(FeatsTest, UpgradesAndEquipmentReportToTheirFeats) {
    // The two levels are set apart on purpose: research allows grades up to 1 and storage only
    // grade 0, though both count to 2.
    LoadFeats({Tier(1, {Feat("research", Goal("ResearchUpgradeFeatData",
                                              Counted(2) + R"(, "UpgradeKey": {"value": ")" +
                                                  Meta::Feed + R"("}, "Level": 1)")),
                        Feat("storage", Goal("BuyStorageFeatData",
                                             Counted(2) + R"(, "UpgradeKey": {"value": ")" +
                                                 Meta::Storage + R"("}, "Level": 0)")),
                        Feat("bonus", Goal("BonusByEquipmentsData", Counted(5)))})});
    StartFeats();
    EXPECT_EQ(Feats(), (Lines{"research 0", "storage 0", "bonus 0"})) << "nothing met at start";
    // The test never calls CheckFeat here. The upgrades, and later the equipment, must report to
    // the service themselves.
    upgrades->BuyUpgrade(Meta::Feed, 0);
    upgrades->BuyUpgrade(Meta::Storage, 0);
    EXPECT_EQ(Feats(), (Lines{"research 1", "storage 1", "bonus 0"}));
    // Grade 1 of Feed is within its feat's level and makes 2 of 2, while grade 1 of Storage is
    // past level 0 and leaves that feat at 1.
    upgrades->BuyUpgrade(Meta::Feed, 1);
    upgrades->BuyUpgrade(Meta::Storage, 1);
    EXPECT_EQ(Feats(), (Lines{"research 2 done", "storage 1", "bonus 0"}))
        << "a storage grade above the feat's level does not count";
    peace->SetEquipment(ZazeZode::Game::PeaceEquipmentType::Generator,
                        *peace->AddEquipment(Meta::GenCommon, 1, 1, 0));
    EXPECT_EQ(Feats(), (Lines{"research 2 done", "storage 1", "bonus 5 done"}));
}

TEST_F(FeatsTest, AStartMovesPastATakenTierRewardBeforeAnyCheck) {
    LoadFeats({Tier(1, {Feat("s1", Summon)}), Tier(2, {Feat("k1", BunkerLevel(1))}),
               Tier(3, {Feat("u1", Summon)})});
    // This save has the reward paid but the tier not yet left. The start has to finish the move,
    // since no feat remains to claim that would trigger it.
    StartFeats(SavedFeats(1, {"s1 received"}, true));
    EXPECT_EQ(feats->NumberTier(), 2);
    // k1 is met by a new game's level, so it can be done here only if the move came before the
    // check.
    EXPECT_EQ(Feats(), Lines{"k1 0 done"}) << "the check at start saw the new tier";
    EXPECT_FALSE(feats->IsTakenTierReward());
    EXPECT_EQ(tierChanges, 0);

    // With no tier after the third, the taken flag must survive the start, or the last reward
    // could be paid again.
    StartFeats(SavedFeats(3, {"u1 received"}, true));
    EXPECT_EQ(feats->NumberTier(), 3) << "the last tier stays";
    EXPECT_TRUE(feats->IsTakenTierReward());
}

TEST_F(FeatsTest, AStartRepairsSavedFeatsThatAreNotTheTiers) {
    LoadFeats(ThreeTiers());
    // Tier 3 holding tier 2's feats goes back and keeps their progress, but tier 2 holding tier
    // 1's feats begins anew. In that row the taken flag is dropped with the feats and does not
    // move the player on to tier 3.
    const struct {
        const char* name;
        SavedStates saved;
        int tier;
        Lines feats;
    } cases[] = {
        {"tier 1 keeps what it has", SavedFeats(1, {"t1 done"}), 1, {"t1 1 done"}},
        {"tier 2 begins anew",
         SavedFeats(2, {"s1 received", "s2 done"}, true),
         2,
         {"t1 0", "t2 0"}},
        {"tier 3 goes back to the tier of its feats",
         SavedFeats(3, {"t1 received", "t2 done"}),
         2,
         {"t1 1 done received", "t2 1 done"}},
        {"a tier past the last begins the last anew", SavedFeats(9, {"x"}), 3, {"u1 0", "u2 0"}},
        {"a tier below the first begins the first anew", SavedFeats(0, {}), 1, {"s1 0", "s2 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartFeats(c.saved);
        EXPECT_EQ(feats->NumberTier(), c.tier);
        EXPECT_EQ(Feats(), c.feats);
    }
}

TEST_F(FeatsTest, TheFeaturesTheTiersBelowGaveOpenAgainAtStart) {
    auto opens = [](const std::string& feature) {
        return R"({"$type": "ZazeZode.Game.OpenConditionReward, ZazeZode.Game",
                   "OpenConditionKey": {"value": ")" +
               feature + R"("}})";
    };
    // Tiers 1 and 2 each open a different feature, so the test can tell a finished tier from the
    // current one.
    LoadFeats({Tier(1, {Feat("s1", Summon)}, opens(Data::OpenTwo)),
               Tier(2, {Feat("t1", Summon)}, opens(Data::Station)), Tier(3, {Feat("u1", Summon)})});
    // The save holds the feats state alone and nothing is claimed in this run. OpenTwo can
    // therefore be open only because the start goes through the rewards of the tiers below 2; tier
    // 2 is unfinished, so Station stays closed.
    StartFeats(SavedFeats(2, {"t1"}));
    EXPECT_TRUE(availability->IsFeatureOpen(OpenConditionKey(Data::OpenTwo)));
    EXPECT_FALSE(availability->IsFeatureOpen(OpenConditionKey(Data::Station)));
}

TEST_F(FeatsTest, TheFeatsComeBackAfterARestartInTheirJsonForm) {
    LoadFeats(ThreeTiers());
    StartFeats();
    // One summon and one claim leave s1 done and received and s2 at 1 of 2, so the saved text
    // shows both flags as true and as false.
    Summoned(*service);
    feats->TakeFeatReward(FeatNamed("s1"));
    const SavedStates saved = SaveFeats();
    // An exact comparison: it fixes the field names, their order and the form of the numbers, such
    // as 1.0.
    EXPECT_EQ(saved.at("FeatsMilestoneState"),
              R"({"number_tier":1,"feats":[{"feat_id":"s1","progress":1.0,"is_received":true,)"
              R"("completed":true},{"feat_id":"s2","progress":1.0,"is_received":false,)"
              R"("completed":false}],"is_taken_tier_reward":false})");
    // Reading the same text back must restore the received mark as well as the progress, or s1
    // could be claimed twice.
    StartFeats(saved);
    EXPECT_EQ(Feats(), (Lines{"s1 1 done received", "s2 1"}));
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
