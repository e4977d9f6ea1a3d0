// What each quest event counts for: one feat of a kind in a tier of its own, the event's
// checker handed to the quests as its reporter hands it, and the feat's progress after.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"
#include "game/economy/feats/checkers/CompleteMilestoneFeatChecker.h"
#include "game/economy/feats/checkers/CreateItemsFeatChecker.h"
#include "game/economy/feats/checkers/FeedKrakenFeatChecker.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "game/economy/feats/checkers/MergeItemsFeatChecker.h"
#include "game/economy/feats/checkers/OpenChestFeatChecker.h"
#include "game/economy/feats/checkers/SendFightFeatChecker.h"
#include "game/economy/feats/checkers/SummonZombieFeatChecker.h"
#include "game/economy/feats/checkers/UpgradeKrakenLevelFeatChecker.h"
#include "game/economy/feats/checkers/WinEnemyFeatChecker.h"
#include "tests/game/economy/FeatsFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using Event = std::function<std::shared_ptr<IFeatChecker>()>;

// Arguments are bound here but the checker is built when the event is called, so a table row can
// describe its events before any service exists, and each call hands over a new checker.
template <class Checker, class... Args>
Event Make(Args... args) {
    // Capture is by copy because the returned function outlives this call. A literal such as "a2"
    // arrives as a const char*, and the text it points to lasts as long as the program.
    return [=] { return std::make_shared<Checker>(args...); };
}

// The fixture's chains: "chain-a" holds a1, a2, a3; "chain-b" holds b1, then a2.
TEST_F(FeatsTest, EachEventCountsForTheFeatsOfItsKindThatItMatches) {
    // Take the higher grade row: in chain-a, a3 comes after a2 and counts, while a1 comes before
    // it and does not. Chain-b also holds a2, but b1 comes before it there, so three events leave
    // "f 1".
    const struct {
        const char* name;
        // JSON from the fixture's helpers. A goal without Counted is done at its first passing
        // check even when that check adds nothing, which is how "f 0 done" comes about.
        std::string goal;
        // Checked in order against one running feat, so progress adds up within a row. For the
        // feat naming a3 in chain-a, the a1 event passes and adds nothing, then a3 adds one: "f
        // 1".
        std::vector<Event> events;
        // Compared with the text Feats() builds, so a missing " done" also asserts that the feat
        // is still open. The 37.9 percent summon drops its fraction and reads 0.37, short of the
        // target of 1.
        std::string after;
        // Called once the feats have started, so a lambda that captures this reads the progression
        // and service of its own case. Rows without one leave the function empty, and the loop
        // tests for that.
        std::function<void()> before = {};
    } cases[] = {
        {"a created item of the feat's kind",
         Goal("CreateItemFeatData", Counted(2) + ", " + ItemGoal("a2")),
         {Make<CreateItemsFeatChecker>("a2", false), Make<CreateItemsFeatChecker>("a1", false)},
         "f 1"},
        {"any created item, to the target",
         Goal("CreateItemFeatData", Counted(2) + R"(, "AnyItems": true)"),
         {Make<CreateItemsFeatChecker>("b1", false), Make<CreateItemsFeatChecker>("a3", false)},
         "f 2 done"},
        {"a higher grade in a chain holding both; an earlier one does not count",
         Goal("CreateItemFeatData",
              Counted(3) + R"(, "HigherLevelItems": true, )" + ItemGoal("a2")),
         {Make<CreateItemsFeatChecker>("a3", false), Make<CreateItemsFeatChecker>("a1", false),
          Make<CreateItemsFeatChecker>("b1", false)},
         "f 1"},
        {"an item already on the board, for a feat of new items",
         Goal("CreateItemFeatData", Counted(2) + R"(, "IsNeedNew": true, )" + ItemGoal("a2")),
         {Make<CreateItemsFeatChecker>("a2", true), Make<CreateItemsFeatChecker>("a2", false)},
         "f 1"},
        {"a fed item of the chain, for a chain feat naming no item",
         Goal("FeedItemFeatData", Counted(5) + ", " + ChainGoal("chain-b")),
         {Make<FeedKrakenFeatChecker>("b1"), Make<FeedKrakenFeatChecker>("a1")},
         "f 1"},
        {"a fed item of the chain passes but adds nothing for a chain feat naming another item",
         Goal("FeedItemFeatData", Counted(2) + ", " + ChainGoal("chain-a", "a3")),
         {Make<FeedKrakenFeatChecker>("a1"), Make<FeedKrakenFeatChecker>("a3")},
         "f 1"},
        {"a feat done at its first passing check keeps its progress",
         Goal("FeedItemFeatData", ChainGoal("chain-a", "a3")),
         {Make<FeedKrakenFeatChecker>("a1")},
         "f 0 done"},
        {"a fed item of another kind",
         Goal("FeedItemFeatData", Counted(2) + ", " + ItemGoal("a1")),
         {Make<FeedKrakenFeatChecker>("a2"), Make<FeedKrakenFeatChecker>("a1")},
         "f 1"},
        {"a merge into the chain passes but counts only the feat's item",
         Goal("MergeItemsFeatData", Counted(2) + ", " + ChainGoal("chain-b", "a2")),
         {Make<MergeItemsFeatChecker>("b1"), Make<MergeItemsFeatChecker>("a2")},
         "f 1"},
        {"a merge into a higher grade",
         Goal("MergeItemsFeatData",
              Counted(2) + R"(, "HigherLevelItems": true, )" + ItemGoal("a2")),
         {Make<MergeItemsFeatChecker>("a3"), Make<MergeItemsFeatChecker>("a1")},
         "f 1"},
        {"a defeated enemy, any or of the kind",
         Goal("WinEnemyFeatData", Counted(3) + ", " + ItemGoal("zombie")),
         {Make<WinEnemyFeatChecker>("zombie"), Make<WinEnemyFeatChecker>("pig")},
         "f 1"},
        {"an opened chest of any kind",
         Goal("OpenChestFeatData", Counted(3) + R"(, "AnyItems": true)"),
         {Make<OpenChestFeatChecker>("chest-1"), Make<OpenChestFeatChecker>("chest-2")},
         "f 2"},
        {"an item of the chain sent to fight",
         Goal("SendFightItemData", Counted(3) + ", " + ChainGoal("chain-a")),
         {Make<SendFightFeatChecker>("a3"), Make<SendFightFeatChecker>("b1")},
         "f 1"},
        {"the summoning of the feat's enemy, in whole percents",
         Goal("SummonZombieFeatData", Counted(1) + R"(, "IsPercent": true, )" + ItemGoal("zombie")),
         {Make<SummonZombieFeatChecker>("zombie", 37.9f),
          Make<SummonZombieFeatChecker>("pig", 90.f)},
         "f 0.37"},
        {"every summon and every fulfilled wish",
         Goal("GachaFeatData", Counted(3)),
         {Make<GachaFeatChecker>(), Make<GachaFeatChecker>(), Make<CompleteMilestoneFeatChecker>()},
         "f 2"},
        {"a bunker level below the feat's",
         Goal("UpgradeLevelKrakenFeatData", R"("KrakenLevel": 3)"),
         {Make<UpgradeKrakenLevelFeatChecker>()},
         "f 0",
         [this] { progression->SetLevel(2); }},
        {"the feat's bunker level",
         Goal("UpgradeLevelKrakenFeatData", R"("KrakenLevel": 3)"),
         {Make<UpgradeKrakenLevelFeatChecker>()},
         "f 0 done",
         [this] { progression->SetLevel(3); }},
        {"the campaign past the feat's battle level",
         Goal("CompleteBattleLevelFeatData", Counted(2) + R"(, "Level": 4)"),
         {Make<CompleteBattleLevelFeatChecker>()},
         "f 1",
         [this] {
             // At the feat's own level, 4, the battle is still the one to fight next, so this
             // check adds nothing. If it did, the row would end at "f 2 done".
             campaign->level = 4;
             service->CheckFeat(std::make_shared<CompleteBattleLevelFeatChecker>());
             // Now level 4 lies behind the campaign, and the row's own event adds the one that
             // makes "f 1".
             campaign->level = 5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The campaign object is made once per fixture, while StartFeats renews the services, so a
        // level set by one row would reach the next. Clearing it before the start also means
        // LevelData() returns null until a row sets a level.
        campaign->level.reset();
        // The config has to be loaded before StartFeats, which registers it in the container. The
        // second feat is a control that no event in the table matches.
        LoadFeats({Tier(1, {Feat("f", c.goal), Feat("other", Goal("BuyStorageFeatData"))})});
        StartFeats();
        // It has to come after StartFeats: the progression and service it uses are resolved there.
        if (c.before) c.before();
        for (const Event& event : c.events) service->CheckFeat(event());
        EXPECT_EQ(Feats().at(0), c.after);
        EXPECT_EQ(Feats().at(1), "other 0") << "a feat of another kind is not asked";
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
