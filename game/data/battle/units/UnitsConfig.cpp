#include "game/data/battle/units/UnitsConfig.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "game/data/battle/units/ActionsComponent.h"
#include "game/data/battle/units/DealDamagePart.h"
#include "game/data/battle/units/PlayAnimationPart.h"
#include "game/data/battle/units/SpawnProjectilePart.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Data::Battle {

namespace {

bool Hits(const ActionPart& part) {
    return typeid(part) == typeid(DealDamagePart) || typeid(part) == typeid(SpawnProjectilePart);
}

// A shot leaves from the point of the animation started before it; a second shot after one
// animation, or a shot before any, would wait for ever.
bool ShotsFollowAnimations(const ActionInfo& attack) {
    bool animated = false;
    for (const std::shared_ptr<ActionPart>& part : attack.Actions) {
        if (typeid(*part) == typeid(PlayAnimationPart)) {
            animated = true;
        } else if (typeid(*part) == typeid(SpawnProjectilePart)) {
            if (!animated) return false;
            animated = false;
        }
    }
    return true;
}

}  // namespace

Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> UnitsConfig::Init() {
    ZazeZode::Common::Utils::AsyncResult<> indexed = co_await BaseEntityConfig::Init();
    if (!indexed.Success()) co_return indexed;
    for (UnitData* row : GetTypedDataList()) {
        for (const std::shared_ptr<IUnitComponent>& component : row->Components()) {
            auto* actions = dynamic_cast<ActionsComponent*>(component.get());
            if (actions == nullptr) continue;
            std::erase_if(actions->Actions, [row](ActionInfo& attack) {
                std::erase(attack.Actions, nullptr);
                const bool hits = std::ranges::any_of(
                    attack.Actions,
                    [](const std::shared_ptr<ActionPart>& part) { return Hits(*part); });
                const char* fault =
                    !hits ? " has no hit and no projectile: dropped"
                    : !ShotsFollowAnimations(attack)
                        ? " fires a projectile without an animation before it: dropped"
                        : nullptr;
                if (fault != nullptr) {
                    Platform::Log::Error(Platform::LogTag("UnitsConfig") + "The attack \"" +
                                         attack.Title + "\" of " + row->Id() + fault);
                }
                return fault != nullptr;
            });
        }
    }
    co_return indexed;
}

}  // namespace Tarnwell::Game::Data::Battle
