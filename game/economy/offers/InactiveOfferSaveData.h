/*
 * Holds the saved state of an offer that is not running, in two phases told apart by IsTriggered:
 * first its triggers are marked off, and after a run its cooldown is counted down.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/offers/BaseOfferSaveData.h"
#include "game/economy/offers/TriggerSaveData.h"

namespace Tarnwell::Game::Economy {

// An offer waiting for its triggers, or, once IsTriggered, for the end of its repeat cooldown.
struct InactiveOfferSaveData : BaseOfferSaveData {
    InactiveOfferSaveData() = default;
    InactiveOfferSaveData(
        std::string id, float cooldown, bool isTriggered,
        const std::vector<std::shared_ptr<ZazeZode::Game::IOfferTrigger>>& triggers)
        : BaseOfferSaveData(std::move(id)), IsTriggered(isTriggered), Cooldown(cooldown) {
        // Each entry starts unmet and shares its trigger object with the list passed in.
        for (const auto& trigger : triggers) Triggers.emplace_back(trigger);
    }

    bool IsTriggered = false;
    // OffersManager::Tick counts it down while IsTriggered is set and leaves it alone before that.
    float Cooldown = 0;
    std::vector<TriggerSaveData> Triggers;

    // The trigger must be an element of this record's Triggers; nothing here checks that.
    void CompleteTrigger(TriggerSaveData& trigger) { trigger.Complete(); }
    void Triggered() { IsTriggered = true; }
    void SetTime(float time) { Cooldown = time; }

    void VisitFields(Platform::JsonFields& fields) {
        BaseOfferSaveData::VisitFields(fields);
        fields("is_triggered", IsTriggered);
        fields("cooldown", Cooldown);
        fields("triggers", Triggers);
    }
};

}  // namespace Tarnwell::Game::Economy
