/*
 * Runs the hero's equipment screen: it shows the hero preview, opens the battle and upgrade
 * screens, sends experience drops flying and pulses the battle button. Inject collects the
 * services, OnAfterInstantiate connects the preview to the image, and Show subscribes the handlers
 * once the base show has finished. The pulsation is built once and kept for later shows.
 */
#include "game/battle/screens/equipments/EquipmentsScreen.h"

#include <utility>

#include "game/battle/screens/equipments/neighbours/HeroScoreDropItemCreator.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI::Equipments {

using ZazeZode::Game::ScreenKeys;

void EquipmentsScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields("unitRawImage", unitRawImage);
    fields.Required("upgradeButton", upgradeButton).Required("battleButton", battleButton);
    fields("pulsScale", pulsScale)("pulsDuration", pulsDuration)("pulsInterval", pulsInterval);
}

void EquipmentsScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    hero_ = resolver.ResolveOptional<Managers::Battle::HeroManager>();
    // Weak, and used later by DropItems, which looks up the drop creator at the time of each drop
    // instead of storing it here.
    resolver_ = resolver.weak_from_this();
    renderTextureSetup_ = Game::Battle::RenderTextureSetup::FindLoaded(resolver);
}

void EquipmentsScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreen::OnAfterInstantiate(std::move(element));
    // Needs renderTextureSetup_, so Inject has to run before this.
    Game::Battle::RenderTextureSetup::ShowIn(renderTextureSetup_, unitRawImage.Get());
}

Platform::Task<> EquipmentsScreen::Show(bool fast) {
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    if (ZazeZode::UI::UIButton* button = upgradeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EquipmentsScreen::OpenUpgradeScreen);
    }
    // Subscribed after the base show, so progress made before that point starts no flight from
    // here.
    if (hero_) SubscribeWhileAlive(hero_->OnProgressChanged(), &EquipmentsScreen::DropItems);
    if (ZazeZode::UI::UIButton* button = battleButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &EquipmentsScreen::OpenBattleScreen);
    }
    ShowPulsation();
}

void EquipmentsScreen::OpenUpgradeScreen() {
    // The screen system may be absent, in which case the press does nothing.
    if (auto screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(ScreenKeys::AlertOrder::SummonUpgradeAlert, true));
    }
}

void EquipmentsScreen::OpenBattleScreen() {
    if (auto screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(ScreenKeys::MainOrder::ChooseBattle, true));
    }
}

void EquipmentsScreen::DropItems() {
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    auto flights = resolver ? Board::DropItemsCreator::FindLoaded(*resolver) : nullptr;
    // With the resolver gone or no drop creator loaded, the flight is skipped; hero progress
    // itself is not touched here.
    if (!flights) return;
    const Platform::RawImage* image = unitRawImage.Get();
    // Without the hero picture the flight starts from the position of the screen itself.
    const Platform::Vector3 from =
        image != nullptr ? image->GetTransform().Position() : GetTransform().Position();
    flights->CreateDropItem(std::make_shared<HeroScoreDropItemCreator>(from, false));
}

void EquipmentsScreen::ShowPulsation() {
    ZazeZode::UI::UIButton* button = battleButton.Get();
    Platform::TweenManager* tweens = Tweens();
    // Show calls this each time; the tween_ check keeps a second sequence from being built for the
    // same button's scale.
    if (tween_ || button == nullptr || tweens == nullptr) return;
    Platform::Transform& scale = button->GetTransform();
    tween_ = tweens->CreateSequence();
    // Two beats, then a rest: with the defaults the scale goes 1 to 1.2 to 1 twice in 4 x 0.25 = 1
    // second, then holds for 10, so a cycle takes 11 seconds. Each beat returns to 1.0, so the
    // next loop starts from normal size.
    tween_->Append(tweens->ScaleTo(scale, pulsScale, pulsDuration))
        .Append(tweens->ScaleTo(scale, 1.0f, pulsDuration))
        .Append(tweens->ScaleTo(scale, pulsScale, pulsDuration))
        .Append(tweens->ScaleTo(scale, 1.0f, pulsDuration))
        .AppendInterval(pulsInterval);
    // -1 repeats the cycle without end.
    tween_->SetLoops(-1);
    tween_->SetTarget(Platform::TweenTarget(scale.GetNode()));
}

}  // namespace Tarnwell::Game::UI::Equipments
