/*
 * Fills one row from a rarity and its chance, and opens a detail alert when the info button is
 * pressed. Inject has to run before Init, which reads the config for the row's look and the
 * screen's disposables for its click subscription. Dependencies and widgets are checked where they
 * are used, so a missing one drops its own part of the row and leaves the rest working.
 */
#include "game/battle/views/ChestRarityChanceItem.h"

#include "game/battle/screens/RarityScreenParams.h"
#include "game/battle/views/ScreenDisposablesOf.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Battle {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ChestRarityChanceItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("cardsIcon", cardsIcon)("bg", bg)("rarityText", rarityText)("chanceText", chanceText);
    fields("infoButton", infoButton);
}

void ChestRarityChanceItem::Inject(Platform::IObjectResolver& resolver) {
    peaceEquipmentsConfig_ = resolver.ResolveOptional<ZazeZode::Game::PeaceEquipmentsConfig>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = ScreenDisposablesOf(*this, resolver);
}

void ChestRarityChanceItem::Init(const ZazeZode::Game::GenerateEquipmentInfo& info) {
    rarityType_ = info.Rarity;
    const ZazeZode::Game::RarityViewData* view = nullptr;
    if (peaceEquipmentsConfig_) {
        const auto& views = peaceEquipmentsConfig_->RarityViewByType();
        // A rarity missing from the config leaves view null: the chance is still written, while
        // name, colour and icon keep what they had.
        if (auto found = views.find(rarityType_); found != views.end()) view = found->second;
    }
    if (Platform::TextLabel* label = chanceText.Get()) {
        // Chance is a fraction: 0.125 becomes 12.5 and is written as 12.5%, with at most two
        // decimals.
        label->SetText(LocalizationUtils::Format("{0:0.##}%", info.Chance * 100.0f));
    }
    if (view != nullptr) {
        if (Platform::TextLabel* label = rarityText.Get()) {
            label->SetText(LocalizationUtils::Localize(view->LocalizeKey));
        }
        if (Platform::CanvasImage* image = bg.Get()) image->SetColor(view->BackgroundColor);
        if (ZazeZode::UI::AddressableImage* image = cardsIcon.Get()) {
            Platform::Forget(image->Init(view->CardsIcon));
        }
    }
    ZazeZode::UI::UIButton* button = infoButton.Get();
    if (button == nullptr || !screenDisposables_) return;
    // The subscription is kept by the screen's disposables and may outlive the row, so it holds a
    // weak reference and does nothing once the row is gone.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    screenDisposables_->Disp().Add(button->OnClick().Subscribe([self] {
        if (auto alive = self.lock())
            static_cast<ChestRarityChanceItem*>(alive.get())->OnInfoClick();
    }));
}

void ChestRarityChanceItem::OnInfoClick() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::ChestChancesInfo, false,
                                  std::make_shared<const RarityScreenParams>(rarityType_)));
}

}  // namespace Tarnwell::Game::Battle
