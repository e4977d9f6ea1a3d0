/*
 * Owns the world of one battle from spawn to disposal. StartBattle builds the world, waits for all
 * units, then registers the features and subscribes OnTick, so no system runs on a half-filled
 * battle. OnTick updates the world and passes the result of an EndBattleTag to EndBattle, which
 * shows the closing screen and disposes the world. Teardown is the short way out, for a failed
 * start, a restart or destruction. A null or disposed world means no battle, and the entry points
 * test for that.
 */
#include "game/battle/world/BattleController.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "game/battle/model/BattleManager.h"
#include "game/battle/views/EndBattleScreenParams.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleFeature.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

using namespace Components;
using Managers::Battle::BattleResult;
using ZazeZode::Game::ScreenKeys;

void BattleController::VisitFields(Platform::FieldVisitor& fields) {
    fields("spawnController", spawnController);
}

void BattleController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    chronometerManager_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    battleManager_ = resolver.ResolveOptional<Managers::Battle::BattleManager>();
}

Platform::Task<> BattleController::StartBattle(std::vector<Managers::Battle::UnitInfo> units) {
    // Both checks come before Teardown, so a call that fails here leaves a running battle as it
    // was.
    SpawnController* spawn = spawnController.Get();
    if (spawn == nullptr) throw std::runtime_error("[BattleController] no spawn controller");
    if (resolver_ == nullptr) throw std::runtime_error("[BattleController] not injected");
    // A world still running belongs to a battle nobody ended: it goes first.
    Teardown();
    // Teardown returns early when no world is live, so leftover subscriptions are cleared here as
    // well.
    disp_.Clear();
    world_ = std::make_unique<Platform::World>();
    spawn->Init(*this);
    // Filters belong to the world that built them, so they are made anew for each battle.
    endBattleFilter_ = world_->CreateFilter().With<EndBattleTag>().Build();
    unitFilter_ = world_->CreateFilter().With<UnitController>().Without<DestroyTag>().Build();
    const Platform::Entity battle = world_->CreateEntity();
    battle.Set<Components::Battle>();

    // The failure is held until after the catch block, so that one path handles both a failed
    // spawn and a world disposed during the wait, by EndBattle or OnDestroy for instance.
    std::exception_ptr failure;
    try {
        std::vector<Platform::Task<Platform::Entity>> spawns;
        spawns.reserve(units.size());
        for (Managers::Battle::UnitInfo& unit : units) {
            spawns.push_back(spawn->SpawnUnit(std::move(unit), battle));
        }
        Platform::Task<std::vector<Platform::Entity>> all = Platform::WhenAll(std::move(spawns));
        co_await all;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure || Platform::World::IsNullOrDisposed(world_.get())) {
        Teardown();
        if (failure) std::rethrow_exception(failure);
        throw std::runtime_error("[BattleController] the battle ended while its units spawned");
    }

    battle.Add<Components::StartBattle>();
    std::vector<std::unique_ptr<Platform::UpdateFeature>> features = InitializeUpdateFeatures();
    // The position in the list becomes the feature's order, so the first one gets 0.
    for (std::size_t order = 0; order < features.size(); ++order) {
        world_->RegisterFeature(std::move(features[order]), static_cast<int>(order));
    }
    // Without a chronometer nothing is subscribed here, and the world advances only when OnTick is
    // called from elsewhere.
    if (chronometerManager_) {
        disp_.Add(chronometerManager_->OnTick().Subscribe(
            [this](float deltaTime) { OnTick(deltaTime); }));
    }
}

void BattleController::OnTick(float deltaTime) {
    if (Platform::World::IsNullOrDisposed(world_.get())) return;
    world_->Update(deltaTime);
    if (endBattleFilter_.IsEmpty()) return;
    // The result is passed by value, since EndBattle disposes the world that holds the tag.
    EndBattle(endBattleFilter_.First().Get<EndBattleTag>().result);
}

void BattleController::EndBattle(BattleResult result) {
    // A second call finds the world disposed and does nothing, so the screen and the end signal
    // come once per battle.
    if (Platform::World::IsNullOrDisposed(world_.get())) return;
    if (battleManager_) battleManager_->StopAudioLoop();
    if (screenSystem_) {
        // A win opens the chest screen without parameters; any other result opens the end screen,
        // which receives the result.
        if (result == BattleResult::Win) {
            Platform::Forget(
                screenSystem_->ShowScreen(ScreenKeys::MainOrder::ChestForBattle, true));
        } else {
            Platform::Forget(
                screenSystem_->ShowScreen(ScreenKeys::MainOrder::EndBattle, true,
                                          std::make_shared<const EndBattleScreenParams>(result)));
        }
    }
    // unitFilter_ leaves out units that already carry DestroyTag, so none is tagged twice.
    for (Platform::Entity entity : unitFilter_) entity.Add<DestroyTag>();
    // Subscribers are told while the world and its units still exist; after the update below the
    // units are gone.
    onBattleEnd_.OnNext();
    // The destroy pass releases every view and removes the entities.
    world_->Update(0.0f);
    disp_.Clear();
    world_->Dispose();
}

Platform::Entity BattleController::CreateEntity() {
    if (Platform::World::IsNullOrDisposed(world_.get())) {
        throw std::logic_error("[BattleController] CreateEntity without a battle");
    }
    return world_->CreateEntity();
}

std::vector<std::unique_ptr<Platform::UpdateFeature>> BattleController::InitializeUpdateFeatures() {
    std::vector<std::unique_ptr<Platform::UpdateFeature>> features;
    // The resolver is dereferenced unchecked: StartBattle has already refused to run without one.
    features.push_back(std::make_unique<BattleFeature>(*resolver_));
    return features;
}

void BattleController::OnDestroy() {
    disp_.Clear();
    Teardown();
}

void BattleController::Teardown() {
    if (Platform::World::IsNullOrDisposed(world_.get())) return;
    // Handles are released directly, with no update and no end signal, because the systems may not
    // be registered yet. The fresh filter also takes in units already marked with DestroyTag,
    // which unitFilter_ would miss.
    for (Platform::Entity entity : world_->CreateFilter().With<UnitController>().Build()) {
        entity.Get<UnitController>().viewHandle.Release();
    }
    disp_.Clear();
    world_->Dispose();
}

}  // namespace Tarnwell::Game::Battle
