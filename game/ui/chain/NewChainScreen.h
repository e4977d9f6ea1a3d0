#pragma once

#include <deque>
#include <memory>
#include <string>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/neighbours/NewChainScreenParams.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/ui/chain/ChainItemInfoController.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Chain {

// Announces the chains a new station opened, one at a time: the chain's first grade that
// shows a level, large, with its name, description, stats and the strip up to it. Each close
// press moves on; a press with nothing left closes the alert.
class NewChainScreen final : public ZazeZode::UI::BaseScreenOf<Board::NewChainScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", NewChainScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> itemViewController;
    Platform::ComponentRef<ChainItemInfoController> chains;
    Platform::ComponentRef<Platform::TextLabel> itemNameText;
    Platform::ComponentRef<Platform::TextLabel> itemDescText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    // True when a chain was shown; the chain's id is used up either way.
    Platform::Task<bool> ShowItem();
    Platform::Task<> OnCloseClicked();

    // The ids not shown yet.
    const std::deque<std::string>& Chains() const { return queue_; }

private:
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::deque<std::string> queue_;
    const ZazeZode::Game::MergeItemData* parentItem_ = nullptr;
};

}  // namespace Tarnwell::Game::UI::Chain
