/*
 * Carries the key of the offer to show from whoever opens the offer screen to OfferScreen.
 */
#pragma once

#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/OfferKey.h"

namespace Tarnwell::Game::UI {

// The offer the offer alert shows.
struct OfferScreenParams final : ZazeZode::Core::IScreenParams {
    explicit OfferScreenParams(ZazeZode::Game::OfferKey offerKey) : OfferKey(std::move(offerKey)) {}

    ZazeZode::Game::OfferKey OfferKey;

    // Two params are equal when they name the same offer, even if they are separate objects.
    friend bool operator==(const OfferScreenParams& left, const OfferScreenParams& right) {
        return left.OfferKey == right.OfferKey;
    }
};

}  // namespace Tarnwell::Game::UI
