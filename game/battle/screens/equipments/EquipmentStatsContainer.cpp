/*
 * Passes an item, together with the row template, parent node and resolver, on to rows_, which
 * builds the rows.
 */
#include "game/battle/screens/equipments/EquipmentStatsContainer.h"

#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void EquipmentStatsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("statItemTemplate", statItemTemplate).Required("parent", parent);
}

void EquipmentStatsContainer::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = resolver.ResolveOptional<Platform::IObjectResolver>();
}

void EquipmentStatsContainer::Init(const Managers::Battle::EquipmentSaveData& equipment) {
    // The lock keeps the resolver alive for the whole Fill; if it has already gone, Fill gets a
    // null pointer.
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    rows_.Fill(equipment, nullptr, statItemTemplate.Get(), parent.Get(), resolver.get());
}

}  // namespace Tarnwell::Game::UI::Equipments
