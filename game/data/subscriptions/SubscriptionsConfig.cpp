#include "game/data/subscriptions/SubscriptionsConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"

namespace ZazeZode::Game {

Platform::Task<Common::Utils::AsyncResult<>> SubscriptionsConfig::Init() {
    for (const std::shared_ptr<SubscriptionData>& row : Subscriptions) {
        if (row) subscriptionsDict_.TryAdd(row->Id, row);
    }
    co_return co_await BaseConfig::Init();
}

Core::KeyGenerateData SubscriptionsConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<SubscriptionKey>(
        [this] {
            KeyTableValues values;
            for (const std::shared_ptr<SubscriptionData>& row : Subscriptions) {
                if (row) values.Add(row->Name, row->Id);
            }
            return values.Take();
        },
        KeysClassName);
}

void SubscriptionsConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
