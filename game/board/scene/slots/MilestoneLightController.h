/*
 * Declares the component that ties one item key to one light node and keeps the node in step with
 * the active milestones. Nothing happens until the owner calls Init, which needs injection to have
 * run before it.
 */
#pragma once
// The glow of an item whose kind an active milestone asks for.

#include "game/data/keys/MergeItemKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class CurrentMilestonesController;

class MilestoneLightController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", MilestoneLightController, "Tarnwell.Runtime")

public:
    // Optional; with no node set, Check has no effect.
    Platform::NodeRef lightState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Call after Inject: without the milestones controller the light is switched off and no
    // subscription is made.
    void Init(const ZazeZode::Game::MergeItemKey& itemKey);

private:
    void Check();

    // Left unset when the resolver has no such controller.
    Platform::ComponentRef<CurrentMilestonesController> currentMilestonesController_;
    // The key that Check compares; it holds its default value until Init.
    ZazeZode::Game::MergeItemKey itemKey_;
    // Its callback captures this, so the subscription is held by the component itself.
    Platform::Disposable subscription_;
};

}  // namespace Tarnwell::Game::Board
