#pragma once

#include <memory>

#include "game/battle/screens/equipments/neighbours/IconDropData.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Equipments {

// Hero-score icons flying from the hero to the level widget after the hero gained experience.
// It grants nothing: the experience was added already. Plays the flight itself with copies of
// its icon template, in place of the flying-items module.
class HeroScoreFlight final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", HeroScoreFlight, "Tarnwell.Runtime")

public:
    static constexpr float timeSpawn = 1.0f;

    // An inactive node with an image: copied once per icon.
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> iconTemplate;
    // The level widget; the icons fly to (0, 0, 0) without one.
    Platform::NodeRef target;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Three icons of the view config's hero-score picture, from the spawn point.
    IconDropData CreateDropItems(Platform::Vector3 spawnPosition) const;
    void Fly(Platform::Vector3 spawnPosition);
    // Icons still on their way.
    int Flying() const { return flying_; }

private:
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> viewConfig_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    int flying_ = 0;
};

}  // namespace Tarnwell::Game::UI::Equipments
