#pragma once

#include <memory>
#include <string>

#include "game/board/scene/drops/BaseDropItemCreator.h"

namespace Tarnwell::Game::Board {

// What feeding an item kind to the bunker flies: its feeding reward's currency, energy or
// score, by the creator of that kind; nothing for a kind without a feeding reward.
class FeedDropItemCreator final : public BaseDropItemCreator {
public:
    FeedDropItemCreator(std::string mergeItemId, Platform::Vector3 spawnPosition = {},
                        bool spawnInWorld = false)
        : BaseDropItemCreator(spawnPosition, spawnInWorld), mergeItemId_(std::move(mergeItemId)) {}

    bool IsAvailable() const override { return !mergeItemId_.empty(); }
    Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> CreateDropItems()
        override;
    Platform::Task<> PostRelease() override;

private:
    std::string mergeItemId_;
    std::shared_ptr<IDropItemCreator> resultCreator_;
};

}  // namespace Tarnwell::Game::Board
