#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// The saved record of one offer, by its id.
struct BaseOfferSaveData {
    BaseOfferSaveData() = default;
    explicit BaseOfferSaveData(std::string id) : Id(std::move(id)) {}

    std::string Id;

    void VisitFields(Platform::JsonFields& fields) { fields("id", Id); }
};

}  // namespace Tarnwell::Game::Economy
