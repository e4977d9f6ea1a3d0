#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Economy {

// One item on offer in the store, by its shop id, and whether a once-a-day item was taken in
// the current period.
struct StoreItemSaveData {
    StoreItemSaveData() = default;
    explicit StoreItemSaveData(std::string id) : Id(std::move(id)) {}

    std::string Id;
    bool Received = false;

    void SetReceive(bool value) { Received = value; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("item_id", Id);
        fields("received", Received);
    }
};

}  // namespace Tarnwell::Game::Economy
