/*
 * Fills a small panel with a station's picture, its localized title and the grade needed. The
 * three parts are independent: one whose reference is not set is skipped and the others are still
 * filled.
 */
#include "game/ui/chain/StationSourceController.h"

#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Chain {

using ZazeZode::Modules::Localization::LocalizationUtils;

void StationSourceController::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("titleText", titleText)("levelText", levelText);
    fields("sourceLocalizeKey", sourceLocalizeKey)("levelLocalizeKey", levelLocalizeKey);
}

void StationSourceController::Init(const ZazeZode::Game::MergeItemData& station, int grade) {
    if (Main::UIItemViewController* picture = viewController.Get()) {
        // The picture's Init is started but not awaited, so the texts are set without waiting for
        // it.
        Platform::Forget(
            picture->Init(station.GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true));
    }
    const auto* description = station.GetComponent<ZazeZode::Game::DescriptionComponent>();
    // A station without a description gives an empty name, and the title is still written around
    // it.
    const std::string name =
        description ? LocalizationUtils::Localize(description->Name) : std::string();
    if (Platform::TextLabel* label = titleText.Get()) {
        label->SetText(LocalizationUtils::Localize(sourceLocalizeKey, {name}));
    }
    // The grade is formatted first and then inserted in the localized text: grade 5 becomes "5+",
    // which fills the single parameter of levelLocalizeKey.
    if (Platform::TextLabel* label = levelText.Get()) {
        label->SetText(LocalizationUtils::Localize(levelLocalizeKey,
                                                   {LocalizationUtils::Format("{0}+", grade)}));
    }
}

}  // namespace Tarnwell::Game::UI::Chain
