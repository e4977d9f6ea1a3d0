#pragma once
// The interfaces the game's own types are registered under. The first group are the roles
// that make a type part of the game's composition; the second are the framework's services
// a game type may also implement. Each list grows as the types that use it are built.

#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/app/IReinitable.h"
#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "core/save/BaseSavable.h"
#include "game/board/model/items/IItemCreator.h"
#include "game/economy/buffs/IBuffCalculator.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/offers/IOfferTriggerChecker.h"
#include "services/purchasing/IPurchasingItemsProvider.h"

namespace Tarnwell {

template <class... Roles>
struct RoleList {};

// A type plays a part in the game when it is one of these.
using GameCompositionRoles =
    RoleList<ZazeZode::Core::IManager, ZazeZode::Core::BaseSavable, Game::Board::IItemCreator,
             Game::Economy::IBuffCalculator, Game::Economy::IDayUpdatable,
             ZazeZode::Core::ICodesAdapter, ZazeZode::Modules::Purchasing::IPurchasingItemsProvider,
             Game::Economy::IOfferTriggerChecker>;

// Every interface whose registration the composition checks: the roles, then the rest.
using GameCheckedInterfaces =
    RoleList<ZazeZode::Core::IManager, ZazeZode::Core::BaseSavable, Game::Board::IItemCreator,
             Game::Economy::IBuffCalculator, Game::Economy::IDayUpdatable,
             ZazeZode::Core::ICodesAdapter, ZazeZode::Modules::Purchasing::IPurchasingItemsProvider,
             Game::Economy::IOfferTriggerChecker, ZazeZode::Core::IReinitable,
             ZazeZode::Core::IPaused, ZazeZode::Core::IQuited, ZazeZode::Core::ISaveSuppressor>;

}  // namespace Tarnwell
