#pragma once
// The one role list of the composition: a type or config registered through Registry is
// served under each of these it derives, besides its class and the interfaces its line
// names. Roles that other code resolves as a sequence belong here; a game role lives above
// the framework, so a class names it on its registration line (and the game's composition
// test checks that it did).

#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/app/IReinitable.h"
#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/economy/IEconomyProcessor.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "core/contracts/save/ISaveSuppressor.h"
#include "core/modules/ConfigRegistration.h"
#include "core/modules/RoleList.h"
#include "core/save/BaseSavable.h"
#include "core/save/ISavable.h"

namespace ZazeZode::Core {

using FrameworkRoles =
    JoinRoles<ConfigRoles, RoleList<IManager, IReinitable, IPaused, IQuited, ISaveSuppressor,
                                    BaseSavable, ISavable, ICodesAdapter, IErrorHandler,
                                    Adapters::Modules::Economy::IRewardProcessor,
                                    Adapters::Modules::Economy::IPriceProcessor,
                                    Adapters::Modules::Economy::IEconomyProcessor>>::Type;

}  // namespace ZazeZode::Core
