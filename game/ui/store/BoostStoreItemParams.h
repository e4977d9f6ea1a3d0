/*
 * Joins a saved store entry to the key of the boost it sells, so that BoostsContainer can start a
 * card with both in one object.
 */
#pragma once

#include <memory>
#include <utility>

#include "game/data/keys/BoostKey.h"
#include "game/ui/store/StoreItemParams.h"

namespace Tarnwell::Game::UI {

// A boost card: its saved entry and the boost it sells.
class BoostStoreItemParams final : public StoreItemParams {
public:
    BoostStoreItemParams(std::shared_ptr<Economy::StoreItemSaveData> saveData,
                         ZazeZode::Game::BoostKey boostKey)
        : StoreItemParams(std::move(saveData)), BoostKey(std::move(boostKey)) {}

    // Within the class the bare name BoostKey means this field, so the type is written with its
    // namespace.
    ZazeZode::Game::BoostKey BoostKey;

    friend bool operator==(const BoostStoreItemParams& left, const BoostStoreItemParams& right) {
        return left.SaveData == right.SaveData && left.BoostKey == right.BoostKey;
    }
};

}  // namespace Tarnwell::Game::UI
