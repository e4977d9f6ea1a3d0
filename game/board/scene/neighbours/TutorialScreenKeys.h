#pragma once
// The screen key of the tutorial overlay, until its screen lands with its key table.

#include "core/keys/ScreenKey.h"

namespace Tarnwell::Game::Board::TutorialScreenKeys::TutorialOrder {

inline const ZazeZode::Core::ScreenKey Tutorial{"b24c7ba9-59bc-45d2-bd59-ca32b39f7a91"};

}  // namespace Tarnwell::Game::Board::TutorialScreenKeys::TutorialOrder
