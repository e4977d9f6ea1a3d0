/*
 * Holds three maps by slot: owned stacks, the worn record and the buffs in force. VisitFields
 * sends the first two through ReadBySlot and WriteBySlot; Init then fills in slots the save lacked
 * and drops empty records. It has to run before lookups, stacking and sorting, which dereference
 * records without a null check. The mutators mark the state changed themselves but touch one map
 * each, so moving a piece between the owned list and a slot, or renewing buffs with it, takes
 * several calls by the owner.
 */
#include "game/economy/peace/PeaceEquipmentsState.h"

#include <algorithm>
#include <utility>

#include "game/economy/peace/PeaceEquipmentTypeNames.h"
#include "platform/json/JsonCodec.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

namespace {

const std::string kTag = Platform::LogTag("PeaceEquipmentsState");

// A member that names no slot is dropped with a log line, so one stray entry does not cost
// the whole state.
template <class Value>
void ReadBySlot(const Platform::JsonValue& in, std::map<PeaceEquipmentsState::Type, Value>& target,
                const Platform::JsonReader& reader) {
    if (!in.is_object()) Platform::JsonDetail::Mismatch("an object", in);
    // Entries gather in a separate map that replaces the target at the end, so a slot the target
    // held before and the input lacks does not survive the read.
    std::map<PeaceEquipmentsState::Type, Value> fresh;
    for (auto member = in.begin(); member != in.end(); ++member) {
        const auto type = PeaceEquipmentTypeFromName(member.key());
        if (!type) {
            Platform::Log::Error(kTag + "Dropped the equipment of " + member.key() +
                                 ": no slot has that name");
            continue;
        }
        Value value{};
        Platform::JsonDetail::AtMember(
            member.key(), [&] { Platform::JsonDetail::ReadValue(value, member.value(), reader); });
        fresh[*type] = std::move(value);
    }
    target = std::move(fresh);
}

// Starts from an empty object, so a map with no entries is written as {} and passes the object
// check of ReadBySlot.
template <class Value>
void WriteBySlot(const std::map<PeaceEquipmentsState::Type, Value>& values,
                 Platform::JsonValue& out) {
    out = Platform::JsonValue::object();
    for (const auto& [type, value] : values) {
        Platform::JsonDetail::WriteValue(value, out[std::string(PeaceEquipmentTypeName(type))]);
    }
}

}  // namespace

void PeaceEquipmentsState::VisitFields(Platform::JsonFields& fields) {
    fields.Custom("equipments", equipments_, &ReadBySlot<OwnedList>, &WriteBySlot<OwnedList>);
    fields.Custom("used_equipments", usedEquipments_, &ReadBySlot<Record>, &WriteBySlot<Record>);
}

Platform::Task<> PeaceEquipmentsState::Init() {
    for (Type type : kPeaceEquipmentTypes) {
        // Indexing creates the list of a slot the save did not mention. The null test comes first
        // because the count is read through the record.
        std::erase_if(equipments_[type],
                      [](const Record& record) { return !record || record->Count <= 0; });
        activeBuffs_.try_emplace(type);
    }
    // A slot saved with a null record becomes a slot with no entry, so code walking the worn
    // pieces meets no null.
    std::erase_if(usedEquipments_, [](const auto& used) { return !used.second; });
    SetChanged(true);
    co_return;
}

const PeaceEquipmentsState::OwnedList& PeaceEquipmentsState::Owned(Type type) const {
    // The result is a reference, so the empty answer needs an object that outlives the call; find,
    // unlike indexing, adds no slot.
    static const OwnedList none;
    auto found = equipments_.find(type);
    return found != equipments_.end() ? found->second : none;
}

const BuffList& PeaceEquipmentsState::ActiveBuffs(Type type) const {
    static const BuffList none;
    auto found = activeBuffs_.find(type);
    return found != activeBuffs_.end() ? found->second : none;
}

// The pointer shares the stored record, so an edit through it is an edit of the worn piece.
PeaceEquipmentsState::Record PeaceEquipmentsState::Used(Type type) const {
    auto found = usedEquipments_.find(type);
    return found != usedEquipments_.end() ? found->second : nullptr;
}

PeaceEquipmentsState::Record PeaceEquipmentsState::FindOwned(Type type,
                                                             const std::string& id) const {
    const OwnedList& owned = Owned(type);
    auto found = std::ranges::find(owned, id, [](const Record& record) { return record->Id; });
    return found != owned.end() ? *found : nullptr;
}

std::string PeaceEquipmentsState::AddEquipment(const Record& record, Type type) {
    OwnedList& owned = equipments_[type];
    SetChanged(true);
    for (const Record& stack : owned) {
        if (stack->Stacks(*record)) {
            // The stack keeps its own id and the incoming record is not stored: 2 pieces joining a
            // stack of 3 make 5 under the old id.
            stack->SetCount(stack->Count + record->Count);
            return stack->Id;
        }
    }
    owned.push_back(record);
    return record->Id;
}

bool PeaceEquipmentsState::RemoveEquipment(Type type, const std::string& id, int count) {
    OwnedList& owned = equipments_[type];
    auto found = std::ranges::find(owned, id, [](const Record& record) { return record->Id; });
    if (found == owned.end()) return false;
    (*found)->SetCount((*found)->Count - count);
    // Taking 2 or 3 pieces from a stack of 2 ends the same way: the stack goes and the call
    // returns true.
    if ((*found)->Count <= 0) owned.erase(found);
    SetChanged(true);
    return true;
}

// A record already in the slot is replaced, not returned to the owned list; a caller that wants to
// keep it must add it back first.
void PeaceEquipmentsState::SetEquipment(Type type, Record record) {
    usedEquipments_[type] = std::move(record);
    SetChanged(true);
}

void PeaceEquipmentsState::RemoveEquipmentFromSlot(Type type) {
    usedEquipments_.erase(type);
    SetChanged(true);
}

void PeaceEquipmentsState::AddActiveBuffs(Type type, const BuffList& buffs) {
    BuffList& active = activeBuffs_[type];
    // Appends to what is there, so a caller changing pieces takes the old buffs first or both sets
    // stay listed.
    active.insert(active.end(), buffs.begin(), buffs.end());
    SetChanged(true);
}

BuffList PeaceEquipmentsState::TakeActiveBuffs(Type type) {
    BuffList taken = std::exchange(activeBuffs_[type], {});
    SetChanged(true);
    return taken;
}

void PeaceEquipmentsState::SortEquipments(
    Type type, const std::function<int(const PeaceEquipmentSaveData&)>& rank) {
    // Greater-than puts high ranks in front: ranks 1, 3, 3 become 3, 3, 1, the two 3s in their
    // earlier order. The rank is asked for anew at each comparison, so it must not vary during the
    // sort.
    std::ranges::stable_sort(equipments_[type], [&](const Record& left, const Record& right) {
        return rank(*left) > rank(*right);
    });
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Economy
