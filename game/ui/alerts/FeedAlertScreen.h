#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/scene/bunker/FeedItemParams.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/assets/AssetHandle.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI::Alerts {

// Asks before feeding the bunker something that is not an ordinary item: a station, an enemy
// or merchant, a chest or a storage, shown in its dragged pose before the open-mouthed
// bunker creature of the current level, with a warning, a title and a button worded for its
// kind. Confirming feeds it; the back button keeps it.
class FeedAlertScreen final : public ZazeZode::UI::BaseScreenOf<Board::FeedItemParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Alerts", FeedAlertScreen, "Tarnwell.Game")

public:
    static constexpr const char* dragAnimationName = "drag";
    static constexpr const char* bunkerAnimation = "mouth_open";

    Platform::ComponentRef<ZazeZode::UI::UIButton> feedButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> backButton;
    Platform::ComponentRef<Platform::TextLabel> warningText;
    Platform::ComponentRef<Platform::TextLabel> buttonText;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Main::UIItemViewController> itemView;
    Platform::ComponentRef<Platform::SkeletonGraphic> bunkerSkeleton;
    std::string stationWarningLocalize;
    std::string stationButtonLocalize;
    std::string stationTitleLocalize;
    // Takes one parameter: the item's name.
    std::string progressItemWarningLocalize;
    std::string progressItemButtonLocalize;
    std::string progressItemTitleLocalize;
    std::string chestWarningLocalize;
    std::string chestButtonLocalize;
    std::string chestTitleLocalize;
    std::string storageWarningLocalize;
    std::string storageButtonLocalize;
    std::string storageTitleLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    void FeedClick();
    // Warning, button and title for the item's kind; empty for any other item.
    std::array<std::string, 3> GetText() const;

protected:
    void OnDestroy() override;

private:
    Board::BaseItemController* Item() const;
    void Back();
    Platform::Task<> ShowCreature();

    std::shared_ptr<Board::ItemsInteractionsManager> itemsInteractionsManager_;
    std::shared_ptr<ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<Board::ProgressionManager> progressionManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    // The creature's data, loaded at each show; the one before is let go.
    Platform::AssetHandle<Platform::SkeletonData> creature_;
};

}  // namespace Tarnwell::Game::UI::Alerts
