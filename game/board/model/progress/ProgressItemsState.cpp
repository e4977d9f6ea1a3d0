/*
 * Holds the list of activated records and marks the state changed whenever a record is added or
 * edited. The constructor and Init prepare for loading and tidy up after it. Later a caller passes
 * a record by reference to a setter, which edits it in place, so the list sees the new values
 * through its shared pointer.
 */
#include "game/board/model/progress/ProgressItemsState.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/json/JsonTypes.h"

namespace Tarnwell::Game::Board {

ProgressItemsState::ProgressItemsState() {
    static std::once_flag registered;
    // The registration belongs to the type, not to one object, so call_once runs it a single time
    // however many states are constructed.
    std::call_once(registered, [] {
        Platform::JsonTypes<ProgressItemSaveData>::Register<EnemyProgressItemSaveData>();
        Platform::JsonTypes<ProgressItemSaveData>::Register<MerchantItemSaveData>();
    });
}

Platform::Task<> ProgressItemsState::Init() {
    std::erase(items_, nullptr);
    co_return;
}

std::shared_ptr<ProgressItemSaveData> ProgressItemsState::GetItem(std::string_view id) const {
    for (const std::shared_ptr<ProgressItemSaveData>& record : items_) {
        // The null test covers a lookup made before Init has dropped the empty entries.
        if (record && record->Id == id) return record;
    }
    return nullptr;
}

void ProgressItemsState::AddItem(std::shared_ptr<ProgressItemSaveData> record) {
    items_.push_back(std::move(record));
    SetChanged(true);
}

void ProgressItemsState::SetProgress(ProgressItemSaveData& record, float percents) {
    record.PercentsProgress = percents;
    SetChanged(true);
}

void ProgressItemsState::SetHealth(EnemyProgressItemSaveData& record, int health) {
    record.Health = health;
    SetChanged(true);
}

void ProgressItemsState::SetLimit(ProgressItemSaveData& record, int spawnCount) {
    record.SpawnCount = spawnCount;
    SetChanged(true);
}

void ProgressItemsState::CreateFieldItem(ProgressItemSaveData& record) {
    record.PercentsProgress = 0;
    SetChanged(true);
}

void ProgressItemsState::CreateFieldEnemy(EnemyProgressItemSaveData& record, int health) {
    record.PercentsProgress = 0;
    record.Health = health;
    SetChanged(true);
}

void ProgressItemsState::CreateFieldMerchant(MerchantItemSaveData& record,
                                             std::map<std::string, std::string> slots) {
    record.PercentsProgress = 0;
    record.Slots = std::move(slots);
    SetChanged(true);
}

void ProgressItemsState::DestroyItem(ProgressItemSaveData& record) {
    // Other kinds fail the cast and are only marked changed; a merchant's Slots stay until
    // CreateFieldMerchant replaces them.
    if (auto* enemy = dynamic_cast<EnemyProgressItemSaveData*>(&record)) enemy->Health = 0;
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Board
