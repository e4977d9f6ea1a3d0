/*
 * Declares the component behind the strip and stats of one chain item. Init does both steps at
 * once, and a caller may also run CreateStats and CreateItems itself, passing the same key to both
 * so that stats and strip agree.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/data/chains/ItemChainData.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeItemData.h"
#include "game/ui/chain/ChainStatController.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// One new chain's stat rows and its strip: the station that opened it, then each grade up to
// the shown one, with an arrow between each two pictures.
class ChainItemInfoController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ChainItemInfoController, "Tarnwell.Game")

public:
    // Rows are matched by their stat kind, so their order here decides nothing about which stat
    // they get.
    std::vector<Platform::ComponentRef<ChainStatController>> statItems;
    Platform::ComponentRef<Main::UIItemViewController> itemTemplate;
    Platform::NodeRef arrowTemplate;
    Platform::NodeRef parent;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // A null parentItem is allowed; the strip then starts with the chain's first grade.
    void Init(const ZazeZode::Game::ItemChainData& chain, const ZazeZode::Game::MergeItemKey& key,
              const ZazeZode::Game::MergeItemData* parentItem);
    void CreateStats(const ZazeZode::Game::MergeItemKey& key);
    void CreateItems(const ZazeZode::Game::ItemChainData& chain,
                     const ZazeZode::Game::MergeItemKey& key,
                     const ZazeZode::Game::MergeItemData* parentItem);
    // Removes the copied pictures and arrows only. The stat rows are not made here, so they stay.
    void Clear();

    const std::vector<Platform::ComponentRef<Main::UIItemViewController>>& Items() const {
        return items_;
    }
    const std::vector<Platform::NodeRef>& Arrows() const { return arrows_; }

protected:
    void OnDestroy() override { Clear(); }

private:
    void AddPicture(const ZazeZode::Game::MergeItemData* data);
    void AddArrow();

    // Not owned, and null until Inject; it must stay valid as long as strips are built, since each
    // picture copy is injected through it.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::vector<Platform::ComponentRef<Main::UIItemViewController>> items_;
    std::vector<Platform::NodeRef> arrows_;
};

}  // namespace Tarnwell::Game::UI::Chain
