#include "core/economy/PricesManager.h"

#include <algorithm>
#include <utility>

#include "core/contracts/RuntimeClassName.h"
#include "core/contracts/economy/IRealMoneyPriceProcessor.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Economy {

namespace {

const std::string kTag = Platform::LogTag("PricesManager");

std::string Describe(const std::vector<std::shared_ptr<Contracts::IPrice>>& prices) {
    std::string text = "[";
    for (const std::shared_ptr<Contracts::IPrice>& price : prices) {
        if (text.size() > 1) text += ", ";
        text += price ? price->ToString() : "none";
    }
    return text + "]";
}

}  // namespace

PricesManager::PricesManager(Platform::IObjectResolver& resolver) : objectResolver_(&resolver) {}

PricesManager::PricesManager(std::vector<std::shared_ptr<Contracts::IPriceProcessor>> processors) {
    SetProcessors(std::move(processors));
}

Platform::Task<Common::Utils::AsyncResult<>> PricesManager::Init() {
    if (objectResolver_) SetProcessors(objectResolver_->ResolveAll<Contracts::IPriceProcessor>());
    co_return Common::Utils::AsyncResult<>();
}

void PricesManager::SetProcessors(
    std::vector<std::shared_ptr<Contracts::IPriceProcessor>> processors) {
    realMoneyProcessors_.clear();
    for (const std::shared_ptr<Contracts::IPriceProcessor>& processor : processors) {
        if (dynamic_cast<const Contracts::IRealMoneyPriceProcessor*>(processor.get())) {
            realMoneyProcessors_.push_back(processor.get());
        }
    }
    processors_.Set(std::move(processors));
}

Contracts::IPriceProcessor* PricesManager::GetCompatibleProcessor(
    const std::shared_ptr<Contracts::IPrice>& price) const {
    Contracts::IPriceProcessor* processor = processors_.Find(price);
    if (!processor) {
        Platform::Log::Error("Not Found Compatible Processor:" + Core::RuntimeClassNameOf(*price));
    }
    return processor;
}

bool PricesManager::IsRealMoney(const Contracts::IPriceProcessor* processor) const {
    return std::find(realMoneyProcessors_.begin(), realMoneyProcessors_.end(), processor) !=
           realMoneyProcessors_.end();
}

bool PricesManager::MixesRealMoney(
    const std::vector<std::shared_ptr<Contracts::IPrice>>& pricesList) const {
    if (realMoneyProcessors_.empty()) return false;
    std::size_t prices = 0;
    bool realMoney = false;
    for (const std::shared_ptr<Contracts::IPrice>& price : pricesList) {
        if (!price) continue;
        ++prices;
        if (IsRealMoney(processors_.Find(price))) realMoney = true;
    }
    return realMoney && prices > 1;
}

bool PricesManager::CheckCanPayPrice(const std::shared_ptr<Contracts::IPrice>& price) const {
    if (!price) return true;
    const Contracts::IPriceProcessor* processor = GetCompatibleProcessor(price);
    return processor && processor->CheckCanPayPrice(price);
}

bool PricesManager::CheckCanPayPrices(
    const std::vector<std::shared_ptr<Contracts::IPrice>>& pricesList) const {
    if (MixesRealMoney(pricesList)) return false;
    for (const std::shared_ptr<Contracts::IPrice>& price : pricesList) {
        if (!CheckCanPayPrice(price)) return false;
    }
    return true;
}

Platform::Task<bool> PricesManager::PayPrice(std::shared_ptr<Contracts::IPrice> price,
                                             std::string source) {
    if (!price) co_return true;
    Contracts::IPriceProcessor* processor = GetCompatibleProcessor(price);
    if (!processor) co_return false;
    co_return co_await processor->PayPrice(std::move(price), std::move(source));
}

Platform::Task<bool> PricesManager::PayPrices(
    std::vector<std::shared_ptr<Contracts::IPrice>> pricesList, std::string source) {
    if (MixesRealMoney(pricesList)) {
        Platform::Log::Error(kTag + "A real-money price is paid on its own, never with other " +
                             "prices; refused " + Describe(pricesList) + " (" + source + ")");
        co_return false;
    }
    for (const std::shared_ptr<Contracts::IPrice>& price : pricesList) {
        if (!CheckCanPayPrice(price)) {
            Platform::Log::Warning(kTag + "Cannot pay " + price->ToString() + " of " +
                                   Describe(pricesList) + " (" + source + "); nothing is paid");
            co_return false;
        }
    }
    for (const std::shared_ptr<Contracts::IPrice>& price : pricesList) {
        if (co_await PayPrice(price, source)) continue;
        // The processors cannot give a payment back: the ones before it stay made.
        Platform::Log::Error(kTag + "Payment of " + price->ToString() + " of " +
                             Describe(pricesList) + " (" + source +
                             ") failed after its check; the rest is not paid");
        co_return false;
    }
    co_return true;
}

std::shared_ptr<Contracts::IPrice> PricesManager::CachePrice(
    std::shared_ptr<Contracts::IPrice> price) {
    if (!price) return nullptr;
    Contracts::IPriceProcessor* processor = GetCompatibleProcessor(price);
    if (!processor) return nullptr;
    return std::dynamic_pointer_cast<Contracts::IPrice>(processor->CacheEntity(std::move(price)));
}

}  // namespace ZazeZode::Modules::Economy
