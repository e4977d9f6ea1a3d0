#pragma once

#include "platform/di/IObjectResolver.h"
#include "platform/ecs/UpdateFeature.h"

namespace Tarnwell::Game::Battle {

// The battle's systems as one group of the world's update, in their fixed order: the order
// in which Initialize adds them is the order in which they run in every update.
class BattleFeature final : public Platform::UpdateFeature {
public:
    // The battle scene's container, which gives each system its services.
    explicit BattleFeature(Platform::IObjectResolver& resolver) : resolver_(resolver) {}

    void Initialize() override;

private:
    template <class System>
    void AddInjectedSystem();

    Platform::IObjectResolver& resolver_;
};

}  // namespace Tarnwell::Game::Battle
