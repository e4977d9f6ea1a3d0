/*
 * Declares the card for a finished tier together with its pulse. Show and Hide drive the whole
 * card, while ShowPulsation and DisablePulastion drive the pulse alone. The scene references may
 * be unset, and the code checks each one before use.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tween/Sequence.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::UI::Main {

// The card of a finished tier with its reward and a take button that opens the quests; also
// the pulsing look of a completed quest. Nothing pulses in the first tier.
class CompletedQuestController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", CompletedQuestController, "Tarnwell.Game")

public:
    Platform::NodeRef content;
    // The part that is scaled by the pulse; it is set apart from content, which is switched on and
    // off.
    Platform::ComponentRef<Platform::RectTransform> pulsationContent;
    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> takeRewardButton;
    // Peak scale of a beat, relative to a resting scale of 1.
    float pulsScale = 1.2f;
    // Seconds for one half of a beat, up or down.
    float pulsDuration = 0.25f;
    // Pause after each pair of beats.
    float pulsInterval = 5.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Show();
    void Hide();
    void ShowPulsation();
    void DisablePulastion();
    void TakeReward();

    // True from a successful ShowPulsation until DisablePulastion, whether or not the card is
    // shown.
    bool IsPulsing() const { return tween_ != nullptr; }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Economy::FeatsMilestoneManager> questsManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    // Holds the button's click handler, which captures this object and so must be cleared on
    // destruction.
    Platform::CompositeDisposable disp_;
    std::shared_ptr<Platform::Sequence> tween_;
};

}  // namespace Tarnwell::Game::UI::Main
