#pragma once

#include "game/battle/views/RenderTextureSetup.h"
#include "game/board/scene/alerts/BlackAlert.h"
#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/field/ItemSpawnController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/hints/PointerHelperController.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/InputController.h"
#include "game/board/scene/input/PositionItemController.h"
#include "game/board/scene/items/IdleAnimationController.h"
#include "game/board/scene/slots/CurrentMilestonesController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/types/TypeName.h"

namespace Tarnwell {

// The game scene's injection scope: the scene's board controllers and the hero preview's
// texture, set in the scene, as instances, then the creator of granted items' fly-outs as a
// single instance of the scope. Each goes in as its class is built.
class GameLifetimeScope final : public Platform::Component, public Platform::ISceneInstaller {
    BUNKER_TYPE("Tarnwell", GameLifetimeScope, "Tarnwell")

public:
    Platform::ComponentRef<Game::Board::InputController> touchController;
    Platform::ComponentRef<Game::Board::PositionItemController> dragItemController;
    Platform::ComponentRef<Game::Board::ChooseSlotController> chooseSlotController;
    Platform::ComponentRef<Game::Board::MainFieldController> mainFieldController;
    Platform::ComponentRef<Game::Board::CamerasController> camerasController;
    Platform::ComponentRef<Game::Board::IdleAnimationController> idleAnimationController;
    Platform::ComponentRef<Game::Board::ItemSpawnController> itemSpawnController;
    Platform::ComponentRef<Game::Battle::RenderTextureSetup> renderTextureSetup;
    Platform::ComponentRef<Game::Board::BlackAlert> bunkerAlert;
    Platform::ComponentRef<Game::Board::CurrentMilestonesController> currentMilestonesController;
    Platform::ComponentRef<Game::Board::PointerHelperController> pointerHelperController;

    void Configure(Platform::ContainerBuilder& builder) override;
    void VisitFields(Platform::FieldVisitor& fields) override;
};

}  // namespace Tarnwell
