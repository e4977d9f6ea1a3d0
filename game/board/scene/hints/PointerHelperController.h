#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Sequence;
class TweenManager;
}  // namespace Platform
namespace ZazeZode::Core {
class IScreenSystem;
}
namespace ZazeZode::Game {
class ItemChainsConfig;
}
namespace Tarnwell::Game::Economy {
class FeatsMilestoneManager;
}

namespace Tarnwell::Game::Board {

class BaseItemController;
class CamerasController;
class InputController;
class ItemStorageService;
class MainFieldController;
class MergeManager;

// The hand that suggests the next move once the board has been left untouched for idleTime
// on the main screen: collect a finished quest, merge two equal items, or tap the first
// station, the first that can be shown. Any touch hides it. The tutorial can drive it instead
// (ChangeTutorialState): then touches leave it alone and every merge points at the next pair.
class PointerHelperController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", PointerHelperController, "Tarnwell.Runtime")

public:
    // Hints stop once the quests' tier number passes this.
    int endTier = 0;
    Platform::ComponentRef<Platform::SkeletonGraphic> pointer;
    // Added to every screen point the hand is placed at.
    Platform::Vector3 offset;
    float pauseTime = 0.5f;
    float duration = 1.0f;
    float idleTime = 5.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void ChangeTutorialState(bool active);
    // The quests strip of the main screen; its position is where a finished quest is shown.
    void SetQuestController(Platform::Node* questsController);
    void StopIdle();
    // Runs the idle timer; Update calls it with the unscaled frame time.
    void Tick(double unscaledSeconds);

    bool IsActive() const { return isActive_; }
    bool IsTutorial() const { return isTutorial_; }
    float CurrentIdleTime() const { return currentIdleTime_; }
    bool IsMoving() const { return moveSequence_ != nullptr; }
    // The two items the merge move runs between; none when it does not run.
    std::optional<std::pair<std::string, std::string>> MergePair() const { return mergePair_; }

protected:
    void Start() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

private:
    bool OnMainScreen() const;
    void ShowHint();
    bool ShowQuestHint();
    bool ShowMergeMove();
    bool ShowStationTap();
    void PlaceAndShow(Platform::Vector3 screenPoint);
    void PlayLooping(const char* animation);
    std::optional<Platform::Vector3> ScreenPoint(const BaseItemController& item) const;

    std::shared_ptr<InputController> touchController_;
    std::shared_ptr<MainFieldController> mainFieldController_;
    std::shared_ptr<ItemStorageService> storageService_;
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    std::shared_ptr<MergeManager> mergeManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Economy::FeatsMilestoneManager> featsMilestoneManager_;
    std::shared_ptr<CamerasController> camerasController_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::NodeRef questsController_;
    std::shared_ptr<Platform::Sequence> moveSequence_;
    std::optional<std::pair<std::string, std::string>> mergePair_;
    Platform::CompositeDisposable disp_;
    const char* pendingAnimation_ = nullptr;
    float currentIdleTime_ = 0.0f;
    bool isActive_ = false;
    bool isTutorial_ = false;
};

}  // namespace Tarnwell::Game::Board
