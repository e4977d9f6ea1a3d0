#pragma once

#include <memory>
#include <string>

#include "game/data/feats/FeatMilestoneData.h"
#include "game/economy/feats/FeatMilestoneSaveData.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/FeatDescriptionUtils.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/mainscreen/FeatMilestoneViewUtils.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::UI::Feats {

// One quest as a row: its picture, its text, and its progress as "done/goal" (with "%" for a
// share) and as a bar. The row reads the quest's saved record afresh at every update, so it
// shows the progress as the quests manager holds it.
class BaseFeatItemController : public Platform::Component {
public:
    Platform::ComponentRef<Main::SkeletonOrImageController> viewController;
    Platform::ComponentRef<Platform::TextLabel> featText;
    Platform::ComponentRef<Platform::TextLabel> featProgressText;
    Platform::ComponentRef<Platform::Slider> slider;
    float slideDuration = 0.5f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    virtual void Init(const Economy::FeatMilestoneSaveData& feat, bool isFast);
    virtual void UpdateView(bool isFast);

    // The goal of the shown quest; none before Init or for a quest its tier lacks.
    const ZazeZode::Game::BaseFeatData* FeatData() const;
    // The shown quest's id; empty before Init.
    const std::string& Id() const { return feat_.FeatId; }
    // The shown quest's record as the manager holds it now.
    const Economy::FeatMilestoneSaveData& Feat() const;

protected:
    void OnDestroy() override;

    std::shared_ptr<Economy::FeatsMilestoneManager> featsMilestoneManager_;
    const ZazeZode::Game::FeatMilestoneData* data_ = nullptr;

private:
    std::shared_ptr<FeatDescriptionUtils> descriptions_;
    std::shared_ptr<FeatMilestoneViewUtils> views_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> sliderTween_;
    Economy::FeatMilestoneSaveData feat_;
    float targetCount_ = 1.0f;
};

}  // namespace Tarnwell::Game::UI::Feats
