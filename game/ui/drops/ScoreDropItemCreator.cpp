#include "game/ui/drops/ScoreDropItemCreator.h"

#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/view/StatsViewConfig.h"
#include "game/ui/drops/SceneTargets.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI {

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
ScoreDropItemCreator::CreateDropItems() {
    Platform::Vector3 target;
    auto targets = resolver_ ? resolver_->ResolveOptional<SceneTargets>() : nullptr;
    Platform::Node* anchor = targets ? targets->ScoreAnchor() : nullptr;
    Platform::Camera* camera = camerasController_ ? camerasController_->MainCamera() : nullptr;
    if (anchor != nullptr && camera != nullptr) {
        target = camera->WorldToScreenPoint(anchor->GetTransform().Position());
        target.z = 0.0f;
    }
    std::shared_ptr<const Platform::Sprite> icon;
    auto stats =
        resolver_ ? resolver_->ResolveOptional<ZazeZode::Game::StatsViewConfig>() : nullptr;
    const auto* row =
        stats ? stats->GetStatsViewData<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    if (row != nullptr && dropItemsCreator_)
        icon = co_await dropItemsCreator_->LoadSprite(row->Icon);
    co_return IconBurst(std::move(icon), defaultSpawnCount, target, timeSpawn);
}

}  // namespace Tarnwell::Game::UI
