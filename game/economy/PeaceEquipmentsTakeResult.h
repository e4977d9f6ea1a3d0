#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/economy/PeaceEquipmentTakeResult.h"
#include "game/economy/TakeResultRecord.h"

namespace ZazeZode::Game {

// What a random bunker-equipment grant drew, one result per row.
class PeaceEquipmentsTakeResult final : public TakeResultRecord {
public:
    explicit PeaceEquipmentsTakeResult(
        std::vector<std::shared_ptr<PeaceEquipmentTakeResult>> results)
        : Results(std::move(results)) {}

    std::vector<std::shared_ptr<PeaceEquipmentTakeResult>> Results;
};

}  // namespace ZazeZode::Game
