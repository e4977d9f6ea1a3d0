#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/battle/model/equipments/GeneratedEquipmentInfo.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The hero's worn pieces, one per slot in the order the slots were first filled (saved as an
// object by slot name: {"Head": {...}, "Body": {...}}), and the pending piece, the last one
// summoned and not yet kept or given up. Each change marks the state changed.
class EquipmentsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", EquipmentsState, "Tarnwell.Runtime")

public:
    using WornPiece =
        std::pair<Data::Equipments::EquipmentsType, std::shared_ptr<EquipmentSaveData>>;

    std::string SaveKey() const override { return "EquipmentsState"; }
    // After the saved text was read: a pending piece without data or for no slot is dropped,
    // with a log line.
    Platform::Task<> Init() override;

    // In the order the slots were first filled.
    const std::vector<WornPiece>& Equipments() const { return equipments_; }
    const std::optional<GeneratedEquipmentInfo>& GeneratedEquipment() const {
        return generatedEquipment_;
    }

    // Puts the piece into the slot, replacing the one there.
    void SetEquipment(Data::Equipments::EquipmentsType type,
                      std::shared_ptr<EquipmentSaveData> equipment);
    // Sets or clears the pending piece.
    void SetGeneratedEquipment(std::optional<GeneratedEquipmentInfo> generated);
    // Gives a piece another look, when its saved look has left the view config.
    void ResetItemView(EquipmentSaveData& equipment, std::string viewId);

    void VisitFields(Platform::JsonFields& fields) override {
        fields.Custom("equipments", equipments_, &ReadEquipments, &WriteEquipments);
        fields("generated_equipment", generatedEquipment_);
    }

private:
    // A member that names no slot, or holds no piece, is dropped with a log line.
    static void ReadEquipments(const Platform::JsonValue& in, std::vector<WornPiece>& target,
                               const Platform::JsonReader& reader);
    static void WriteEquipments(const std::vector<WornPiece>& equipments, Platform::JsonValue& out);

    std::vector<WornPiece> equipments_;
    std::optional<GeneratedEquipmentInfo> generatedEquipment_;
};

}  // namespace Tarnwell::Game::Managers::Battle
