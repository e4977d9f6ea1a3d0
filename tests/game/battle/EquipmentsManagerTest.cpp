// The equipment manager: summons fill the empty slots in slot order, keeping a piece puts it
// on and gives up the one it replaces, discarding gives the pending piece up; totals keep one
// object per stat class; the gear score.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/battle/stats/StunStatInfo.h"
#include "tests/game/battle/BattleFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

// Checks how summoned equipment moves from pending to worn or given up, and how worn pieces add up
// to stats and a score. GenerateEquipment() leaves one pending piece, which SetEquipment() puts on
// and RemoveEquipment() turns into hero experience. The fixture's journal records the events in
// order, so tests clear it just before the step whose events they compare. Tests that need exact
// numbers build pieces by hand with the helper below, at level 1 and Common unless told otherwise,
// and write them straight into the state, past the manager and its experience and score events.
std::shared_ptr<EquipmentSaveData> Piece(
    StatInfoList stats, StatInfoList additional = {},
    EquipmentsRarityType rarity = EquipmentsRarityType::Common) {
    return std::make_shared<EquipmentSaveData>("helm", 1, rarity, std::move(stats),
                                               std::move(additional));
}

class EquipmentsManagerTest : public BattleTest {
protected:
    // Summons and keeps a piece, returning its slot.
    EquipmentsType SummonAndKeep() {
        // The slot is taken from the summon's result, because SetEquipment() leaves no pending
        // piece to read it from.
        const EquipmentsType type = equipments->GenerateEquipment().Type;
        equipments->SetEquipment();
        return type;
    }
};

TEST_F(EquipmentsManagerTest, SummonsFillTheEmptySlotsInOrderAndADiscardedPieceLeavesItsSlotEmpty) {
    Start();
    const GeneratedEquipmentInfo first = equipments->GenerateEquipment();
    EXPECT_EQ(first.Type, EquipmentsType::Head);
    // Compares pointers: the pending piece is the very object the summon returned, and after
    // SetEquipment() the slot holds that same object.
    EXPECT_EQ(equipments->GeneratedEquipment(), first.Equipment);
    EXPECT_EQ(journal, Journal{"feat gacha"});
    equipments->SetEquipment();
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Head), first.Equipment);
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);

    journal.clear();
    const GeneratedEquipmentInfo second = equipments->GenerateEquipment();
    EXPECT_EQ(second.Type, EquipmentsType::Body);
    // Discarding: the hero gets the Common piece's 10, no slot changes, no event of the manager.
    journal.clear();
    // The piece is handed over explicitly, yet it is also the pending one, so the pending place
    // has to be empty afterwards.
    equipments->RemoveEquipment(second.Equipment);
    EXPECT_EQ(journal, Journal{"hero progress"});
    EXPECT_EQ(heroState->Progress(), 10.0f);
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Body), nullptr);
    // Body again, because the discard left that slot empty. This piece is not kept either, so it
    // is the pending one that the next summon replaces.
    EXPECT_EQ(equipments->GenerateEquipment().Type, EquipmentsType::Body);

    // A pending piece replaced by the next summon gives nothing.
    journal.clear();
    equipments->GenerateEquipment();
    EXPECT_EQ(journal, Journal{"feat gacha"});
    // Still the 10 from the discard: a piece that is merely replaced while pending is not paid
    // for.
    EXPECT_EQ(heroState->Progress(), 10.0f);
}

TEST_F(EquipmentsManagerTest,
       KeepingOverAWornPieceGivesItsExperienceThenPutsOnThenReportsTheScore) {
    Start();
    std::vector<EquipmentsType> filled;
    // Keeping each piece is what moves the next summon on to the next slot; six rounds fill all
    // six.
    for (int i = 0; i < 6; ++i) filled.push_back(SummonAndKeep());
    EXPECT_EQ(filled, (std::vector<EquipmentsType>{EquipmentsType::Head, EquipmentsType::Body,
                                                   EquipmentsType::Foot, EquipmentsType::Hand,
                                                   EquipmentsType::Melee, EquipmentsType::Range}));
    // Held so that the old head can be told apart from the new one after the swap.
    const std::shared_ptr<EquipmentSaveData> oldHead =
        equipments->GetEquipment(EquipmentsType::Head);
    // Cut to a whole number to match the text of the score event. It is read before the swap, as
    // the event reports the total on both sides of it.
    const int before = static_cast<int>(equipments->GetTotalScore());

    // Every slot worn: the slot is drawn (Next(0, 6) gives Head here), the rarity forced.
    ZazeZode::Common::ScriptedRandomGenerator& random = Script({0, 0.5, 0.5, 0, 3, 1});
    // After the slot, the script serves the level (0.5), the main-stat factor (0.5), the look (0)
    // and the two additional stats of a Rare piece (3, then 1). The forced rarity takes no draw,
    // so an extra or missing draw would shift all that follow.
    const GeneratedEquipmentInfo rare = equipments->GenerateEquipment(
        {std::make_shared<GenerationRarityParams>(EquipmentsRarityType::Rare)});
    EXPECT_EQ(random.Draws().front(), "Next(0, 6)");
    ASSERT_EQ(rare.Type, EquipmentsType::Head);

    // Drops the summon's own entry, so that the comparison below covers the keeping alone.
    journal.clear();
    equipments->SetEquipment();
    const int after = static_cast<int>(equipments->GetTotalScore());
    // The order is part of the contract: the replaced piece pays out first, then the slot changes,
    // and the score comes last because its second number needs the new piece in place.
    EXPECT_EQ(journal,
              (Journal{"hero progress", "set Head",
                       "score " + std::to_string(before) + " -> " + std::to_string(after)}));
    // The six pieces before went into empty slots and replaced nothing, so this 10 is the hero's
    // whole progress.
    EXPECT_EQ(heroState->Progress(), 10.0f) << "the Common head's experience";
    EXPECT_EQ(equipments->GetEquipment(EquipmentsType::Head), rare.Equipment);
    EXPECT_NE(oldHead, rare.Equipment);

    // The score event comes also when nothing changed it.
    ZazeZode::Common::RandomUtils::Seed(3);
    // Every slot is worn, so the type is forced to make sure that the piece competes with the worn
    // Body.
    equipments->GenerateEquipment({std::make_shared<GenerationTypeParams>(EquipmentsType::Body)});
    // Gives the pending piece the worn one's main stats, so the swap leaves the total where it was
    // and the event must show the same number twice.
    equipmentsState->GeneratedEquipment()->Equipment->Stats =
        equipments->GetEquipment(EquipmentsType::Body)->Stats;
    journal.clear();
    equipments->SetEquipment();
    // Asserted before the third entry is read, since a shorter journal would make that index
    // invalid.
    ASSERT_EQ(journal.size(), 3U);
    EXPECT_EQ(journal[2], "score " + std::to_string(after) + " -> " + std::to_string(after));
}

TEST_F(EquipmentsManagerTest, KeepingWithoutAPendingPieceChangesNothing) {
    Start();
    equipments->SetEquipment();
    // Without a pending piece the call stops at the logged error: no experience, no slot change
    // and no score event.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(equipmentsState->Equipments().empty());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[EquipmentsManager] No summoned piece"));
}

TEST_F(EquipmentsManagerTest, TheScoreWeighsDamageHealthAndTheAdditionalStats) {
    // A score is (damage + health / 4) × (2 × additional stats in percent + 1). In the first case
    // 40 health counts as 10, and 0.03 + 0.02 makes 5 percent, so 30 × 11 = 330; the crit's factor
    // 3 plays no part. Without damage and health the product is 0 however large the stun is, and
    // without additional stats the second factor is 1.
    const struct {
        const char* name;
        std::shared_ptr<EquipmentSaveData> piece;
        float expected;
    } cases[] = {
        {"(20 + 10) × (2 × 5 + 1)",
         Piece({std::make_shared<DamageStatInfo>(20), std::make_shared<HealthStatInfo>(40)},
               {std::make_shared<StunStatInfo>(0.03f), std::make_shared<CritStatInfo>(0.02f, 3)}),
         330},
        {"no damage and no health", Piece({}, {std::make_shared<StunStatInfo>(0.5f)}), 0},
        {"health alone", Piece({std::make_shared<HealthStatInfo>(40)}), 10},
        {"the first damage stat counts",
         Piece({std::make_shared<DamageStatInfo>(20), std::make_shared<DamageStatInfo>(100)}), 20},
    };
    Start();
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(equipments->GetEquipmentScore(*c.piece), c.expected) << c.name;
    }
    // Set in the state directly, so no summon or random draw affects the numbers.
    equipmentsState->SetEquipment(EquipmentsType::Head, cases[0].piece);
    equipmentsState->SetEquipment(EquipmentsType::Foot, cases[2].piece);
    // The total is the sum of the pieces' own scores, 330 + 10. Pooling the stats first would give
    // (20 + 20) × 11 = 440.
    EXPECT_FLOAT_EQ(equipments->GetTotalScore(), 340);
}

TEST_F(EquipmentsManagerTest, TotalsKeepOneObjectPerClassAndLeaveThePiecesAsTheyWere) {
    Start();
    // Both pieces have a damage stat and a crit, which must merge, while health and anti-crit
    // occur once and must come through unchanged.
    const auto head =
        Piece({std::make_shared<DamageStatInfo>(10)},
              {std::make_shared<CritStatInfo>(0.1f, 2), std::make_shared<AntiCritInfo>(0.05f)});
    const auto body =
        Piece({std::make_shared<HealthStatInfo>(40), std::make_shared<DamageStatInfo>(15)},
              {std::make_shared<CritStatInfo>(0.05f, 3)});
    // Body goes in before Head, the reverse of the slot order, so the results below show which of
    // the two orders the totals follow.
    equipmentsState->SetEquipment(EquipmentsType::Body, body);
    equipmentsState->SetEquipment(EquipmentsType::Head, head);

    // In the order the slots were filled: the body's stats first.
    const StatInfoList stats = equipments->GetTotalStats();
    // Three main stats become two: the body's health, and one damage of 15 + 10 = 25 in the place
    // where damage was first met.
    ASSERT_EQ(stats.size(), 2U);
    EXPECT_EQ(stats[0]->StatType(), BattleStatType::Health);
    EXPECT_EQ(stats[1]->StatType(), BattleStatType::Damage);
    EXPECT_FLOAT_EQ(stats[1]->GetValue(), 25);

    // The crits sum their chances and keep the first one's factor; the anti-crit stays apart.
    const StatInfoList additional = equipments->GetTotalAdditionalStats();
    ASSERT_EQ(additional.size(), 2U);
    // The cast is needed to read the chance and the factor separately, as GetValue() gives a
    // single number.
    const auto* crit = dynamic_cast<const CritStatInfo*>(additional[0].get());
    ASSERT_NE(crit, nullptr);
    EXPECT_FLOAT_EQ(crit->Chance, 0.15f);
    // The body's factor, as its crit comes first; the head's 2 is dropped, neither added nor
    // averaged. The chances do add up: 0.05 + 0.1 = 0.15.
    EXPECT_FLOAT_EQ(crit->Value, 3);
    EXPECT_EQ(additional[1]->StatType(), BattleStatType::AntiCrit);

    // Summing into the pieces' own stat objects would change what is worn, and each further call
    // would add to it again. The values must therefore still be 10, 15 and 0.05.
    EXPECT_FLOAT_EQ(head->Stats[0]->GetValue(), 10);
    EXPECT_FLOAT_EQ(body->Stats[1]->GetValue(), 15);
    EXPECT_FLOAT_EQ(body->AdditionalStats[0]->GetValue(), 0.05f);
    EXPECT_NE(stats[1], body->Stats[1]) << "a total is made of clones";
}

TEST_F(EquipmentsManagerTest, APieceOfARarityWithoutItsRowGivesNoExperience) {
    Start();
    // This piece was never summoned: the call takes a piece that is not pending. With no row for
    // its rarity there is no experience to look up, so the progress stays 0 and the error is
    // logged.
    equipments->RemoveEquipment(Piece({}, {}, EquipmentsRarityType::Divine));
    EXPECT_EQ(heroState->Progress(), 0.0f);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "Rarity equipment data not found for rarity: Divine"));
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
