#pragma once
// The bunker creature of a field, the drop target that eats: a merge item or an empty storage
// released onto it is fed (paying its feeding reward); what must not be fed is refused with a
// board alert (a storage still holding items, a kind marked not to feed, the last station of
// its chain); anything else asks the feed alert screen. While a feedable item hovers it opens
// its mouth and previews the feed; while a merge item is dragged it swells. Its look follows
// the bunker level.

#include <memory>
#include <string>

#include "core/keys/AudioKey.h"
#include "game/board/scene/bunker/BunkerAnimationSource.h"
#include "game/board/scene/slots/BaseEnterController.h"
#include "game/ui/items/FeedLabelController.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
class MessageBus;
class TweenManager;
}  // namespace Platform
namespace ZazeZode::Core {
class IAudioSystem;
class IScreenSystem;
}  // namespace ZazeZode::Core
namespace ZazeZode::Adapters::Modules::Economy {
class IRewardsManager;
}
namespace ZazeZode::Game {
class ProgressionConfig;
}
namespace Tarnwell::Game::Economy {
class EnergyManager;
struct EnergyChangeInfo;
class IAvailabilityManager;
class IBuffsManager;
}  // namespace Tarnwell::Game::Economy
namespace Tarnwell::Game::Factories::Stats {
class StatInfoFactory;
}

namespace Tarnwell::Game::Board {

class DropItemsCreator;
class IRewardDropCreators;

class ItemsInteractionsManager;
class ProgressionManager;
class StationManager;
class StoragesManager;

class BunkerController final : public BaseEnterController {
    BUNKER_TYPE("Tarnwell.Game.Board", BunkerController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SkeletonAnimation> skeletonAnimation;
    Platform::ComponentRef<UI::Main::FeedLabelController> feedLabelController;
    ZazeZode::Core::AudioKey feedAudioKey;
    std::string notFeedAlertLocalize;
    std::string notFeedStorageLocalize;
    // One parameter: the item's name.
    std::string notFeedItemAlertLocalize;
    Platform::Vector3 scaleValue = Platform::Vector3::One();
    float scaleDuration = 0.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::Feed;
    }
    void EnterItem(BaseItemController& item) override;
    void ExitItem(BaseItemController& item) override;
    bool TrySetItem(BaseItemController& item) override;
    // Ends the subscriptions and releases the look.
    void Dispose();

    BunkerAnimationSource AnimationSource() const { return animationSource_; }
    bool IsFeed() const { return isFeed_; }
    const std::string& CurrentCatAssetGUID() const { return currentCatAssetGUID_; }
    // The running animation's name; empty without one.
    std::string CurrentAnimation() const;

protected:
    void Start() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Task<> UpdateSkeleton();
    Platform::TrackEntryPtr Play(std::string_view name, bool loop);
    void StartIdle();
    void OpenMouth(BunkerAnimationSource source);
    void Chew();
    void ChangeDragState(bool active);
    bool FeedItem(BaseItemController& item);
    void FlyRestoredEnergy(const Economy::EnergyChangeInfo& change);
    bool IsKrakenOpen() const;
    void Alert(std::string text, std::optional<Platform::AssetReference> icon = std::nullopt);

    std::shared_ptr<ItemsInteractionsManager> itemsInteractionsManager_;
    std::shared_ptr<Economy::IAvailabilityManager> availabilityManager_;
    std::shared_ptr<ProgressionManager> progressionManager_;
    std::shared_ptr<Factories::Stats::StatInfoFactory> statInfoFactory_;
    std::shared_ptr<StationManager> stationManager_;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    std::shared_ptr<DropItemsCreator> dropItemsCreator_;
    std::weak_ptr<IRewardDropCreators> rewardDropCreators_;
    std::shared_ptr<Economy::IBuffsManager> buffsManager_;
    std::shared_ptr<StoragesManager> storagesManager_;
    std::shared_ptr<ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<Platform::MessageBus> bus_;
    std::shared_ptr<Platform::TweenManager> tweens_;

    Platform::AssetHandle<Platform::SkeletonData> handle_;
    std::string currentCatAssetGUID_;
    BunkerAnimationSource animationSource_ = BunkerAnimationSource::None;
    Platform::TrackEntryPtr chewTrack_;
    std::shared_ptr<Platform::Tween> scaleTween_;
    bool isFeed_ = false;
    Platform::CompositeDisposable disp_;
    Platform::Disposable chewEnd_;
};

}  // namespace Tarnwell::Game::Board
