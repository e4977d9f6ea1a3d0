#pragma once

#include <memory>

#include "game/data/keys/MergeItemKey.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class OpenedItemsManager;

// Opens the information alert once, the first time the trigger item kind is discovered; a
// kind known already opens nothing.
class ShowDogInfoController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ShowDogInfoController, "Tarnwell.Runtime")

public:
    ZazeZode::Game::MergeItemKey triggerItemKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    void Start() override;
    void OnDestroy() override { disp_ = Platform::Disposable(); }

private:
    std::shared_ptr<OpenedItemsManager> openedItemsManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::Disposable disp_;
};

}  // namespace Tarnwell::Game::Board
