/*
 * Takes the hero's gear from summoning to wearing: GenerateEquipment has a piece made and leaves
 * it pending in the state, then SetEquipment moves it into its slot or RemoveEquipment trades it
 * for hero progress. The pieces live in EquipmentsState, so stats and scores are worked out anew
 * from it on each call. SetEquipment needs a pending piece, from an earlier summons or from the
 * save.
 */
#include "game/battle/model/equipments/EquipmentsManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Managers::Battle {

namespace {

using namespace Data::Equipments;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("EquipmentsManager");
    return tag;
}

// One clone per class, later objects of a class added to it.
template <class Pieces, class Member>
StatInfoList Sum(const Pieces& pieces, Member member) {
    StatInfoList total;
    for (const EquipmentsState::WornPiece& worn : pieces) {
        if (!worn.second) continue;
        for (const std::shared_ptr<StatInfo>& stat : (*worn.second).*member) {
            if (!stat) continue;
            // Matched by exact runtime class, not by StatType, so two classes sharing a kind would
            // stay separate entries.
            auto same = std::ranges::find_if(total, [&stat](const std::shared_ptr<StatInfo>& each) {
                return typeid(*each) == typeid(*stat);
            });
            if (same != total.end()) {
                (*same)->AddValue(stat.get());
            } else {
                // Cloned because later pieces are added onto this object; adding onto the stored
                // one would alter the worn piece itself.
                total.push_back(stat->Clone());
            }
        }
    }
    return total;
}

float FirstOfKind(const StatInfoList& stats, BattleStatType kind) {
    for (const std::shared_ptr<StatInfo>& stat : stats) {
        if (stat && stat->StatType() == kind) return stat->GetValue();
    }
    return 0.0f;
}

}  // namespace

EquipmentsManager::EquipmentsManager(Platform::IObjectResolver& resolver)
    : state_(resolver.Resolve<EquipmentsState>()),
      heroManager_(resolver.Resolve<HeroManager>()),
      generationManager_(resolver.Resolve<EquipmentsGenerationManager>()),
      equipmentsConfig_(resolver.Resolve<BattleEquipmentsConfig>()),
      featsChecker_(resolver.ResolveLazy<Board::IFeatsMilestoneCheckerService>()) {}

std::shared_ptr<EquipmentSaveData> EquipmentsManager::GeneratedEquipment() const {
    const std::optional<GeneratedEquipmentInfo>& pending = state_->GeneratedEquipment();
    return pending ? pending->Equipment : nullptr;
}

std::shared_ptr<EquipmentSaveData> EquipmentsManager::GetEquipment(EquipmentsType type) const {
    for (const auto& [slot, piece] : state_->Equipments()) {
        if (slot == type) return piece;
    }
    return nullptr;
}

GeneratedEquipmentInfo EquipmentsManager::GenerateEquipment(GenerationParamsList params) {
    for (EquipmentsType type : AllEquipmentsTypes) {
        if (!GetEquipment(type)) {
            // Appended behind the caller's entries: the generator takes the first type it meets,
            // so a type from the caller wins. The list is a copy, and the caller's own does not
            // grow.
            params.push_back(std::make_shared<GenerationTypeParams>(type));
            break;
        }
    }
    GeneratedEquipmentInfo generated = generationManager_->GenerateEquipment(params);
    state_->SetGeneratedEquipment(generated);
    featsChecker_->CheckFeat(std::make_shared<Economy::GachaFeatChecker>());
    return generated;
}

void EquipmentsManager::SetEquipment() {
    // A copy, so type and piece stay valid here whatever the steps below do to the state's pending
    // entry.
    const std::optional<GeneratedEquipmentInfo> pending = state_->GeneratedEquipment();
    if (!pending || !pending->Equipment) {
        Platform::Log::Error(Tag() + "No summoned piece to put on");
        return;
    }
    const std::shared_ptr<EquipmentSaveData> worn = GetEquipment(pending->Type);
    // Read before the slot changes, since the score is worked out from what is worn at that
    // moment.
    const float oldScore = GetTotalScore();
    if (worn) RemoveEquipment(worn);
    state_->SetEquipment(pending->Type, pending->Equipment);
    // At this point the piece is worn and still pending as well; the score event comes after
    // pending is cleared.
    onSetEquipment_.OnNext(EquipmentInfo{pending->Type, pending->Equipment});
    state_->SetGeneratedEquipment(std::nullopt);
    onChangeTotalScore_.OnNext(TotalScoreChangeInfo{oldScore, GetTotalScore()});
}

void EquipmentsManager::RemoveEquipment(const std::shared_ptr<EquipmentSaveData>& equipment) {
    if (!equipment) return;
    if (const RarityEquipmentData* rarity = equipmentsConfig_->FindRarityData(equipment->Rarity)) {
        heroManager_->AddProgress(rarity->ExpProgress);
    } else {
        Platform::Log::Error(Tag() + "Rarity equipment data not found for rarity: " +
                             EquipmentsRarityTypeName(equipment->Rarity) +
                             "; the piece gives no experience");
    }
    // Compared by pointer, so when SetEquipment gives up the replaced piece, the pending one about
    // to be worn stays pending.
    if (GeneratedEquipment() == equipment) state_->SetGeneratedEquipment(std::nullopt);
}

StatInfoList EquipmentsManager::GetTotalStats() const {
    return Sum(state_->Equipments(), &EquipmentSaveData::Stats);
}

StatInfoList EquipmentsManager::GetTotalAdditionalStats() const {
    return Sum(state_->Equipments(), &EquipmentSaveData::AdditionalStats);
}

float EquipmentsManager::GetEquipmentScore(const EquipmentSaveData& equipment) const {
    const float damage = FirstOfKind(equipment.Stats, BattleStatType::Damage);
    const float health = FirstOfKind(equipment.Stats, BattleStatType::Health);
    float additional = 0.0f;
    for (const std::shared_ptr<StatInfo>& stat : equipment.AdditionalStats) {
        if (stat) additional += stat->GetValue() * 100.0f;
    }
    // Damage 10, health 40 and one additional stat of 0.05 give (10 + 10) × (2 × 5 + 1) = 220.
    return (damage + 0.25f * health) * (2.0f * additional + 1.0f);
}

// Pieces are scored one by one and then added, so a piece's additional stats lift only its own
// damage and health. Two pieces of damage 10, one of them with an additional 0.01, give 10 + 30 =
// 40; scoring their summed stats would give 60.
float EquipmentsManager::GetTotalScore() const {
    float total = 0.0f;
    for (const auto& [slot, piece] : state_->Equipments()) {
        if (piece) total += GetEquipmentScore(*piece);
    }
    return total;
}

}  // namespace Tarnwell::Game::Managers::Battle
