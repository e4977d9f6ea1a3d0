#pragma once

#include <memory>
#include <string>

#include "game/board/model/merge/MergeManager.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/view/LevelsViewConfig.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

// An item's grade badge: the grade's number in the look of its grade, or the maximum-grade
// text in the maximum's look (with the grade's own colours). Kinds that show no grade show
// no badge and, with a layout element, leave no gap.
class ItemLevelController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ItemLevelController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<Platform::CanvasImage> borderImage;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<Platform::TextLabel> reserveLevelText;
    Platform::ComponentRef<Platform::LayoutElement> layoutElement;
    std::string maxLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::MergeItemKey& key);

private:
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<ZazeZode::Game::LevelsViewConfig> levelsViewConfig_;
    std::shared_ptr<Board::MergeManager> mergeManager_;
};

}  // namespace Tarnwell::Game::UI::Main
