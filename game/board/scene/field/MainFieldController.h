#pragma once
// Which field the board shows: the template of the model's current field, placed below the
// main screen's field anchor, with the board camera sized for it and its margins; a field
// change replaces it. The main screen starts it with its anchor's screen position; until the
// main screen has one, startOnItsOwn starts it at the middle of the screen.

#include <memory>

#include "game/board/model/slots/SlotId.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {
class Camera;
class AssetManager;
class DeviceScreen;
}  // namespace Platform
namespace ZazeZode::Game {
class FieldsConfig;
}

namespace Tarnwell::Game::Board {

class CamerasController;
class FieldController;
class SlotsManager;

class MainFieldController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", MainFieldController, "Tarnwell.Runtime")

public:
    // The main screen's information block, set by the main screen; shown with the board and
    // placed at the field's bunker-progress anchor when it is an object of the world.
    Platform::NodeRef mainInfoController;
    Platform::ComponentRef<Platform::Transform> bgTransform;
    bool startOnItsOwn = false;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // position: the screen point of the main screen's field anchor.
    Platform::Task<> Init(Platform::Vector3 position);
    Platform::Task<> SetField();

    FieldController* GetFieldController() const;
    Platform::Node* MainInfoController() const { return mainInfoController.Get(); }
    Platform::Observable<void> OnChangeField() const { return onChangeField_; }
    Platform::Transform* GetSlotTransform(const SlotId& slotId) const;
    void SetActiveInfo(bool active);
    void SetActiveFields(bool active);
    float DeltaCameraSize() const { return deltaCameraSize_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ReleaseField();
    Platform::Camera* MainCamera() const;

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<Platform::DeviceScreen> screen_;
    std::shared_ptr<ZazeZode::Game::FieldsConfig> fieldsConfig_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<CamerasController> camerasController_;
    Platform::ComponentRef<FieldController> fieldController_;
    Platform::Node* fieldInstance_ = nullptr;
    Platform::Vector3 fieldPosition_;
    float deltaCameraSize_ = 0.0f;
    bool started_ = false;
    Platform::Disposable fieldChanges_;
    Platform::Subject<void> onChangeField_;
};

}  // namespace Tarnwell::Game::Board
