/*
 * Compares a piece's main buff at its level with the value one level higher, both asked from the
 * manager. It follows no events, so Init has to be called again after the piece changes.
 */
#include "game/ui/peace/MainBuffItem.h"

#include <string>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

namespace {

std::string ValueAt(const Economy::PeaceEquipmentsManager& manager,
                    ZazeZode::Game::PeaceEquipmentType type, const std::string& id, int level) {
    const auto buff = manager.GetMainBuff(type, id, level);
    // No buff at that level gives an empty text, which clears what the label held before.
    return buff ? buff->GetValue() : std::string();
}

}  // namespace

void MainBuffItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("descriptionText", descriptionText).Required("currentValueText", currentValueText);
    fields("arrow", arrow)("nextValueText", nextValueText);
}

void MainBuffItem::Inject(Platform::IObjectResolver& resolver) {
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
}

void MainBuffItem::Init(ZazeZode::Game::PeaceEquipmentType type,
                        const Economy::PeaceEquipmentSaveData& piece) {
    if (!manager_) return;
    if (Platform::TextLabel* label = currentValueText.Get()) {
        label->SetText(ValueAt(*manager_, type, piece.Id, piece.Level));
    }
    // Asked once and used for both the label and the arrow, so the two always agree.
    const bool atMax = manager_->IsMaxLevel(type, piece.Id);
    if (Platform::TextLabel* label = nextValueText.Get()) {
        // A piece at level 4 below its maximum asks for level 5. At the maximum the text is
        // cleared, not skipped, since the item may have shown another piece before.
        label->SetText(atMax ? std::string() : ValueAt(*manager_, type, piece.Id, piece.Level + 1));
    }
    if (Platform::Node* mark = arrow.Get()) mark->SetActive(!atMax);
}

}  // namespace Tarnwell::Game::UI::Peace
