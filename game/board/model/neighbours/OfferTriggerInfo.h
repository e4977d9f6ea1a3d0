#pragma once

namespace Tarnwell::Game::Board {

// One game event reported to the offers, which decide which offer triggers it meets.
class OfferTriggerInfo {
public:
    virtual ~OfferTriggerInfo() = default;
};

}  // namespace Tarnwell::Game::Board
