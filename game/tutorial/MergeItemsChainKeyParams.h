/*
 * Carries one chain key into a tutorial step, which uses its text to look the chain up; the
 * constructor or VisitFields fills it.
 */
#pragma once

#include <utility>

#include "game/data/keys/ItemsChainKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: one chain of items.
class MergeItemsChainKeyParams final
    : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", MergeItemsChainKeyParams, "Tarnwell")

public:
    MergeItemsChainKeyParams() = default;
    explicit MergeItemsChainKeyParams(ZazeZode::Game::ItemsChainKey value)
        : chainKey_(std::move(value)) {}

    const ZazeZode::Game::ItemsChainKey& ChainKey() const { return chainKey_; }

    // The string names the JSON field, so it has to match the records.
    void VisitFields(Platform::JsonFields& fields) { fields("ChainKey", chainKey_); }

private:
    ZazeZode::Game::ItemsChainKey chainKey_{};
};

}  // namespace Tarnwell::UI::Tutorial
