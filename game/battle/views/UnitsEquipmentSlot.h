#pragma once

#include <memory>
#include <vector>

#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/render/Sprite.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::Battle {

// The hero's worn item of one type drawn on the skeleton: its look's sprite on a node that
// follows a bone. A look the config no longer has is replaced by a random one of the type
// and rarity, which is saved.
class UnitsEquipmentSlot final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", UnitsEquipmentSlot, "Tarnwell.Runtime")

public:
    Data::Equipments::EquipmentsType Type = Data::Equipments::EquipmentsType::Head;
    // Shown exactly when the look asks for the related bones.
    Platform::NodeRef renderSeparationBone;
    Platform::ComponentRef<Platform::SpriteRenderer> viewSprite;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Shows what is worn now; nothing worn hides the sprite.
    Platform::Task<> Init();
    // Init of every slot there is, all started at once; done when all are.
    static Platform::Task<> InitAll(
        const std::vector<Platform::ComponentRef<UnitsEquipmentSlot>>& slots);

protected:
    void OnDestroy() override { handle_.Release(); }

private:
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
    std::shared_ptr<Managers::Battle::EquipmentsManager> equipmentsManager_;
    std::shared_ptr<Managers::Battle::EquipmentsState> equipmentsState_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::Sprite> handle_;
};

}  // namespace Tarnwell::Game::Battle
