#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/keys/SubscriptionKey.h"
#include "game/data/subscriptions/SubscriptionData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The subscription kinds. Init indexes them by id; the first row of an id wins and the index
// is never cleared.
class SubscriptionsConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", SubscriptionsConfig, "ZazeZode.Game")

public:
    SubscriptionsConfig() : BaseConfig("SubscriptionsConfig") {}

    std::vector<std::shared_ptr<SubscriptionData>> Subscriptions;
    std::string KeysClassName = "SubscriptionKeys";

    std::string ConfigGroup() const override { return "Subscriptions"; }

    const Core::RowIndex<SubscriptionData>& SubscriptionsDict() const { return subscriptionsDict_; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // A subscription by id: Find quietly, Get logging an unknown id.
    std::shared_ptr<SubscriptionData> Find(std::string_view id) const {
        return subscriptionsDict_.Find(id);
    }
    std::shared_ptr<SubscriptionData> Get(std::string_view id) const {
        return subscriptionsDict_.Get(id);
    }
    // The subscription of the key; none, quietly, when no row has its id.
    std::shared_ptr<SubscriptionData> GetSubscription(const SubscriptionKey& key) const {
        return Find(key.ToString());
    }

    // Constants named by each row's Name.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Subscriptions", Subscriptions);
        fields("KeysClassName", KeysClassName);
    }

private:
    Core::RowIndex<SubscriptionData> subscriptionsDict_{"SubscriptionsConfig",
                                                        "Subscription with id "};
};

}  // namespace ZazeZode::Game
