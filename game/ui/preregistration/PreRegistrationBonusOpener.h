#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/economy/store/StoreManager.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// Sits on the main screen: once the store has looked at the earlier purchases (and granted a
// pre-registration bonus among them), it shows the bonus screen if the bonus was granted in
// this run, once.
class PreRegistrationBonusOpener : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", PreRegistrationBonusOpener, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    bool IsDecided() const { return decided_; }

protected:
    void Start() override;

private:
    Platform::Task<> Decide();

    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    bool decided_ = false;
};

}  // namespace Tarnwell::Game::UI
