/*
 * Drives the bunker creature from three sides: drag messages on the bus, items entering, leaving
 * or being dropped, and level or energy changes from the managers. Mouth and chewing share one
 * animation track, and animationSource_ records who opened the mouth so that a drag's end and an
 * item's exit do not undo each other. A drop runs through TrySetItem, which refuses, asks a screen
 * or passes on to FeedItem; that starts the chew, removes the item through the interactions
 * manager and announces the gain. isFeed_ marks a feeding in progress, so the exit that follows
 * does not interrupt the bite.
 */
#include "game/board/scene/bunker/BunkerController.h"

#include "common/format/AmountUtils.h"
#include "core/configs/IBaseComponent.h"
#include "core/contracts/audio/IAudioSystem.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/stations/StationManager.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/board/scene/bunker/FeedItemParams.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/board/scene/drops/FeedDropItemCreator.h"
#include "game/board/scene/drops/IRewardDropCreators.h"
#include "game/board/scene/input/EndDrag.h"
#include "game/board/scene/input/StartDrag.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/board/scene/items/StationItemController.h"
#include "game/board/scene/items/StorageItemController.h"
#include "game/board/scene/messages/FeedPreviewEnded.h"
#include "game/board/scene/messages/FeedPreviewStarted.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/energy/EnergyData.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/NotFeedComponent.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/buffs/infos/FeedEnergyBuffAdditionalInfo.h"
#include "game/economy/energy/EnergyChangeInfo.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/items/StatInfoFactory.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/reactive/MessageBus.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/tween/TweenManager.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::StatsType;
using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

// CurrentAnimation's result is compared with these names as well as played by them, so a skeleton
// installed by UpdateSkeleton has to offer all three under exactly this spelling.
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kMouthOpen = "mouth_open";
constexpr std::string_view kEat = "eat";

}  // namespace

void BunkerController::VisitFields(Platform::FieldVisitor& fields) {
    fields("skeletonAnimation", skeletonAnimation)("feedLabelController", feedLabelController);
    fields("feedAudioKey", feedAudioKey);
    fields("notFeedAlertLocalize", notFeedAlertLocalize);
    fields("notFeedStorageLocalize", notFeedStorageLocalize);
    fields("notFeedItemAlertLocalize", notFeedItemAlertLocalize);
    fields("scaleValue", scaleValue)("scaleDuration", scaleDuration);
}

// Each dependency is optional and may stay null, hence the checks before use throughout. The drop
// creators are held weakly and must be locked at the moment they are needed.
void BunkerController::Inject(Platform::IObjectResolver& resolver) {
    itemsInteractionsManager_ = resolver.ResolveOptional<ItemsInteractionsManager>();
    availabilityManager_ = resolver.ResolveOptional<Economy::IAvailabilityManager>();
    progressionManager_ = resolver.ResolveOptional<ProgressionManager>();
    statInfoFactory_ = resolver.ResolveOptional<Factories::Stats::StatInfoFactory>();
    stationManager_ = resolver.ResolveOptional<StationManager>();
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    rewardsManager_ =
        resolver.ResolveOptional<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    dropItemsCreator_ = resolver.ResolveOptional<DropItemsCreator>();
    rewardDropCreators_ = resolver.ResolveOptional<IRewardDropCreators>();
    buffsManager_ = resolver.ResolveOptional<Economy::IBuffsManager>();
    storagesManager_ = resolver.ResolveOptional<StoragesManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    bus_ = resolver.ResolveOptional<Platform::MessageBus>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

// The first UpdateSkeleton call gives the creature its look for the current level; later ones come
// from level changes. Clearing disp_ before subscribing keeps a repeated Start from handling an
// event twice.
void BunkerController::Start() {
    if (UI::Main::FeedLabelController* label = feedLabelController.Get()) label->Hide();
    Platform::Forget(UpdateSkeleton());
    disp_.Clear();
    std::weak_ptr<Platform::Component> self = weak_from_this();
    if (progressionManager_) {
        disp_.Add(progressionManager_->OnLevelChanged().Subscribe([this, self] {
            if (!self.expired()) Platform::Forget(UpdateSkeleton());
        }));
    }
    if (energyManager_) {
        disp_.Add(energyManager_->OnEnergyChanged().Subscribe(
            [this](const Economy::EnergyChangeInfo& change) { FlyRestoredEnergy(change); }));
    }
    if (!bus_) return;
    disp_.Add(bus_->Receive<StartDrag>().Subscribe([this](const StartDrag& drag) {
        // Dragging a storage, station or other item that is not a merge item neither swells the
        // creature nor opens its mouth.
        if (dynamic_cast<MergeItemController*>(drag.ItemController) == nullptr) return;
        ChangeDragState(true);
        OpenMouth(BunkerAnimationSource::Drag);
    }));
    disp_.Add(bus_->Receive<EndDrag>().Subscribe([this](const EndDrag&) {
        ChangeDragState(false);
        // The scale returns to normal after any drag, but the animation is left alone unless the
        // drag opened the mouth. If FeedItem has already set the source to None, the chew plays
        // on.
        if (animationSource_ == BunkerAnimationSource::Drag) StartIdle();
    }));
}

void BunkerController::Dispose() {
    disp_.Dispose();
    chewEnd_.Dispose();
    if (scaleTween_) scaleTween_->Kill();
    scaleTween_.reset();
    if (handle_.IsValid()) handle_.Release();
}

// Loads and installs the look for the current level. The asset key is stored before the wait and
// serves as the request's ticket: if A is loading when a level change asks for B, the key becomes
// B and A's result is dropped on arrival.
Platform::Task<> BunkerController::UpdateSkeleton() {
    if (!progressionConfig_ || !progressionManager_ || !assets_) co_return;
    const ZazeZode::Game::CatViewData* row =
        progressionConfig_->GetCatView(progressionManager_->Level());
    if (row == nullptr) co_return;
    const std::string asset = row->SkeletonAsset.Key();
    // A level that shares its look with the one before stops here, so the running animation is not
    // restarted.
    if (!currentCatAssetGUID_.empty() && currentCatAssetGUID_ == asset) co_return;
    if (handle_.IsValid()) handle_.Release();
    currentCatAssetGUID_ = asset;
    Platform::AssetHandle<Platform::SkeletonData> handle =
        assets_->LoadAsync<Platform::SkeletonData>(asset);
    // The member keeps the asset held until the next look or Dispose. The wait below uses the
    // local copy, because another call may replace the member meanwhile.
    handle_ = handle;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    std::shared_ptr<Platform::SkeletonData> data = co_await handle.Wait();
    // The order matters: expired() reads only the local weak reference, while the checks after it
    // touch this object and need it alive.
    if (self.expired() || IsDestroyed() || !data || currentCatAssetGUID_ != asset) co_return;
    Platform::SkeletonAnimation* renderer = skeletonAnimation.Get();
    if (renderer == nullptr) co_return;
    renderer->SetSkeletonData(std::move(data));
    renderer->Initialize(true);
    StartIdle();
}

std::string BunkerController::CurrentAnimation() const {
    Platform::SkeletonAnimation* renderer = skeletonAnimation.Get();
    Platform::AnimationState* state = renderer != nullptr ? renderer->GetAnimationState() : nullptr;
    Platform::TrackEntryPtr current = state != nullptr ? state->GetCurrent(0) : nullptr;
    return current ? current->AnimationName() : std::string();
}

// Returns null when there is no usable renderer, which Chew takes as having no bite to follow.
// Track 0 is the one CurrentAnimation reads.
Platform::TrackEntryPtr BunkerController::Play(std::string_view name, bool loop) {
    Platform::SkeletonAnimation* renderer = skeletonAnimation.Get();
    return renderer != nullptr && renderer->IsValid() ? renderer->SetAnimation(0, name, loop)
                                                      : nullptr;
}

void BunkerController::StartIdle() {
    animationSource_ = BunkerAnimationSource::None;
    Play(kIdle, true);
}

// An open mouth keeps its first source. A mouth opened by a drag therefore still counts as Drag
// while the item hovers, and leaving the bunker does not close it; the end of the drag does.
void BunkerController::OpenMouth(BunkerAnimationSource source) {
    if (CurrentAnimation() == kMouthOpen) return;
    animationSource_ = source;
    Play(kMouthOpen, true);
}

// Plays one bite and follows its track entry to the end. chewTrack_ names the bite that counts, so
// callbacks from an earlier entry are ignored once a newer one has taken its place.
void BunkerController::Chew() {
    Platform::TrackEntryPtr entry = Play(kEat, false);
    chewTrack_ = entry;
    chewEnd_.Dispose();
    if (!entry) return;
    // Held weakly, so the callbacks subscribed on the entry do not keep that entry alive
    // themselves.
    std::weak_ptr<Platform::TrackEntry> chewing = entry;
    auto ended = [this, chewing] {
        Platform::TrackEntryPtr current = chewing.lock();
        if (!current || current != chewTrack_) return;
        chewTrack_.reset();
        isFeed_ = false;
        // Only a bite still on the track gives way to idle; an animation that has already replaced
        // it, such as an opened mouth, is left running.
        if (CurrentAnimation() == kEat) StartIdle();
    };
    // Replacing the entry discards it; a finished chew goes back to idle as well, so the
    // creature does not hold its last bite.
    Platform::Disposable disposed =
        entry->OnDispose().Subscribe([ended](const Platform::TrackEntryPtr&) { ended(); });
    // Completion changes just the animation. chewTrack_ and isFeed_ stay set until the entry is
    // disposed or, for isFeed_, until the item exits.
    Platform::Disposable completed =
        entry->OnComplete().Subscribe([this, chewing](const Platform::TrackEntryPtr&) {
            Platform::TrackEntryPtr current = chewing.lock();
            if (current && current == chewTrack_ && CurrentAnimation() == kEat) StartIdle();
        });
    // Both subscriptions share one owner, so a single chewEnd_.Dispose() ends them together,
    // whether for the next bite or at teardown.
    auto both = std::make_shared<std::pair<Platform::Disposable, Platform::Disposable>>(
        std::move(disposed), std::move(completed));
    chewEnd_ = Platform::Disposable([both] {
        both->first.Dispose();
        both->second.Dispose();
    });
}

// Swells to scaleValue or returns to a scale of one. The previous tween is killed first, since a
// quick release would otherwise leave two tweens driving the same scale in opposite directions.
void BunkerController::ChangeDragState(bool active) {
    if (scaleTween_) scaleTween_->Kill();
    scaleTween_.reset();
    const Platform::Vector3 target = active ? scaleValue : Platform::Vector3::One();
    if (!tweens_) {
        GetTransform().SetLocalScale(target);
        return;
    }
    scaleTween_ = tweens_->ScaleTo(GetTransform(), target, scaleDuration);
    // A weak reference, because a strong one inside the tween's own callback would make the tween
    // own itself. The comparison below stops a late completion from clearing a newer tween.
    std::weak_ptr<Platform::Tween> running = scaleTween_;
    scaleTween_->OnComplete([this, running] {
        if (scaleTween_ == running.lock()) scaleTween_.reset();
    });
}

// Energy the bunker restored on its own flies from it to its counter.
void BunkerController::FlyRestoredEnergy(const Economy::EnergyChangeInfo& change) {
    // A change that names a merge item is skipped here even when it is a restoration, and so is
    // everything while the bunker feature is closed.
    if (!change.IsRestoration || change.MergeItemId || !dropItemsCreator_ || !IsKrakenOpen()) {
        return;
    }
    std::shared_ptr<ZazeZode::Core::IBaseScreen> screen =
        screenSystem_ ? screenSystem_->CurrentScreen() : nullptr;
    // No drop is created while another screen is in front.
    if (!screen || screen->ScreenKey() != ZazeZode::Game::ScreenKeys::MainOrder::Main) return;
    auto creators = rewardDropCreators_.lock();
    if (!creators) return;
    dropItemsCreator_->CreateDropItem(creators->Energy(change.EnergyKey, change.Amount,
                                                       GetNode().GetTransform().Position(), true));
}

// Without an availability manager the feature counts as closed.
bool BunkerController::IsKrakenOpen() const {
    return availabilityManager_ &&
           availabilityManager_->IsFeatureOpen(ZazeZode::Game::OpenConditionKeys::OpenKraken);
}

// The mouth opens for whatever item enters, before its data is looked at. The label and the
// preview message come later and need a Feed stat and an open bunker feature.
void BunkerController::EnterItem(BaseItemController& item) {
    if (animationSource_ == BunkerAnimationSource::None) OpenMouth(BunkerAnimationSource::Enter);
    const ZazeZode::Game::MergeItemData* data = item.Data();
    if (data == nullptr || !statInfoFactory_) return;
    std::optional<Factories::Stats::StatInfo> feed;
    for (ZazeZode::Core::IBaseComponent* component : data->GetComponents()) {
        if (dynamic_cast<const ZazeZode::Game::IStatsComponent*>(component) == nullptr) continue;
        std::optional<Factories::Stats::StatInfo> stat =
            statInfoFactory_->CreateSpecificStat(item.DataId().ToString(), *component);
        // The first Feed stat found is the one shown; components after it are not examined.
        if (stat && stat->StatType == StatsType::Feed) {
            feed = std::move(stat);
            break;
        }
    }
    if (!feed || !IsKrakenOpen()) return;
    if (UI::Main::FeedLabelController* label = feedLabelController.Get()) {
        Platform::Forget(label->Show(*feed));
    }
    // The label serves every feed stat, but the preview message goes out just for score rewards.
    // An item paying energy shows the label alone.
    const auto* feeding = data->GetComponent<ZazeZode::Game::FeedingRewardComponent>();
    if (feeding != nullptr &&
        dynamic_cast<const ZazeZode::Game::KrakenScoreReward*>(feeding->Reward.get()) != nullptr &&
        bus_) {
        bus_->Publish(FeedPreviewStarted{*feed});
    }
}

void BunkerController::ExitItem(BaseItemController& /*item*/) {
    if (!IsKrakenOpen()) return;
    if (UI::Main::FeedLabelController* label = feedLabelController.Get()) label->Hide();
    // Sent on each exit that gets this far, even if no FeedPreviewStarted came before it, so a
    // receiver cannot count on the two being paired.
    if (bus_) bus_->Publish(FeedPreviewEnded{});
    // After a feeding, the exit uses up the flag and leaves the chew alone. Otherwise a mouth
    // opened by hovering closes, while one opened by a drag waits for EndDrag.
    if (isFeed_) {
        isFeed_ = false;
    } else if (animationSource_ == BunkerAnimationSource::Enter) {
        StartIdle();
    }
}

void BunkerController::Alert(std::string text, std::optional<Platform::AssetReference> icon) {
    if (bus_) bus_->Publish(BlackAlertInfo{std::move(text), std::move(icon)});
}

// Returns true only when the item was eaten. Refusals and the request for the feed alert screen
// both return false, so false does not mean that nothing was shown to the player.
bool BunkerController::TrySetItem(BaseItemController& item) {
    if (!progressionManager_ || !progressionManager_->IsAvailable()) return false;
    const ZazeZode::Game::MergeItemData* data = item.Data();
    const bool isStorage = dynamic_cast<StorageItemController*>(&item) != nullptr;
    if (isStorage && storagesManager_) {
        const StorageSaveData* storage = storagesManager_->GetStorageSaveData(item.DataId());
        if (storage != nullptr && !storage->Items.empty()) {
            Alert(LocalizationUtils::Localize(notFeedStorageLocalize));
            return false;
        }
    }
    // A storage that gets here has no recorded contents and is treated like a merge item from now
    // on, including the check for kinds that must not be fed.
    if (isStorage || dynamic_cast<MergeItemController*>(&item) != nullptr) {
        if (data != nullptr && data->HasComponent<ZazeZode::Game::NotFeedComponent>()) {
            const auto* description = data->GetComponent<ZazeZode::Game::DescriptionComponent>();
            const std::string name =
                description != nullptr ? LocalizationUtils::Localize(description->Name) : "";
            Alert(LocalizationUtils::Localize(notFeedItemAlertLocalize, {name}));
            return false;
        }
        return FeedItem(item);
    }
    // A station is not fed from this method: the last of its chain gets an alert, and any other
    // falls through to the screen request below.
    if (dynamic_cast<StationItemController*>(&item) != nullptr && stationManager_ &&
        stationManager_->CheckLastStation(item.DataId().ToString())) {
        Alert(LocalizationUtils::Localize(notFeedAlertLocalize));
        return false;
    }
    if (screenSystem_) {
        Platform::Forget(
            screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::FeedAlert, false,
                                      std::make_shared<const FeedItemParams>(&item)));
    }
    return false;
}

bool BunkerController::FeedItem(BaseItemController& item) {
    // With the source at None, neither EndDrag nor ExitItem has a reason to switch to idle during
    // the bite.
    animationSource_ = BunkerAnimationSource::None;
    isFeed_ = true;
    Chew();
    // What the feeding pays is read before the item leaves the board.
    const ZazeZode::Game::MergeItemData* data = item.Data();
    const ZazeZode::Game::MergeItemKey key = item.DataId();
    // From this call on, only data and key are used and item is left untouched, as a successful
    // feeding takes it off the board.
    if (!itemsInteractionsManager_ || !itemsInteractionsManager_->TryFeedItem(item.Id())) {
        return false;
    }
    if (audioSystem_) audioSystem_->Play(feedAudioKey, 1.0f, 1.0f);
    const auto* feeding =
        data != nullptr ? data->GetComponent<ZazeZode::Game::FeedingRewardComponent>() : nullptr;
    if (feeding == nullptr) return true;
    // The drop is created for any kind of feeding reward, whereas the alert further down is for
    // energy alone.
    if (dropItemsCreator_) {
        dropItemsCreator_->CreateDropItem(std::make_shared<FeedDropItemCreator>(
            key.ToString(), GetNode().GetTransform().Position(), true));
    }
    const auto energy = std::dynamic_pointer_cast<ZazeZode::Game::EnergyReward>(feeding->Reward);
    if (energy && rewardsManager_) {
        // The base reward is calculated first and the feeding buff is applied on top, with the
        // item's key as context. In this method the result goes only into the alert's text.
        float amount = static_cast<float>(rewardsManager_->CalculateReward(energy));
        if (buffsManager_) {
            const Economy::FeedEnergyBuffAdditionalInfo info(key);
            amount =
                buffsManager_->CalculateBuff<ZazeZode::Game::FeedEnergyBuffData>(amount, &info);
        }
        // Stays empty when the energy has no data or no description; the alert is then published
        // without an icon.
        std::optional<Platform::AssetReference> icon;
        const ZazeZode::Game::EnergyData* energyData =
            energyManager_ ? energyManager_->GetEnergyData(energy->EnergyKey) : nullptr;
        if (energyData != nullptr) {
            if (const auto* description =
                    energyData->GetComponent<ZazeZode::Game::DescriptionComponent>()) {
                icon = description->Icon;
            }
        }
        Alert("+" + ZazeZode::Common::AmountUtils::ToPrettyString(amount), std::move(icon));
    }
    return true;
}

}  // namespace Tarnwell::Game::Board
