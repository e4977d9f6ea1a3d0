/*
 * Carries one item kind into a tutorial step, such as the station to point at or the item to feed;
 * it is filled by the constructor or by VisitFields.
 */
#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: one board item kind.
class MergeItemKeyParams final : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", MergeItemKeyParams, "Tarnwell")

public:
    MergeItemKeyParams() = default;
    explicit MergeItemKeyParams(ZazeZode::Game::MergeItemKey value) : itemKey_(std::move(value)) {}

    const ZazeZode::Game::MergeItemKey& ItemKey() const { return itemKey_; }

    // The string names the JSON field, so it has to match the records.
    void VisitFields(Platform::JsonFields& fields) { fields("ItemKey", itemKey_); }

private:
    ZazeZode::Game::MergeItemKey itemKey_{};
};

}  // namespace Tarnwell::UI::Tutorial
