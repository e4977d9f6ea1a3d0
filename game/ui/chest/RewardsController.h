#pragma once

#include <memory>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IReward.h"
#include "core/contracts/economy/ITakeResult.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI {

// A list of rewards that appear one by one, one every delay seconds (scaled time), each with a
// punch of its scale; the show-all button lets the rest appear at once.
class RewardsController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", RewardsController, "Tarnwell")

public:
    using TakeResults =
        std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>>;
    using Rewards = std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>;

    Platform::ComponentRef<RewardController> rewardController;
    Platform::NodeRef rewardsContainer;
    Platform::ComponentRef<ZazeZode::UI::UIButton> allShowButton;
    float delay = 0.3F;
    float animationScaleMultiplier = 0.3F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Complete when every entry is shown.
    Platform::Task<> Init(TakeResults results, bool isDelay, bool showScaleAnim);
    Platform::Task<> Init(Rewards rewards, bool isDelay, bool showScaleAnim);

    // The views shown, in order.
    const std::vector<RewardController*>& Shown() const;
    void ShowAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Each entry, in order, fills one view.
    Platform::Task<> Run(std::size_t count, bool isDelay, bool showScaleAnim,
                         std::function<void(RewardController&, std::size_t)> fill);

    Platform::IObjectResolver* resolver_ = nullptr;
    std::weak_ptr<Platform::IObjectResolver> resolverAlive_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometer_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::unique_ptr<ZazeZode::UI::ViewPool<RewardController>> rewardsPool_;
    Platform::Disposable showAllSubscription_;
    Platform::Disposable tickSubscription_;
    bool isAnimation_ = false;
    bool isShowItem_ = false;
    float time_ = 0.0F;
};

}  // namespace Tarnwell::Game::UI
