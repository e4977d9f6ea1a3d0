/*
 * Pools alert views in two lists of plain pointers. ShowAlert takes a view from the free list, or
 * copies the template when that list is empty, and files it under in-process; ReturnEnded and
 * ReleaseAll move it back. Inject has to come before Start, which uses the resolver and the battle
 * stored there. The pool learns that an alert is over by polling its AnimationInProcess flag.
 */
#include "game/battle/views/BattleEffectAlertController.h"

#include <algorithm>

#include "game/battle/world/BattleController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

namespace {

constexpr std::size_t kReserved = 32;

}  // namespace

void BattleEffectAlertController::VisitFields(Platform::FieldVisitor& fields) {
    fields("alertTemplate", alertTemplate)("parent", parent)("worldCamera", worldCamera);
}

void BattleEffectAlertController::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a bare pointer and used again whenever Take makes a copy, so the resolver has to
    // outlive this controller.
    resolver_ = &resolver;
    battleController_ = resolver.ResolveOptional<BattleController>();
    // Up to 32 alerts, neither list allocates while views move between them.
    free_.reserve(kReserved);
    inProcess_.reserve(kReserved);
}

void BattleEffectAlertController::Start() {
    if (BattleEffectItem* original = alertTemplate.Get()) {
        // The flag keeps a second Start from injecting the template's hierarchy again. Copies get
        // their own injection through the resolver passed in Take.
        if (resolver_ != nullptr && !templateInjected_) {
            Platform::InjectHierarchy(original->GetNode(), *resolver_);
            templateInjected_ = true;
        }
        original->GetNode().SetActive(false);
    }
    if (std::shared_ptr<BattleController> battle = battleController_.lock()) {
        // The callback holds a weak reference, so the subscription neither keeps the controller
        // alive nor calls into a destroyed one.
        std::weak_ptr<Platform::Component> self = weak_from_this();
        battleEnd_ = battle->OnBattleEnd().Subscribe([self] {
            if (auto alive = self.lock()) {
                static_cast<BattleEffectAlertController*>(alive.get())->ReleaseAll();
            }
        });
    }
}

void BattleEffectAlertController::OnDestroy() {
    battleEnd_.Dispose();
}

BattleEffectItem* BattleEffectAlertController::Take() {
    if (!free_.empty()) {
        BattleEffectItem* item = free_.back();
        free_.pop_back();
        // A reused view becomes the last child, so sibling order follows the latest show and not
        // the order in which views were made.
        item->GetNode().SetAsLastSibling();
        return item;
    }
    BattleEffectItem* original = alertTemplate.Get();
    Platform::Node* under = parent.Get();
    // Without a template there is no view to give, and ShowAlert then does nothing.
    if (original == nullptr) return nullptr;
    Platform::InstantiateParams params;
    params.parent = under != nullptr ? under : &GetNode();
    params.resolver = resolver_;
    Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
    // Start switched the template off, so the copy is switched on here. After that only its alpha
    // hides it.
    copy.SetActive(true);
    return copy.GetComponent<BattleEffectItem>();
}

void BattleEffectAlertController::Return(BattleEffectItem& item) {
    // Hidden by its alpha, not switched off: switching nodes makes lists of their parts.
    item.CancelAnimation();
    free_.push_back(&item);
}

void BattleEffectAlertController::Warm(std::size_t count) {
    while (free_.size() < count) {
        BattleEffectItem* item = Take();
        if (item == nullptr) return;
        item->CancelAnimation();
        Return(*item);
    }
}

void BattleEffectAlertController::ShowAlert(const EffectInfo* effectInfo,
                                            Platform::Transform* unitParent) {
    BattleEffectItem* item = Take();
    if (item == nullptr) return;
    // Placement comes before Show, because Show records the item's local position as the start of
    // its movement.
    SetStartPosition(*item, unitParent);
    item->Show(effectInfo);
    // An item whose payload was refused is listed too. Its flag is already false, so the next
    // ReturnEnded puts it back.
    inProcess_.push_back(item);
}

Platform::Vector3 BattleEffectAlertController::AnchorPosition(
    const Platform::Transform& anchor) const {
    const Platform::Vector3 world = anchor.Position();
    const Platform::Camera* camera = worldCamera.Get();
    if (camera == nullptr) return world;
    Platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // Only the screen x and y matter to the alert; the depth from the projection is dropped.
    screen.z = 0.0f;
    return screen;
}

void BattleEffectAlertController::SetStartPosition(BattleEffectItem& item,
                                                   Platform::Transform* unitParent) {
    if (unitParent != nullptr) item.GetTransform().SetPosition(AnchorPosition(*unitParent));
}

void BattleEffectAlertController::ReleaseAll() {
    // Return touches only the free list, so this walk stays valid. Without the clear that follows,
    // a view would stand in both lists and could be handed out while still counted as running.
    for (BattleEffectItem* item : inProcess_) Return(*item);
    inProcess_.clear();
}

void BattleEffectAlertController::Update(const Platform::FrameTime& /*time*/) {
    ReturnEnded();
}

void BattleEffectAlertController::ReturnEnded() {
    // Ended alerts go back; the walk keeps its place as they leave the list.
    for (std::size_t i = 0; i < inProcess_.size();) {
        if (inProcess_[i]->AnimationInProcess()) {
            ++i;
            continue;
        }
        Return(*inProcess_[i]);
        // The index stays put after an erase: with A, B, C and B ended at 1, C moves to 1 and is
        // looked at next.
        inProcess_.erase(inProcess_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Tarnwell::Game::Battle
