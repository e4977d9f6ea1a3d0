#pragma once

#include <optional>

#include "game/board/model/slots/SlotId.h"

namespace Tarnwell::Game::Board {

// A new item stands in the target slot; it flies in from the source slot (a station, a
// generator, a chest), or is placed without a flight when there is none.
struct CreateItemInfo {
    SlotId TargetSlotId;
    std::optional<SlotId> SourceSlotId;

    friend bool operator==(const CreateItemInfo& left, const CreateItemInfo& right) = default;
};

}  // namespace Tarnwell::Game::Board
