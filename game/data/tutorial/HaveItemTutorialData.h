#pragma once

#include <cstdint>
#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// One kind the board must hold, and how many of it.
class HaveItemTutorialData {
public:
    HaveItemTutorialData() = default;
    HaveItemTutorialData(ZazeZode::Game::MergeItemKey key, std::int32_t count)
        : key_(std::move(key)), count_(count) {}

    const ZazeZode::Game::MergeItemKey& Key() const { return key_; }
    std::int32_t Count() const { return count_; }

    void VisitFields(Platform::JsonFields& fields) {
        fields("Key", key_);
        fields("Count", count_);
    }

private:
    ZazeZode::Game::MergeItemKey key_;
    std::int32_t count_ = 1;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
