/*
 * Turns the payment of a RealCurrency price into a purchase through IPurchasingManager and reports
 * only whether it succeeded. The manager is either handed in or resolved lazily, depending on the
 * constructor, and Manager() hides the difference from PayPrice.
 */
#include "services/purchasing/RealCurrencyProcessor.h"

#include <utility>

#include "platform/log/Log.h"
#include "services/purchasing/RealCurrency.h"

namespace ZazeZode::Modules::Purchasing {

RealCurrencyProcessor::RealCurrencyProcessor(std::shared_ptr<IPurchasingManager> purchasingManager)
    : purchasingManager_(std::move(purchasingManager)) {}

RealCurrencyProcessor::RealCurrencyProcessor(Platform::IObjectResolver& resolver)
    : lazyManager_(resolver.ResolveLazy<IPurchasingManager>()) {}

// A manager given directly wins; the lazy one is touched only when there is none.
std::shared_ptr<IPurchasingManager> RealCurrencyProcessor::Manager() const {
    return purchasingManager_ ? purchasingManager_ : lazyManager_.Get();
}

bool RealCurrencyProcessor::IsCompatible(const PricePtr& price) const {
    return dynamic_cast<const RealCurrency*>(price.get()) != nullptr;
}

Platform::Task<bool> RealCurrencyProcessor::PayPrice(PricePtr price, std::string /*source*/) {
    std::shared_ptr<RealCurrency> product = std::dynamic_pointer_cast<RealCurrency>(price);
    // A null price or one of another kind ends here as unpaid, before the manager is looked up.
    if (!product) co_return false;
    Common::Utils::AsyncResult<> result = co_await Manager()->PurchaseItem(product);
    if (!result.Success()) {
        Platform::Log::Error(
            "Не удалось совершить покупку, код: " + std::to_string(result.ErrorCodeOrDefault()) +
            ", сообщение: " + result.ErrorMessage());
    }
    co_return result.Success();
}

}  // namespace ZazeZode::Modules::Purchasing
