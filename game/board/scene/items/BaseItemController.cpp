/*
 * Builds an item's view from the data of its kind and drives its colliders, scale and interaction
 * look. Inject has to run before Init, which stores the id and data, then loads the view template
 * and creates the art. Taps stay off from Init until SetItemInSlot. StartDrag and EndDrag undo
 * each other's changes, and the template's handle is kept until OnDestroy.
 */
#include "game/board/scene/items/BaseItemController.h"

#include <stdexcept>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/scene/items/BaseItemViewController.h"
#include "game/board/scene/items/IItemAlert.h"
#include "game/board/scene/items/ItemTriggerController.h"
#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/items/ItemLevelController.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::MergeItemData;
using ZazeZode::Game::MergeItemViewComponent;
using ZazeZode::Game::StatsType;

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("BaseItemController");
    return tag;
}

}  // namespace

void BaseItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("triggerController", triggerController);
    fields("itemLevelController", itemLevelController);
    fields.Required("viewContainer", viewContainer);
    fields("alertParent", alertParent);
    fields("dragCollider", dragCollider);
    fields("triggerCollider", triggerCollider);
    fields("viewElements", viewElements);
    fields("BaseScale", baseScale)("CanPressAction", canPressAction)("Offset", offset);
}

void BaseItemController::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a raw pointer and used later by Init and MakeView, so the resolver must outlive this
    // item's use of it.
    resolver_ = &resolver;
    itemStorageService_ = resolver.ResolveOptional<IItemStorageService>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> BaseItemController::Init(std::string itemId, const MergeItemData& data) {
    SetTapEnabled(false);
    id_ = std::move(itemId);
    // Only the address is stored, so the data must live as long as the item reads it.
    data_ = &data;
    if (UI::Main::ItemLevelController* level = itemLevelController.Get()) {
        if (resolver_ != nullptr) level->Inject(*resolver_);
        level->Init(DataId());
    }
    BaseItemViewController* view = co_await MakeView(data);
    // Null means that the item was destroyed while its template loaded, which is no error; the
    // failures MakeView detects itself are thrown.
    if (view == nullptr) co_return;
    co_await view->Init(id_, GetViewAsset());
}

Platform::Task<BaseItemViewController*> BaseItemController::MakeView(const MergeItemData& data) {
    const auto* component = data.GetComponent<MergeItemViewComponent>();
    if (component == nullptr) {
        throw std::runtime_error(Tag() + "the kind " + data.Id() + " has no view component");
    }
    if (!assets_) throw std::runtime_error(Tag() + "no assets to make the view from");
    viewTemplate_ = assets_->LoadAsync<Platform::Prefab>(component->ViewController);
    // The load can outlast this item. The weak pointer is taken before the wait and tested first
    // afterwards, because IsDestroyed may be called only while the object still exists.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    std::shared_ptr<Platform::Prefab> prefab = co_await viewTemplate_.Wait();
    if (self.expired() || IsDestroyed()) co_return nullptr;
    if (!prefab) {
        throw std::runtime_error(Tag() + "the view template " + component->ViewController.Key() +
                                 " of " + data.Id() + " could not be loaded");
    }
    Platform::Transform* container = viewContainer.Get();
    Platform::InstantiateParams params;
    // Without a container the art hangs directly under the item's own node.
    params.parent = container != nullptr ? &container->GetNode() : &GetNode();
    params.resolver = resolver_;
    Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
    auto* view = node.GetComponent<BaseItemViewController>();
    if (view == nullptr) {
        // The node already hangs under the item, so it is destroyed before the throw; otherwise a
        // view that nothing controls would stay there.
        Platform::Destroy(node);
        throw std::runtime_error(Tag() + "the view template " + component->ViewController.Key() +
                                 " has no item view controller");
    }
    viewController_ = view;
    co_return view;
}

Platform::AssetReference BaseItemController::GetViewAsset() const {
    const auto* component =
        data_ != nullptr ? data_->GetComponent<MergeItemViewComponent>() : nullptr;
    // Before Init, or for a kind without a view component, the result is a default reference.
    return component != nullptr ? component->Asset : Platform::AssetReference();
}

ZazeZode::Game::MergeItemKey BaseItemController::DataId() const {
    return ZazeZode::Game::MergeItemKey(data_ != nullptr ? data_->Id() : std::string());
}

BaseItemViewController* BaseItemController::ViewController() const {
    return viewController_.Get();
}

// The trigger and the drag collider switch together; triggerCollider is left out, as StartDrag and
// EndDrag switch that one.
void BaseItemController::SetTapEnabled(bool enabled) {
    if (ItemTriggerController* trigger = triggerController.Get()) trigger->SetEnabled(enabled);
    if (Platform::Collider2D* collider = dragCollider.Get()) collider->SetEnabled(enabled);
}

void BaseItemController::StartDrag() {
    if (Platform::Collider2D* collider = triggerCollider.Get()) collider->SetEnabled(true);
    // Only the art is shifted by the offset. The item's own position stays free for the drag to
    // set, and EndDrag brings the art back to zero.
    if (Platform::Transform* container = viewContainer.Get()) container->SetLocalPosition(offset);
    if (BaseItemViewController* view = ViewController()) view->StartDrag();
}

void BaseItemController::EndDrag() {
    if (Platform::Collider2D* collider = triggerCollider.Get()) collider->SetEnabled(false);
    if (Platform::Transform* container = viewContainer.Get()) {
        container->SetLocalPosition(Platform::Vector3::Zero());
    }
    if (BaseItemViewController* view = ViewController()) view->EndDrag();
}

// None passes without a check, so the look can be reset for a kind with no stats at all. A type
// that the kind does not offer leaves the current look as it is.
void BaseItemController::ChangeInteractionType(StatsType type, bool ignoreAvailableStats) {
    if (type != StatsType::None && !ignoreAvailableStats) {
        bool offered = false;
        if (data_ != nullptr) {
            for (auto* stats : data_->GetComponentsOfType<ZazeZode::Game::IStatsComponent>()) {
                if (stats->StatType() == type) offered = true;
            }
        }
        if (!offered) return;
    }
    if (BaseItemViewController* view = ViewController()) view->ChangeInteractionType(type);
}

void BaseItemController::SetDefaultScale(Platform::Vector3 scale) {
    // SetItemInSlot sets this flag, so the scale has to be given before that call; afterwards the
    // item and its elements keep theirs.
    if (isWasInSlot_) return;
    defaultScale_ = scale;
    GetTransform().SetLocalScale(scale);
    // The inverse of every scale from here up, so the elements stay at world scale 1.
    Platform::Vector3 compensation = Platform::Vector3::One();
    // The item's new scale must already be set, since the walk starts with it. It ends at the node
    // without a parent, whose scale is not counted. An item at 0.8 under a parent at 0.5 below
    // that node gives 1 / 0.8 / 0.5 = 2.5, and 2.5 * 0.8 * 0.5 is 1 again.
    for (Platform::Transform* transform = &GetTransform(); transform->Parent() != nullptr;
         transform = transform->Parent()) {
        const Platform::Vector3 local = transform->LocalScale();
        // A zero scale is left out to avoid a division by zero.
        if (local.x != 0.0f) compensation.x /= local.x;
        if (local.y != 0.0f) compensation.y /= local.y;
    }
    compensation.z = 1.0f;
    for (auto& element : viewElements) {
        if (Platform::Transform* transform = element.Get()) transform->SetLocalScale(compensation);
    }
}

void BaseItemController::SetItemInSlot() {
    SetTapEnabled(true);
    isWasInSlot_ = true;
}

void BaseItemController::BeforeRelease() {
    // Alerts are found by their interface, so a new alert widget among the children is stopped
    // here without a change to this class.
    for (IItemAlert* alert : GetNode().GetComponentsInChildren<IItemAlert>(true)) {
        alert->CancelAnimation();
    }
}

void BaseItemController::OnDestroy() {
    // The handle is a member and not a local of MakeView, so the hold on the template lasts until
    // the item is destroyed.
    viewTemplate_.Release();
}

}  // namespace Tarnwell::Game::Board
