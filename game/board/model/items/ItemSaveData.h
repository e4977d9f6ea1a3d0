#pragma once

#include <string>
#include <utility>

#include "game/data/GuidText.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// One item on the board: a fresh instance id, and its kind (the id of its merge config row).
struct ItemSaveData {
    std::string Id;
    std::string DataId;

    // For the JSON reader.
    ItemSaveData() = default;
    explicit ItemSaveData(std::string dataId)
        : Id(ZazeZode::Game::GuidText::New()), DataId(std::move(dataId)) {}

    friend bool operator==(const ItemSaveData& left, const ItemSaveData& right) = default;

    void VisitFields(Platform::JsonFields& fields) {
        fields("id", Id);
        fields("data_id", DataId);
    }
};

}  // namespace Tarnwell::Game::Board
