#pragma once

#include <cstdint>
#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: the item a station must produce and how many of it must be on the board.
class SpawnItemsTutorialParams final
    : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", SpawnItemsTutorialParams, "Tarnwell")

public:
    SpawnItemsTutorialParams() = default;
    SpawnItemsTutorialParams(ZazeZode::Game::MergeItemKey itemKey, std::int32_t count)
        : itemKey_(std::move(itemKey)), count_(count) {}

    const ZazeZode::Game::MergeItemKey& ItemKey() const { return itemKey_; }
    std::int32_t Count() const { return count_; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("ItemKey", itemKey_);
        fields("Count", count_);
    }

private:
    ZazeZode::Game::MergeItemKey itemKey_;
    std::int32_t count_ = 0;
};

}  // namespace Tarnwell::UI::Tutorial
