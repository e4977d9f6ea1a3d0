/*
 * Registers the equipment screen's steps and finds the target of each before handing over to the
 * inherited overlay helpers. Summon and battle go through PointToButton, which presses the target
 * afterwards, while the tab bar step uses PointToObject, which ends when the overlay closes.
 */
#include "game/tutorial/EquipmentsTutorialAction.h"

#include <stdexcept>
#include <utility>

#include "game/ui/bottombar/BottomBarButtonController.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void EquipmentsTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("gachaButton", gachaButton);
    fields("bottomBarController", bottomBarController);
    fields("battleButton", battleButton);
}

void EquipmentsTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<EquipmentsTutorialAction>();
    AddShowText(action);
    action.Method("PointToGacha", "Указать на призыв", &EquipmentsTutorialAction::PointToGacha)
        .Method("PointToTabBar", "Указать на кнопку панели",
                &EquipmentsTutorialAction::PointToTabBar)
        .Method("PointToBattle", "Указать на бой", &EquipmentsTutorialAction::PointToBattle);
}

Platform::Task<> EquipmentsTutorialAction::PointToGacha(TutorialParamsPtr params) {
    Game::UI::CurrencyAmountButton* gacha = gachaButton.Get();
    // PointToButton needs a UIButton, so the one inside the currency button is taken. A missing
    // gacha button becomes nullptr and is refused there with std::invalid_argument.
    co_await PointToButton(std::move(params), gacha ? gacha->Button() : nullptr);
}

Platform::Task<> EquipmentsTutorialAction::PointToTabBar(
    TutorialParamsPtr params,
    std::shared_ptr<Tarnwell::UI::Tutorial::BottomBarScreenParams> screen) {
    if (!screen) throw std::invalid_argument("PointToTabBar: no record");
    Tarnwell::UI::BottomBar::BottomBarController* bar = bottomBarController.Get();
    // A missing bar and a bar without a button for this key both give null, and the next check
    // handles them together.
    Tarnwell::UI::BottomBar::BottomBarButtonController* button =
        bar ? bar->FindButton(screen->ScreenKey()) : nullptr;
    if (button == nullptr) throw std::invalid_argument("PointToTabBar: no button opens the screen");
    // PointToObject does not check its target, so the button has to be proved non-null before its
    // node is taken.
    co_await PointToObject(std::move(params), &button->GetNode());
}

Platform::Task<> EquipmentsTutorialAction::PointToBattle(TutorialParamsPtr params) {
    co_await PointToButton(std::move(params), battleButton.Get());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
