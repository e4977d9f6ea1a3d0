#pragma once

#include <memory>

#include "core/contracts/economy/IReward.h"
#include "core/contracts/economy/ITakeResult.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// One reward, or what a granted reward produced: icon, title, amount and description, through
// the view adapter of the reward's kind. Every label is optional. The adapter lives as long as
// the view shows its reward: it is disposed at the next fill, when the view goes back to its
// pool, or with the view. While it lives, a change of language writes the texts anew.
class RewardController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", RewardController, "Tarnwell")

public:
    using Reward = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>;
    using TakeResult = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>;

    Platform::ComponentRef<Platform::TextLabel> rewardTitleText;
    Platform::ComponentRef<Platform::TextLabel> rewardText;
    Platform::ComponentRef<Platform::TextLabel> rewardDescriptionText;
    Platform::ComponentRef<Main::SkeletonOrImageController> view;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Completes when the icon is shown.
    virtual Platform::Task<> InitByReward(Reward reward, bool combineTitleAndAmount);
    Platform::Task<> InitByResult(TakeResult takeResult);
    // The reward a take result is shown as; null for a kind that has none.
    static Reward RewardOf(const TakeResult& takeResult);

    const Reward& GetReward() const { return reward_; }
    Main::SkeletonOrImageController* View() const { return view.Get(); }
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    void ShowTexts();

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<IEconomyEntityViewAdapter> adapter_;
    Reward reward_;
    bool combineTitleAndAmount_ = false;
    Platform::Disposable languageChanges_;
};

}  // namespace Tarnwell::Game::UI
