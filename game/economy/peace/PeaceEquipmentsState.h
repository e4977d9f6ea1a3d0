#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/peace/PeaceEquipmentSaveData.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The bunker equipment the player owns: the stacks not worn, per slot, and the piece worn in
// each slot (saved as objects by slot name: {"Generator": ...}). The buffs the worn pieces
// give are kept beside them but not saved: they are rebuilt at every start. Each change marks
// the state changed.
class PeaceEquipmentsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", PeaceEquipmentsState, "Tarnwell.Game")

public:
    using Type = ZazeZode::Game::PeaceEquipmentType;
    using Record = std::shared_ptr<PeaceEquipmentSaveData>;
    using OwnedList = std::vector<Record>;

    std::string SaveKey() const override { return "PeaceEquipmentsState"; }
    // After the saved text was read: every slot has an owned list and an empty buff list;
    // empty records and stacks of no pieces are dropped.
    Platform::Task<> Init() override;

    const std::map<Type, OwnedList>& Equipments() const { return equipments_; }
    const std::map<Type, Record>& UsedEquipments() const { return usedEquipments_; }
    // Empty for a slot without any.
    const OwnedList& Owned(Type type) const;
    const BuffList& ActiveBuffs(Type type) const;
    // None when the slot holds no piece.
    Record Used(Type type) const;
    // None when no stack of the slot has the id.
    Record FindOwned(Type type, const std::string& id) const;

    // Joins the stack of the same kind, level and experience, or becomes a stack of its own;
    // the id of the stack that holds the pieces.
    std::string AddEquipment(const Record& record, Type type);
    // Takes pieces off the stack; a stack left with none goes. False when no stack has the id.
    bool RemoveEquipment(Type type, const std::string& id, int count);
    void SetEquipment(Type type, Record record);
    // Empties the slot; the piece is not returned to the owned list.
    void RemoveEquipmentFromSlot(Type type);
    void AddActiveBuffs(Type type, const BuffList& buffs);
    // The slot's buffs, whose list is left empty.
    BuffList TakeActiveBuffs(Type type);
    // Orders the slot's stacks by rank, highest first; equal ranks keep their order.
    void SortEquipments(Type type, const std::function<int(const PeaceEquipmentSaveData&)>& rank);

    void VisitFields(Platform::JsonFields& fields) override;

private:
    std::map<Type, OwnedList> equipments_;
    std::map<Type, Record> usedEquipments_;
    std::map<Type, BuffList> activeBuffs_;
};

}  // namespace Tarnwell::Game::Economy
