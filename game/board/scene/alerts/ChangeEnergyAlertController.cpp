/*
 * Follows the energy manager's changes and, for one that names a merge item found on the main
 * field, takes a label from an object pool, hangs it on the item and starts its animation. The
 * label's ref then waits in inProcess_, where Update checks it each frame and gives it back to the
 * pool once the animation has ended. The refs can turn null, because a label may be destroyed
 * along with the item it hangs on, so they are tested before each use.
 */
#include "game/board/scene/alerts/ChangeEnergyAlertController.h"

#include <algorithm>

#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/economy/energy/EnergyChangeInfo.h"
#include "game/economy/energy/EnergyManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

ChangeEnergyAlertController::ChangeEnergyAlertController() = default;

ChangeEnergyAlertController::~ChangeEnergyAlertController() = default;

void ChangeEnergyAlertController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("alertPrefab", alertPrefab);
    fields("parent", parent);
}

void ChangeEnergyAlertController::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a raw pointer and handed to each copy the pool creates later, so the resolver has to
    // outlive the pool.
    resolver_ = &resolver;
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    mainFieldController_ = resolver.ResolveOptional<MainFieldController>();
}

void ChangeEnergyAlertController::Start() {
    CreatePool();
    if (!energyManager_) return;
    changes_ = energyManager_->OnEnergyChanged().Subscribe(
        [this](const Economy::EnergyChangeInfo& change) { OnEnergyChanged(change); });
}

void ChangeEnergyAlertController::CreatePool() {
    // Start and OnEnergyChanged both call this, so a change that comes before Start finds a pool,
    // and the second call keeps the first one's labels.
    if (pool_) return;
    Platform::ObjectPool<Ref>::Hooks hooks;
    hooks.create = [this] {
        EnergyChangeItemAlert* original = alertPrefab.Get();
        // Without a prefab the pool hands out an empty ref, which OnEnergyChanged meets as a null
        // label and drops.
        if (original == nullptr) return Ref();
        Platform::InstantiateParams params;
        Platform::Transform* holder = parent.Get();
        params.parent = holder != nullptr ? &holder->GetNode() : &GetNode();
        params.resolver = resolver_;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        return Ref(copy.GetComponent<EnergyChangeItemAlert>());
    };
    hooks.onGet = [](Ref& ref) {
        if (EnergyChangeItemAlert* alert = ref.Get()) alert->GetNode().SetActive(true);
    };
    hooks.onRelease = [](Ref& ref) {
        if (EnergyChangeItemAlert* alert = ref.Get()) alert->GetNode().SetActive(false);
    };
    hooks.onDestroy = [](Ref& ref) {
        if (EnergyChangeItemAlert* alert = ref.Get()) Platform::Destroy(alert->GetNode());
    };
    // Lets the pool tell a ref whose label has been destroyed from one that can be lent again.
    hooks.isAlive = [](const Ref& ref) { return ref.Get() != nullptr; };
    pool_ = std::make_unique<Platform::ObjectPool<Ref>>(std::move(hooks));
}

void ChangeEnergyAlertController::OnEnergyChanged(const Economy::EnergyChangeInfo& change) {
    // Changes that belong to no board item carry no id or an empty one, and get no label.
    if (!change.MergeItemId || change.MergeItemId->empty() || !mainFieldController_) return;
    CreatePool();
    FieldController* field = mainFieldController_->GetFieldController();
    BaseItemController* item = field != nullptr ? field->GetItemById(*change.MergeItemId) : nullptr;
    if (item == nullptr) return;
    // Taken only after the item is found, so the exits above leave no label lent out and
    // untracked.
    Ref taken = pool_->Get();
    EnergyChangeItemAlert* shown = taken.Get();
    if (shown == nullptr) return;
    EnergyChangeItemAlert& alert = *shown;
    Platform::Transform* anchor = item->AlertParent();
    alert.GetNode().SetParent(anchor != nullptr ? &anchor->GetNode() : &item->GetNode(), false);
    // The same holder the pool creates its labels under, with this component's own transform as
    // the fallback, goes to Show as the place to return to.
    Platform::Transform* back = parent.Get();
    Platform::Forget(
        alert.Show(change.EnergyKey, change.Amount, back != nullptr ? back : &GetTransform()));
    inProcess_.push_back(taken);
}

void ChangeEnergyAlertController::Update(const Platform::FrameTime& /*time*/) {
    if (!pool_) return;
    // A destroyed label is dropped from the list without a release, a playing one stays, and an
    // ended one is released and then dropped. Releasing before the entry is erased keeps the ref
    // valid for the call.
    std::erase_if(inProcess_, [this](const Ref& ref) {
        EnergyChangeItemAlert* alert = ref.Get();
        if (alert == nullptr) return true;
        if (!alert->IsAnimationEnded()) return false;
        pool_->Release(ref);
        return true;
    });
}

void ChangeEnergyAlertController::OnDestroy() {
    // The subscription captures this and uses the pool, so it ends before the list and the pool
    // are torn down.
    changes_.Dispose();
    inProcess_.clear();
    pool_.reset();
}

}  // namespace Tarnwell::Game::Board
