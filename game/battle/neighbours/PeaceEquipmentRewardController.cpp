/*
 * Tints the background by rarity and leaves icon, amount and title to the base view. The lookup
 * runs from the reward's Id to its config row, then to the rarity in its info component and that
 * rarity's view data; a gap at any step skips the tint.
 */
#include "game/battle/neighbours/PeaceEquipmentRewardController.h"

#include <utility>

#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace ZazeZode::Game {

void PeaceEquipmentRewardController::VisitFields(Platform::FieldVisitor& fields) {
    RewardController::VisitFields(fields);
    fields("bg", bg);
}

void PeaceEquipmentRewardController::Inject(Platform::IObjectResolver& resolver) {
    RewardController::Inject(resolver);
    config_ = resolver.ResolveOptional<PeaceEquipmentsConfig>();
}

Platform::Task<> PeaceEquipmentRewardController::InitByReward(
    std::shared_ptr<Adapters::Modules::Economy::IReward> reward, bool combineTitleAndAmount) {
    // A null reward or one of another kind gives null here, and bg keeps the colour it had.
    const auto* piece = dynamic_cast<const PeaceEquipmentReward*>(reward.get());
    if (piece != nullptr && config_) {
        const PeaceEquipmentData* row = config_->Find(piece->Id);
        const auto* info = row ? row->GetComponent<PeaceEquipmentInfo>() : nullptr;
        const RarityViewData* view = info ? config_->GetRarityView(info->RarityType) : nullptr;
        if (Platform::CanvasImage* image = bg.Get(); image != nullptr && view != nullptr) {
            image->SetColor(view->BackgroundColor);
        }
    }
    // Must follow the tint: std::move empties reward, which the cast above still reads.
    Platform::Task<> base =
        RewardController::InitByReward(std::move(reward), combineTitleAndAmount);
    co_await base;
}

}  // namespace ZazeZode::Game
