/*
 * Carries one stat type into a tutorial step: the constructor or VisitFields sets it, and the step
 * reads it back through a const accessor.
 */
#pragma once

#include <utility>

#include "game/data/merge/StatsType.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: the stat row to point at.
class ItemStatParams final : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", ItemStatParams, "Tarnwell")

public:
    ItemStatParams() = default;
    explicit ItemStatParams(ZazeZode::Game::StatsType value) : statType_(std::move(value)) {}

    const ZazeZode::Game::StatsType& StatType() const { return statType_; }

    // The string is the field's name in the JSON, so it has to match the records.
    void VisitFields(Platform::JsonFields& fields) { fields("StatType", statType_); }

private:
    ZazeZode::Game::StatsType statType_{};
};

}  // namespace Tarnwell::UI::Tutorial
