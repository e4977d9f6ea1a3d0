/*
 * Fills the common reward view through the base class, then colours border and background by the
 * equipment's rarity. The colours come from a chain of lookups, from reward to equipment info to
 * rarity view, and a break in the chain ends the work with the colours unchanged.
 */
#include "game/ui/rewards/PeaceEquipmentRewardController.h"

#include "game/data/rewards/PeaceEquipmentReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void PeaceEquipmentRewardController::VisitFields(Platform::FieldVisitor& fields) {
    RewardController::VisitFields(fields);
    fields("borderImage", borderImage)("bgImage", bgImage);
}

void PeaceEquipmentRewardController::Inject(Platform::IObjectResolver& resolver) {
    RewardController::Inject(resolver);
    config_ = resolver.Resolve<ZazeZode::Game::PeaceEquipmentsConfig>();
}

Platform::Task<> PeaceEquipmentRewardController::InitByReward(Reward reward,
                                                              bool combineTitleAndAmount) {
    // Not awaited, so the tint does not wait for the icon. The reward is passed as a copy because
    // the cast below still reads it.
    Platform::Forget(RewardController::InitByReward(reward, combineTitleAndAmount));
    const auto* piece = dynamic_cast<const ZazeZode::Game::PeaceEquipmentReward*>(reward.get());
    if (piece == nullptr) co_return;
    const ZazeZode::Game::PeaceEquipmentInfo* info = config_->GetInfo(piece->Id);
    if (info == nullptr) co_return;
    const auto view = config_->RarityViewByType().find(info->RarityType);
    if (view == config_->RarityViewByType().end() || view->second == nullptr) co_return;
    // Each image is optional, so one can be tinted without the other.
    if (Platform::CanvasImage* border = borderImage.Get())
        border->SetColor(view->second->BorderColor);
    if (Platform::CanvasImage* background = bgImage.Get()) {
        background->SetColor(view->second->BackgroundColor);
    }
}

}  // namespace Tarnwell::Game::UI
