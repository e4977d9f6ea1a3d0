#pragma once
// The battle scene's controller of fights: it creates a world for each battle, has the
// fighters spawned into it, registers the battle's systems, advances the world on every
// scaled tick of the chronometer and tears it all down when a side has lost. No world exists
// between battles; the scene and this controller outlive them, so the next battle may start
// in the same scene.

#include <memory>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/BattleResult.h"
#include "game/battle/model/IBattleController.h"
#include "game/battle/model/UnitInfo.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/ecs/Ecs.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class SpawnController;

class BattleController final : public Platform::Component,
                               public Managers::Battle::IBattleController {
    BUNKER_TYPE("Tarnwell.Game.Battle", BattleController, "Tarnwell.Runtime")

public:
    // Set on the scene.
    Platform::ComponentRef<SpawnController> spawnController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // A new world with these fighters, in list order; ends once every view has loaded and
    // the systems run. A failed spawn ends it with that failure, leaving no world.
    Platform::Task<> StartBattle(std::vector<Managers::Battle::UnitInfo> units) override;
    // Advances the world; the battle ends in the update that decides it.
    void OnTick(float deltaTime);
    void EndBattle(Managers::Battle::BattleResult result);

    // For the spawn controller: units and projectiles.
    Platform::Entity CreateEntity();
    std::vector<std::unique_ptr<Platform::UpdateFeature>> InitializeUpdateFeatures();

    // Once per battle, during EndBattle, before the last update.
    Platform::Observable<void> OnBattleEnd() const { return onBattleEnd_.AsObservable(); }
    // The current battle's world; null, or disposed, between battles.
    Platform::World* World() const { return world_.get(); }
    bool IsRunning() const override { return !Platform::World::IsNullOrDisposed(world_.get()); }

protected:
    void OnDestroy() override;

private:
    // Releases every view of the world and disposes it.
    void Teardown();

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    Platform::Filter endBattleFilter_;
    Platform::Filter unitFilter_;
    Platform::CompositeDisposable disp_;
    Platform::Subject<void> onBattleEnd_;
    std::unique_ptr<Platform::World> world_;
};

}  // namespace Tarnwell::Game::Battle
