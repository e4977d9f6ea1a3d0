#pragma once

#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progress/ProgressItemSaveData.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// The progress item in front of its strip: its picture, the item its defeat or purchase
// gives, and how close the next one is: a whole percentage, the active text while one
// stands on the board, or the max text at its spawn limit.
class ShowedProgressController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ShowedProgressController, "Tarnwell.Game")

public:
    using Record = std::shared_ptr<Board::ProgressItemSaveData>;

    Platform::ComponentRef<UIItemViewController> itemViewController;
    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    std::string maxLocalize = "Main/PROGRESS_MAX";
    std::string activeLocalize = "Main/PROGRESS_ACTIVE";

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(Record item);
    void UpdateProgress(const Record& item);
    // Fire and forget.
    void InitReward(const ZazeZode::Game::MergeItemData* kind);

    const Record& CurrentItem() const { return currentItem_; }

private:
    Platform::Task<> InitRewardAsync(const ZazeZode::Game::MergeItemData* kind);

    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItemsConfig_;
    Record currentItem_;
};

}  // namespace Tarnwell::Game::UI::Main
