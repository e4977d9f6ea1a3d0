#pragma once

#include <memory>

#include "game/board/model/merge/MergeManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeConfig.h"
#include "game/ui/chain/MergeItemInfoController.h"
#include "game/ui/chain/StationSourceController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI::Chain {

// The list of a kind's chain: every grade in order, the chain's top item while it can be
// reached, the station the first grade comes from on top, and the highlight on the chosen
// grade. Rows are pooled across shows; the list is a snapshot of the moment it is shown.
class ChainInfoController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ChainInfoController, "Tarnwell.Game")

public:
    Platform::ComponentRef<MergeItemInfoController> infoTemplate;
    Platform::ComponentRef<Platform::RectTransform> itemsContainer;
    Platform::NodeRef currentItemGlow;
    Platform::NodeRef scrollRect;
    Platform::ComponentRef<StationSourceController> stationSourceController;

    ChainInfoController();
    ~ChainInfoController() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Makes the row pool at its first call.
    void Init();
    void Show(const ZazeZode::Game::MergeItemKey& key);
    void Hide();

    const std::vector<MergeItemInfoController*>& Rows() const;
    // The station whose spawns hold the chain's first grade, or none.
    const ZazeZode::Game::MergeItemData* FindSourceStation(
        const ZazeZode::Game::ItemChainData& chain) const;

private:
    void MoveGlowTo(MergeItemInfoController& row);

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<Board::MergeManager> mergeManager_;
    std::unique_ptr<ZazeZode::UI::ViewPool<MergeItemInfoController>> itemsPool_;
};

}  // namespace Tarnwell::Game::UI::Chain
