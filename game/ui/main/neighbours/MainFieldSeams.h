#pragma once
// The least of the board's field controller, slot selection and drag message that the main
// screen reaches, until the board's own land: the field controller starts the board under the
// screen and the info block with it; the selection hands over the chosen slot's item (none
// for an empty slot); a drag start is a message on the board's bus. Every call of the main
// screen into the field goes through IMainFieldController.

#include <memory>

#include "game/ui/main/BoardItemSeams.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::UI::Main {

class MainInfoController;

class IMainFieldController {
public:
    virtual ~IMainFieldController() = default;
    // Runs the info block's Init at once, then loads the board's field at the world position;
    // not awaited by the caller.
    virtual void Init(Platform::Vector3 worldPosition, MainInfoController& infoController) = 0;
};

class IChooseSlotController {
public:
    virtual ~IChooseSlotController() = default;
    virtual Platform::Observable<std::shared_ptr<const SelectedItem>> OnChooseSlot() const = 0;
};

// Published when a board item starts being dragged.
struct StartDrag {
    std::shared_ptr<const SelectedItem> ItemController;
};

}  // namespace Tarnwell::Game::UI::Main
