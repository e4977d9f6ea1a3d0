#pragma once

#include <utility>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialTaskData.h"

namespace Tarnwell::Game::Data::Tutorial {

// Restricts merges to the listed kinds; an empty list lifts the restriction.
class SetAvailableMergeItemsTaskData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialTaskData {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", SetAvailableMergeItemsTaskData, "Tarnwell")

public:
    SetAvailableMergeItemsTaskData() = default;
    explicit SetAvailableMergeItemsTaskData(std::vector<ZazeZode::Game::MergeItemKey> value)
        : items_(std::move(value)) {}

    const std::vector<ZazeZode::Game::MergeItemKey>& Items() const { return items_; }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseTutorialTaskData::VisitFields(fields);
        fields("Items", items_);
    }

private:
    std::vector<ZazeZode::Game::MergeItemKey> items_;
};

}  // namespace Tarnwell::Game::Data::Tutorial
