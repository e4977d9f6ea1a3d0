#pragma once

#include <string>

#include "game/data/buffs/BaseBuffData.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Economy {

// The player-facing description of a buff: its term filled with the names of what it aims at
// (": A, B"; nothing without names). For view code, without injection: the buffs manager hands
// it the container's configs at start, held weakly so a finished run leaves nothing behind.
// Names it cannot find are empty.
class BuffLocalizeUtils {
public:
    // Takes the energy, merge and progress-items configs, each only while none is held.
    static void Inject(Platform::IObjectResolver& resolver);

    static std::string Localize(const ZazeZode::Game::BaseBuffData& buffData);
};

}  // namespace Tarnwell::Game::Economy
