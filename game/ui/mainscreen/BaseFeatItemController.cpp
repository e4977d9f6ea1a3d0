/*
 * Draws one quest row and moves its bar when progress changes. Init stores the quest, looks up its
 * goal data, sets the picture and description, works out the target count and ends in UpdateView.
 * UpdateView can then be called alone: it reads the saved record through Feat and measures it
 * against the stored target. Services are resolved as optional, and a missing one leaves its part
 * of the row empty or unanimated.
 */
#include "game/ui/mainscreen/BaseFeatItemController.h"

#include "common/format/AmountUtils.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Feats {

namespace {
using ZazeZode::Common::AmountUtils;
}  // namespace

void BaseFeatItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("featText", featText);
    fields("featProgressText", featProgressText)("slider", slider);
    fields("slideDuration", slideDuration);
}

void BaseFeatItemController::Inject(Platform::IObjectResolver& resolver) {
    featsMilestoneManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    descriptions_ = resolver.ResolveOptional<FeatDescriptionUtils>();
    views_ = resolver.ResolveOptional<FeatMilestoneViewUtils>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

const ZazeZode::Game::BaseFeatData* BaseFeatItemController::FeatData() const {
    return data_ != nullptr ? data_->MilestoneFeatData.get() : nullptr;
}

// Searches the manager's records by id and falls back to the copy given to Init when none matches.
// The result is a reference into the manager's list or to that copy, so use it at once rather than
// keep it.
const Economy::FeatMilestoneSaveData& BaseFeatItemController::Feat() const {
    if (featsMilestoneManager_) {
        for (const Economy::FeatMilestoneSaveData& saved : featsMilestoneManager_->Feats()) {
            if (saved.FeatId == feat_.FeatId) return saved;
        }
    }
    return feat_;
}

void BaseFeatItemController::Init(const Economy::FeatMilestoneSaveData& feat, bool isFast) {
    feat_ = feat;
    data_ = featsMilestoneManager_ ? featsMilestoneManager_->GetData(feat) : nullptr;
    const ZazeZode::Game::BaseFeatData* goal = FeatData();
    if (Main::SkeletonOrImageController* view = viewController.Get()) {
        std::optional<Platform::AssetReference> picture =
            views_ ? views_->GetView(goal) : std::nullopt;
        Platform::Forget(view->Init(picture.value_or(Platform::AssetReference{})));
    }
    if (Platform::TextLabel* label = featText.Get()) {
        label->SetText(descriptions_ ? descriptions_->GetFeatDescription(goal) : std::string());
    }
    // Has to be set before UpdateView, which divides by it. A share of 0.5 becomes 50, a plain
    // count of 20 stays 20, and a goal that isn't calculable keeps 1.
    targetCount_ = 1.0f;
    if (goal != nullptr && goal->IsCalculateble) {
        targetCount_ = goal->ProgressCollected * (goal->IsPercent ? 100.0f : 1.0f);
    }
    UpdateView(isFast);
}

void BaseFeatItemController::UpdateView(bool isFast) {
    const Economy::FeatMilestoneSaveData& feat = Feat();
    const ZazeZode::Game::BaseFeatData* goal = FeatData();
    const bool percent = goal != nullptr && goal->IsPercent;
    // Scaled the same way as the target: progress 0.25 towards a share of 0.5 gives 25 of 50, so
    // the bar stands at 0.5.
    const float done = feat.Progress * (percent ? 100.0f : 1.0f);
    if (!feat.Completed) {
        if (Platform::TextLabel* label = featProgressText.Get()) {
            label->SetText(AmountUtils::ToPrettyString(done) + "/" +
                           AmountUtils::ToPrettyString(targetCount_) + (percent ? "%" : ""));
        }
    }
    // A goal that isn't calculable has just two bar states, empty or full; a calculable one uses
    // the ratio, with 0 for a target that isn't positive.
    float value = feat.Completed ? 1.0f : 0.0f;
    if (goal != nullptr && goal->IsCalculateble) value = targetCount_ > 0 ? done / targetCount_ : 0;
    // The running slide is stopped first, or it would go on writing its old value over the new
    // one.
    if (sliderTween_) {
        sliderTween_->Kill();
        sliderTween_.reset();
    }
    Platform::Slider* bar = slider.Get();
    if (bar == nullptr) return;
    if (isFast || !tweens_) {
        bar->SetValue(value);
        return;
    }
    sliderTween_ = tweens_->To<float>(
        Platform::TweenTarget::Of(*bar), [bar] { return bar->Value(); },
        [bar](float next) { bar->SetValue(next); }, value, slideDuration);
}

void BaseFeatItemController::OnDestroy() {
    if (sliderTween_) sliderTween_->Kill();
}

}  // namespace Tarnwell::Game::UI::Feats
