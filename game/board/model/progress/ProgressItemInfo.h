#pragma once

#include "game/board/model/progress/BaseProgressItemInfo.h"

namespace Tarnwell::Game::Board {

// A progress item that is neither enemy nor merchant.
class ProgressItemInfo final : public BaseProgressItemInfo {
public:
    using BaseProgressItemInfo::BaseProgressItemInfo;
};

}  // namespace Tarnwell::Game::Board
