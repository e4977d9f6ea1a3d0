/*
 * Declares a strip that is both a component and a screen behaviour: Init wires the events,
 * InitEnemies redraws, and the remaining actions move the index or open a screen. Its services are
 * shared and may be null.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/ui/mainscreen/ShowedProgressController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Main {

// The strip of the activated board enemies and merchants, one at a time with back cards and
// paging; its info button opens their screen. Rebuilt on every show of the main screen.
class ProgressesController : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ProgressesController, "Tarnwell.Game")

public:
    Platform::NodeRef content;
    Platform::ComponentRef<ShowedProgressController> progressController;
    // Back cards in the order they are switched on; their number caps how many can be seen.
    std::vector<Platform::NodeRef> items;
    Platform::ComponentRef<ZazeZode::UI::UIButton> nextButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> prevButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> showInfoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void Reset();
    void InitEnemies();
    void ShowNextEnemy();
    void ShowPrevEnemy();
    void ShowInfoScreen();

    // Zero-based, and also 0 when nothing is activated.
    int CurrentIndex() const { return currentIndex_; }

protected:
    // Drops just the local handlers; those placed in the screen's disposables are not touched
    // here.
    void OnDestroy() override { ownSubscriptions_.Clear(); }

private:
    int Count() const;

    std::shared_ptr<Board::ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressItemsConfig> progressItemsConfig_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    // Survives between shows, so the strip reopens on the same page if that is still in range.
    int currentIndex_ = 0;
    // Used when no screen disposables were resolved; otherwise it stays empty.
    Platform::CompositeDisposable ownSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
