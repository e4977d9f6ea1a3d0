#pragma once
// Every role the game's composition test checks: the framework's, which registration finds on
// its own, and the game's, which a class names on its registration line. A new role
// interface of the game goes here, so a class that implements it but leaves it off its line
// fails the test.

#include "core/composition/FrameworkRoles.h"
#include "core/modules/RoleList.h"
#include "game/board/model/items/IItemCreator.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/economy/buffs/IBuffCalculator.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/feats/IFeatChecker.h"
#include "game/economy/offers/IOfferTriggerChecker.h"
#include "services/purchasing/IPurchasingItemsProvider.h"

namespace Tarnwell {

using GameRoles = ZazeZode::Core::RoleList<
    Game::Board::IItemCreator, Game::Economy::IBuffCalculator, Game::Economy::IDayUpdatable,
    ZazeZode::Modules::Purchasing::IPurchasingItemsProvider, ZazeZode::Game::IRealBuyConfig,
    Game::Economy::IOfferTriggerChecker, Game::Economy::IFeatChecker>;

using GameCheckedRoles = ZazeZode::Core::JoinRoles<ZazeZode::Core::FrameworkRoles, GameRoles>::Type;

}  // namespace Tarnwell
