#pragma once

#include "core/modules/SceneInjectAdapter.h"

namespace Tarnwell {

// Registers the game's price and reward processors, one of each kind, in the game's order,
// each under its class, its processor role and IEconomyProcessor. They follow the real-money
// price processor that the purchasing module registers. Every processor serves exactly one
// record kind, so the order decides nothing.
class EconomyInjectAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    void Configure(Platform::ContainerBuilder& builder) override;
};

}  // namespace Tarnwell
