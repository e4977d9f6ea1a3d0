/*
 * Creates the entities of units and projectiles and joins each to a view made from an asset.
 * SpawnUnit awaits its view and lets a failure reach the caller; SpawnProjectile starts its view
 * unawaited, and LaunchProjectileView turns a failure into an immediate hit. Both kinds of view
 * come from InstantiateView, get a ViewHandle that gives the instance back, and end up in the
 * entity's UnitController. An entity can die during the waits, so both paths test it before they
 * store the view.
 */
#include "game/battle/views/SpawnController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/battle/views/BattleUnitViewController.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleController.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("SpawnController");
    return tag;
}

}  // namespace

void SpawnController::VisitFields(Platform::FieldVisitor& fields) {
    fields("allyPosition", allyPosition);
    fields("enemyPosition", enemyPosition);
}

void SpawnController::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a bare address and used at each unit spawn, so the resolver must live as long as
    // units are spawned here.
    resolver_ = &resolver;
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

void SpawnController::Init(BattleController& battleController) {
    battleController_ = &battleController;
}

// May be null, and the callers differ in what they do then: SpawnUnit throws, SpawnProjectile
// gives up, and InstantiateView falls back to this component's own node as the parent.
BattleController* SpawnController::Controller() const {
    return battleController_.Get();
}

// unitInfo is a copy in the coroutine's frame, so it stays valid across the wait and its
// ActionsInfo can be moved out at the end.
Platform::Task<Platform::Entity> SpawnController::SpawnUnit(Managers::Battle::UnitInfo unitInfo,
                                                            Platform::Entity battle) {
    BattleController* controller = Controller();
    if (controller == nullptr) throw std::runtime_error(Tag() + "no battle controller");
    const Platform::Entity entity = controller->CreateEntity();
    CreateStats(entity, unitInfo.Stats);
    CreateAdditionalStats(entity, unitInfo.AdditionalStats);
    if (unitInfo.IsAlly) {
        entity.Add<AllyTag>();
    } else {
        entity.Add<EnemyTag>();
    }
    const Platform::Vector3 position = AnchorPosition(unitInfo.IsAlly);
    Platform::Task<> view = CreateView(entity, unitInfo.UnitViewComponent, position.x, position.y);
    co_await view;
    // A unit that died while its view was loading is not counted in the battle; the caller gets
    // the dead entity back and has to test it.
    if (!entity.IsAlive()) co_return entity;
    // Given only after the view is in place: until then the unit has no Actions from here and is
    // not in the battle's counts.
    entity.Set<Actions>(std::move(unitInfo.ActionsInfo));
    entity.Set<StartPosition>(position);
    AddUnitInBattle(battle, unitInfo.IsAlly);
    co_return entity;
}

void SpawnController::SpawnProjectile(Platform::Entity spawner, Platform::Entity target,
                                      Platform::Vector3 position,
                                      Platform::AssetReference projectileAsset) {
    // A shot asked for when no battle is running is dropped without a log.
    BattleController* controller = Controller();
    if (controller == nullptr || !controller->IsRunning()) return;
    const Platform::Entity entity = controller->CreateEntity();
    entity.Add<ProjectileTag>();
    // The shot has its invoker, target and damage before its view is started, so that the hit can
    // still be resolved if the view fails.
    entity.Set<Invoker>(spawner);
    entity.Set<MoveToTarget>(target, 20.0f);
    // The damage is read at launch, so a later change to the spawner's Damage does not reach a
    // shot in flight. A spawner without Damage fires a shot of 0.
    const Damage* damage = spawner.TryGet<Damage>();
    entity.Set<Damage>(damage != nullptr ? damage->value : 0.0f);
    Platform::Forget(
        LaunchProjectileView(entity, std::move(projectileAsset), position.x, position.y));
}

void SpawnController::AddUnitInBattle(Platform::Entity battle, bool isAlly) {
    // A battle entity without these counts is passed over, and the unit is spawned all the same.
    Components::Battle* counts = battle.TryGet<Components::Battle>();
    if (counts == nullptr) return;
    (isAlly ? counts->AllyCount : counts->EnemyCount) += 1;
}

void SpawnController::CreateStats(Platform::Entity entity,
                                  const Managers::Battle::StatInfoList& stats) {
    // Stats of other types set nothing here, and of two health or two damage stats in the list the
    // later one wins.
    for (const std::shared_ptr<Managers::Battle::StatInfo>& stat : stats) {
        if (const auto* health =
                dynamic_cast<const Managers::Battle::HealthStatInfo*>(stat.get())) {
            // Replaced, not assigned: the old value's observers go with it.
            entity.Remove<Health>();
            entity.Set<Health>(health->Value);
        } else if (const auto* damage =
                       dynamic_cast<const Managers::Battle::DamageStatInfo*>(stat.get())) {
            entity.Set<Damage>(damage->Value);
        }
    }
}

void SpawnController::CreateAdditionalStats(Platform::Entity entity,
                                            const Managers::Battle::StatInfoList& stats) {
    // The list is stored whole in one component, not spread over several as in CreateStats.
    entity.Set<AdditionalStats>(stats);
}

Platform::Vector3 SpawnController::AnchorPosition(bool isAlly) const {
    const Platform::Transform* anchor = isAlly ? allyPosition.Get() : enemyPosition.Get();
    // Without an anchor for its side the unit stands at the origin.
    return anchor != nullptr ? anchor->Position() : Platform::Vector3::Zero();
}

Platform::Task<> SpawnController::CreateView(
    Platform::Entity entity, std::shared_ptr<const Data::Battle::ViewComponent> view, float x,
    float y) {
    if (!view) throw std::runtime_error(Tag() + "the unit has no view");
    Platform::Task<Platform::Node*> made = InstantiateView(view->ViewAsset, x, y, true);
    Platform::Node* node = co_await made;
    // Made right after the node, so that ControllerOf can give the instance back when the
    // component it looks for is missing.
    ViewHandle handle = HandleOf(node);
    BattleUnitViewController* controller = ControllerOf(*node, handle, view->ViewAsset.Key());
    // Shares ownership through the aliasing constructor: the component stays in memory across the
    // wait for Init, and UnitController gets a pointer of the exact type without a cast.
    std::shared_ptr<BattleUnitViewController> shared(controller->shared_from_this(), controller);
    Platform::Task<> init = controller->Init(entity, view);
    co_await init;
    // No UnitController will take the handle now, so the instance is given back here.
    if (!entity.IsAlive()) {
        handle.Release();
        co_return;
    }
    entity.Set<UnitController>(std::move(shared), std::move(handle));
}

Platform::Task<> SpawnController::CreateProjectileView(Platform::Entity entity,
                                                       Platform::AssetReference asset, float x,
                                                       float y) {
    // Unlike a unit's view, a projectile's is made without the resolver, and its controller's Init
    // is not called.
    Platform::Task<Platform::Node*> made = InstantiateView(asset, x, y, false);
    Platform::Node* node = co_await made;
    ViewHandle handle = HandleOf(node);
    BattleUnitViewController* controller = ControllerOf(*node, handle, asset.Key());
    if (!entity.IsAlive()) {
        handle.Release();
        co_return;
    }
    entity.Set<UnitController>(
        std::shared_ptr<BattleUnitViewController>(controller->shared_from_this(), controller),
        std::move(handle));
}

ViewHandle SpawnController::HandleOf(Platform::Node* node) const {
    // Held weakly, so an outstanding handle does not keep the asset manager alive; once the
    // manager is gone, releasing the handle does nothing.
    std::weak_ptr<Platform::AssetManager> assets = assets_;
    return ViewHandle([assets, node] {
        if (std::shared_ptr<Platform::AssetManager> manager = assets.lock()) {
            manager->ReleaseInstance(node);
        }
    });
}

BattleUnitViewController* SpawnController::ControllerOf(Platform::Node& node, ViewHandle& handle,
                                                        const std::string& key) {
    auto* controller = node.GetComponent<BattleUnitViewController>();
    if (controller != nullptr) return controller;
    // The handle is the caller's, passed by reference: it is released here because the throw
    // leaves the caller no chance to do so.
    handle.Release();
    throw std::runtime_error(Tag() + "the view " + key + " has no BattleUnitViewController");
}

Platform::Task<> SpawnController::LaunchProjectileView(Platform::Entity entity,
                                                       Platform::AssetReference asset, float x,
                                                       float y) {
    // Takes the error's text out of the catch block, since the exception object does not outlast
    // it.
    std::string failure;
    try {
        Platform::Task<> view = CreateProjectileView(entity, std::move(asset), x, y);
        co_await view;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty()) co_return;
    // A shot with no view would fly nowhere and hold the turn for ever.
    Platform::Log::Error(Tag() + "projectile view failed, the shot hits at once: " + failure);
    // Runs for the view failures caught above, such as a missing asset manager, a node that could
    // not be made or a prefab without the controller.
    ResolveProjectileHit(entity);
}

Platform::Task<Platform::Node*> SpawnController::InstantiateView(Platform::AssetReference asset,
                                                                 float x, float y, bool inject) {
    if (!assets_) throw std::runtime_error(Tag() + "no assets to make views from");
    BattleController* controller = Controller();
    Platform::Node& parentNode = controller != nullptr ? controller->GetNode() : GetNode();
    // The load may finish after the parent has gone. The weak reference lets create notice that
    // and return null, which leads to the exception at the end instead of a view under a dead
    // node.
    std::weak_ptr<Platform::Node> parent = parentNode.weak_from_this();
    Platform::IObjectResolver* resolver = inject ? resolver_ : nullptr;
    // The view may die with the scene before its handle is released.
    auto made = std::make_shared<std::weak_ptr<Platform::Node>>();
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [parent, resolver, x, y, made](const std::shared_ptr<Platform::Prefab>& prefab) {
            std::shared_ptr<Platform::Node> under = parent.lock();
            if (!under || under->IsDestroyed()) return static_cast<Platform::Node*>(nullptr);
            Platform::InstantiateParams params;
            params.parent = under.get();
            params.resolver = resolver;
            params.position = Platform::Vector3(x, y, 0.0f);
            Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
            *made = node.weak_from_this();
            return &node;
        };
    // Goes by made and not by the node passed in, whose address says nothing about whether the
    // node still exists. A view that the scene has already destroyed is not destroyed twice.
    std::function<void(Platform::Node*)> destroy = [made](Platform::Node* /*node*/) {
        std::shared_ptr<Platform::Node> node = made->lock();
        if (node && !node->IsDestroyed()) Platform::Destroy(*node);
    };
    std::string key = asset.Key();
    Platform::Task<Platform::Node*> load =
        assets_->InstantiateAsync<Platform::Prefab, Platform::Node>(key, std::move(create),
                                                                    std::move(destroy));
    Platform::Node* node = co_await load;
    // Callers dereference the result without a test, so a null node must not get past this point.
    if (node == nullptr) throw std::runtime_error(Tag() + "the view " + key + " could not be made");
    co_return node;
}

}  // namespace Tarnwell::Game::Battle
