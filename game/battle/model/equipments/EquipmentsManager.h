#pragma once

#include <memory>

#include "core/contracts/app/IManager.h"
#include "game/battle/model/equipments/EquipmentInfo.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/equipments/GeneratedEquipmentInfo.h"
#include "game/battle/model/equipments/TotalScoreChangeInfo.h"
#include "game/battle/model/generation/IGenerationParams.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/battle/equipments/BattleEquipmentsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

class EquipmentsGenerationManager;
class HeroManager;

// The hero's equipment: at most one worn piece per slot and one pending piece, the last one
// summoned. Keeping the pending piece puts it on (the piece it replaces is given up);
// discarding it gives it up. A given-up piece gives the hero its rarity's experience. Also
// the hero's total stats and gear score over the worn pieces.
class EquipmentsManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", EquipmentsManager, "Tarnwell.Runtime")

public:
    explicit EquipmentsManager(Platform::IObjectResolver& resolver);

    // Each piece put on, with its slot.
    Platform::Observable<EquipmentInfo> OnSetEquipment() const { return onSetEquipment_; }
    // The gear score before and after each piece put on, also when it did not change.
    Platform::Observable<TotalScoreChangeInfo> OnChangeTotalScore() const {
        return onChangeTotalScore_;
    }

    // The pending piece; none when there is none.
    std::shared_ptr<EquipmentSaveData> GeneratedEquipment() const;
    // The piece worn in the slot, or none.
    std::shared_ptr<EquipmentSaveData> GetEquipment(Data::Equipments::EquipmentsType type) const;

    // Summons a piece and makes it the pending one (a pending piece it replaces gives
    // nothing). While a slot is empty the piece is for the first empty slot, unless the
    // caller's list names a type.
    GeneratedEquipmentInfo GenerateEquipment(GenerationParamsList params = {});
    // Puts the pending piece on; without one it does nothing but log.
    void SetEquipment();
    // Gives a piece up for the hero's experience; the pending piece stops being pending. A
    // worn piece stays worn: it leaves its slot only by being replaced.
    void RemoveEquipment(const std::shared_ptr<EquipmentSaveData>& equipment);

    // New lists of new objects, one per stat class, summed over the worn pieces in the order
    // the slots were filled.
    StatInfoList GetTotalStats() const;
    StatInfoList GetTotalAdditionalStats() const;
    // (D + 0.25 × H) × (2 × A + 1): the first damage and health main stats and the sum of
    // the additional stats in hundredths.
    float GetEquipmentScore(const EquipmentSaveData& equipment) const;
    float GetTotalScore() const;

private:
    std::shared_ptr<EquipmentsState> state_;
    std::shared_ptr<HeroManager> heroManager_;
    std::shared_ptr<EquipmentsGenerationManager> generationManager_;
    std::shared_ptr<const Data::Equipments::BattleEquipmentsConfig> equipmentsConfig_;
    Platform::Lazy<Board::IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Subject<EquipmentInfo> onSetEquipment_;
    Platform::Subject<TotalScoreChangeInfo> onChangeTotalScore_;
};

}  // namespace Tarnwell::Game::Managers::Battle
