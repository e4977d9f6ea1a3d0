#pragma once
// A small label that rises from a board item when an energy amount tied to it changes: the
// energy's icon and the amount (a negative one with its minus) on a background of the sign's
// colour, drawn in the world over the item, rising and fading out. Lent by a pool: it goes
// back under its default parent once its animation ends or is cancelled.

#include <memory>
#include <vector>

#include "game/board/scene/items/IItemAlert.h"
#include "game/data/keys/EnergyKey.h"
#include "platform/async/Task.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/canvas/WorldText.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"

namespace Platform {
class TweenManager;
}
namespace ZazeZode::Game {
class EnergyConfig;
}

namespace Tarnwell::Game::Board {

class EnergyChangeItemAlert final : public Platform::Component, public IItemAlert {
    BUNKER_TYPE("Tarnwell.Game.Board", EnergyChangeItemAlert, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SpriteRenderer> icon;
    Platform::ComponentRef<Platform::WorldText> amountText;
    Platform::ComponentRef<Platform::SpriteRenderer> bgImage;
    Platform::ColorF positiveColor = Platform::ColorF::White();
    Platform::ColorF negativeColor = Platform::ColorF::White();
    float duration = 0.5f;
    float moveDistance = 0.4f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(ZazeZode::Game::EnergyKey energyKey, int amount,
                          Platform::Transform* defaultParent);
    Platform::Task<> StartAnimation();
    void CancelAnimation() override;
    bool IsAnimationEnded() const { return isAnimationEnded_; }

    // The whole label's opacity: its renderers' alpha.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::vector<std::shared_ptr<Platform::Tween>> running_;
    Platform::ComponentRef<Platform::Transform> defaultParent_;
    Platform::ColorF background_ = Platform::ColorF::White();
    float alpha_ = 1.0f;
    bool isAnimationEnded_ = true;
};

}  // namespace Tarnwell::Game::Board
