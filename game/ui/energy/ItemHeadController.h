/*
 * Declares the view that EnergyProductionContainer pools, one per producing item. Its icon is
 * bound through VisitFields, and Init may run again whenever the pool hands the view out.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/canvas/CanvasImage.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/render/Sprite.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Energy {

// The head of one producing board item.
class ItemHeadController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Energy", ItemHeadController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::CanvasImage> icon;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(std::string dataId, std::shared_ptr<const Platform::Sprite> picture);
    // The kind from the latest Init, not the item's own id, so two heads may return the same
    // value.
    const std::string& DataId() const { return dataId_; }

private:
    std::string dataId_;
};

}  // namespace Tarnwell::Game::UI::Energy
