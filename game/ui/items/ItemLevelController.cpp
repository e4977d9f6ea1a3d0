/*
 * Turns an item key into a grade badge. Init first decides whether the kind shows a badge at all,
 * then picks the look and the label, and finally applies sprites and colours. The two labels take
 * turns: one carries the grade's number, the other the maximum text.
 */
#include "game/ui/items/ItemLevelController.h"

#include <string>

#include "game/data/merge/components/ShowLevelComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {

const std::string kTag = Platform::LogTag("ItemLevelController");

// Accepts null, so callers can pass the result of Get() unchecked.
void SetActive(Platform::TextLabel* label, bool active) {
    if (label != nullptr) label->GetNode().SetActive(active);
}

}  // namespace

void ItemLevelController::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container)("borderImage", borderImage)("bgImage", bgImage);
    fields("levelText", levelText)("reserveLevelText", reserveLevelText);
    fields("layoutElement", layoutElement)("maxLocalize", maxLocalize);
}

void ItemLevelController::Inject(Platform::IObjectResolver& resolver) {
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
    levelsViewConfig_ = resolver.ResolveOptional<ZazeZode::Game::LevelsViewConfig>();
    mergeManager_ = resolver.ResolveOptional<Board::MergeManager>();
}

void ItemLevelController::Init(const ZazeZode::Game::MergeItemKey& key) {
    const std::string id = key.ToString();
    const ZazeZode::Game::MergeItemData* data = mergeConfig_ ? mergeConfig_->Find(id) : nullptr;
    const bool shows = data != nullptr && data->HasComponent<ZazeZode::Game::ShowLevelComponent>();
    if (Platform::Node* node = container.Get()) node->SetActive(shows);
    // A hidden badge is also taken out of the layout.
    if (auto* element = layoutElement.Get()) element->SetIgnoreLayout(!shows);
    // Visibility is settled by now, so a missing service leaves a shown badge with its template's
    // content.
    if (!shows || !mergeManager_ || !levelsViewConfig_) return;

    const bool max = mergeManager_->IsMaxGrade(id);
    const int grade = mergeManager_->GetItemGrade(id);
    SetActive(levelText.Get(), !max);
    SetActive(reserveLevelText.Get(), max);
    const auto& looks = levelsViewConfig_->LevelBgInfos;
    // Grades start at 1 and the list at 0, so grade 3 reads looks[2]. The lower bound is tested
    // first, which keeps a negative grade from turning into a huge unsigned number in the cast.
    const ZazeZode::Game::LevelBgInfo* own =
        grade >= 1 && static_cast<std::size_t>(grade) <= looks.size() ? &looks[grade - 1] : nullptr;
    if (own == nullptr) {
        // Bad design data: the badge keeps its template's colours.
        Platform::Log::Error(kTag + "No badge look for grade " + std::to_string(grade) + " of " +
                             id);
    }
    // At the maximum grade this look is present even when the grade has no entry of its own, so
    // text size and sprites are still set.
    const ZazeZode::Game::LevelBgInfo* look = max ? &levelsViewConfig_->MaxBgInfo : own;
    Platform::TextLabel* written = max ? reserveLevelText.Get() : levelText.Get();
    if (written != nullptr) {
        written->SetText(
            max ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(maxLocalize)
                : std::to_string(grade));
        if (look != nullptr) written->SetFontSize(look->TextSize);
    }
    if (look != nullptr) {
        if (auto* border = borderImage.Get()) border->SetSpriteReference(look->BorderSprite);
        if (auto* background = bgImage.Get()) background->SetSpriteReference(look->BgSprite);
    }
    // Colours come from the grade's own entry even at the maximum, so a maximum of grade 8 takes
    // the sprites of MaxBgInfo but the colours of looks[7].
    if (own != nullptr) {
        if (auto* background = bgImage.Get()) background->SetColor(own->BgColor);
        if (auto* border = borderImage.Get()) border->SetColor(own->BorderColor);
    }
}

}  // namespace Tarnwell::Game::UI::Main
