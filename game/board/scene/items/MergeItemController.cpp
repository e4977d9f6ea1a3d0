/*
 * Sets up a plain item's two optional child widgets once the base item is ready. Init passes the
 * resolver on to them by hand, then gives each the id it works with.
 */
#include "game/board/scene/items/MergeItemController.h"

#include "game/board/scene/items/EnergyProductionController.h"
#include "game/board/scene/slots/MilestoneLightController.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void MergeItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemController::VisitFields(fields);
    fields("energyProductionController", energyProductionController);
    fields("milestoneLightController", milestoneLightController);
}

Platform::Task<> MergeItemController::Init(std::string itemId,
                                           const ZazeZode::Game::MergeItemData& data) {
    // Must finish first: itemId is moved away here, so the id is read back through Id() below.
    co_await BaseItemController::Init(std::move(itemId), data);
    EnergyProductionController* production = energyProductionController.Get();
    MilestoneLightController* light = milestoneLightController.Get();
    if (Resolver() != nullptr) {
        // Injected before its Init, which would otherwise find no restoration manager and hide the
        // widget.
        if (production != nullptr) production->Inject(*Resolver());
        if (light != nullptr) light->Inject(*Resolver());
    }
    if (production != nullptr) production->Init(Id());
    // The light gets the data id, whereas production above gets this item's own id.
    if (light != nullptr) light->Init(DataId());
}

}  // namespace Tarnwell::Game::Board
