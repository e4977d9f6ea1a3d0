/*
 * Writes the text of a locked section.
 */
#include "game/ui/energy/LockedState.h"

#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Energy {

void LockedState::VisitFields(Platform::FieldVisitor& fields) {
    fields("lockedText", lockedText)("lockedLocalizeKey", lockedLocalizeKey);
}

void LockedState::Init(const std::string& openerName) {
    if (Platform::TextLabel* label = lockedText.Get()) {
        // The opener's name fills the text's one parameter; the container passes an empty string
        // when it can't find the name, and the text is set all the same.
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            lockedLocalizeKey, {openerName}));
    }
}

}  // namespace Tarnwell::Game::UI::Energy
