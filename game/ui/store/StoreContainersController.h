#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/store/BaseItemsContainer.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// Starts every item container of the store at each show: their starts run together and the
// show waits for all of them. The containers are the active ones below it, found once, in
// hierarchy order.
class StoreContainersController final : public Platform::Component,
                                        public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreContainersController, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void PostInit() override;

    const std::vector<BaseItemsContainer*>& Containers() const { return containers_; }

private:
    void Collect();

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::vector<BaseItemsContainer*> containers_;
    bool collected_ = false;
};

}  // namespace Tarnwell::Game::UI
