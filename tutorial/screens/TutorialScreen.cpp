/*
 * Drives one showing of the overlay from its parameter record. Show prepares the assets, waits out
 * the delay, applies the record and subscribes to the unscaled tick, which then counts down the
 * tap block, moves the hand and keeps the copy on its target. Accepted taps advance the dialog
 * index until none is left and the screen closes itself; Hide then undoes what the showing built.
 * Coroutines can resume after the showing they belong to has ended, so two generation counters
 * tell them whether their result is still wanted.
 */
#include "tutorial/screens/TutorialScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Graphic.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "tutorial/engine/PersonAssetComponent.h"
#include "tutorial/screens/TutorialViewLoader.h"

namespace ZazeZode::Modules::Tutorial::Screens {

namespace {

const std::string kTag = Platform::LogTag("TutorialScreen");

// The turn from `from` to `to` the short way round, a fraction t of it.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the remainder is -340, which becomes 20, so half way gives 360 and not 180.
    // The result is not wrapped back into 0 to 360.
    float delta = std::fmod(to - from, 360.0F);
    if (delta > 180.0F) delta -= 360.0F;
    if (delta < -180.0F) delta += 360.0F;
    return from + delta * t;
}

// Anchors on the parent's corners with a zero size delta make the rectangle fill its parent and
// follow its size.
void Stretch(Platform::RectTransform& rect) {
    rect.SetAnchorMin({0.0F, 0.0F});
    rect.SetAnchorMax({1.0F, 1.0F});
    rect.SetAnchoredPosition({0.0F, 0.0F});
    rect.SetSizeDelta({0.0F, 0.0F});
}

}  // namespace

void TutorialScreen::DialogPositionContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("PositionType", PositionType)("Position", Position)("Pivot", Pivot);
    fields("AnchorMin", AnchorMin)("AnchorMax", AnchorMax);
}

void TutorialScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("bottomText", bottomText);
    fields.Required("blackout", blackout);
    fields.Required("emptyMaskTarget", emptyMaskTarget);
    fields.Required("assetsController", assetsController);
    fields.Required("pointer", pointer);
    fields.Required("parentToSpawn", parentToSpawn);
    fields.Required("dialogContainer", dialogContainer);
    // These two and bottomText are visited without Required, so every use of them has to allow for
    // null.
    fields("personContainer", personContainer)("dialogText", dialogText);
    fields("positionContainers", positionContainers);
}

void TutorialScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    // Each service may be absent. Without localization the dialog shows its key, and without the
    // persons config or the asset manager no character appears.
    timeManager_ = resolver.ResolveOptional<Core::IChronometerManager>();
    personsConfig_ = resolver.ResolveOptional<TutorialPersonsConfig>();
    localizationManager_ = resolver.ResolveOptional<Core::ILocalizationManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    // Held weakly, so the screen does not prolong the life of the scope that injected it; users
    // lock it and may get null.
    resolver_ = resolver.weak_from_this();
}

// Gives a shared default record when the screen was opened without parameters, so callers need no
// null check. The reference to a real record is good for as long as something holds that record.
const TutorialParams& TutorialScreen::Record() const {
    static const TutorialParams none;
    return Params() ? *Params() : none;
}

Platform::Task<> TutorialScreen::Show(bool /*fast*/) {
    // Keeps the screen object alive across the awaits below, even if its owner drops it meanwhile.
    std::shared_ptr<UI::BaseScreen> keep = SharedScreen();
    const int generation = ++showGeneration_;
    closing_ = false;
    if (!assetsReady_) {
        // Set before the await, so a second Show that begins while Init is pending does not start
        // it again.
        assetsReady_ = true;
        if (TutorialAssetsController* assets = assetsController.Get()) {
            co_await assets->Init();
            pointerAnimation_ = Platform::ComponentRef<BaseTutorialPointerAnimation>(
                assets->TutorialPointerAnimation());
        }
    }
    currentDialogIndex_ = 0;
    targetMoveIndex_ = 0;
    // The glide starts from the pose the hand has now, so it has to be saved before UpdateParams
    // or a tick moves it.
    if (Platform::RectTransform* hand = pointer.Get()) {
        pointerStartPosition_ = hand->Position();
        pointerStartRotation_ = hand->Rotation();
    }
    HideAll();
    if (Platform::Node* hint = bottomText.Get()) hint->SetActive(false);

    // The base show runs at once, and the zero alpha set after it keeps the overlay unseen through
    // the delay, while taps stay off.
    co_await BaseScreenOf::Show(true);
    SetInteractable(false);
    CanvasGroup().SetAlpha(0.0F);
    // The record stays alive for the whole showing.
    const std::shared_ptr<const TutorialParams> params = Params();
    const float delay = Record().ShowDelay;
    if (delay > 0.0F) {
        co_await Platform::Delay(delay, Platform::TimeKind::Scaled);
        if (generation != showGeneration_ || !IsShowed() || Disposed()) co_return;
    }
    CanvasGroup().SetAlpha(1.0F);
    blockTimer_ = BlockTime;
    pointerTimer_ = PointerTime;
    UpdateParams();
    // A tick of zero seconds lays everything out before the first real one. blockTimer_ is still
    // 0.5, so taps stay off, and the glide fraction is 1, so a gliding hand keeps its start pose.
    OnUnscaledTick(0.0F);
    TryStartPointerMove();
    if (timeManager_) {
        SubscribeWhileAlive(timeManager_->OnUnscaledTick(), &TutorialScreen::OnUnscaledTick);
    }
}

void TutorialScreen::UpdateParams() {
    const TutorialParams& record = Record();
    if (TutorialBlackoutController* tint = blackout.Get()) tint->Show(record.BlackoutType);
    if (Platform::RectTransform* box = dialogContainer.Get()) {
        box->GetNode().SetActive(!record.DialogContainers.empty());
    }
    // Not awaited: the character may take time to load, and the highlight and the hand should not
    // wait for it.
    if (!record.DialogContainers.empty()) Platform::Forget(ShowDialog(0));

    pointerObject_ = record.PointerObject;
    Platform::RectTransform* freeArea = emptyMaskTarget.Get();
    if (pointerObject_ && record.EmptyMaskArea && freeArea != nullptr) {
        // Placed before anything copies or masks it, so the highlight is never left where an
        // earlier step put it.
        freeArea->SetPosition(record.PositionEmptyArea);
        // The position above is in world space, while this offset is added in the units of the
        // area's parent, so the two cannot be summed beforehand.
        freeArea->SetLocalPosition(freeArea->LocalPosition() + record.EmptyMaskOffset);
        freeArea->SetSizeDelta({record.SizeEmptyArea.x, record.SizeEmptyArea.y});
        // From here on the free area is the target for the copy, the mask and the hand alike. This
        // needs a live pointed object, so the area settings have no effect on a step that points
        // at nothing.
        pointerObject_ = Platform::NodeRef(&freeArea->GetNode());
    }
    Platform::Node* target = pointerObject_.Get();
    // Remembers that there was a target, which lets the tick tell one that was destroyed from one
    // that was never set.
    pointing_ = target != nullptr;
    if (Platform::RectTransform* hand = pointer.Get()) {
        hand->GetNode().SetActive(target != nullptr && record.ShowPointer);
    }
    if (target == nullptr) return;

    // The mask is requested in one branch or the other: MakeCopy puts it around the copy, and
    // without a copy it goes around the target itself.
    if (!record.DontCopyObject) {
        MakeCopy(*target);
    } else if (record.ShowMask) {
        if (TutorialBlackoutController* tint = blackout.Get()) {
            tint->ShowMask(target, record.SmoothMask);
        }
    }
    if (record.IsMovePointer) {
        // A walking hand does not glide in: it is put on the target at once, and the walk leads
        // away from there.
        pointerStartPosition_ = GetPointerTargetPosition();
        if (Platform::RectTransform* hand = pointer.Get()) hand->SetPosition(pointerStartPosition_);
    }
}

// Builds the lit clone of the target and the transparent catcher that takes its taps. Without a
// parent to spawn under, nothing is made, not even the mask. Expects no earlier copy to be left,
// since both references are overwritten.
void TutorialScreen::MakeCopy(Platform::Node& original) {
    Platform::Node* parent = parentToSpawn.Get();
    if (parent == nullptr) return;
    const TutorialParams& record = Record();
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();

    std::shared_ptr<Platform::Node> catcher =
        Platform::Node::Create("CopyCatcher", Platform::TransformKind::Rect);
    catcher->SetParent(parent, false);
    auto& catcherImage = catcher->AddComponent<Platform::CanvasImage>();
    catcherImage.SetColor({0.0F, 0.0F, 0.0F, 0.0F});
    copyCatcher_ = Platform::NodeRef(catcher.get());

    Platform::InstantiateParams where;
    where.parent = parent;
    where.resolver = resolver.get();
    where.worldPositionStays = true;
    Platform::Node& copy = Platform::Instantiate(original, where);
    // Pictures a view loaded for itself are not part of what a clone copies: the copy shows
    // the ones the original shows, not empty white boxes.
    const std::vector<Platform::CanvasImage*> originals =
        original.GetComponentsInChildren<Platform::CanvasImage>(true);
    const std::vector<Platform::CanvasImage*> copies =
        copy.GetComponentsInChildren<Platform::CanvasImage>(true);
    // Images are paired by index, which relies on both searches walking the same hierarchy in the
    // same order, inactive nodes included. Both sizes are checked in case the clone's children
    // differ, and a sprite the clone already has is kept.
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (!copies[i]->GetSprite()) copies[i]->SetSprite(originals[i]->GetSprite());
    }
    copy.GetTransform().SetPosition(original.GetTransform().Position());
    copy.GetTransform().SetRotation(original.GetTransform().Rotation());
    pointerInstance_ = Platform::ComponentRef<Platform::RectTransform>(copy.GetRectTransform());
    if (record.ShowMask) {
        if (TutorialBlackoutController* tint = blackout.Get()) {
            tint->ShowMask(&copy, record.SmoothMask);
        }
    }
    const Platform::Vector3 scale = record.PointerObjectScale;
    const Platform::Vector3 diff = scale - Platform::Vector3::One();
    // Compares the squared distance from (1, 1, 1). A scale of (1.1, 1, 1) gives about 0.01 and is
    // applied; (1, 1, 1) gives 0, and the clone keeps the scale it was made with.
    if (diff.x * diff.x + diff.y * diff.y + diff.z * diff.z >= 1e-10F) {
        if (record.PointerScaleDuration > 0.0F && Tweens() != nullptr) {
            Tweens()->ScaleTo(copy.GetTransform(), scale, record.PointerScaleDuration);
        } else {
            copy.GetTransform().SetLocalScale(scale);
        }
    }
    // Taps must pass through the clone to the catcher; otherwise a cloned button could take them
    // and the dialog would not advance.
    for (Platform::Graphic* graphic : copy.GetComponentsInChildren<Platform::Graphic>(true)) {
        graphic->SetRaycastTarget(false);
    }
    // Comes last, because the catcher takes its size, pivot and scale from the finished copy.
    FollowTarget();
}

// Puts the copy over its target and the catcher over the copy. It runs on each tick, so both keep
// up with a target that moves or resizes and with a scale still being tweened. Does nothing once
// the copy or the target is gone.
void TutorialScreen::FollowTarget() {
    Platform::RectTransform* copy = pointerInstance_.Get();
    Platform::Node* target = pointerObject_.Get();
    if (copy == nullptr || target == nullptr) return;
    const Platform::Transform& source = target->GetTransform();
    // With both anchors on one point the size delta is the size itself; with stretched anchors it
    // would be added to the parent's size.
    copy->SetAnchorMin({0.5F, 0.5F});
    copy->SetAnchorMax({0.5F, 0.5F});
    if (const Platform::RectTransform* rect = target->GetRectTransform()) {
        copy->SetSizeDelta(rect->Size());
    }
    copy->SetPosition(source.Position() + Record().PointerObjectOffset);
    copy->SetRotation(source.Rotation());
    if (Platform::Node* catcher = copyCatcher_.Get()) {
        Platform::RectTransform& area = *catcher->GetRectTransform();
        area.SetAnchorMin({0.5F, 0.5F});
        area.SetAnchorMax({0.5F, 0.5F});
        // The pivot is set before the position, since the position places the pivot.
        area.SetPivot(copy->Pivot());
        area.SetSizeDelta(copy->SizeDelta());
        area.SetLocalScale(copy->LocalScale());
        area.SetPosition(copy->Position());
        area.SetRotation(copy->Rotation());
    }
}

void TutorialScreen::OnUnscaledTick(float seconds) {
    blockTimer_ -= seconds;
    pointerTimer_ -= seconds;
    SetInteractable(blockTimer_ <= 0.0F && !closing_);
    const TutorialParams& record = Record();
    Platform::Node* target = pointerObject_.Get();
    // Runs before the hand and the copy are updated, so a destroyed target is cleaned up on the
    // first tick that finds it missing.
    if (target == nullptr && pointing_) ForgetDeadTarget();
    if (Platform::Node* hint = bottomText.Get()) {
        // The hint appears when a tap anywhere would be accepted and no hand is meant to show the
        // player where to tap.
        hint->SetActive(blockTimer_ <= 0.0F && !record.ShowPointer && record.IsSkipClick &&
                        (target == nullptr || !record.ClickOnPointer));
    }
    FollowTarget();
    Platform::RectTransform* hand = pointer.Get();
    if (hand == nullptr) return;
    if (record.IsMovePointer) {
        // On a walk the tween owns the position, so the tick sets the rotation alone and leaves
        // before the glide.
        hand->SetRotation(PointerTargetRotation());
        return;
    }
    if (target == nullptr) return;
    // Share of the glide still ahead: pointerTimer_ falls from 0.5 to 0, so with 0.25 seconds left
    // t is 0.5 and the hand is half way. The factor 2 is one over PointerTime and has to change
    // with it.
    const float t = std::clamp(pointerTimer_ * 2.0F, 0.0F, 1.0F);
    const Platform::Vector3 goal = GetPointerTargetPosition();
    // Runs from the goal back to the start because t counts down; at t = 0 the hand is exactly on
    // the goal. The goal is computed anew on each tick, so the hand also follows a moving target.
    hand->SetRotation(LerpAngle(PointerTargetRotation(), pointerStartRotation_, t));
    hand->SetPosition(goal + (pointerStartPosition_ - goal) * t);
    BaseTutorialPointerAnimation* animation = pointerAnimation_.Get();
    // The press waits until the hand has arrived, and begins again on a later tick whenever the
    // animation reports that it is not running.
    if (t <= 0.0F && animation != nullptr && !animation->IsAnimationProcess() && HandShown()) {
        animation->StartAnimation(record.PointerScale, record.PointerOffset);
    }
}

void TutorialScreen::OnPointerClick(Platform::PointerEventData& data) {
    if (!interactable_ || closing_ || !IsShowed()) return;
    const TutorialParams& record = Record();
    // With a live copy and ClickOnPointer, a tap has to land on the copy, whatever IsSkipClick
    // says. In other cases, such as a target highlighted without a copy, IsSkipClick alone
    // decides. The tap position is compared directly with world coordinates, so the two must share
    // one space.
    if (Platform::RectTransform* copy = pointerInstance_.Get();
        copy != nullptr && record.ClickOnPointer) {
        if (!InWorldRect(GetWorldRect(*copy), data.position)) return;
    } else if (!record.IsSkipClick) {
        return;
    }
    OnMoveDialog();
}

// With two dialogs the first tap makes the index 1 and shows the second dialog, and the next makes
// it 2 and closes. With one dialog or none, the first tap closes.
void TutorialScreen::OnMoveDialog() {
    ++currentDialogIndex_;
    if (currentDialogIndex_ < static_cast<int>(Record().DialogContainers.size())) {
        Platform::Forget(ShowDialog(currentDialogIndex_));
        return;
    }
    // Must be set as well as the interactable flag: the tick would otherwise turn taps on again
    // while the screen is closing.
    closing_ = true;
    SetInteractable(false);
    Platform::Forget(CloseCurrentScreen(false));
}

Platform::Task<> TutorialScreen::ShowDialog(int index) {
    std::shared_ptr<UI::BaseScreen> keep = SharedScreen();
    const std::shared_ptr<const TutorialParams> params = Params();
    const TutorialParams& record = Record();
    if (index < 0 || index >= static_cast<int>(record.DialogContainers.size())) co_return;
    // Copied, because the list may be changed through the record's builders while the character
    // loads.
    const TutorialDialogContainer dialog = record.DialogContainers[index];
    const int generation = ++dialogGeneration_;

    if (Platform::TextLabel* text = dialogText.Get()) {
        std::optional<std::string> localized;
        if (localizationManager_) localized = localizationManager_->Get(dialog.LocalizationKey);
        // An unknown term is shown as its key, so the box is not left blank.
        text->SetText(localized.value_or(dialog.LocalizationKey));
    }
    const DialogPositionContainer* layout = nullptr;
    for (const DialogPositionContainer& container : positionContainers) {
        // The first layout of a matching type wins; later duplicates are ignored.
        if (container.PositionType == dialog.DialogPositionType) {
            layout = &container;
            break;
        }
    }
    if (layout == nullptr) {
        Platform::Log::Error(kTag + "No layout for the dialog position " +
                             std::to_string(static_cast<int>(dialog.DialogPositionType)));
        co_return;
    }
    if (Platform::RectTransform* box = dialogContainer.Get()) {
        box->SetPivot(layout->Pivot);
        box->SetAnchorMin(layout->AnchorMin);
        box->SetAnchorMax(layout->AnchorMax);
        box->SetAnchoredPosition(layout->Position);
    }

    // The previous speaker goes before the new one is loaded, so the container stays empty during
    // the load and two characters do not stand there together.
    ReleasePerson();
    // A dialog without a speaker shows no one.
    if (dialog.TutorialPerson.ToString().empty()) co_return;
    const PersonAssetComponent* asset = nullptr;
    if (personsConfig_) {
        if (const TutorialPersonData* data =
                personsConfig_->Find(dialog.TutorialPerson.ToString())) {
            asset = data->GetComponent<PersonAssetComponent>();
        }
    }
    if (asset == nullptr) {
        Platform::Log::Error(kTag + "No character view for \"" + dialog.TutorialPerson.ToString() +
                             "\"");
        co_return;
    }
    Platform::RectTransform* container = personContainer.Get();
    if (container == nullptr || !assets_) co_return;
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    Platform::Node* view = co_await TutorialViewLoader::Create(
        *assets_, asset->Asset, container->GetNode(), resolver.get());
    if (view == nullptr) {
        Platform::Log::Error(kTag + "The character view " + asset->Asset.Key() +
                             " could not be made");
        co_return;
    }
    // The await may have outlasted this dialog. The view has to be given back here, since
    // personView_ may by now belong to a later dialog and ReleasePerson would not know of this
    // one.
    if (generation != dialogGeneration_ || !IsShowed() || Disposed()) {
        // A later dialog or the hide came first.
        TutorialViewLoader::Release(*assets_, view);
        co_return;
    }
    personView_ = view;
    if (Platform::RectTransform* rect = view->GetRectTransform()) Stretch(*rect);
    person_ = Platform::ComponentRef<BaseTutorialPerson>(
        view->GetComponentInChildren<BaseTutorialPerson>(true));
    if (BaseTutorialPerson* person = person_.Get()) person->Init();
}

// Starts one leg of the hand's walk; the end of each leg starts the next. A path of three points
// is visited as 0, 1, 2, 0 and so on until the screen is hidden.
void TutorialScreen::TryStartPointerMove() {
    const TutorialParams& record = Record();
    Platform::RectTransform* hand = pointer.Get();
    // A walk needs a path; the data never asks for one without.
    if (!record.IsMovePointer || record.MovePositions.empty() || hand == nullptr ||
        Tweens() == nullptr) {
        return;
    }
    // Keeps the index in range if the path has become shorter since the last leg.
    targetMoveIndex_ %= record.MovePositions.size();
    // Here the offset is added in world units, unlike in GetPointerTargetPosition, where a
    // rectangle's own scale applies to it.
    const Platform::Vector3 goal = record.MovePositions[targetMoveIndex_] + record.PointerOffset;
    moveTween_ = Tweens()->MoveTo(*hand, goal, MoveTime);
    moveTween_->SetEase(Platform::Ease::Linear);
    // A strong pointer in the callback would let the tween keep the screen alive.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    moveTween_->OnComplete([weak] {
        auto self = std::static_pointer_cast<TutorialScreen>(weak.lock());
        if (!self || self->IsDestroyed() || !self->IsShowed()) return;
        const std::size_t count = self->Record().MovePositions.size();
        // The path can be emptied during a leg, and the remainder by zero below would be
        // undefined.
        if (count == 0) return;
        self->targetMoveIndex_ = (self->targetMoveIndex_ + 1) % count;
        self->TryStartPointerMove();
    });
}

Platform::Task<> TutorialScreen::Hide(bool fast) {
    std::shared_ptr<UI::BaseScreen> keep = SharedScreen();
    // Done before the await, so a Show still waiting out its delay finds a changed counter and
    // gives up, and taps are refused during the closing.
    ++showGeneration_;
    closing_ = true;
    // The cleanup follows the base hide, so the copy, the character and the hand stay in view
    // until it has finished.
    co_await BaseScreenOf::Hide(fast);
    if (moveTween_) {
        // Moved out first, so moveTween_ is already empty when Kill runs.
        std::shared_ptr<Platform::Tween> walk = std::move(moveTween_);
        if (!walk->IsComplete()) walk->Kill();
    }
    BaseTutorialPointerAnimation* animation = pointerAnimation_.Get();
    // Has to come before HideAll, which deactivates the hand and would make HandShown false.
    if (animation != nullptr && HandShown()) animation->StopAnimation();
    DestroyCopy();
    ReleasePerson();
    HideAll();
    pointerObject_.Reset();
    pointing_ = false;
}

Platform::Vector3 TutorialScreen::GetPointerTargetPosition() const {
    const Platform::Vector3 offset = Record().PointerOffset;
    const Platform::Node* target = pointerObject_.Get();
    if (target == nullptr) return pointerStartPosition_;
    // The offset goes through the rectangle's transform: with a world scale of 2, an offset of 10
    // moves the hand 20 world units, and it turns with the target. Its z is dropped here, but kept
    // for a target without a rectangle.
    if (const Platform::RectTransform* rect = target->GetRectTransform()) {
        const Platform::Vector2 centre = rect->GetRect().Center();
        return rect->TransformPoint({centre.x + offset.x, centre.y + offset.y, 0.0F});
    }
    return target->GetTransform().Position() + offset;
}

float TutorialScreen::PointerTargetRotation() const {
    return Record().PointerRotation;
}

Platform::Rect TutorialScreen::GetWorldRect(const Platform::RectTransform& rect) {
    const std::array<Platform::Vector3, 4> corners = rect.GetWorldCorners();
    const Platform::Vector3 scale = rect.LossyScale();
    const Platform::Vector2 size = rect.Size();
    // A width of 100 under a world scale of 1.5 gives 150, so the result can be compared with
    // world points directly.
    return {corners[0].x, corners[0].y, size.x * scale.x, size.y * scale.y};
}

bool TutorialScreen::InWorldRect(const Platform::Rect& rect, Platform::Vector2 point) {
    // With x = 10 and a width of 20, a tap at 10 counts and one at 30 does not, so rectangles that
    // touch do not share an edge.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

void TutorialScreen::ForgetDeadTarget() {
    // The object went with its screen or its slot: the step goes on as one pointing at nothing.
    pointing_ = false;
    DestroyCopy();
    BaseTutorialPointerAnimation* animation = pointerAnimation_.Get();
    if (animation != nullptr && HandShown()) animation->StopAnimation();
    if (Platform::RectTransform* hand = pointer.Get()) hand->GetNode().SetActive(false);
}

void TutorialScreen::HideAll() {
    if (Platform::RectTransform* box = dialogContainer.Get()) box->GetNode().SetActive(false);
    if (Platform::RectTransform* hand = pointer.Get()) hand->GetNode().SetActive(false);
}

// Gives the view back to the loader and clears both references, so a repeated call does nothing;
// ShowDialog, Hide and OnDestroy all rely on that.
void TutorialScreen::ReleasePerson() {
    if (personView_ != nullptr && assets_) TutorialViewLoader::Release(*assets_, personView_);
    personView_ = nullptr;
    person_ = nullptr;
}

// The references read as null once their nodes are gone, so this may be called with no copy, or
// after the parent took the nodes with it.
void TutorialScreen::DestroyCopy() {
    if (Platform::RectTransform* copy = pointerInstance_.Get()) Platform::Destroy(copy->GetNode());
    if (Platform::Node* catcher = copyCatcher_.Get()) Platform::Destroy(*catcher);
    pointerInstance_ = nullptr;
    copyCatcher_.Reset();
}

// Keeps the flag that OnPointerClick checks in step with the canvas group; setting one alone would
// let them disagree.
void TutorialScreen::SetInteractable(bool value) {
    interactable_ = value;
    CanvasGroup().SetInteractable(value);
}

bool TutorialScreen::HandShown() const {
    const Platform::RectTransform* hand = pointer.Get();
    // Looks at the hand's own switch, not at whether its parents are active.
    return hand != nullptr && hand->GetNode().ActiveSelf();
}

void TutorialScreen::OnDestroy() {
    // Covers a screen destroyed without a finished Hide; after a normal one the first two calls
    // find nothing to do. The base class goes last, while this class's own parts are already
    // released.
    DestroyCopy();
    ReleasePerson();
    if (TutorialAssetsController* assets = assetsController.Get()) assets->Dispose();
    BaseScreenOf::OnDestroy();
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
