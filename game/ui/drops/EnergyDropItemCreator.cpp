/*
 * Prepares the burst of icons for a granted energy. CreateDropItems looks up the matching counter
 * through SceneTargets, loads the energy's icon and packs both into an icon burst. PostRelease
 * then reuses the counter found there, so it has something to pulse only after CreateDropItems has
 * run.
 */
#include "game/ui/drops/EnergyDropItemCreator.h"

#include <algorithm>

#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/drops/SceneTargets.h"
#include "game/ui/main/EnergyController.h"
#include "game/ui/main/EnergyPanel.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI {

// Zero or a negative amount takes the default count; 4 gives 4 icons and 25 is cut to 10.
int EnergyDropItemCreator::SpawnCount(int amount) {
    return amount > 0 ? std::min(amount, maxSpawnCount) : defaultSpawnCount;
}

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
EnergyDropItemCreator::CreateDropItems() {
    Platform::Vector3 target;
    auto targets = resolver_ ? resolver_->ResolveOptional<SceneTargets>() : nullptr;
    if (Main::EnergyPanel* panel = targets ? targets->Energies() : nullptr) {
        for (Main::EnergyController* counter : panel->Energies()) {
            if (counter != nullptr && counter->EnergyKey() == energyKey_) {
                // Kept for PostRelease. Without a matching counter, target stays at its default
                // value and target_ is left as it was.
                target_ = counter;
                target = counter->GetNode().GetTransform().Position();
                break;
            }
        }
    }
    std::shared_ptr<const Platform::Sprite> icon;
    auto energies = resolver_ ? resolver_->ResolveOptional<Economy::EnergyManager>() : nullptr;
    const ZazeZode::Game::EnergyData* data =
        energies ? energies->GetEnergyData(energyKey_) : nullptr;
    const auto* description =
        data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // A missing energy row or description leaves the icon null, and the burst is still returned.
    if (description != nullptr && dropItemsCreator_) {
        icon = co_await dropItemsCreator_->LoadSprite(description->Icon);
    }
    co_return IconBurst(std::move(icon), SpawnCount(energyAmount_), target, timeSpawn);
}

Platform::Task<> EnergyDropItemCreator::PostRelease() {
    if (Main::EnergyController* counter = target_.Get()) co_await counter->PulsationAnim();
}

}  // namespace Tarnwell::Game::UI
