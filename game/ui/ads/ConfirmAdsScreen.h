/*
 * Declares an alert whose references are bound in VisitFields, whose services arrive through
 * Inject, and whose Show needs both to have run; the two private handlers are reached only through
 * the button signals that Show subscribes to.
 */
#pragma once

#include <memory>

#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/merge/MergeConfig.h"
#include "game/ui/ads/AdsButton.h"
#include "game/ui/ads/ItemScreenParams.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The alert of a board reward item: shows the item, and after a successful ad takes it off
// the board with its rewards.
class ConfirmAdsScreen final : public ZazeZode::UI::BaseScreenOf<ItemScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ConfirmAdsScreen, "Tarnwell")

public:
    static constexpr const char* Source = "ads_item";

    // Get on these references may give null, so Show checks each one before use and leaves out the
    // part that is not there.
    Platform::ComponentRef<Main::SkeletonOrImageController> itemViewController;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<AdsButton> adsButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;

private:
    void OnAdsSuccess();
    void OnClose();

    // Both services are used without a null check, so Inject has to come before Show.
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
};

}  // namespace Tarnwell::Game::UI
