/*
 * Declares the alert for a finished tier. Its views are bound through VisitFields and its services
 * through Inject, and Show joins the two, so both have to run before it. The manager supplies the
 * tier number and the next reward, while the config supplies the completed tier's reward.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/battle/views/RenderTextureSetup.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A quest tier is complete: the hero, its reward, and the reward of the tier that follows.
class MilestoneTierCompleteScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", MilestoneTierCompleteScreen, "Tarnwell.Game")

public:
    // Shows the hero preview's render texture.
    Platform::ComponentRef<Platform::RawImage> unitRawImage;
    // Required by VisitFields, as its click is what runs OnContinue.
    Platform::ComponentRef<ZazeZode::UI::UIButton> continueButton;
    Platform::ComponentRef<RewardController> currentRewardController;
    Platform::ComponentRef<RewardController> nextRewardController;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    // Visible only when the completed tier's reward is an OpenConditionReward.
    Platform::ComponentRef<Platform::TextLabel> additionalText;
    // May be empty, in which case the screen appears without a sound.
    ZazeZode::Core::AudioKey audioKey;
    // The title's term, localized with the completed tier's number as its argument.
    std::string levelLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

private:
    void OnContinue();

    // Without it the completed tier counts as 0 and the next reward stays hidden.
    std::shared_ptr<Economy::FeatsMilestoneManager> featsMilestoneManager_;
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> featsMilestoneConfig_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    // The game scene's: weak, since this screen outlives the scene.
    std::weak_ptr<Battle::RenderTextureSetup> renderTextureSetup_;
};

}  // namespace Tarnwell::Game::UI
