/*
 * Finds the enemy of a locked level through two configs, the level's row giving the unit id and
 * the unit's view giving the head picture. The icon is filled first and the look switched on last,
 * so the item does not appear with a picture still loading.
 */
#include "game/battle/screens/UncompleteLevelStateController.h"

#include <optional>

#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void UncompleteLevelStateController::VisitFields(Platform::FieldVisitor& fields) {
    LevelItemStateController::VisitFields(fields);
    fields("enemyIcon", enemyIcon);
}

void UncompleteLevelStateController::Inject(Platform::IObjectResolver& resolver) {
    LevelItemStateController::Inject(resolver);
    battleLevelsConfig_ = resolver.ResolveOptional<Data::Battle::BattleLevelsConfig>();
    unitsConfig_ = resolver.ResolveOptional<Data::Battle::UnitsConfig>();
}

Platform::Task<> UncompleteLevelStateController::Show(std::int32_t level) {
    std::optional<Platform::AssetReference> head;
    if (battleLevelsConfig_ && unitsConfig_) {
        for (const Data::Battle::MainLevelData& row : battleLevelsConfig_->Levels) {
            // Levels are matched by their number, not by their index: level 7 is the row whose
            // Level is 7, wherever it stands.
            if (row.Level != level) continue;
            const Data::Battle::UnitData* unit = unitsConfig_->Get(row.UnitId);
            if (const auto* view =
                    unit ? unit->GetComponent<Data::Battle::ViewComponent>() : nullptr) {
                head = view->HeadAsset;
            }
            // The first matching row decides, even when its unit or view is missing.
            break;
        }
    }
    if (ZazeZode::UI::AddressableImage* image = enemyIcon.Get()) {
        // Called with an empty head too, so the icon is told when no picture was found.
        Platform::Task<> load = image->Init(head);
        co_await load;
    }
    Platform::Task<> show = LevelItemStateController::Show(level);
    co_await show;
}

}  // namespace Tarnwell::Game::Battle
