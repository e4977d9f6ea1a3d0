#pragma once
// Shows an energy-change label over the board item an energy change belongs to (a station
// spending on a spawn, an item producing). Labels are pooled under parent, lent to the item's
// alert anchor while they play, and taken back on the frame after they end. A label that went
// with its item (destroyed before it could come back) is forgotten, not reused.

#include <memory>
#include <vector>

#include "game/board/scene/alerts/EnergyChangeItemAlert.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {
class EnergyManager;
struct EnergyChangeInfo;
}  // namespace Tarnwell::Game::Economy

namespace Tarnwell::Game::Board {

class MainFieldController;

class ChangeEnergyAlertController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ChangeEnergyAlertController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<EnergyChangeItemAlert> alertPrefab;
    Platform::ComponentRef<Platform::Transform> parent;

    ChangeEnergyAlertController();
    ~ChangeEnergyAlertController() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnEnergyChanged(const Economy::EnergyChangeInfo& change);
    // Labels playing or ended but not yet taken back.
    std::size_t AlertsInProcess() const { return inProcess_.size(); }
    std::size_t PooledAlerts() const { return pool_ ? pool_->CountInactive() : 0; }

protected:
    void Start() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

private:
    void CreatePool();

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<MainFieldController> mainFieldController_;
    using Ref = Platform::ComponentRef<EnergyChangeItemAlert>;
    std::unique_ptr<Platform::ObjectPool<Ref>> pool_;
    std::vector<Ref> inProcess_;
    Platform::Disposable changes_;
};

}  // namespace Tarnwell::Game::Board
