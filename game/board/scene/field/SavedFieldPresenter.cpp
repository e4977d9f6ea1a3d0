/*
 * Start launches Show once Inject has found what it needs. Show instantiates the template prefab
 * of the saved field under this node, binds its slots to the saved ones, then creates the item
 * views one after another. Show runs on by itself across several awaits, so it holds the component
 * only weakly and checks after each await whether it is still there.
 */
#include "game/board/scene/field/SavedFieldPresenter.h"

#include <stdexcept>

#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/field/ItemViewCreator.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/fields/FieldsConfig.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("SavedFieldPresenter");
    return tag;
}

}  // namespace

void SavedFieldPresenter::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    // creator_ doubles as the flag that everything is in place: Start checks it, and Show then
    // uses assets_ and resolves SlotsManager without further tests.
    if (resolver.IsRegistered<SlotsManager>() && assets_) {
        creator_ = std::make_shared<ItemViewCreator>(resolver);
    }
}

void SavedFieldPresenter::Start() {
    if (resolver_ != nullptr && creator_) Platform::Forget(Show());
}

Platform::Task<> SavedFieldPresenter::Show() {
    auto slotsManager = resolver_->Resolve<SlotsManager>();
    auto fields = resolver_->Resolve<ZazeZode::Game::FieldsConfig>();
    const ZazeZode::Game::FieldData* field = fields->Find(slotsManager->FieldId());
    if (field == nullptr) throw std::runtime_error(Tag() + "no field " + slotsManager->FieldId());
    std::weak_ptr<Platform::Component> self = weak_from_this();
    Platform::Node* parent = &GetNode();
    Platform::IObjectResolver* resolver = resolver_;
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [self, parent, resolver](const std::shared_ptr<Platform::Prefab>& prefab) {
            // The load may finish after the component is gone, and parent would then point to a
            // dead node.
            if (self.expired()) return static_cast<Platform::Node*>(nullptr);
            Platform::InstantiateParams params;
            params.parent = parent;
            params.resolver = resolver;
            return &Platform::Instantiate(prefab->Root(), params);
        };
    Platform::Node* instance = co_await assets_->InstantiateAsync<Platform::Prefab, Platform::Node>(
        field->Asset.Key(), std::move(create), {});
    // Past this point members are touched again, which is allowed only while the component lives.
    if (instance == nullptr || self.expired()) co_return;
    std::vector<BaseSlotController*> templateSlots =
        instance->GetComponentsInChildren<BaseSlotController>(true);
    for (const SlotSaveData& slot : slotsManager->FieldSlots()) {
        // Converting to size_t turns a negative index into a huge one, so the single comparison
        // below rejects both ends. With 20 template slots, index 19 is bound and index 20 is
        // logged and skipped.
        const auto index = static_cast<std::size_t>(slot.SlotId().Index);
        if (index >= templateSlots.size()) {
            Platform::Log::Error(Tag() + "the field " + field->Title + " has no slot " +
                                 std::to_string(index));
            continue;
        }
        templateSlots[index]->Init(slot.SlotId());
        slots_.push_back(templateSlots[index]);
    }
    Platform::Scene* scene = GetNode().GetScene();
    // The loop stays suspended inside slots_ during each await, so nothing may add to or remove
    // from slots_ until it ends.
    for (BaseSlotController* slot : slots_) {
        // One broken kind costs its own view, not the rest of the board.
        BaseItemController* item = nullptr;
        std::string failure;
        try {
            item = co_await creator_->CreateItem(slot->GetSlotId(), *scene);
        } catch (const std::exception& error) {
            // Only the text is kept here; it is logged after the check that the component still
            // exists.
            failure = error.what();
        }
        if (self.expired()) co_return;
        if (!failure.empty()) Platform::Log::Error(Tag() + failure);
        if (item != nullptr) slot->SetItem(item);
    }
    // Set once every slot has been tried, so it also becomes true when a view failed and its slot
    // stayed empty.
    shown_ = true;
}

}  // namespace Tarnwell::Game::Board
