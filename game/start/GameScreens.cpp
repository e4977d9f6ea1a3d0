/*
 * Builds the two override configs that lay the game's screen orders and screens over the
 * framework's. Each function keeps the framework's config as the default and adds only the game's
 * own entries, so the base object is shared and not modified. Both draw on the same order keys: a
 * screen entry joins its screen key to an order and a prefab address.
 */
#include "game/start/GameScreens.h"

#include "game/data/keys/GameOrderKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "ui/screens/AddressableScreenElement.h"

namespace Tarnwell {

namespace {

using ZazeZode::Game::GameOrderKeys;
using ZazeZode::Game::ScreenKeys;
using ZazeZode::UI::AddressableScreenElement;

std::shared_ptr<AddressableScreenElement> Screen(const ZazeZode::Core::ScreenKey& key,
                                                 std::string title,
                                                 const ZazeZode::Core::OrderKey& order,
                                                 std::string address) {
    return std::make_shared<AddressableScreenElement>(
        key, std::move(title), order, Platform::AssetReference{"", std::move(address)});
}

}  // namespace

std::shared_ptr<ZazeZode::UI::ScreenOrdersOverrideConfig> MakeGameScreenOrders(
    std::shared_ptr<const ZazeZode::UI::ScreenOrdersConfig> framework) {
    auto orders = std::make_shared<ZazeZode::UI::ScreenOrdersOverrideConfig>();
    // Moves the caller's shared ownership in, so the framework's config lives at least as long as
    // this override; a null pointer would be stored as it is.
    orders->defaultConfig = std::move(framework);
    orders->alternativeOrders = {
        ZazeZode::UI::OrderElement{GameOrderKeys::OfflineIncome, "OfflineIncome"},
        ZazeZode::UI::OrderElement{GameOrderKeys::PreRegisterBonus, "PreRegisterBonus"},
    };
    // Position matters in this list: counting from 0, MainOrder is at 0, OfflineIncome at 4
    // between the tutorial and error orders, and PreRegisterBonus last at 7. The two orders added
    // above appear here under the same spelling, so a rename has to touch both places.
    orders->fullOrdersIndexing = {"MainOrder",         "AlertOrder",      "LoadingOrder",
                                  "TutorialOrder",     "OfflineIncome",   "AlertErrorOrder",
                                  "NotificationOrder", "PreRegisterBonus"};
    return orders;
}

std::shared_ptr<ZazeZode::UI::ScreensOverrideConfig> MakeGameScreens(
    std::shared_ptr<const ZazeZode::UI::ScreensBaseConfig> framework) {
    auto screens = std::make_shared<ZazeZode::UI::ScreensOverrideConfig>();
    screens->defaultConfig = std::move(framework);
    screens->OverrideScreens = {
        // A plain stand-in until the main screen is built.
        Screen(ScreenKeys::MainOrder::Main, "Main", GameOrderKeys::MainOrder,
               "prefabs/screens/MainPlaceholder"),
        Screen(ScreenKeys::LoadingOrder::GameLoader, "GameLoader", GameOrderKeys::LoadingOrder,
               "prefabs/screens/GameLoader"),
        // Plain stand-ins until the battle's and the adventure's screens are built.
        Screen(ScreenKeys::LoadingOrder::Loading, "Loading", GameOrderKeys::LoadingOrder,
               "prefabs/screens/LoadingPlaceholder"),
        Screen(ScreenKeys::MainOrder::Battle, "Battle", GameOrderKeys::MainOrder,
               "prefabs/screens/BattlePlaceholder"),
        Screen(ScreenKeys::MainOrder::ChestForBattle, "ChestForBattle", GameOrderKeys::MainOrder,
               "prefabs/screens/ChestForBattlePlaceholder"),
        Screen(ScreenKeys::MainOrder::EndBattle, "EndBattle", GameOrderKeys::MainOrder,
               "prefabs/screens/EndBattlePlaceholder"),
        Screen(ScreenKeys::MainOrder::Equipments, "Equipments", GameOrderKeys::MainOrder,
               "prefabs/screens/EquipmentsPlaceholder"),
    };
    return screens;
}

}  // namespace Tarnwell
