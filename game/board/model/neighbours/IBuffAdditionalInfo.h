#pragma once

namespace Tarnwell::Game::Board {

// The filter record passed with a buff query: it names the target (an item kind, an enemy)
// whose buffs apply. Records are small immutable values.
class IBuffAdditionalInfo {
public:
    virtual ~IBuffAdditionalInfo() = default;
};

}  // namespace Tarnwell::Game::Board
