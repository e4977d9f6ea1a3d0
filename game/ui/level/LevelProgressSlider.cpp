/*
 * Shows the score against the current level's threshold as a bar and a text, read from the
 * progression manager at each call of Show. It does not follow later changes, so Show must be
 * called again to refresh it.
 */
#include "game/ui/level/LevelProgressSlider.h"

#include "common/format/AmountUtils.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void LevelProgressSlider::VisitFields(Platform::FieldVisitor& fields) {
    fields("slider", slider)("progressText", progressText);
}

void LevelProgressSlider::Inject(Platform::IObjectResolver& resolver) {
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
}

void LevelProgressSlider::Show(const std::string& maxLocalize) {
    if (!progressionManager_) return;
    const int level = progressionManager_->Level();
    const auto* row = progressionManager_->GetLevelData(level);
    // A level without a row counts as threshold 0.
    const float threshold = row != nullptr ? row->ScoreToNextLevel : 0.0F;
    const int score = progressionManager_->Score();
    Platform::Slider* bar = slider.Get();
    Platform::TextLabel* label = progressText.Get();
    // The last level alone is not enough: until its threshold is met, the bar shows normal
    // progress.
    if (progressionManager_->IsLastLevel(level) && threshold <= static_cast<float>(score)) {
        if (bar != nullptr) bar->SetValue(bar->MaxValue());
        if (label != nullptr) {
            label->SetText(
                ZazeZode::Modules::Localization::LocalizationUtils::Localize(maxLocalize));
        }
        return;
    }
    if (bar != nullptr) {
        // A score of 30 against 120 gives 0.25 and the text "30/120". The test for a positive
        // threshold keeps a zero from being divided by.
        bar->SetValue(threshold > 0.0F ? static_cast<float>(score) / threshold : 0.0F);
    }
    if (label != nullptr) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(score) + "/" +
                       ZazeZode::Common::AmountUtils::ToPrettyString(threshold));
    }
}

}  // namespace Tarnwell::Game::UI
