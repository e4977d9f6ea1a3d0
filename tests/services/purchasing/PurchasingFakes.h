#pragma once
// A scripted store adapter and its company for the purchasing manager's tests: every call
// and every grant lands in one journal, so a test reads the order things happened in.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/save/ISaveManager.h"
#include "platform/net/INetworkReachability.h"
#include "platform/reactive/Subject.h"
#include "services/purchasing/IPurchasingAdapter.h"
#include "services/purchasing/IPurchasingItemsProvider.h"
#include "services/purchasing/PurchaseItem.h"

namespace PurchasingTests {

using namespace ZazeZode::Modules::Purchasing;
template <class T = void>
using Result = ZazeZode::Common::Utils::AsyncResult<T>;
using Journal = std::vector<std::string>;

inline std::shared_ptr<PurchaseItem> Item(const std::string& name) {
    auto item = std::make_shared<PurchaseItem>();
    item->SetName(name);
    item->SetIapName("iap." + name);
    return item;
}

class FakeAnalytics final : public IPurchasingAnalyticsAdapter {
public:
    explicit FakeAnalytics(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Purchase(const IPurchaseItem& item, const PurchaseAnswer&) override {
        journal_->push_back("Analytics " + item.Name());
    }

private:
    std::shared_ptr<Journal> journal_;
};

class FakeAdapter final : public IPurchasingAdapter {
public:
    explicit FakeAdapter(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    Result<> initResult;
    bool throwOnInit = false;
    bool throwOnPurchase = false;
    Result<std::shared_ptr<const PurchaseAnswer>> purchaseResult{
        std::make_shared<PurchaseAnswer>(false)};
    Result<> restoreResult;
    std::vector<Result<std::vector<std::string>>> subscriptionChecks;
    std::vector<PurchaseCompletion> pending;
    Items initItems;
    bool withAnalytics = true;
    Platform::Subject<PurchaseCompletion> delivered;

    Platform::Task<Result<>> Init(Items items) override {
        journal_->push_back("Init");
        if (throwOnInit) throw std::runtime_error("adapter broke");
        initItems = std::move(items);
        co_return initResult;
    }
    Platform::Task<Result<>> UpdateProductsMetadata() override {
        journal_->push_back("UpdateProductsMetadata");
        co_return Result<>();
    }
    Platform::Task<Result<std::shared_ptr<const PurchaseAnswer>>> PurchaseItem(
        std::shared_ptr<IPurchaseItem> item) override {
        journal_->push_back("PurchaseItem " + item->Name());
        if (throwOnPurchase) throw std::runtime_error("purchase broke");
        co_return purchaseResult;
    }
    Platform::Task<Result<>> RestorePurchases() override {
        journal_->push_back("RestorePurchases");
        co_return restoreResult;
    }
    Platform::Task<Result<std::vector<PurchaseCompletion>>> ProcessPendingPurchases() override {
        journal_->push_back("ProcessPendingPurchases");
        co_return pending;
    }
    Platform::Task<Result<std::vector<std::string>>> CheckForActiveSubscriptions() override {
        journal_->push_back("CheckForActiveSubscriptions");
        if (subscriptionChecks.empty()) co_return std::vector<std::string>{};
        Result<std::vector<std::string>> next = subscriptionChecks.front();
        subscriptionChecks.erase(subscriptionChecks.begin());
        co_return next;
    }
    std::shared_ptr<IPurchasingAnalyticsAdapter> GetAnalyticsAdapter() override {
        return withAnalytics ? std::make_shared<FakeAnalytics>(journal_) : nullptr;
    }
    Items GetNonConsumedItems() override { return {Item("old")}; }
    Platform::Observable<PurchaseCompletion> OnOrderDelivered() const override {
        return delivered.AsObservable();
    }
    Platform::Task<Result<>> FinishPurchase(PurchaseCompletion completion) override {
        journal_->push_back("FinishPurchase " + completion.Item->Name());
        co_return Result<>();
    }

private:
    std::shared_ptr<Journal> journal_;
};

class FixedProvider final : public IPurchasingItemsProvider {
public:
    explicit FixedProvider(std::optional<std::vector<std::shared_ptr<IPurchaseItem>>> items)
        : items_(std::move(items)) {}
    std::optional<std::vector<std::shared_ptr<IPurchaseItem>>> GetPurchaseItems() const override {
        return items_;
    }

private:
    std::optional<std::vector<std::shared_ptr<IPurchaseItem>>> items_;
};

class FixedReachability final : public Platform::INetworkReachability {
public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }

private:
    bool reachable_;
};

class JournalSaves final : public ZazeZode::Core::ISaveManager {
public:
    explicit JournalSaves(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    bool IsFirstLaunch() const override { return false; }
    void Save() override { journal_->push_back("Save"); }
    Platform::Task<> SaveAsync() override {
        Save();
        co_return;
    }

private:
    std::shared_ptr<Journal> journal_;
};

}  // namespace PurchasingTests
