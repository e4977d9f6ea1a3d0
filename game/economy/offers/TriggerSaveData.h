#pragma once

#include <memory>
#include <utility>

#include "game/data/offers/IOfferTrigger.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// One trigger of a waiting offer, saved with its kind, and whether it was met.
struct TriggerSaveData {
    TriggerSaveData() = default;
    explicit TriggerSaveData(std::shared_ptr<ZazeZode::Game::IOfferTrigger> trigger)
        : Trigger(std::move(trigger)) {}

    std::shared_ptr<ZazeZode::Game::IOfferTrigger> Trigger;
    bool IsCompleted = false;

    void Complete() { IsCompleted = true; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("trigger", Trigger);
        fields("is_completed", IsCompleted);
    }
};

}  // namespace Tarnwell::Game::Economy
