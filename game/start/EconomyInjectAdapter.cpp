/*
 * Registers the economy's processors, each under a shared contract and a contract for its kind.
 * Rewards go through AddReward, while the single price processor is registered directly because
 * its second contract differs. Code that asks for a contract thus need not know the concrete
 * processors, and a new one takes effect by gaining a line in Configure.
 */
#include "game/start/EconomyInjectAdapter.h"

#include "core/contracts/economy/IEconomyProcessor.h"
#include "core/contracts/economy/IPriceProcessor.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "game/economy/processors/BoostRewardProcessor.h"
#include "game/economy/processors/ChestRewardProcessor.h"
#include "game/economy/processors/CurrencyPriceProcessor.h"
#include "game/economy/processors/CurrencyRewardProcessor.h"
#include "game/economy/processors/EnergyRewardProcessor.h"
#include "game/economy/processors/FieldRewardProcessor.h"
#include "game/economy/processors/ItemRewardProcessor.h"
#include "game/economy/processors/KrakenScoreRewardProcessor.h"
#include "game/economy/processors/OpenConditionRewardProcessor.h"
#include "game/economy/processors/PeaceEquipmentRewardProcessor.h"
#include "game/economy/processors/RandomPeaceEquipmentRewardProcessor.h"
#include "game/economy/processors/RandomRewardByLevelProcessor.h"
#include "game/economy/processors/RandomRewardProcessor.h"
#include "game/economy/processors/SubscriptionRewardProcessor.h"
#include "game/economy/processors/UpgradeStorageRewardProcessor.h"

namespace Tarnwell {

namespace {

namespace Contracts = ZazeZode::Adapters::Modules::Economy;

// Keeps the pair of contracts the same for every reward processor. The word template before As is
// required because the type returned by Register depends on T, and without it the following angle
// bracket would be read as a less-than sign.
template <class T>
void AddReward(Platform::ContainerBuilder& builder) {
    builder.Register<T>().template As<Contracts::IRewardProcessor, Contracts::IEconomyProcessor>();
}

}  // namespace

// The using directive stays inside the body, so the processors' names do not spread to the rest of
// the namespace.
void EconomyInjectAdapter::Configure(Platform::ContainerBuilder& builder) {
    using namespace Game::Economy;
    AddReward<BoostRewardProcessor>(builder);
    AddReward<RandomRewardByLevelProcessor>(builder);
    // Prices are served by this processor alone. It shares IEconomyProcessor with the rewards but
    // goes under IPriceProcessor, so AddReward would put it among the wrong contracts.
    builder.Register<CurrencyPriceProcessor>()
        .As<Contracts::IPriceProcessor, Contracts::IEconomyProcessor>();
    AddReward<ChestRewardProcessor>(builder);
    AddReward<CurrencyRewardProcessor>(builder);
    AddReward<EnergyRewardProcessor>(builder);
    AddReward<FieldRewardProcessor>(builder);
    AddReward<ItemRewardProcessor>(builder);
    AddReward<KrakenScoreRewardProcessor>(builder);
    AddReward<OpenConditionRewardProcessor>(builder);
    AddReward<PeaceEquipmentRewardProcessor>(builder);
    AddReward<RandomPeaceEquipmentRewardProcessor>(builder);
    AddReward<RandomRewardProcessor>(builder);
    AddReward<SubscriptionRewardProcessor>(builder);
    // Like the others, this is named by type only; no processor is constructed by hand here, which
    // leaves its creation to the container.
    AddReward<UpgradeStorageRewardProcessor>(builder);
}

}  // namespace Tarnwell
