#pragma once

#include <string>
#include <utility>

#include "game/economy/offers/BaseOfferSaveData.h"

namespace Tarnwell::Game::Economy {

// A running offer: the seconds it has left, and whether it comes back when they run out.
struct ActiveOfferSaveData : BaseOfferSaveData {
    ActiveOfferSaveData() = default;
    ActiveOfferSaveData(std::string id, float time, bool isRepeatable)
        : BaseOfferSaveData(std::move(id)), Time(time), IsRepeatable(isRepeatable) {}

    float Time = 0;
    bool IsRepeatable = false;

    void SetTime(float time) { Time = time; }

    void VisitFields(Platform::JsonFields& fields) {
        BaseOfferSaveData::VisitFields(fields);
        fields("time", Time);
        fields("is_repeatable", IsRepeatable);
    }
};

}  // namespace Tarnwell::Game::Economy
