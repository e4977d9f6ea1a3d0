/*
 * Localizes the heading with the tier number as its one argument and writes it to the label.
 */
#include "game/ui/stations/TierTitleContainer.h"

#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

void TierTitleContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("titleText", titleText)("tierLocalizeKey", tierLocalizeKey);
}

void TierTitleContainer::Init(int tierNumber) {
    // Without a label nothing is localized; tier 3 passes "3".
    if (Platform::TextLabel* title = titleText.Get()) {
        title->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            tierLocalizeKey, {std::to_string(tierNumber)}));
    }
}

}  // namespace Tarnwell::Game::UI::Stations
