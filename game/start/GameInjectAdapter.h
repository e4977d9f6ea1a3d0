#pragma once

#include "core/modules/SceneInjectAdapter.h"
#include "game/start/GameTypeList.h"

namespace Tarnwell {

// Registers the game's own types in the root container, after the framework's modules, so
// the game's managers start after theirs and in the list's order.
class GameInjectAdapter final : public ZazeZode::Core::SceneInjectAdapter {
public:
    explicit GameInjectAdapter(const GameTypeList& types = GameTypes()) : types_(types) {}

    void Configure(Platform::ContainerBuilder& builder) override {
        types_.Register(builder);
    }

private:
    const GameTypeList& types_;
};

}  // namespace Tarnwell
