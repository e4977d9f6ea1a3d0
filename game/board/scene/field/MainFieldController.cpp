/*
 * Keeps one field instance on the board and replaces it when the model's field changes. Init
 * stores the anchor and the camera margin, loads the first field through SetField, and then
 * subscribes to later changes. SetField takes the old field down, resizes the camera, loads the
 * new template, starts its controller and finally raises onChangeField_. Loads can overlap or
 * outlast this component, so a weak self reference is tested after the waits, and the field is
 * released a second time just before a new one is stored.
 */
#include "game/board/scene/field/MainFieldController.h"

#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/data/fields/FieldsConfig.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("MainFieldController");
    return tag;
}

}  // namespace

void MainFieldController::VisitFields(Platform::FieldVisitor& fields) {
    fields("mainInfoController", mainInfoController)("bgTransform", bgTransform);
    fields("startOnItsOwn", startOnItsOwn);
}

void MainFieldController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    screen_ = resolver.ResolveOptional<Platform::DeviceScreen>();
    fieldsConfig_ = resolver.ResolveOptional<ZazeZode::Game::FieldsConfig>();
    slotsManager_ = resolver.ResolveOptional<SlotsManager>();
    camerasController_ = resolver.ResolveOptional<CamerasController>();
}

// Null when no cameras controller was resolved; callers test for it and then keep their default
// values.
Platform::Camera* MainFieldController::MainCamera() const {
    return camerasController_ ? camerasController_->MainCamera() : nullptr;
}

void MainFieldController::Start() {
    // Init sets started_, so a start already made with the real anchor is not repeated here with
    // the middle of the screen.
    if (!startOnItsOwn || started_ || !screen_) return;
    const Platform::Vector2 size = screen_->Size();
    // A 1080 by 1920 screen gives the point (540, 960).
    Platform::Forget(Init(Platform::Vector3(size.x / 2.0f, size.y / 2.0f, 0.0f)));
}

void MainFieldController::OnDestroy() {
    // The subscription ends first, so no field change can begin a new load while the current field
    // is being released.
    fieldChanges_.Dispose();
    ReleaseField();
}

Platform::Task<> MainFieldController::Init(Platform::Vector3 position) {
    started_ = true;
    const Platform::Camera* camera = MainCamera();
    // A height of zero would divide by zero below; in that case, or without a camera, the margin
    // keeps its earlier value.
    if (screen_ && camera != nullptr && screen_->Size().y > 0.0f) {
        const Platform::Rect safe = screen_->SafeArea();
        const float height = screen_->Size().y;
        const float bottom = safe.y;
        const float top = height - (safe.height + safe.y);
        // Converts the strips outside the safe area from pixels to camera size. With height 2000,
        // a safe area from y 100 that is 1800 high, and camera size 10, both strips are 100 and
        // the result is 200 * 10 / 2000 = 1. SetField adds it to the size of each field it shows.
        deltaCameraSize_ = (bottom + top) * (camera->OrthographicSize() / height);
    }
    fieldPosition_ = position;
    if (Platform::Node* info = mainInfoController.Get()) info->SetActive(true);
    co_await SetField();
    if (!slotsManager_) co_return;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The lambda uses this, so the weak reference is tested before SetField is called.
    fieldChanges_ = slotsManager_->OnChangeField().Subscribe([this, self] {
        if (!self.expired()) Platform::Forget(SetField());
    });
}

void MainFieldController::ReleaseField() {
    // Dispose needs the controller, so it comes before the instance that carries it is released.
    if (FieldController* field = fieldController_.Get()) field->Dispose();
    fieldController_ = nullptr;
    // Cleared before the release, so a repeated call finds nothing and returns.
    Platform::Node* instance = std::exchange(fieldInstance_, nullptr);
    if (instance == nullptr) return;
    if (!(assets_ && assets_->ReleaseInstance(instance)) && !instance->IsDestroyed()) {
        Platform::Destroy(*instance);
    }
}

Platform::Task<> MainFieldController::SetField() {
    if (!slotsManager_ || !fieldsConfig_ || !assets_) co_return;
    const ZazeZode::Game::FieldData* row = fieldsConfig_->Find(slotsManager_->FieldId());
    // An unknown id leaves the current field standing, because the release comes only after this
    // check.
    if (row == nullptr) {
        Platform::Log::Error(Tag() + "no field " + slotsManager_->FieldId());
        co_return;
    }
    // Both values are copied out so that nothing reads the row after the waits.
    const std::string asset = row->Asset.Key();
    const Platform::Vector3 bgOffset = row->BgOffset;
    ReleaseField();
    if (camerasController_) camerasController_->SetSize(row->CameraSize + deltaCameraSize_);
    std::weak_ptr<Platform::Component> self = weak_from_this();
    co_await Platform::NextFrame();
    if (self.expired() || IsDestroyed()) co_return;
    float y = 0.0f;
    if (const Platform::Camera* camera = MainCamera()) {
        // The world height of a screen point depends on the camera's size, so the conversion comes
        // after SetSize and the one-frame wait. Only y is used; the field's x stays 0.
        y = camera->ScreenToWorldPoint(Platform::Vector3(fieldPosition_.x, fieldPosition_.y, 0.0f))
                .y;
    }
    if (Platform::Transform* background = bgTransform.Get()) background->SetPosition(bgOffset);

    Platform::Node* parent = &GetNode();
    Platform::IObjectResolver* resolver = resolver_;
    auto made = std::make_shared<std::weak_ptr<Platform::Node>>();
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [self, parent, resolver, made, y](const std::shared_ptr<Platform::Prefab>& prefab) {
            // The parent pointer is valid only while this component lives, so a late load makes no
            // node and returns null.
            if (self.expired()) return static_cast<Platform::Node*>(nullptr);
            Platform::InstantiateParams params;
            params.parent = parent;
            params.resolver = resolver;
            params.position = Platform::Vector3(0.0f, y, 0.0f);
            Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
            *made = node.weak_from_this();
            return &node;
        };
    std::function<void(Platform::Node*)> destroy = [made](Platform::Node*) {
        std::shared_ptr<Platform::Node> node = made->lock();
        if (node && !node->IsDestroyed()) Platform::Destroy(*node);
    };
    Platform::Node* instance = co_await assets_->InstantiateAsync<Platform::Prefab, Platform::Node>(
        asset, std::move(create), std::move(destroy));
    if (instance == nullptr) {
        Platform::Log::Error(Tag() + "the field template " + asset + " could not be made");
        co_return;
    }
    if (self.expired() || IsDestroyed()) {
        assets_->ReleaseInstance(instance);
        co_return;
    }
    // A later change may have loaded its own field meanwhile; the newest one stays.
    ReleaseField();
    // Stored before the controller is looked up, so that a template without one is still released
    // by the next ReleaseField.
    fieldInstance_ = instance;
    FieldController* field = instance->GetComponent<FieldController>();
    if (field == nullptr) {
        Platform::Log::Error(Tag() + "the field template " + asset + " has no field controller");
        co_return;
    }
    // Set ahead of Init and the notification, so code that reacts to either already gets the new
    // field from GetFieldController.
    fieldController_ = field;
    field->Init();
    // A block of the world stands at the field's anchor; a screen's block keeps its place in
    // the screen's layout, clear of the board.
    Platform::Node* info = mainInfoController.Get();
    if (info != nullptr && info->GetRectTransform() == nullptr) {
        info->GetTransform().SetPosition(field->BunkerProgressPosition());
    }
    // Raised last, once the field is initialised and the information block is placed; the early
    // exits above do not raise it.
    onChangeField_.OnNext();
}

FieldController* MainFieldController::GetFieldController() const {
    return fieldController_.Get();
}

Platform::Transform* MainFieldController::GetSlotTransform(const SlotId& slotId) const {
    FieldController* field = fieldController_.Get();
    // Null between fields too, while the old one is released and the next is loading, so callers
    // must not rely on a transform.
    return field != nullptr ? field->GetSlotTransform(slotId) : nullptr;
}

void MainFieldController::SetActiveInfo(bool active) {
    if (Platform::Node* info = mainInfoController.Get()) info->SetActive(active);
}

void MainFieldController::SetActiveFields(bool active) {
    // Reaches only the field standing now; the flag is not stored, so a field loaded later does
    // not receive it.
    if (FieldController* field = fieldController_.Get()) field->SetActiveFields(active);
}

}  // namespace Tarnwell::Game::Board
