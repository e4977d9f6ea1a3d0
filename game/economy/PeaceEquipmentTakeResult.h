#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/contracts/economy/ITakeResult.h"

namespace ZazeZode::Game {

// Pieces of one bunker-equipment row. Pieces of the same row granted together add up into
// the first result.
class PeaceEquipmentTakeResult final : public Adapters::Modules::Economy::ITakeResult {
public:
    PeaceEquipmentTakeResult(std::string dataId, int count)
        : DataId(std::move(dataId)), Count(count) {}

    std::string DataId;
    int Count = 0;

    bool TryToCombine(
        const std::shared_ptr<Adapters::Modules::Economy::ITakeResult>& other) override {
        // The class is final: an exact class test is the kind test, and cheaper.
        if (!other || typeid(*other) != typeid(PeaceEquipmentTakeResult)) return false;
        const auto& same = static_cast<const PeaceEquipmentTakeResult&>(*other);
        if (same.DataId != DataId) return false;
        Count += same.Count;
        return true;
    }
};

}  // namespace ZazeZode::Game
