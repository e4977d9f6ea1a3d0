#pragma once

#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The boosts the player owns, by id, in the order they were first owned; an id is held once.
class BoostsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", BoostsState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "BoostsState"; }
    // After the saved text was read: an id saved twice is kept once.
    Platform::Task<> Init() override;

    const std::vector<std::string>& Boosts() const { return boosts_; }
    bool Contains(const std::string& id) const;

    // Adds an id not yet owned; marks the state changed either way.
    void AddBoost(const std::string& id);

    void VisitFields(Platform::JsonFields& fields) override { fields("boosts", boosts_); }

private:
    std::vector<std::string> boosts_;
};

}  // namespace Tarnwell::Game::Economy
