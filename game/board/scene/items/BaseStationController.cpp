/*
 * Preloads item views for a station's random rewards and plays a squeeze on its art. Inject
 * fetches the loader and the tween manager as optional services, so a missing one turns off its
 * half of the work and nothing else. Init walks the reward data once the base has set the item up.
 * PlayClickAnimation keeps its running sequence in clickSequence_, which the next call and
 * OnDestroy use to stop it.
 */
#include "game/board/scene/items/BaseStationController.h"

#include "game/board/scene/helpers/AddressableLoader.h"
#include "game/board/scene/items/BaseItemViewController.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/RandomReward.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void BaseStationController::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemController::VisitFields(fields);
    fields("scaleDuration", scaleDuration)("scaleValue", scaleValue);
}

void BaseStationController::Inject(Platform::IObjectResolver& resolver) {
    BaseItemController::Inject(resolver);
    addressableLoader_ = resolver.ResolveOptional<AddressableLoader>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Task<> BaseStationController::Init(std::string itemId,
                                             const ZazeZode::Game::MergeItemData& data) {
    // The data reference is read again after this await, so the caller must keep it alive until
    // the task ends.
    co_await BaseItemController::Init(std::move(itemId), data);
    const auto* rewards = data.GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    if (rewards == nullptr || !addressableLoader_) co_return;
    for (const auto& reward : rewards->Rewards) {
        // Only item rewards inside a random reward are preloaded; a reward of another type, or a
        // null one, casts to null and is skipped.
        const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get());
        if (random == nullptr) continue;
        for (const auto& entry : random->RandomRewards) {
            if (const auto* item =
                    dynamic_cast<const ZazeZode::Game::ItemReward*>(entry.RandomReward.get())) {
                addressableLoader_->LoadItemView(item->MergeItemKey.ToString());
            }
        }
    }
}

void BaseStationController::PlayClickAnimation() {
    BaseItemViewController* view = ViewController();
    if (view == nullptr || !tweens_) return;
    Platform::Transform& art = view->GetTransform();
    // A sequence cut off midway leaves the art at a partial scale, so the scale goes back to one
    // before the next squeeze is built.
    if (clickSequence_ && !clickSequence_->IsComplete() && !clickSequence_->IsKilled()) {
        clickSequence_->Kill();
        art.SetLocalScale(Platform::Vector3::One());
    }
    std::shared_ptr<Platform::Sequence> sequence = tweens_->CreateSequence();
    // Appended tweens run one after the other: with the defaults the art shrinks to 0.8 over 0.1,
    // then returns to 1 over another 0.1.
    sequence->Append(tweens_->ScaleTo(art, scaleValue, scaleDuration));
    sequence->Append(tweens_->ScaleTo(art, 1.0f, scaleDuration));
    clickSequence_ = sequence;
}

void BaseStationController::OnDestroy() {
    // The sequence works on the view's transform, so it is stopped before the base class tears
    // down.
    if (clickSequence_) clickSequence_->Kill();
    BaseItemController::OnDestroy();
}

}  // namespace Tarnwell::Game::Board
