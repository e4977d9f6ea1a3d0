#pragma once
// Turns the fighters of a battle into entities of its world, each with its stats, side,
// attacks and start position, and its view made from the view template at its address;
// also makes the projectile entities and their views. The views' making is the part a
// headless run replaces.

#include <memory>
#include <string>

#include "game/battle/model/UnitInfo.h"
#include "game/battle/world/ViewHandle.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
class Node;
}  // namespace Platform

namespace Tarnwell::Game::Battle {

class BattleController;
class BattleUnitViewController;

class SpawnController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", SpawnController, "Tarnwell.Runtime")

public:
    // Where the ally and the enemy stand; set on the scene.
    Platform::ComponentRef<Platform::Transform> allyPosition;
    Platform::ComponentRef<Platform::Transform> enemyPosition;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // The controller whose world receives the entities.
    void Init(BattleController& battleController);
    // Ends with the unit's entity once its view has loaded; the side's count is raised then.
    Platform::Task<Platform::Entity> SpawnUnit(Managers::Battle::UnitInfo unitInfo,
                                               Platform::Entity battle);
    // Fire and forget. A projectile whose view cannot be made hits at once.
    void SpawnProjectile(Platform::Entity spawner, Platform::Entity target,
                         Platform::Vector3 position, Platform::AssetReference projectileAsset);

    static void AddUnitInBattle(Platform::Entity battle, bool isAlly);
    // Health and Damage from the main stats (a later stat of a class replaces the earlier).
    static void CreateStats(Platform::Entity entity, const Managers::Battle::StatInfoList& stats);
    // The sequence itself, not a copy.
    static void CreateAdditionalStats(Platform::Entity entity,
                                      const Managers::Battle::StatInfoList& stats);

protected:
    BattleController* Controller() const;
    virtual Platform::Vector3 AnchorPosition(bool isAlly) const;
    // Makes the unit's view at (x, y, 0) and links it to the entity (UnitController).
    virtual Platform::Task<> CreateView(Platform::Entity entity,
                                        std::shared_ptr<const Data::Battle::ViewComponent> view,
                                        float x, float y);
    // The same for a projectile, whose view is neither injected nor prepared.
    virtual Platform::Task<> CreateProjectileView(Platform::Entity entity,
                                                  Platform::AssetReference asset, float x, float y);

private:
    // Releasing it destroys the view and releases its template's load.
    ViewHandle HandleOf(Platform::Node* node) const;
    // The view's controller; without one the view is released and the making fails.
    static BattleUnitViewController* ControllerOf(Platform::Node& node, ViewHandle& handle,
                                                  const std::string& key);
    Platform::Task<> LaunchProjectileView(Platform::Entity entity, Platform::AssetReference asset,
                                          float x, float y);
    // The instance of the view template at (x, y, 0) under the battle controller, injected
    // when asked; throws when it cannot be made.
    Platform::Task<Platform::Node*> InstantiateView(Platform::AssetReference asset, float x,
                                                    float y, bool inject);

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::ComponentRef<BattleController> battleController_;
};

}  // namespace Tarnwell::Game::Battle
