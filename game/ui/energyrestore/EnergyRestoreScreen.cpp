/*
 * Shows one energy's current amount and lets the player fill its pool through a free refill, a
 * rewarded ad or a payment. Show reads the energy key from Params(), fills in the texts and
 * slider, sets up the buttons for the free or the ad case, awaits the base show and only then
 * subscribes to the presses. The three refill handlers meet in Refill, which adds the missing
 * energy and closes the screen. They share refilled_, which Show resets and Refill sets, so one
 * showing grants at most one refill. The slider animation runs beside this from StartSlider until
 * Hide stops it.
 */
#include "game/ui/energyrestore/EnergyRestoreScreen.h"

#include <optional>
#include <vector>

#include "common/format/AmountUtils.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/ui/drops/EnergyDropItemCreator.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

std::string Short(int amount) {
    return ZazeZode::Common::AmountUtils::ToPrettyString(static_cast<double>(amount), false);
}

// A null component is passed over, so callers can hand in the result of Get() untested.
void SetShown(Platform::Component* component, bool shown) {
    if (component != nullptr) component->GetNode().SetActive(shown);
}

}  // namespace

// The three Required buttons are used by Show without a null test, while the other references are
// tested before use. A field that becomes optional here needs such a test there.
void EnergyRestoreScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("energyIcon", energyIcon)("energyAmountText", energyAmountText);
    fields("energyTitleText", energyTitleText)("freeRestoreText", freeRestoreText);
    fields("energySlider", energySlider)("sliderFill", sliderFill);
    fields("sliderDuration", sliderDuration);
    fields.Required("priceButton", priceButton);
    fields.Required("adsButton", adsButton);
    fields.Required("freeButton", freeButton);
    fields("closeButton", closeButton);
    fields("energyOneLocalize", energyOneLocalize)("energyTwoLocalize", energyTwoLocalize);
    fields("energyThreeLocalize", energyThreeLocalize)("otherLocalize", otherLocalize);
    fields("freeRestoreLocalize", freeRestoreLocalize);
}

// The tween manager is the one optional service: without it the slider just stands at its start
// value. The resolver is held weakly and locked again in Refill.
void EnergyRestoreScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    energyManager_ = resolver.Resolve<Economy::EnergyManager>();
    restorationManager_ = resolver.Resolve<Economy::EnergyAdsRestorationManager>();
    restoreConfig_ = resolver.Resolve<ZazeZode::Game::RestoreEnergyConfig>();
    resolver_ = resolver.weak_from_this();
    energyConfig_ = resolver.Resolve<ZazeZode::Game::EnergyConfig>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

// Everything visible is set before the base show is awaited, so the screen opens with its final
// texts and buttons. The icon load is awaited too and therefore delays the rest.
Platform::Task<> EnergyRestoreScreen::Show(bool fast) {
    // Held across the awaits below, so the screen outlives them even if it is released elsewhere
    // meanwhile.
    auto keep = SharedScreen();
    refilled_ = false;
    // With no params there is no energy to show: the screen closes at once, and nothing is
    // subscribed.
    if (!Params()) {
        Platform::Forget(CloseCurrentScreen(true));
        co_return;
    }
    const ZazeZode::Game::EnergyKey key = Params()->EnergyKey;
    const ZazeZode::Game::EnergyData* row = energyConfig_->Get(key.ToString());
    const auto* description =
        row != nullptr ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (ZazeZode::UI::AddressableImage* icon = energyIcon.Get()) {
        // Stays empty when the energy has no description, and the icon is still initialised with
        // that empty reference.
        std::optional<Platform::AssetReference> reference;
        if (description != nullptr) reference = description->Icon;
        Platform::Task<> load = icon->Init(std::move(reference));
        co_await std::move(load);
    }

    const int amount = energyManager_->GetEnergyAmount(key);
    const int maxPool = energyManager_->CalculateMaxPool(key);
    if (Platform::TextLabel* label = energyAmountText.Get()) {
        label->SetText(Short(amount) + " / " + Short(maxPool));
    }

    // With 2 free refills configured and 1 used, freeLeft is 1 and the free button shows. With
    // both used it is 0 and the ads button takes its place. The price button is offered in either
    // case.
    const int freeLeft = restoreConfig_->FreeRestoreCount - restorationManager_->FreeCount();
    const bool free = freeLeft > 0;
    LimitedAdsButton* ads = adsButton.Get();
    SetShown(freeButton.Get(), free);
    SetShown(freeRestoreText.Get(), free);
    SetShown(ads, !free);
    if (free) {
        if (Platform::TextLabel* label = freeRestoreText.Get()) {
            label->SetText(LocalizationUtils::Localize(freeRestoreLocalize, freeLeft));
        }
    } else {
        ads->Deactivate();
        // Passes what is left first and the limit second: a limit of 5 with 2 ads used gives 3 and
        // 5.
        ads->SetLimit(restoreConfig_->AdsLimit - restorationManager_->AdsCount(),
                      restoreConfig_->AdsLimit);
    }

    // The share of the pool that is filled, cast to float because integer division would give 0
    // for any part-filled pool: 40 of 100 gives 0.4. An empty pool size gives 0 instead of
    // dividing by zero.
    startEnergyAmount_ =
        maxPool > 0 ? static_cast<float>(amount) / static_cast<float>(maxPool) : 0.0F;
    StartSlider();
    if (Platform::CanvasImage* fill = sliderFill.Get()) {
        if (const ZazeZode::Game::EnergyData* data = energyManager_->GetEnergyData(key)) {
            fill->SetColor(data->Color);
        }
    }
    if (Platform::TextLabel* title = energyTitleText.Get()) title->SetText(EnergyTitle(key));

    std::string name = description != nullptr ? description->Name : std::string();
    // The list stays empty when the manager has no current price. The source text is the prefix
    // plus the description's name as stored, not its localised form.
    PriceButton::Prices prices;
    if (auto price = restorationManager_->GetCurrentPrice()) prices.push_back(price);
    Platform::Forget(priceButton.Get()->Init(std::move(prices), PriceSourcePrefix + name, true,
                                             delayButtonsInitialize));
    if (!free) {
        Platform::Forget(ads->Init());
        ads->Initialize(AdsSource, {}, delayButtonsInitialize);
    }

    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);

    // Presses are connected only after the base show has finished, so none of these handlers runs
    // while the screen is still opening. The ads button is subscribed only in the case where it
    // was initialised.
    if (!free) SubscribeWhileAlive(ads->OnSuccess(), &EnergyRestoreScreen::OnAdsSuccess);
    if (ZazeZode::UI::UIButton* close = closeButton.Get()) {
        SubscribeWhileAlive(close->OnClick(), &EnergyRestoreScreen::OnClose);
    }
    SubscribeWhileAlive(priceButton.Get()->OnSuccessPay(), &EnergyRestoreScreen::OnPaid);
    SubscribeWhileAlive(freeButton.Get()->OnClick(), &EnergyRestoreScreen::OnFree);
}

// The slider sequence loops, so it is killed first; otherwise it would go on moving the slider
// while the screen hides.
Platform::Task<> EnergyRestoreScreen::Hide(bool fast) {
    StopSlider();
    Platform::Task<> hide = BaseScreenOf::Hide(fast);
    co_await std::move(hide);
}

std::string EnergyRestoreScreen::EnergyTitle(const ZazeZode::Game::EnergyKey& key) const {
    using ZazeZode::Game::EnergyKeys;
    if (key == EnergyKeys::EnergyOne) return LocalizationUtils::Localize(energyOneLocalize);
    if (key == EnergyKeys::EnergyTwo) return LocalizationUtils::Localize(energyTwoLocalize);
    if (key == EnergyKeys::EnergyThree) return LocalizationUtils::Localize(energyThreeLocalize);
    // Stays empty for an energy without a row or description; the general pattern is then filled
    // with that empty name.
    std::string name;
    if (const ZazeZode::Game::EnergyData* row = energyConfig_->Find(key.ToString())) {
        if (const auto* description = row->GetComponent<ZazeZode::Game::DescriptionComponent>()) {
            name = LocalizationUtils::Localize(description->Name);
        }
    }
    return LocalizationUtils::Localize(otherLocalize, std::vector<std::string>{name});
}

// Plays a preview of the refill: the slider rises from the current share to full, rests, jumps
// back and repeats. At 0.4 with the default duration it takes 1.2 seconds to reach 1.0, holds for
// 0.3 and returns to 0.4.
void EnergyRestoreScreen::StartSlider() {
    Platform::Slider* slider = energySlider.Get();
    if (slider == nullptr) return;
    slider->SetValueWithoutNotify(startEnergyAmount_);
    if (!tweens_) return;
    // Ends an earlier sequence on the same node, so two of them never drive the slider together.
    StopSlider();
    auto target = Platform::TweenTarget::Of(slider->GetNode());
    auto fill = tweens_->To<float>(
        target, [slider] { return slider->Value(); },
        [slider](float value) { slider->SetValueWithoutNotify(value); }, 1.0F, sliderDuration);
    fill->SetEase(Platform::Ease::Linear);
    auto sequence = tweens_->CreateSequence();
    // Copied so that the callback depends on the slider alone and not on this screen's field.
    const float start = startEnergyAmount_;
    sequence->Append(fill).AppendInterval(0.3).AppendCallback(
        [slider, start] { slider->SetValueWithoutNotify(start); });
    // StopSlider kills by this target, so the sequence must carry the slider's node as the inner
    // tween does.
    sequence->SetTarget(target);
    sequence->SetLoops(-1);
}

void EnergyRestoreScreen::StopSlider() {
    if (Platform::Slider* slider = energySlider.Get(); slider && tweens_) {
        tweens_->Kill(Platform::TweenTarget::Of(slider->GetNode()));
    }
}

// Adds just what is missing: at 30 of 100 it adds 70. Callers must have checked Params() and
// refilled_ first, since the key is read here without a test.
void EnergyRestoreScreen::Refill() {
    const ZazeZode::Game::EnergyKey key = Params()->EnergyKey;
    const int amount = energyManager_->GetEnergyAmount(key);
    const int maxPool = energyManager_->CalculateMaxPool(key);
    energyManager_->AddEnergy(key, maxPool - amount, std::nullopt, true, false);
    refilled_ = true;
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    // The energy has been added by now, so a missing resolver or drop creator leaves out only the
    // flying drop. The drop starts at the icon, or at the screen itself when there is no icon.
    if (auto flights = resolver ? Board::DropItemsCreator::FindLoaded(*resolver) : nullptr) {
        const Platform::Component* from = energyIcon.Get();
        if (from == nullptr) from = this;
        flights->CreateDropItem(std::make_shared<EnergyDropItemCreator>(
            key, 0, from->GetTransform().Position(), false));
    }
    Platform::Forget(CloseCurrentScreen(false));
}

// The manager is asked first here, and when it refuses the ad refill nothing is added and the
// screen stays open.
void EnergyRestoreScreen::OnAdsSuccess() {
    if (refilled_ || !Params()) return;
    if (restorationManager_->RestoreForAds()) Refill();
}

// Runs after the payment has succeeded, so the refill has no further condition. The manager is
// told afterwards, as it is for the free refill.
void EnergyRestoreScreen::OnPaid() {
    if (refilled_ || !Params()) return;
    Refill();
    restorationManager_->RestoreForCurrency();
}

void EnergyRestoreScreen::OnFree() {
    if (refilled_ || !Params()) return;
    Refill();
    restorationManager_->FreeRestore();
}

void EnergyRestoreScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
