/*
 * Manages bunker equipment: owned stacks, one worn piece per slot, and the buffs that the worn
 * pieces give. The state keeps the stacks, the worn records and each slot's list of active buffs,
 * while the buffs manager holds the buffs in force; the two buff lists have to change together.
 * Wearing goes through Equip and taking off through RemoveUsedEquipment, and an upgrade combines
 * both with adding and removing stacks. Changes to the stacks end with a sort of that slot. The
 * experience methods only calculate and change nothing.
 */
#include "game/economy/peace/PeaceEquipmentsManager.h"

#include "game/economy/feats/checkers/EquipmentsBonusChecker.h"
#include "game/economy/peace/PeaceEquipmentTypeNames.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Common::Utils::AsyncResult;
using ZazeZode::Game::FeedBuffData;
using ZazeZode::Game::PeaceEquipmentInfo;
using ZazeZode::Game::PeaceEquipmentRarityInfo;

namespace {

const std::string kTag = Platform::LogTag("PeaceEquipmentsManager");

// Makes a std::string so that the log lines can be joined with +. A value of no slot gives empty
// text.
std::string SlotText(PeaceEquipmentsManager::Type type) {
    return std::string(PeaceEquipmentTypeName(type));
}

}  // namespace

// The feats checker and the analytics are held lazily; they are first used when a piece is worn or
// upgraded.
PeaceEquipmentsManager::PeaceEquipmentsManager(Platform::IObjectResolver& resolver)
    : config_(resolver.Resolve<ZazeZode::Game::PeaceEquipmentsConfig>()),
      state_(resolver.Resolve<PeaceEquipmentsState>()),
      buffsManager_(resolver.Resolve<IBuffsManager>()),
      featsCheckerService_(resolver.ResolveLazy<Board::IFeatsMilestoneCheckerService>()),
      gameAnalyticsManager_(resolver.ResolveLazy<ZazeZode::Game::IGameAnalyticsManager>()) {}

Platform::Task<AsyncResult<>> PeaceEquipmentsManager::Init() {
    // Buffs of worn pieces are rebuilt from the config at each start. The state gets the same list
    // as the buffs manager, because RemoveUsedEquipment later takes from the state what the
    // manager has to drop.
    for (const auto& [type, piece] : state_->UsedEquipments()) {
        BuffList buffs = PieceBuffs(*piece);
        state_->AddActiveBuffs(type, buffs);
        buffsManager_->AddBuffs(buffs, true);
    }
    for (Type type : kPeaceEquipmentTypes) SortEquipments(type);
    co_return AsyncResult<>();
}

std::optional<std::string> PeaceEquipmentsManager::AddEquipment(const std::string& dataId,
                                                                int count, int level,
                                                                int experience) {
    // The record takes level, experience and count, in another order than the parameters here. All
    // three are int, so a swap would still compile.
    return AddEquipment(std::make_shared<PeaceEquipmentSaveData>(dataId, level, experience, count));
}

// A null record or a kind without config info gives nullopt before the state is touched, and so
// does a count of zero or less, which is also logged. The id returned is the one the state reports
// for the stack.
std::optional<std::string> PeaceEquipmentsManager::AddEquipment(const Record& record) {
    const PeaceEquipmentInfo* info = record ? config_->GetInfo(record->DataId) : nullptr;
    if (!info) return std::nullopt;
    if (record->Count <= 0) {
        Platform::Log::Error(kTag + "No pieces of " + record->DataId + " to add: count " +
                             std::to_string(record->Count));
        return std::nullopt;
    }
    std::string id = state_->AddEquipment(record, info->Type);
    SortEquipments(info->Type);
    return id;
}

void PeaceEquipmentsManager::RemoveEquipment(Type type, const std::string& id, int count) {
    if (!state_->RemoveEquipment(type, id, count)) {
        Platform::Log::Error(kTag + "No equipment " + id + " in " + SlotText(type) + " to remove");
        return;
    }
    SortEquipments(type);
}

void PeaceEquipmentsManager::SetEquipment(Type type, const std::string& id) {
    Equip(type, id);
}

// Wears one piece of an owned stack. The worn piece is a new record with a count of 1 and an id of
// its own, so callers must use the returned record's Id and not the id they passed in. Returns
// null when the stack or its config info is not found.
PeaceEquipmentsManager::Record PeaceEquipmentsManager::Equip(Type type, const std::string& id) {
    const Record owned = state_->FindOwned(type, id);
    if (!owned) {
        Platform::Log::Error(kTag + "No equipment " + id + " in " + SlotText(type) + " to wear");
        return nullptr;
    }
    // Checked before the slot is cleared, so a refusal leaves the piece worn now, and its buffs,
    // in place.
    if (!config_->GetInfo(owned->DataId)) return nullptr;
    // The old piece's buffs go with it, then it returns to the owned stacks. The local pointer
    // keeps the record alive once the slot has let go of it.
    if (const Record worn = state_->Used(type)) {
        RemoveUsedEquipment(type);
        state_->AddEquipment(worn, type);
    }
    auto record = std::make_shared<PeaceEquipmentSaveData>(owned->DataId, owned->Level,
                                                           owned->ExpProgress, 1);
    state_->SetEquipment(type, record);
    state_->RemoveEquipment(type, id, 1);
    const BuffList buffs = PieceBuffs(*record);
    buffsManager_->AddBuffs(buffs);
    state_->AddActiveBuffs(type, buffs);
    SortEquipments(type);
    // Subscribers and the feat check come last, when the slot, the stacks and the buffs already
    // agree.
    onSetEquipment_.OnNext(record);
    featsCheckerService_->CheckFeat(std::make_shared<EquipmentsBonusChecker>());
    return record;
}

void PeaceEquipmentsManager::RemoveEquipmentFromSlot(Type type) {
    const Record worn = state_->Used(type);
    if (!worn) {
        Platform::Log::Error(kTag + "No equipment is worn in " + SlotText(type));
        return;
    }
    // RemoveUsedEquipment only clears the slot and its buffs, so the piece has to be put back
    // among the stacks separately.
    state_->AddEquipment(worn, type);
    RemoveUsedEquipment(type);
    SortEquipments(type);
    onRemoveEquipmentFromSlot_.OnNext(type);
}

void PeaceEquipmentsManager::RemoveUsedEquipment(Type type) {
    if (!state_->Used(type)) return;
    // The whole list is taken out before its buffs go, so none is left behind in force.
    buffsManager_->RemoveBuffs(state_->TakeActiveBuffs(type));
    state_->RemoveEquipmentFromSlot(type);
}

// Replaces one piece by a new one with the given level and experience, which are stored as passed
// and not calculated here. Returns the id under which the new piece can be found, worn or owned.
std::optional<std::string> PeaceEquipmentsManager::UpgradeEquipment(
    Type type, const std::string& dataId, int level, int experience, const std::string& id,
    const std::map<std::string, int>& consumed) {
    // Comes before the consumed pieces are removed, so an unknown kind costs the player nothing.
    if (!config_->GetInfo(dataId)) return std::nullopt;
    for (const auto& [consumedId, count] : consumed) RemoveEquipment(type, consumedId, count);
    const bool wasWorn = IsUsedEquipment(type, id);
    std::optional<std::string> newId =
        AddEquipment(std::make_shared<PeaceEquipmentSaveData>(dataId, level, experience, 1));
    if (!newId) return std::nullopt;
    std::string result = *newId;
    if (wasWorn) {
        // The old piece is dropped, not returned to the stacks. With the slot already empty, Equip
        // finds nothing worn to put back, which would otherwise leave the player with both the old
        // and the new piece.
        RemoveUsedEquipment(type);
        // Equip makes another record, so the id from AddEquipment is replaced by that of the worn
        // piece.
        if (const Record worn = Equip(type, *newId)) result = worn->Id;
    } else {
        // One piece leaves the old stack: of three at level 2, two stay and one is now at level 3.
        RemoveEquipment(type, id, 1);
    }
    onUpdate_.OnNext();
    gameAnalyticsManager_->SendUpgradeModule(level, dataId);
    return result;
}

PeaceEquipmentsManager::Record PeaceEquipmentsManager::GetEquipment(Type type,
                                                                    const std::string& id) const {
    // The worn piece is kept apart from the owned stacks, so both places are searched.
    if (const Record worn = state_->Used(type); worn && worn->Id == id) return worn;
    return state_->FindOwned(type, id);
}

const ZazeZode::Game::PeaceEquipmentData* PeaceEquipmentsManager::GetEquipmentData(
    const std::string& dataId) const {
    return config_->GetDataById(dataId);
}

PeaceEquipmentsManager::Rarity PeaceEquipmentsManager::GetRarityType(
    const std::string& dataId) const {
    const PeaceEquipmentInfo* info = config_->GetInfo(dataId);
    // A kind without info counts as Common, and the level and experience checks that ask here then
    // use the Common row.
    return info ? info->RarityType : Rarity::Common;
}

bool PeaceEquipmentsManager::IsUsedEquipment(Type type, const std::string& id) const {
    const Record worn = state_->Used(type);
    return worn && worn->Id == id;
}

bool PeaceEquipmentsManager::IsMaxLevel(Type type, const std::string& id) const {
    const Record piece = GetEquipment(type, id);
    // A piece that is not found is not at its maximum. Without a rarity row the limit is 0, so a
    // piece of level 1 counts as being there.
    return piece && piece->Level >= GetMaxLevel(GetRarityType(piece->DataId));
}

int PeaceEquipmentsManager::GetMaxLevel(Rarity rarity) const {
    const PeaceEquipmentRarityInfo* row = config_->GetRarityInfo(rarity);
    return row ? row->MaxLevel : 0;
}

const PeaceEquipmentRarityInfo* PeaceEquipmentsManager::RarityInfoOf(
    const std::string& dataId) const {
    const PeaceEquipmentInfo* info = config_->GetInfo(dataId);
    return info ? config_->GetRarityInfo(info->RarityType) : nullptr;
}

// The piece only settles the rarity; the level is the caller's, so the buff of a level not yet
// reached can be asked for.
std::shared_ptr<FeedBuffData> PeaceEquipmentsManager::GetMainBuff(Type type, const std::string& id,
                                                                  int level) const {
    const Record piece = GetEquipment(type, id);
    const PeaceEquipmentRarityInfo* rarity = piece ? RarityInfoOf(piece->DataId) : nullptr;
    if (!rarity) return nullptr;
    return ZazeZode::Game::PeaceEquipmentsConfig::MainBuff(*rarity, level);
}

BuffList PeaceEquipmentsManager::GetAdditionalBuffs(const PeaceEquipmentInfo& info) const {
    return config_->GetExtraBuffs(info);
}

// Extra buffs come first and the main one last. A kind without info gives no buffs, and one
// without a rarity row gives just the extras.
BuffList PeaceEquipmentsManager::PieceBuffs(const PeaceEquipmentSaveData& piece) const {
    const PeaceEquipmentInfo* info = config_->GetInfo(piece.DataId);
    if (!info) return {};
    BuffList buffs = GetAdditionalBuffs(*info);
    if (const PeaceEquipmentRarityInfo* rarity = config_->GetRarityInfo(info->RarityType)) {
        buffs.push_back(ZazeZode::Game::PeaceEquipmentsConfig::MainBuff(*rarity, piece.Level));
    }
    return buffs;
}

float PeaceEquipmentsManager::GetTotalMainBuffValue() const {
    float total = 0;
    for (Type type : kPeaceEquipmentTypes) {
        for (const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff :
             state_->ActiveBuffs(type)) {
            // The first FeedBuffData of a slot is counted and the break moves on to the next slot,
            // so each slot adds at most one value.
            if (dynamic_cast<const FeedBuffData*>(buff.get())) {
                if (buff->Info) total += buff->Info->Value;
                break;
            }
        }
    }
    return total;
}

// With BaseExp 10, level 3 and a multiplier of 1.5 the need is 45. A missing rarity row gives 0,
// which CheckUpgradeProgress takes as the sign to stop.
float PeaceEquipmentsManager::CalculateNeedExp(Rarity rarity, int level) const {
    const PeaceEquipmentRarityInfo* row = config_->GetRarityInfo(rarity);
    return row ? row->BaseExp * static_cast<float>(level) * row->ExpLevelMultiplier : 0.0f;
}

// The same formula with the merge multiplier: what one piece of that level yields when it is
// merged.
float PeaceEquipmentsManager::CalculateMergeExp(Rarity rarity, int level) const {
    const PeaceEquipmentRarityInfo* row = config_->GetRarityInfo(rarity);
    return row ? row->BaseExp * static_cast<float>(level) * row->MergeExpLevelMultiplier : 0.0f;
}

EquipmentUpgradeProgress PeaceEquipmentsManager::CheckUpgradeProgress(Rarity rarity, int level,
                                                                      float experience) const {
    float need = CalculateNeedExp(rarity, level);
    // With BaseExp 10 and a multiplier of 1, 35 experience at level 1 pays 10, then 20, and ends
    // at level 3 with 5 left and 30 needed. Meeting the need exactly also raises the level. The
    // test for a need above 0 keeps a missing row from looping forever.
    while (need > 0 && experience - need >= 0) {
        experience -= need;
        ++level;
        need = CalculateNeedExp(rarity, level);
    }
    return {level, experience, need};
}

bool PeaceEquipmentsManager::CheckCanUpgradeEquipment(Type type,
                                                      const PeaceEquipmentSaveData& record) const {
    const float need = CalculateNeedExp(GetRarityType(record.DataId), record.Level);
    float gathered = static_cast<float>(record.ExpProgress);
    for (const Record& stack : state_->Owned(type)) {
        const float merged = CalculateMergeExp(GetRarityType(stack->DataId), stack->Level) *
                             static_cast<float>(stack->Count);
        // Fractions are cut per stack, after the count is applied: three pieces at 7.5 give 22,
        // not 22.5 or 21.
        gathered += static_cast<float>(static_cast<long long>(merged));
        // With a need of 30 and progress of 5, a stack worth 22 brings 27, and a further one worth
        // 4 brings 31 and ends the search.
        if (gathered >= need) return true;
    }
    return false;
}

void PeaceEquipmentsManager::SortEquipments(Type type) {
    state_->SortEquipments(type, [this](const PeaceEquipmentSaveData& piece) {
        // Quietly: a kind the config lacks sorts last.
        ZazeZode::Game::PeaceEquipmentData* row = nullptr;
        if (!config_->TryGetDataById(piece.DataId, row) || !row) return -1;
        const auto* info = row->GetComponent<PeaceEquipmentInfo>();
        // A row without equipment info gets the same key as a missing row.
        return info ? static_cast<int>(info->RarityType) : -1;
    });
}

}  // namespace Tarnwell::Game::Economy
