#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/types/TypeName.h"

namespace Tarnwell {

// The battle scene's injection scope: the battle's controllers and its combat effect alerts,
// set in the scene, as instances. Each goes in as its class is built.
class BattleLifetimeScope final : public Platform::Component, public Platform::ISceneInstaller {
    BUNKER_TYPE("Tarnwell", BattleLifetimeScope, "Tarnwell")

public:
    void Configure(Platform::ContainerBuilder& builder) override;
    void VisitFields(Platform::FieldVisitor& fields) override;
};

}  // namespace Tarnwell
