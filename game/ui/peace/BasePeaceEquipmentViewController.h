#pragma once

#include <memory>

#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Node;
}

namespace Tarnwell::Game::UI::Peace {

// The look of the piece in one slot: its container is shown while the slot holds a piece,
// with the piece's picture from the field.
class BasePeaceEquipmentViewController : public Platform::Component {
public:
    ZazeZode::Game::PeaceEquipmentType type = ZazeZode::Game::PeaceEquipmentType::Generator;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    virtual Platform::Node* Container() const = 0;
    virtual Platform::Task<> Init();
    virtual Platform::Task<> SetView(Platform::AssetReference reference) = 0;

    Platform::Task<> UpdateView();

protected:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
};

}  // namespace Tarnwell::Game::UI::Peace
