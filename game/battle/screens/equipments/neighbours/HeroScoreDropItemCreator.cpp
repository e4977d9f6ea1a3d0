/*
 * Builds the burst of hero-score icons for the flying-items module. CreateDropItems finds the
 * level widget, takes its position as the target, loads the icon and hands all of it to IconBurst.
 * The widget reference is shared by all creators, while the view config belongs to each one and
 * comes from Inject.
 */
#include "game/battle/screens/equipments/neighbours/HeroScoreDropItemCreator.h"

#include "game/battle/screens/equipments/UnitLevelController.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {
// Found once for every flight, looked up again once it is gone.
Platform::ComponentRef<UnitLevelController> levelWidget;
}  // namespace

void HeroScoreDropItemCreator::Inject(Platform::IObjectResolver& resolver) {
    // The base class takes its own dependencies here; resolver_ and dropItemsCreator_, used below,
    // are its members.
    BaseDropItemCreator::Inject(resolver);
    equipmentsViewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
}

Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
HeroScoreDropItemCreator::CreateDropItems() {
    // Searches the scenes only when the reference is empty or its widget is gone. A failed search
    // stores an empty reference, so the next flight searches again.
    if (levelWidget.Get() == nullptr && resolver_ != nullptr) {
        auto scenes = resolver_->ResolveOptional<Platform::SceneManager>();
        levelWidget = Platform::ComponentRef<UnitLevelController>(
            scenes ? scenes->FindFirstOfType<UnitLevelController>() : nullptr);
    }
    const UnitLevelController* widget = levelWidget.Get();
    // Read before the wait below, so the widget pointer is not used after the coroutine resumes.
    const Platform::Vector3 target =
        widget != nullptr ? widget->GetTransform().Position() : Platform::Vector3{};
    // The creator keeps the sprites it loaded for the run.
    std::shared_ptr<const Platform::Sprite> icon;
    // Without a creator or a config the icon stays null and the burst is still returned.
    if (dropItemsCreator_ && equipmentsViewConfig_) {
        icon = co_await dropItemsCreator_->LoadSprite(equipmentsViewConfig_->HeroScoreAsset);
    }
    co_return IconBurst(std::move(icon), spawnCount, target, timeSpawn);
}

}  // namespace Tarnwell::Game::UI::Equipments
