/*
 * Update feeds the unscaled frame time to Tick, which counts idle seconds and, at idleTime, lets
 * ShowHint try the hints in turn. StopIdle is the common way back: it hides the hand, ends its
 * movement and restarts the count, and touches, tutorial changes and merges during the tutorial
 * all go through it. isActive_ blocks the timer after a hint attempt, isTutorial_ blocks it while
 * the tutorial drives the hand. ShowMergeMove serves both modes.
 */
#include "game/board/scene/hints/PointerHelperController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/input/InputController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/keys/ItemsChainKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void PointerHelperController::VisitFields(Platform::FieldVisitor& fields) {
    fields("endTier", endTier)("pointer", pointer)("offset", offset);
    fields("pauseTime", pauseTime)("duration", duration)("idleTime", idleTime);
}

void PointerHelperController::Inject(Platform::IObjectResolver& resolver) {
    touchController_ = resolver.ResolveOptional<InputController>();
    mainFieldController_ = resolver.ResolveOptional<MainFieldController>();
    storageService_ = resolver.ResolveOptional<ItemStorageService>();
    itemChainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    mergeManager_ = resolver.ResolveOptional<MergeManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    featsMilestoneManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    camerasController_ = resolver.ResolveOptional<CamerasController>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void PointerHelperController::Start() {
    if (touchController_) {
        auto touched = [this] {
            if (!isTutorial_) StopIdle();
        };
        disp_.Add(touchController_->OnTap().Subscribe([touched](Platform::Vector2) { touched(); }));
        disp_.Add(
            touchController_->OnDrag().Subscribe([touched](Platform::Vector2) { touched(); }));
        disp_.Add(touchController_->OnEnd().Subscribe([touched](Platform::Vector2) { touched(); }));
        disp_.Add(touchController_->OnPress().Subscribe([touched] { touched(); }));
    }
    if (mergeManager_) {
        // The merge has used up items the hand may be pointing at, so the old move is ended before
        // a new pair is sought. Outside the tutorial the touch handlers do the resetting.
        disp_.Add(mergeManager_->OnMerge().Subscribe([this](const SlotId&) {
            if (!isTutorial_) return;
            StopIdle();
            isTutorial_ = true;
            ShowMergeMove();
        }));
    }
    // Hides the hand until the first hint and starts the count from zero.
    StopIdle();
}

void PointerHelperController::OnDestroy() {
    // The handlers capture this, so they must be gone before the component is. The move loops
    // without end and has to be killed explicitly.
    disp_.Dispose();
    if (moveSequence_) moveSequence_->Kill();
    moveSequence_.reset();
}

void PointerHelperController::Update(const Platform::FrameTime& time) {
    // Retries each frame until the skeleton is ready; PlayLooping then clears the pending name.
    if (pendingAnimation_ != nullptr) {
        Platform::SkeletonGraphic* hand = pointer.Get();
        if (hand != nullptr && hand->IsValid()) PlayLooping(pendingAnimation_);
    }
    Tick(time.unscaledDeltaTime);
}

bool PointerHelperController::OnMainScreen() const {
    if (!screenSystem_) return false;
    std::shared_ptr<ZazeZode::Core::IBaseScreen> screen = screenSystem_->CurrentScreen();
    return screen && screen->ScreenKey() == ZazeZode::Game::ScreenKeys::MainOrder::Main;
}

void PointerHelperController::Tick(double unscaledSeconds) {
    // The limit is inclusive: with endTier 3, tier 3 still gets hints and tier 4 does not.
    if (featsMilestoneManager_ && featsMilestoneManager_->NumberTier() > endTier) return;
    // Leaving the main screen pauses the count without clearing it. With idleTime 5, three seconds
    // there, a visit to another screen and two more seconds bring the hint, unless StopIdle ran in
    // between.
    if (!OnMainScreen() || isActive_ || isTutorial_) return;
    currentIdleTime_ += static_cast<float>(unscaledSeconds);
    if (currentIdleTime_ < idleTime) return;
    // Set even if no hint can be shown, so the search runs once per idle period rather than every
    // frame. Only StopIdle clears it.
    isActive_ = true;
    ShowHint();
}

void PointerHelperController::ShowHint() {
    if (ShowQuestHint()) return;
    if (ShowMergeMove()) return;
    ShowStationTap();
}

bool PointerHelperController::ShowQuestHint() {
    Platform::Node* quests = questsController_.Get();
    if (quests == nullptr || !featsMilestoneManager_) return false;
    const auto& feats = featsMilestoneManager_->Feats();
    // A quest counts while it is completed but its reward has not been received.
    const bool finished = std::any_of(feats.begin(), feats.end(), [](const auto& feat) {
        return feat.Completed && !feat.IsReceived;
    });
    if (!finished) return false;
    // The strip's position is used directly, without the camera conversion that board items need.
    PlaceAndShow(quests->GetTransform().Position() + offset);
    PlayLooping("tap");
    return true;
}

// Leaves isActive_ alone, so during the tutorial IsActive() stays false although the hand moves.
// Returns false when no mergeable kind has two items on view.
bool PointerHelperController::ShowMergeMove() {
    if (!storageService_ || !itemChainsConfig_ || !mergeManager_ || !mainFieldController_) {
        return false;
    }
    FieldController* field = mainFieldController_->GetFieldController();
    if (field == nullptr) return false;
    const std::vector<ZazeZode::Game::MergeItemKey>& allowed = mergeManager_->AvailableMergeItems();
    std::vector<const ItemSaveData*> candidates;
    for (const ItemSaveData& item : storageService_->Items()) {
        // An empty list of allowed items means no restriction.
        if (!allowed.empty() && std::none_of(allowed.begin(), allowed.end(), [&](const auto& key) {
                return key.ToString() == item.DataId;
            })) {
            continue;
        }
        candidates.push_back(&item);
    }
    for (const ItemSaveData* item : candidates) {
        // An item outside any chain, or already at its highest grade, has nothing to merge into.
        if (itemChainsConfig_->GetItemChain(ZazeZode::Game::MergeItemKey(item->DataId)) ==
                nullptr ||
            mergeManager_->IsMaxGrade(item->DataId)) {
            continue;
        }
        std::vector<const ItemSaveData*> equal;
        for (const ItemSaveData* other : candidates) {
            if (other->DataId == item->DataId) equal.push_back(other);
        }
        // The list includes the item itself, so two entries mean one partner.
        if (equal.size() < 2) continue;
        // The first two of the kind that the field shows.
        std::vector<Platform::Vector3> points;
        std::vector<std::string> ids;
        for (const ItemSaveData* other : equal) {
            BaseItemController* view = field->GetItemById(other->Id);
            std::optional<Platform::Vector3> point = view ? ScreenPoint(*view) : std::nullopt;
            // Items without a view or a screen point are passed over. Of three equal items whose
            // first has no view, the second and third form the pair.
            if (!point) continue;
            points.push_back(*point + offset);
            ids.push_back(other->Id);
            if (points.size() == 2) break;
        }
        if (points.size() < 2) continue;
        PlaceAndShow(points[0]);
        // Same order as points: the hand starts at the first item and moves to the second.
        mergePair_ = std::make_pair(ids[0], ids[1]);
        Platform::SkeletonGraphic* hand = pointer.Get();
        if (hand != nullptr && tweens_) {
            Platform::Transform& transform = hand->GetNode().GetTransform();
            std::shared_ptr<Platform::Tween> there =
                tweens_->MoveTo(transform, points[1], duration);
            std::shared_ptr<Platform::Tween> back = tweens_->MoveTo(transform, points[0], duration);
            there->SetEase(Platform::Ease::Linear);
            back->SetEase(Platform::Ease::Linear);
            // One round is there, pause, back, pause: 1 + 0.5 + 1 + 0.5 = 3 seconds with the
            // default times. It ends where it began, so the endless repeat shows no jump.
            moveSequence_ = tweens_->CreateSequence();
            moveSequence_->Append(there).AppendInterval(pauseTime).Append(back).AppendInterval(
                pauseTime);
            moveSequence_->SetLoops(-1);
            // Lets StopIdle find the sequence by the hand as its target.
            moveSequence_->SetTarget(Platform::TweenTarget(*hand));
        }
        return true;
    }
    return false;
}

bool PointerHelperController::ShowStationTap() {
    if (!storageService_ || !itemChainsConfig_ || !mainFieldController_) return false;
    const ZazeZode::Game::ItemChainData* chain =
        itemChainsConfig_->Find(ZazeZode::Game::ItemsChainKeys::FirstStation.ToString());
    FieldController* field = mainFieldController_->GetFieldController();
    if (chain == nullptr || field == nullptr) return false;
    for (const ItemSaveData& item : storageService_->Items()) {
        const bool inChain =
            std::any_of(chain->Keys.begin(), chain->Keys.end(),
                        [&](const auto& key) { return key.ToString() == item.DataId; });
        if (!inChain) continue;
        BaseItemController* view = field->GetItemById(item.Id);
        std::optional<Platform::Vector3> point = view ? ScreenPoint(*view) : std::nullopt;
        // Only the first stored item of the chain is considered; if it cannot be located, the
        // search ends instead of going on to another.
        if (!point) return false;
        PlaceAndShow(*point + offset);
        PlayLooping("tap");
        return true;
    }
    return false;
}

std::optional<Platform::Vector3> PointerHelperController::ScreenPoint(
    const BaseItemController& item) const {
    Platform::Camera* camera = camerasController_ ? camerasController_->MainCamera() : nullptr;
    if (camera == nullptr) return std::nullopt;
    Platform::Vector3 point = camera->WorldToScreenPoint(item.GetNode().GetTransform().Position());
    // Depth is dropped, so all points lie in one plane and the hand's z comes from offset alone.
    point.z = 0.0f;
    return point;
}

void PointerHelperController::PlaceAndShow(Platform::Vector3 screenPoint) {
    Platform::SkeletonGraphic* hand = pointer.Get();
    if (hand == nullptr) return;
    // Moved before it is activated, so it does not appear at its previous place.
    hand->GetNode().GetTransform().SetPosition(screenPoint);
    hand->GetNode().SetActive(true);
}

void PointerHelperController::PlayLooping(const char* animation) {
    Platform::SkeletonGraphic* hand = pointer.Get();
    if (hand == nullptr) return;
    // The hand's skeleton loads once it is first shown; the animation waits for it.
    if (!hand->IsValid()) {
        // Only the pointer is stored, so the name must outlive the call, as string literals do. A
        // later request replaces a waiting one: "tap" asked for after "idle" is what finally
        // plays.
        pendingAnimation_ = animation;
        return;
    }
    pendingAnimation_ = nullptr;
    hand->SetAnimation(0, animation, true);
}

// Can be called at any time, also with no hint showing. isTutorial_ is left unchanged, which is
// why the tutorial survives the reset after each merge.
void PointerHelperController::StopIdle() {
    Platform::SkeletonGraphic* hand = pointer.Get();
    if (hand != nullptr) {
        PlayLooping("idle");
        hand->GetNode().SetActive(false);
        hand->GetNode().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    isActive_ = false;
    currentIdleTime_ = 0.0f;
    if (moveSequence_) moveSequence_->Kill();
    moveSequence_.reset();
    mergePair_.reset();
    // The sequence was registered under the hand and its moves were made on the hand's transform,
    // so both targets are cleared.
    if (hand != nullptr && tweens_) tweens_->Kill(Platform::TweenTarget(*hand));
    if (hand != nullptr && tweens_)
        tweens_->Kill(Platform::TweenTarget(hand->GetNode().GetTransform()));
}

void PointerHelperController::ChangeTutorialState(bool active) {
    // Comes first in both directions: entering the tutorial removes a hint already shown, and
    // leaving it starts the idle count from zero. If no pair is found on entry, the hand stays
    // hidden until the next merge.
    StopIdle();
    isTutorial_ = active;
    if (active) ShowMergeMove();
}

void PointerHelperController::SetQuestController(Platform::Node* questsController) {
    // Its position is read when a hint is shown, not here, so the strip may move in the meantime.
    questsController_ = Platform::NodeRef(questsController);
}

}  // namespace Tarnwell::Game::Board
