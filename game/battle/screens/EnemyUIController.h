#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}
namespace Tarnwell::Game::Data::Battle {
class UnitsConfig;
}

namespace Tarnwell::Game::Battle {

// The live preview of a unit: its skeleton, idling. The data shown stays loaded until the
// next unit replaces it or the preview goes.
class EnemyUIController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", EnemyUIController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // An unknown unit leaves the preview as it was (logged by the config).
    Platform::Task<> Init(std::string unitId);

    const std::string& UnitId() const { return unitId_; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const Data::Battle::UnitsConfig> unitsConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::SkeletonData> handle_;
    std::string unitId_;
};

}  // namespace Tarnwell::Game::Battle
