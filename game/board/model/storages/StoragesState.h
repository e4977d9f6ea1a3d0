#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/board/model/storages/StorageSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The storages the player owns, in the order they were bought. Records are never removed.
// Each write marks the state changed.
class StoragesState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", StoragesState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "StoragesState"; }

    const std::vector<StorageSaveData>& Storages() const { return storages_; }
    // None when the kind is not owned.
    const StorageSaveData* Find(std::string_view storageId) const;

    // A record at level 0, empty; nothing when the kind is owned already.
    void AddStorage(const std::string& storageId);
    void AddItemInStorage(std::string_view storageId, const std::string& itemId);
    // False, with nothing changed, when the storage holds no item of the kind.
    bool TakeItem(std::string_view storageId, const std::string& itemId);
    void SetLevel(std::string_view storageId, int level);

    void VisitFields(Platform::JsonFields& fields) override { fields("storages", storages_); }

private:
    StorageSaveData* FindMutable(std::string_view storageId);

    std::vector<StorageSaveData> storages_;
};

}  // namespace Tarnwell::Game::Board
