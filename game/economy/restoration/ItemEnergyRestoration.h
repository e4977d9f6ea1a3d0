#pragma once

#include <string>
#include <utility>

#include "game/economy/restoration/EnergyRestoration.h"

namespace Tarnwell::Game::Economy {

// A producer of a board item; it lives while the item stands in a slot.
class ItemEnergyRestoration final : public EnergyRestoration {
    BUNKER_TYPE("Tarnwell.Game.Economy", ItemEnergyRestoration, "Tarnwell.Game")

public:
    ItemEnergyRestoration() = default;
    ItemEnergyRestoration(ZazeZode::Game::EnergyKey key, float time, std::string itemId)
        : EnergyRestoration(std::move(key), time), itemId_(std::move(itemId)) {}

    const std::string* ItemId() const override { return &itemId_; }

    void VisitFields(Platform::JsonFields& fields) override {
        EnergyRestoration::VisitFields(fields);
        fields("item_id", itemId_);
    }

private:
    std::string itemId_;
};

}  // namespace Tarnwell::Game::Economy
