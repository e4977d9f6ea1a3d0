#pragma once

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: starts the part's animation on the unit's view, once per part, with its sound.
class PlayAnimationSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audio_;
};

}  // namespace Tarnwell::Game::Battle
