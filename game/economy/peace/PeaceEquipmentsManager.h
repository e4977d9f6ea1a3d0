#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/contracts/app/IManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/peace/EquipmentUpgradeProgress.h"
#include "game/economy/peace/PeaceEquipmentsState.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The bunker's equipment: pieces owned in stacks, one piece worn per slot, and levels gained
// by consuming other pieces of the slot as experience. The worn piece gives its kind's extra
// buffs and a main feed buff that grows with its level; whatever changes the worn piece, the
// slot's buffs are taken off whole before the new piece's go on, so one set is ever in force.
class PeaceEquipmentsManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", PeaceEquipmentsManager, "Tarnwell.Game")

public:
    using Type = ZazeZode::Game::PeaceEquipmentType;
    using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;
    using Record = PeaceEquipmentsState::Record;

    // The config, the state and the buffs; the quests and the analytics when first used.
    explicit PeaceEquipmentsManager(Platform::IObjectResolver& resolver);

    // Puts the worn pieces' buffs in force as restored ones and sorts every slot's stacks.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    const std::map<Type, PeaceEquipmentsState::OwnedList>& Equipments() const {
        return state_->Equipments();
    }
    const std::map<Type, Record>& UsedEquipments() const { return state_->UsedEquipments(); }
    const BuffList& ActiveBuffs(Type type) const { return state_->ActiveBuffs(type); }

    // Owns pieces of a kind; the id of the stack that holds them. None, logged, for a kind the
    // config does not describe (its slot is unknown).
    std::optional<std::string> AddEquipment(const std::string& dataId, int count, int level,
                                            int experience);
    std::optional<std::string> AddEquipment(const Record& record);
    // Takes pieces off an owned stack; an unknown id is logged and changes nothing.
    void RemoveEquipment(Type type, const std::string& id, int count);
    // Wears one piece of the owned stack, returning any worn piece to the owned list; an id
    // not owned, or a kind the config lacks, changes nothing.
    void SetEquipment(Type type, const std::string& id);
    // Returns the worn piece to the owned list and empties the slot.
    void RemoveEquipmentFromSlot(Type type);
    // Takes the worn piece's buffs off and empties the slot; the piece is dropped.
    void RemoveUsedEquipment(Type type);
    // Makes one piece of the kind at the new level and experience out of the piece `id` and
    // the consumed pieces (id to count); a worn piece stays worn. The id of the new piece's
    // record (the worn one's when it was worn).
    std::optional<std::string> UpgradeEquipment(Type type, const std::string& dataId, int level,
                                                int experience, const std::string& id,
                                                const std::map<std::string, int>& consumed);

    // The worn piece when its id matches, else the owned stack of the slot with the id.
    Record GetEquipment(Type type, const std::string& id) const;
    const ZazeZode::Game::PeaceEquipmentData* GetEquipmentData(const std::string& dataId) const;
    // Common, logged, for a kind the config lacks.
    Rarity GetRarityType(const std::string& dataId) const;
    bool IsUsedEquipment(Type type, const std::string& id) const;
    bool IsMaxLevel(Type type, const std::string& id) const;
    int GetMaxLevel(Rarity rarity) const;

    // A feed buff of the piece's rarity at the level; none when the piece or its rarity row is
    // unknown.
    std::shared_ptr<ZazeZode::Game::FeedBuffData> GetMainBuff(Type type, const std::string& id,
                                                              int level) const;
    BuffList GetAdditionalBuffs(const ZazeZode::Game::PeaceEquipmentInfo& info) const;
    // Over the slots, the value of the first feed buff each has in force.
    float GetTotalMainBuffValue() const;

    float CalculateNeedExp(Rarity rarity, int level) const;
    float CalculateMergeExp(Rarity rarity, int level) const;
    // Raises the level while the experience covers its need. A need of 0 or less would rise
    // for ever: the level stops there, its need reported as it is.
    EquipmentUpgradeProgress CheckUpgradeProgress(Rarity rarity, int level, float experience) const;
    // Whether the slot's owned stacks, merged away, bring the piece to its next level.
    bool CheckCanUpgradeEquipment(Type type, const PeaceEquipmentSaveData& record) const;
    // Highest rarity first.
    void SortEquipments(Type type);

    Platform::Observable<Record> OnSetEquipment() const { return onSetEquipment_.AsObservable(); }
    Platform::Observable<Type> OnRemoveEquipmentFromSlot() const {
        return onRemoveEquipmentFromSlot_.AsObservable();
    }
    Platform::Observable<void> OnUpdate() const { return onUpdate_.AsObservable(); }

private:
    // The piece's buffs: its kind's extra ones, then its main buff.
    BuffList PieceBuffs(const PeaceEquipmentSaveData& piece) const;
    // SetEquipment, giving the newly worn record.
    Record Equip(Type type, const std::string& id);
    // The row of the kind's rarity; none, logged, when there is none.
    const ZazeZode::Game::PeaceEquipmentRarityInfo* RarityInfoOf(const std::string& dataId) const;

    std::shared_ptr<const ZazeZode::Game::PeaceEquipmentsConfig> config_;
    std::shared_ptr<PeaceEquipmentsState> state_;
    std::shared_ptr<IBuffsManager> buffsManager_;
    Platform::Lazy<Board::IFeatsMilestoneCheckerService> featsCheckerService_;
    Platform::Lazy<ZazeZode::Game::IGameAnalyticsManager> gameAnalyticsManager_;
    Platform::Subject<Record> onSetEquipment_;
    Platform::Subject<Type> onRemoveEquipmentFromSlot_;
    Platform::Subject<void> onUpdate_;
};

}  // namespace Tarnwell::Game::Economy
