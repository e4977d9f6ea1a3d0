/*
 * Carries a list of item kinds into the merge step, filled by the constructor or by VisitFields
 * and read by const reference.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: the item kinds to merge, in order.
class MergeItemKeysParams final : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", MergeItemKeysParams, "Tarnwell")

public:
    MergeItemKeysParams() = default;
    explicit MergeItemKeysParams(std::vector<ZazeZode::Game::MergeItemKey> value)
        : itemKeys_(std::move(value)) {}

    // The first key sets the grade the merge step waits for, and a key listed twice asks for two
    // items.
    const std::vector<ZazeZode::Game::MergeItemKey>& ItemKeys() const { return itemKeys_; }

    void VisitFields(Platform::JsonFields& fields) { fields("ItemKeys", itemKeys_); }

private:
    // Starts empty, which the merge step refuses.
    std::vector<ZazeZode::Game::MergeItemKey> itemKeys_{};
};

}  // namespace Tarnwell::UI::Tutorial
