#pragma once

#include <memory>
#include <vector>

#include "game/battle/model/equipments/EquipmentInfo.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/views/UnitsEquipmentSlot.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::Battle {

// The hero as the preview camera sees it, away from the board: the hero's skeleton idling,
// dressed in what is worn, and redressed in a slot as soon as an item is put on there.
class RenderUnitViewController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", RenderUnitViewController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SkeletonAnimation> skeletonAnimation;
    std::vector<Platform::ComponentRef<UnitsEquipmentSlot>> equipmentSlots;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SetIdleAnimation();
    // Redresses the first slot of the item's type, not awaited.
    void SetEquipment(const Managers::Battle::EquipmentInfo& info);

    // The preparation that starts with the object: done once the slots are dressed.
    bool Prepared() const { return prepared_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Task<> Prepare();

    std::shared_ptr<const Data::Battle::UnitsConfig> unitsConfig_;
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipmentsManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::SkeletonData> skeletonHandle_;
    Platform::Disposable onSetEquipment_;
    bool prepared_ = false;
};

}  // namespace Tarnwell::Game::Battle
