#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one research or storage upgrade: the GUID Id of its upgrades config row.
class UpgradeKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", UpgradeKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
