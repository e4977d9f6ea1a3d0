#pragma once
// Offers that never start, for benchmarks and tests that build their own container and
// measure or check other parts of the game.

#include "game/economy/offers/IOffersManager.h"
#include "platform/di/ContainerBuilder.h"

namespace TestSupport {

class NoOffers final : public Tarnwell::Game::Economy::IOffersManager {
public:
    void TryActivateOffer(const Tarnwell::Game::Economy::OfferTriggerInfo&) override {}
};

inline void RegisterNoOffers(Platform::ContainerBuilder& builder) {
    builder.Register<NoOffers>().As<Tarnwell::Game::Economy::IOffersManager>();
}

}  // namespace TestSupport
