/*
 * Declares a screen that hands its content to a feats container and itself deals only with showing
 * and closing.
 */
#pragma once

#include "game/ui/feats/FeatsContainer.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The quests of the current tier.
class FeatsMilestoneScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", FeatsMilestoneScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<FeatsContainer> featsContainer;
    // Optional, unlike featsContainer: Show skips the subscription when it is unset.
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    Platform::Task<> Show(bool fast) override;
    void CloseScreen();
};

}  // namespace Tarnwell::Game::UI
