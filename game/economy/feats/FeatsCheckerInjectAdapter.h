#pragma once

#include "core/modules/SceneInjectAdapter.h"

namespace Tarnwell::Game::Economy {

// Registers the checkers that are built without an event, each a single instance under its
// class and IFeatChecker, for the quests' check at start and at every new tier. The checkers
// of events carrying data are made by their reporters.
class FeatsCheckerInjectAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    void Configure(Platform::ContainerBuilder& builder) override;
};

}  // namespace Tarnwell::Game::Economy
