#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/board/model/progress/BaseProgressItemInfo.h"

namespace Tarnwell::Game::Board {

// A merchant and the offer of each of its slots.
class MerchantProgressItemInfo final : public BaseProgressItemInfo {
public:
    MerchantProgressItemInfo(std::string id, float percentsProgress, int spawnCount,
                             std::map<std::string, std::string> slots)
        : BaseProgressItemInfo(std::move(id), percentsProgress, spawnCount),
          Slots(std::move(slots)) {}

    std::map<std::string, std::string> Slots;
};

}  // namespace Tarnwell::Game::Board
