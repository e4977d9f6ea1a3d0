/*
 * A screen that takes no parameters: what it displays comes from the injected store config, so
 * whoever opens it needs only its key. Inject supplies the config and Show then uses it.
 */
#pragma once

#include <memory>

#include "game/data/store/StoreConfig.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/screens/NullScreenParams.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// Tells a pre-registered player what the bonus gave; the store granted it already, so the
// screen grants nothing.
class PreRegistrationBonusScreen final
    : public ZazeZode::UI::BaseScreenOf<ZazeZode::UI::NullScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", PreRegistrationBonusScreen, "Tarnwell")

public:
    // Each of these three references may be empty; Show then leaves that part out.
    Platform::ComponentRef<ZazeZode::UI::UIButton> okButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<RewardController> rewardController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;

private:
    void OnClose();

    // Const, since the screen only reads the item whose main reward it displays.
    std::shared_ptr<const ZazeZode::Game::StoreConfig> storeConfig_;
};

}  // namespace Tarnwell::Game::UI
