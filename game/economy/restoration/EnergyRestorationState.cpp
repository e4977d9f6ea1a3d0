/*
 * Edits the list of energy producers and flags each edit for saving. The constructor registers the
 * concrete classes so that saved entries can be read back, and Init then has to clean the list
 * before the other operations, which use entries without a null check.
 */
#include "game/economy/restoration/EnergyRestorationState.h"

#include <mutex>

#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/ItemEnergyRestoration.h"
#include "platform/json/JsonTypes.h"

namespace Tarnwell::Game::Economy {

EnergyRestorationState::EnergyRestorationState() {
    static std::once_flag registered;
    // The registration is per type, not per object, so further states built in the same process
    // skip it.
    std::call_once(registered, [] {
        Platform::JsonTypes<EnergyRestoration>::Register<BunkerEnergyRestoration>();
        Platform::JsonTypes<EnergyRestoration>::Register<ItemEnergyRestoration>();
    });
}

Platform::Task<> EnergyRestorationState::Init() {
    std::erase(restorations_, nullptr);
    co_return;
}

void EnergyRestorationState::AddEnergyRestoration(std::shared_ptr<EnergyRestoration> restoration) {
    restorations_.push_back(std::move(restoration));
    SetChanged(true);
}

void EnergyRestorationState::RemoveEnergyRestoration(std::string_view itemId) {
    std::erase_if(restorations_, [itemId](const std::shared_ptr<EnergyRestoration>& restoration) {
        const std::string* id = restoration->ItemId();
        return id != nullptr && *id == itemId;
    });
    SetChanged(true);
}

void EnergyRestorationState::ChangeTimes(std::span<const TimeChange> times) {
    // Writes through the given pointers without checking that the producers are still listed.
    for (const auto& [restoration, time] : times) restoration->ChangeTime(time);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
