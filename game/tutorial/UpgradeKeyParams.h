/*
 * Carries one upgrade key from JSON to a tutorial step such as
 * StationsTutorialAction::PointToStorage, which turns it into text to find its row.
 */
#pragma once

#include <utility>

#include "game/data/keys/UpgradeKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: one research upgrade.
class UpgradeKeyParams final : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", UpgradeKeyParams, "Tarnwell")

public:
    UpgradeKeyParams() = default;
    explicit UpgradeKeyParams(ZazeZode::Game::UpgradeKey value) : upgradeKey_(std::move(value)) {}

    const ZazeZode::Game::UpgradeKey& UpgradeKey() const { return upgradeKey_; }

    // The string is the field's name in the data, so renaming it breaks existing records.
    void VisitFields(Platform::JsonFields& fields) { fields("UpgradeKey", upgradeKey_); }

private:
    ZazeZode::Game::UpgradeKey upgradeKey_{};
};

}  // namespace Tarnwell::UI::Tutorial
