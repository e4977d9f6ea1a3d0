/*
 * Plays the opening of a chest as a chain of coroutines. Show resets the nodes, starts
 * LoadChestLook in the background and, after the base show, awaits Open; Open waits for the look,
 * plays the animation, shrinks the chest and starts ShowRewards, which finally reveals the OK
 * button. The flag lookLoading_ is the only link between the loading and the opening. Since the
 * component can be destroyed during any await, the coroutines hold a shared pointer to it and
 * check IsDestroyed before going on.
 */
#include "game/ui/chest/ChestScreen.h"

#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI {

namespace {
const std::string kTag = Platform::LogTag("ChestScreen");
}  // namespace

void ChestScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("chestContent", chestContent)("rewardsContent", rewardsContent);
    fields.Required("chestSkeleton", chestSkeleton);
    fields.Required("rewardsController", rewardsController);
    fields.Required("okButton", okButton);
    fields("audioKey", audioKey)("scaleChestDuration", scaleChestDuration);
    fields("chestTemplate", chestTemplate)("chestSlot", chestSlot);
}

void ChestScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    // The chests manager is the one required dependency, as LoadChestLook uses it unchecked. Audio
    // and assets may be null and are tested before use.
    chestsManager_ = resolver.Resolve<Board::ChestsManager>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

void ChestScreen::OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreenOf::OnAfterInstantiate(std::move(element));
    // Keeps the scale set in the prefab before Open shrinks the skeleton to zero, so that Show can
    // restore it.
    if (Platform::SkeletonGraphic* skeleton = chestSkeleton.Get()) {
        defaultScale_ = skeleton->GetTransform().LocalScale();
    }
}

void ChestScreen::OnDestroy() {
    ReleaseLook();
    BaseScreenOf::OnDestroy();
}

// Called when the screen is destroyed and before another look is loaded, so the handles of one
// look at most are held at a time.
void ChestScreen::ReleaseLook() {
    skeletonHandle_.Release();
    spriteHandle_.Release();
}

// The nodes go back to their starting state first, because an earlier opening leaves the chest
// hidden at zero scale and the rewards and OK button visible.
Platform::Task<> ChestScreen::Show(bool fast) {
    if (ZazeZode::UI::UIButton* ok = okButton.Get()) ok->GetNode().SetActive(false);
    if (Platform::Node* rewards = rewardsContent.Get()) rewards->SetActive(false);
    if (Platform::Node* chest = chestContent.Get()) chest->SetActive(true);
    if (Platform::SkeletonGraphic* skeleton = chestSkeleton.Get()) {
        skeleton->GetTransform().SetLocalScale(defaultScale_);
    }
    // Not awaited, so the look loads during the show. LoadChestLook raises lookLoading_ before its
    // first await, and Open holds the animation back until the flag drops.
    if (Params()) Platform::Forget(LoadChestLook(Params()->ChestKey.ToString()));

    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    if (audioSystem_ && audioKey.HasValue()) audioSystem_->Play(audioKey, 1.0F, 1.0F);
    // Open returns once the chest is gone and does not wait for the rewards. The OK button is
    // subscribed here but stays inactive until ShowRewards enables it.
    Platform::Task<> open = Open();
    co_await std::move(open);
    if (ZazeZode::UI::UIButton* ok = okButton.Get()) {
        SubscribeWhileAlive(ok->OnClick(), &ChestScreen::OnOk);
    }
}

// The id is taken by value because the coroutine outlives the temporary string Show passes in.
Platform::Task<> ChestScreen::LoadChestLook(std::string chestId) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    lookLoading_ = true;
    // Clears the flag on each way out, early returns and exceptions included; otherwise Open would
    // wait forever. It is declared after keep, so it is destroyed first and the flag it refers to
    // still exists.
    struct Done {
        bool& loading;
        ~Done() { loading = false; }
    } done{lookLoading_};
    const ZazeZode::Game::ChestData* chest = chestsManager_->GetChestData(chestId);
    if (chest == nullptr || !assets_ || !chest->ViewAsset.IsSet()) co_return;
    const Platform::AssetEntry* entry = assets_->Catalogue().Find(chest->ViewAsset.Key());
    if (entry == nullptr) {
        Platform::Log::Error(kTag + "No chest look " + chest->ViewAsset.Key());
        co_return;
    }
    // The early returns above come before this, so a chest with no usable look keeps the current
    // skeleton and its handles.
    ReleaseLook();
    std::shared_ptr<Platform::SkeletonData> data;
    if (entry->Type == "Skeleton") {
        // The catalogue's type decides the path: a "Skeleton" entry is used as loaded, and an
        // entry of another type is treated as a picture.
        skeletonHandle_ = assets_->LoadAsync<Platform::SkeletonData>(chest->ViewAsset);
        Platform::Task<std::shared_ptr<Platform::SkeletonData>> wait = skeletonHandle_.Wait();
        data = co_await std::move(wait);
    } else {
        // A picture: dressed on the template skeleton, so it opens like any chest.
        skeletonHandle_ = assets_->LoadAsync<Platform::SkeletonData>(chestTemplate);
        // Both loads are requested before the first wait, so the picture need not wait for the
        // template to finish.
        spriteHandle_ = assets_->LoadAsync<Platform::Sprite>(chest->ViewAsset);
        Platform::Task<std::shared_ptr<Platform::SkeletonData>> waitSkeleton =
            skeletonHandle_.Wait();
        std::shared_ptr<Platform::SkeletonData> shape = co_await std::move(waitSkeleton);
        Platform::Task<std::shared_ptr<Platform::Sprite>> waitSprite = spriteHandle_.Wait();
        std::shared_ptr<Platform::Sprite> sprite = co_await std::move(waitSprite);
        if (shape && sprite) {
            // The picture is put into a copy, so the loaded template itself keeps its own
            // attachments. If the copy has no slot named chestSlot, FindSlot's result is negative
            // and the template is shown unchanged.
            data = std::make_shared<Platform::SkeletonData>(*shape);
            const int slot = data->FindSlot(chestSlot);
            if (slot >= 0) {
                // Each attachment in the slot gets the picture, so it shows whichever of them the
                // animation selects.
                for (Platform::SkeletonAttachment& attachment :
                     data->slots[static_cast<std::size_t>(slot)].attachments) {
                    attachment.sprite = sprite;
                    attachment.spriteAddress = chest->ViewAsset.Key();
                }
            }
        }
    }
    Platform::SkeletonGraphic* skeleton = chestSkeleton.Get();
    // Holding the shared pointer keeps the object's memory, not its place on the screen, so
    // destruction is checked again after the loads. A failed load leaves data null and the old
    // look in place.
    if (IsDestroyed() || skeleton == nullptr || !data) co_return;
    skeleton->SetSkeletonData(std::move(data));
    skeleton->Initialize(true);
}

Platform::Task<> ChestScreen::Open() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Platform::SkeletonGraphic* skeleton = chestSkeleton.Get();
    if (skeleton == nullptr) co_return;
    // The look loads while the show plays; the chest opens once it is there.
    Platform::Task<bool> loaded = Platform::WaitUntil([this] { return !lookLoading_; });
    co_await std::move(loaded);
    // The reference is read again after each wait, because the skeleton may have gone in the
    // meantime.
    if (IsDestroyed() || (skeleton = chestSkeleton.Get()) == nullptr) co_return;
    if (skeleton->IsValid()) {
        Platform::TrackEntryPtr entry = skeleton->SetAnimation(0, OpenAnimation, true);
        if (entry) {
            // A disposed entry also ends the wait, so an animation that is removed before it
            // completes cannot hold up the rewards.
            Platform::Task<bool> opened =
                Platform::WaitUntil([entry] { return entry->IsDisposed() || entry->IsComplete(); });
            co_await std::move(opened);
        }
    }
    if (IsDestroyed() || (skeleton = chestSkeleton.Get()) == nullptr) co_return;
    if (Platform::TweenManager* tweens = Tweens()) {
        std::shared_ptr<Platform::Tween> shrink = tweens->ScaleTo(
            skeleton->GetTransform(), Platform::Vector3{0.0F, 0.0F, 0.0F}, scaleChestDuration);
        Platform::Task<bool> shrunk = shrink->AwaitEnd();
        co_await std::move(shrunk);
    } else {
        // Without a tween manager the chest vanishes at once, and the steps after it are the same.
        skeleton->GetTransform().SetLocalScale({0.0F, 0.0F, 0.0F});
    }
    if (IsDestroyed()) co_return;
    if (Platform::Node* chest = chestContent.Get()) chest->SetActive(false);
    // Started without waiting, so that Show can go on to subscribe the OK button while the rewards
    // appear.
    Platform::Forget(ShowRewards());
}

Platform::Task<> ChestScreen::ShowRewards() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    if (Platform::Node* rewards = rewardsContent.Get()) rewards->SetActive(true);
    // Both flags are true: the entries are paced by the list's delay and each gets a scale punch.
    // The await lasts until the last entry is shown, so OK appears only after it.
    if (RewardsController* list = rewardsController.Get(); list && Params()) {
        Platform::Task<> shown = list->Init(Params()->Rewards, true, true);
        co_await std::move(shown);
    }
    if (IsDestroyed()) co_return;
    if (ZazeZode::UI::UIButton* ok = okButton.Get()) ok->GetNode().SetActive(true);
}

// Closing is not awaited; the next screen is requested right after it, and its parameters are
// passed on untouched.
void ChestScreen::OnOk() {
    Platform::Forget(CloseCurrentScreen(false));
    if (!Params() || Params()->NextScreenKey.ToString().empty()) return;
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem()) {
        Platform::Forget(
            screens->ShowScreen(Params()->NextScreenKey, true, Params()->screenParams));
    }
}

}  // namespace Tarnwell::Game::UI
