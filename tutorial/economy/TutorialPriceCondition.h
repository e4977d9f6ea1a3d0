#pragma once

#include <memory>

#include "core/contracts/economy/IPricesManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/economy/TutorialPriceConditionData.h"
#include "tutorial/engine/BaseTutorialCondition.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Whether the prices can be paid equals CanSpend; an empty list can be paid.
class TutorialPriceCondition final : public BaseTutorialCondition<TutorialPriceConditionData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialPriceCondition,
                "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        pricesManager_ = resolver.Resolve<Adapters::Modules::Economy::IPricesManager>();
    }

protected:
    bool CheckCondition(const TutorialPriceConditionData& data) const override {
        return pricesManager_->CheckCanPayPrices(data.Prices) == data.CanSpend;
    }

private:
    std::shared_ptr<const Adapters::Modules::Economy::IPricesManager> pricesManager_;
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
