#pragma once

#include <map>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The grade bought of each upgrade (0 for the first); an upgrade never bought has no entry.
class UpgradesState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", UpgradesState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "UpgradesState"; }

    const std::map<std::string, int>& Upgrades() const { return upgrades_; }

    // Adds or replaces the entry; marks the state changed.
    void AddUpgrade(const std::string& id, int grade) {
        upgrades_[id] = grade;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("upgrades", upgrades_); }

private:
    std::map<std::string, int> upgrades_;
};

}  // namespace Tarnwell::Game::Economy
