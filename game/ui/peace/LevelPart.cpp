/*
 * Writes the saved level into the label through a localized term; the other two arguments are
 * unused because it has nothing to subscribe and no count to show.
 */
#include "game/ui/peace/LevelPart.h"

#include <cstdint>

#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Peace {

void LevelPart::VisitFields(Platform::FieldVisitor& fields) {
    fields("levelText", levelText)("levelKey", levelKey);
}

void LevelPart::Init(const Economy::PeaceEquipmentSaveData& saveData,
                     Platform::CompositeDisposable& /*disp*/, int /*maxCount*/) {
    if (Platform::TextLabel* label = levelText.Get()) {
        // The cast passes the level as a 64-bit number, the counted form of the term.
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            levelKey, static_cast<std::int64_t>(saveData.Level)));
    }
}

}  // namespace Tarnwell::Game::UI::Peace
