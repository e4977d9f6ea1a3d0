/*
 * Plays one energy change over a board item: Show fills in the icon, text and background, resets
 * position and opacity, then waits while two parallel tweens lift the label and fade it. The end
 * of the move, a missing tween manager and a caller's cancel all meet in CancelAnimation, which
 * hides the label, returns it to the parent given to Show and raises the ended flag. Destruction
 * takes a shorter path that just kills the tweens.
 */
#include "game/board/scene/alerts/EnergyChangeItemAlert.h"

#include <utility>

#include "common/format/AmountUtils.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

namespace {

Platform::ColorF WithAlpha(Platform::ColorF color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

void EnergyChangeItemAlert::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("amountText", amountText)("bgImage", bgImage);
    fields("positiveColor", positiveColor)("negativeColor", negativeColor);
    fields("duration", duration)("moveDistance", moveDistance);
}

void EnergyChangeItemAlert::Inject(Platform::IObjectResolver& resolver) {
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

// The background is computed from the stored background_, not from what the renderer shows, so
// repeated calls during a fade do not compound. The text keeps its colour and takes alpha as it
// is.
void EnergyChangeItemAlert::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (Platform::SpriteRenderer* bg = bgImage.Get()) bg->SetColor(WithAlpha(background_, alpha));
    if (Platform::SpriteRenderer* picture = icon.Get()) {
        picture->SetColor(WithAlpha(Platform::ColorF::White(), alpha));
    }
    if (Platform::WorldText* text = amountText.Get()) {
        Platform::ColorF colour = text->GetColor();
        colour.a = alpha;
        text->SetColor(colour);
    }
}

Platform::Task<> EnergyChangeItemAlert::Show(ZazeZode::Game::EnergyKey energyKey, int amount,
                                             Platform::Transform* defaultParent) {
    defaultParent_ = defaultParent;
    isAnimationEnded_ = false;
    const auto* energy = energyConfig_ ? energyConfig_->Find(energyKey.ToString()) : nullptr;
    const auto* description =
        energy != nullptr ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::SpriteRenderer* picture = icon.Get(); picture != nullptr && description) {
        picture->SetSpriteReference(description->Icon);
    }
    if (Platform::WorldText* text = amountText.Get()) {
        text->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(amount));
    }
    // Zero takes the negative colour too. This has to precede SetAlpha below, which paints
    // background_ onto the renderer.
    background_ = amount <= 0 ? negativeColor : positiveColor;
    GetTransform().SetLocalPosition({});
    SetAlpha(1.0f);
    co_await StartAnimation();
}

Platform::Task<> EnergyChangeItemAlert::StartAnimation() {
    if (!tweens_) {
        CancelAnimation();
        co_return;
    }
    std::shared_ptr<Platform::Tween> fade = tweens_->To<float>(
        Platform::TweenTarget(*this), [this] { return alpha_; },
        [this](float alpha) { SetAlpha(alpha); }, 0.0f, duration);
    Platform::Transform& transform = GetTransform();
    Platform::Vector3 top = transform.LocalPosition();
    // An absolute local height; it equals the distance travelled because Show has put the label
    // back at the origin.
    top.y = moveDistance;
    std::shared_ptr<Platform::Tween> move = tweens_->LocalMoveTo(transform, top, duration);
    running_ = {fade, move};
    std::weak_ptr<Platform::Component> self = weak_from_this();
    move->OnComplete([this, self] {
        if (!self.expired()) CancelAnimation();
    });
    co_await move->AwaitEnd();
}

void EnergyChangeItemAlert::CancelAnimation() {
    // The list is emptied before the first Kill, so a call that re-enters from a tween's callback
    // finds nothing left to kill.
    std::vector<std::shared_ptr<Platform::Tween>> running = std::move(running_);
    running_.clear();
    for (const std::shared_ptr<Platform::Tween>& tween : running) {
        if (tween->IsActive()) tween->Kill();
    }
    if (IsDestroyed()) return;
    SetAlpha(0.0f);
    if (Platform::Transform* parent = defaultParent_.Get()) {
        GetNode().SetParent(&parent->GetNode(), false);
    }
    isAnimationEnded_ = true;
}

void EnergyChangeItemAlert::OnDestroy() {
    for (const std::shared_ptr<Platform::Tween>& tween : running_) tween->Kill();
    running_.clear();
}

}  // namespace Tarnwell::Game::Board
