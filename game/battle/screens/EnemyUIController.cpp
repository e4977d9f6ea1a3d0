/*
 * Turns a unit id into a running preview: the id leads to the unit's row, the row to its view
 * component, and that to the skeleton asset loaded into the graphic. The handle of the loaded data
 * is kept here and released on replacement or destruction.
 */
#include "game/battle/screens/EnemyUIController.h"

#include <utility>

#include "game/battle/views/SkeletonLoading.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void EnemyUIController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("skeleton", skeleton);
}

void EnemyUIController::Inject(Platform::IObjectResolver& resolver) {
    unitsConfig_ = resolver.ResolveOptional<Data::Battle::UnitsConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> EnemyUIController::Init(std::string unitId) {
    const Data::Battle::UnitData* row = unitsConfig_ ? unitsConfig_->Get(unitId) : nullptr;
    const auto* view = row ? row->GetComponent<Data::Battle::ViewComponent>() : nullptr;
    Platform::SkeletonGraphic* graphic = skeleton.Get();
    // Checked before anything is changed, so a failed lookup keeps both the old id and the old
    // handle.
    if (view == nullptr || graphic == nullptr || !assets_) co_return;
    unitId_ = std::move(unitId);
    auto load = LoadSkeleton(*graphic, *assets_, view->SkeletonAsset);
    Platform::AssetHandle<Platform::SkeletonData> handle = co_await load;
    // The old data is released only once the new load has finished, so it stays held throughout
    // the wait.
    handle_.Release();
    handle_ = std::move(handle);
}

void EnemyUIController::OnDestroy() {
    handle_.Release();
}

}  // namespace Tarnwell::Game::Battle
