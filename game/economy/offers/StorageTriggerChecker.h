/*
 * Decides storage triggers from the level in the event and the storages that exist at the moment
 * of the check.
 */
#pragma once

#include "game/board/model/storages/IStoragesManager.h"
#include "game/data/offers/StorageTrigger.h"
#include "game/economy/offers/OfferTriggerChecker.h"
#include "game/economy/offers/StorageTriggerInfo.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Met once the bunker's level reaches the trigger's while the player owns no storage yet.
class StorageTriggerChecker final
    : public OfferTriggerChecker<ZazeZode::Game::StorageTrigger, StorageTriggerInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", StorageTriggerChecker, "Tarnwell.Game")

public:
    // The storages manager is held as a Lazy and used in Check, not while the checker is being
    // built.
    explicit StorageTriggerChecker(Platform::IObjectResolver& resolver)
        : storagesManager_(resolver.ResolveLazy<Board::IStoragesManager>()) {}

protected:
    bool Check(const ZazeZode::Game::StorageTrigger& trigger,
               const StorageTriggerInfo& info) const override {
        // For a trigger of level 3, an event of level 4 meets it while there is no storage; with
        // one storage, no level does.
        return storagesManager_->Storages().empty() && info.Level >= trigger.BunkerLevel;
    }

private:
    Platform::Lazy<Board::IStoragesManager> storagesManager_;
};

}  // namespace Tarnwell::Game::Economy
