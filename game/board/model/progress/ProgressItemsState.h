#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/board/model/progress/EnemyProgressItemSaveData.h"
#include "game/board/model/progress/MerchantItemSaveData.h"
#include "game/board/model/progress/ProgressItemSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The activated progress items in activation order. A record stays for good once made; its
// appearances come and go. Each operation marks the state changed.
class ProgressItemsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", ProgressItemsState, "Tarnwell.Game")

public:
    using Records = std::vector<std::shared_ptr<ProgressItemSaveData>>;

    // Makes the record classes known to the save format.
    ProgressItemsState();

    std::string SaveKey() const override { return "ProgressItemsState"; }
    // After the saved text was read: empty entries of a damaged save are dropped.
    Platform::Task<> Init() override;

    const Records& ActivatedProgressItems() const { return items_; }
    // The first record of the kind, or none.
    std::shared_ptr<ProgressItemSaveData> GetItem(std::string_view id) const;

    void AddItem(std::shared_ptr<ProgressItemSaveData> record);
    void SetProgress(ProgressItemSaveData& record, float percents);
    void SetHealth(EnemyProgressItemSaveData& record, int health);
    void SetLimit(ProgressItemSaveData& record, int spawnCount);
    // The item appears on the board: its summoning starts over.
    void CreateFieldItem(ProgressItemSaveData& record);
    void CreateFieldEnemy(EnemyProgressItemSaveData& record, int health);
    void CreateFieldMerchant(MerchantItemSaveData& record,
                             std::map<std::string, std::string> slots);
    // The item left the board: an enemy's health becomes 0.
    void DestroyItem(ProgressItemSaveData& record);

    void VisitFields(Platform::JsonFields& fields) override { fields("progress_items", items_); }

private:
    Records items_;
};

}  // namespace Tarnwell::Game::Board
