#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/merge/StatsType.h"
#include "game/ui/items/ItemLevelController.h"
#include "game/ui/items/StatInfo.h"
#include "game/ui/items/StatInfoFactory.h"
#include "game/ui/items/StatItem.h"
#include "game/ui/main/TimerController.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/RectTransform.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ViewPool.h"

namespace Platform {
class TweenManager;
}
namespace Tarnwell::Game::Board {
class BaseItemController;
class ItemsInfoRouter;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::UI::Main {

// What the main screen shows of the selected board item: its name, grade badge, one row per
// stat with separators between them, the charge timer of a timed generator, and the bunker's
// level bar with a preview of what feeding would add. Rows and separators are pooled, so a new
// selection only makes the views it lacks.
class ItemInfoPanel : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ItemInfoPanel, "Tarnwell.Game")

public:
    static constexpr std::size_t SeparatorCapacity = 4;
    static constexpr std::size_t MaxIdleSeparators = 10;

    Platform::NodeRef content;
    Platform::ComponentRef<Platform::RectTransform> statsParent;
    Platform::ComponentRef<StatItem> statItemTemplate;
    Platform::NodeRef separator;
    Platform::ComponentRef<TimerController> timerContainer;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> openInfoButton;
    Platform::ComponentRef<ItemLevelController> levelController;
    Platform::ComponentRef<Platform::Slider> progressSlider;
    Platform::ComponentRef<Platform::Slider> tempProgressSlider;
    float sliderDuration = 0.5f;
    Platform::ComponentRef<Platform::TextLabel> progressText;

    ItemInfoPanel();
    ~ItemInfoPanel() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, when the info block starts.
    Platform::Task<> Init();
    // None clears the selection: the content hides and the rows go back to their pool.
    Platform::Task<> SelectItem(Board::BaseItemController* item);
    Platform::Task<> ShowStat(std::vector<Factories::Stats::StatInfo> stats);
    void UpdateProgress();
    void ShowTempProgress(const Factories::Stats::StatInfo& stat);
    void HideTempProgress();
    void OpenInfo();
    void TryShowTimer(const std::string& itemId);
    // The first shown row of the kind, for the tutorial to point at; none without one.
    Platform::Node* GetStatView(ZazeZode::Game::StatsType type) const;

    const std::vector<StatItem*>& StatRows() const;
    const std::vector<Platform::Node*>& Separators() const { return separators_; }
    std::size_t IdleSeparators() const {
        return separatorPool_ ? separatorPool_->CountInactive() : 0;
    }

protected:
    void OnDestroy() override;

private:
    void ReleaseSeparators();

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Factories::Stats::StatInfoFactory> statInfoFactory_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::ItemsInfoRouter> itemsInfoRouter_;
    std::shared_ptr<Board::ProgressionManager> progressionManager_;
    std::shared_ptr<Platform::TweenManager> tweens_;

    std::unique_ptr<ZazeZode::UI::ViewPool<StatItem>> statItemPool_;
    std::unique_ptr<Platform::ObjectPool<Platform::NodeRef>> separatorPool_;
    std::vector<Platform::Node*> separators_;
    // The last selected item; kept after the selection clears, gone with its view.
    std::weak_ptr<Platform::Component> baseItemController_;
    std::shared_ptr<Platform::Tween> sliderTween_;
    // The score and threshold read at the last selection.
    int score_ = 0;
    float threshold_ = 0.0f;
    int selections_ = 0;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
