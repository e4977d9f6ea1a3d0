/*
 * Writes the unlock line by localizing unlockKey with the item's name as its argument. The text is
 * made once per Init, so a language change needs another call.
 */
#include "game/ui/offline/LockedState.h"

#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void LockedState::VisitFields(Platform::FieldVisitor& fields) {
    fields("unlockText", unlockText)("unlockKey", unlockKey);
}

void LockedState::Init(const std::string& itemName) {
    if (Platform::TextLabel* label = unlockText.Get()) {
        label->SetText(
            ZazeZode::Modules::Localization::LocalizationUtils::Localize(unlockKey, {itemName}));
    }
}

}  // namespace Tarnwell::Game::UI
