/*
 * Draws one possible drop as a picture and a percentage, skipping whichever of the two widgets is
 * not wired.
 */
#include "game/ui/chain/ChanceSpawnItem.h"

#include <string>

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Chain {

void ChanceSpawnItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("chanceText", chanceText);
}

void ChanceSpawnItem::Init(const ZazeZode::Game::MergeItemViewComponent* view, int chance) {
    if (Main::UIItemViewController* picture = viewController.Get()) {
        Platform::Forget(picture->Init(view, true));
    }
    // The number is printed as given, without scaling: 12 becomes "12%".
    if (Platform::TextLabel* label = chanceText.Get()) label->SetText(std::to_string(chance) + "%");
}

}  // namespace Tarnwell::Game::UI::Chain
