/*
 * Adds the game's processors to the registry in one chained call, which needs the full definition
 * of each class and therefore all the headers above. Some of them depend on others at run time: a
 * random reward hands its pick to the rewards manager as an ordinary record.
 */
#include "game/economy/processors/ProcessorsRegistration.h"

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

namespace Tarnwell::Game::Economy {

// A new processor needs its include and one more link in this chain. Matching accepts derived
// record kinds too, so a record type derived from one already served would fit two processors;
// keep the served kinds unrelated to each other.
void ProcessorsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<BoostRewardProcessor>()
        .Type<RandomRewardByLevelProcessor>()
        .Type<CurrencyPriceProcessor>()
        .Type<ChestRewardProcessor>()
        .Type<CurrencyRewardProcessor>()
        .Type<EnergyRewardProcessor>()
        .Type<FieldRewardProcessor>()
        .Type<ItemRewardProcessor>()
        .Type<KrakenScoreRewardProcessor>()
        .Type<OpenConditionRewardProcessor>()
        .Type<PeaceEquipmentRewardProcessor>()
        .Type<RandomPeaceEquipmentRewardProcessor>()
        .Type<RandomRewardProcessor>()
        .Type<SubscriptionRewardProcessor>()
        .Type<UpgradeStorageRewardProcessor>();
}

}  // namespace Tarnwell::Game::Economy
