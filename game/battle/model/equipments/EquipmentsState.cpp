/*
 * Holds what the hero wears and what was last summoned, and converts the worn pieces to and from
 * their saved form. On loading, ReadEquipments filters the worn pieces while the fields are read,
 * and Init checks the pending piece afterwards. From then on the setters change the two fields and
 * mark the change.
 */
#include "game/battle/model/equipments/EquipmentsState.h"

#include <algorithm>

#include "platform/json/JsonCodec.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Managers::Battle {

using Data::Equipments::EquipmentsType;

Platform::Task<> EquipmentsState::Init() {
    // A type outside the slots would otherwise be put on later and saved under an empty name.
    if (generatedEquipment_ &&
        (!generatedEquipment_->Equipment ||
         Data::Equipments::EquipmentsTypeName(generatedEquipment_->Type).empty())) {
        Platform::Log::Error(Platform::LogTag("EquipmentsState") +
                             "Dropped the summoned piece: it has no data or no slot");
        generatedEquipment_.reset();
        SetChanged(true);
    }
    co_return;
}

void EquipmentsState::SetEquipment(EquipmentsType type,
                                   std::shared_ptr<EquipmentSaveData> equipment) {
    auto worn = std::ranges::find(equipments_, type, &WornPiece::first);
    if (worn != equipments_.end()) {
        // The entry keeps its place: with Head and Body filled in that order, a new Head still
        // comes before Body.
        worn->second = std::move(equipment);
    } else {
        equipments_.emplace_back(type, std::move(equipment));
    }
    SetChanged(true);
}

void EquipmentsState::SetGeneratedEquipment(std::optional<GeneratedEquipmentInfo> generated) {
    generatedEquipment_ = std::move(generated);
    SetChanged(true);
}

void EquipmentsState::ResetItemView(EquipmentSaveData& equipment, std::string viewId) {
    // The piece is edited in place and cannot mark the state itself, so a change of look has to go
    // through here to be marked.
    equipment.ResetViewId(std::move(viewId));
    SetChanged(true);
}

void EquipmentsState::ReadEquipments(const Platform::JsonValue& in, std::vector<WornPiece>& target,
                                     const Platform::JsonReader& reader) {
    if (!in.is_object()) Platform::JsonDetail::Mismatch("an object", in);
    // Filled aside and moved over at the end, so an error thrown half way leaves the target as it
    // was.
    std::vector<WornPiece> fresh;
    for (auto member = in.begin(); member != in.end(); ++member) {
        const std::optional<EquipmentsType> type =
            Data::Equipments::EquipmentsTypeFromName(member.key());
        if (!type || !member.value().is_object()) {
            Platform::Log::Error(Platform::LogTag("EquipmentsState") + "Dropped the worn piece " +
                                 member.key() + ": " +
                                 (type ? "it is no object" : "no slot has that name"));
            continue;
        }
        auto piece = std::make_shared<EquipmentSaveData>();
        Platform::JsonDetail::AtMember(
            member.key(), [&] { Platform::JsonDetail::ReadValue(*piece, member.value(), reader); });
        // If two members name one slot, the later piece takes the earlier one's place, keeping one
        // entry per slot.
        auto same = std::ranges::find(fresh, *type, &WornPiece::first);
        if (same != fresh.end()) {
            same->second = std::move(piece);
        } else {
            fresh.emplace_back(*type, std::move(piece));
        }
    }
    target = std::move(fresh);
}

void EquipmentsState::WriteEquipments(const std::vector<WornPiece>& equipments,
                                      Platform::JsonValue& out) {
    out = Platform::JsonValue::object();
    for (const auto& [type, piece] : equipments) {
        // A slot holding null is left out, since the reader would drop such a member with a log
        // line.
        if (!piece) continue;
        Platform::JsonDetail::WriteValue(
            *piece, out[std::string(Data::Equipments::EquipmentsTypeName(type))]);
    }
}

}  // namespace Tarnwell::Game::Managers::Battle
