/*
 * Prepares the burst of score icons. The score anchor from SceneTargets is turned into a target
 * point in one of two ways, depending on whether it is a canvas widget or a node in the world. The
 * icon comes from the stats view row for FeedingRewardComponent, and both go into the burst.
 */
#include "game/ui/drops/ScoreDropItemCreator.h"

#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/view/StatsViewConfig.h"
#include "game/ui/drops/SceneTargets.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI {

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
ScoreDropItemCreator::CreateDropItems() {
    Platform::Vector3 target;
    auto targets = resolver_ ? resolver_->ResolveOptional<SceneTargets>() : nullptr;
    Platform::Node* anchor = targets ? targets->ScoreAnchor() : nullptr;
    Platform::Camera* camera = camerasController_ ? camerasController_->MainCamera() : nullptr;
    if (const Platform::RectTransform* rect = anchor ? anchor->GetRectTransform() : nullptr) {
        // A screen's widget is drawn where it stands: the icons land on its middle.
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are opposite, so their average is the centre: (100, 40) and (300, 80)
        // give (200, 60).
        target = Platform::Vector3((corners[0].x + corners[2].x) / 2.0f,
                                   (corners[0].y + corners[2].y) / 2.0f, 0.0f);
    } else if (anchor != nullptr && camera != nullptr) {
        // An anchor without a rectangle stands in the world, so the main camera projects it to the
        // screen; the depth left in z is then dropped.
        target = camera->WorldToScreenPoint(anchor->GetTransform().Position());
        target.z = 0.0f;
    }
    std::shared_ptr<const Platform::Sprite> icon;
    auto stats =
        resolver_ ? resolver_->ResolveOptional<ZazeZode::Game::StatsViewConfig>() : nullptr;
    const auto* row =
        stats ? stats->GetStatsViewData<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    // Without a row or a loader the icon stays null and the burst is still returned.
    if (row != nullptr && dropItemsCreator_)
        icon = co_await dropItemsCreator_->LoadSprite(row->Icon);
    co_return IconBurst(std::move(icon), defaultSpawnCount, target, timeSpawn);
}

}  // namespace Tarnwell::Game::UI
