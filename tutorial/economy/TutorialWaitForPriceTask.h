#pragma once

#include <memory>
#include <utility>

#include "core/contracts/economy/IPricesManager.h"
#include "platform/async/WaitUntil.h"
#include "platform/types/TypeName.h"
#include "tutorial/economy/TutorialWaitForPriceTaskData.h"
#include "tutorial/engine/BaseTutorialTask.h"

namespace ZazeZode::Modules::Tutorial::Economy {

// Checks every frame until the prices can be paid. Replayed, it ends at once.
class TutorialWaitForPriceTask final : public BaseTutorialTask<TutorialWaitForPriceTaskData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Economy", TutorialWaitForPriceTask,
                "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        pricesManager_ = resolver.Resolve<Adapters::Modules::Economy::IPricesManager>();
    }

protected:
    Platform::Task<Result> Execute(
        std::shared_ptr<const TutorialWaitForPriceTaskData> data) override {
        std::shared_ptr<const Adapters::Modules::Economy::IPricesManager> prices = pricesManager_;
        // Named, not built in the co_await operand: g++ 12 would destroy it twice there.
        auto payable = [prices, data] { return prices->CheckCanPayPrices(data->Prices); };
        co_await Platform::WaitUntil(std::move(payable));
        co_return Result();
    }
    Platform::Task<Result> SkipExecute(
        std::shared_ptr<const TutorialWaitForPriceTaskData>) override {
        return Done();
    }

private:
    std::shared_ptr<const Adapters::Modules::Economy::IPricesManager> pricesManager_;
};

}  // namespace ZazeZode::Modules::Tutorial::Economy
