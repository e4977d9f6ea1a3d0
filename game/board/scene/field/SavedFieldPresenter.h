#pragma once
// Shows the board as saved until the main screen starts the field: the current field's
// template with its slots bound to the model's slots in index order, and every saved item's
// view placed in its slot, without flight. The field controller of the main screen takes
// this over; nothing here follows later changes of the model.

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
class Node;
}  // namespace Platform

namespace Tarnwell::Game::Board {

class BaseSlotController;
class ItemViewCreator;

class SavedFieldPresenter final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", SavedFieldPresenter, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    // The slots of the shown field in index order; empty until it is shown.
    const std::vector<BaseSlotController*>& Slots() const { return slots_; }
    // Every saved item stands in its slot.
    bool IsShown() const { return shown_; }

protected:
    void Start() override;

private:
    Platform::Task<> Show();

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<ItemViewCreator> creator_;
    std::vector<BaseSlotController*> slots_;
    bool shown_ = false;
};

}  // namespace Tarnwell::Game::Board
