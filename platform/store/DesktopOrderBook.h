#pragma once
// The desktop store's own record of the app's orders, kept in one JSON file and written
// atomically after every change, so an order survives a restart or a crash. A damaged file is
// reported and read as empty; it is kept beside (".damaged") before the first write replaces
// it. Transaction ids are numbered in order ("DESKTOP.000001"), never reused.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace Platform {

struct DesktopOrderRecord {
    // "deferred", "pending", "confirmed", or "consumed" (a confirmed consumable).
    static constexpr const char* Deferred = "deferred";
    static constexpr const char* Pending = "pending";
    static constexpr const char* Confirmed = "confirmed";
    static constexpr const char* Consumed = "consumed";

    std::string TransactionId;
    std::string ProductId;
    std::string State;
    bool TestPurchase = false;
    std::string Receipt;

    void VisitFields(JsonFields& fields) {
        fields("transaction_id", TransactionId)("product_id", ProductId)("state", State);
        fields("test_purchase", TestPurchase)("receipt", Receipt);
    }
};

class DesktopOrderBook {
public:
    // Reads the file when it exists; an empty path keeps the book in memory only.
    explicit DesktopOrderBook(std::filesystem::path path = {});

    const std::vector<DesktopOrderRecord>& Records() const { return records_; }
    const DesktopOrderRecord* Find(std::string_view transactionId) const;

    // A new order of the product in the given state, with its receipt; saved at once. False
    // (and nothing added) when the file cannot be written.
    bool Add(const std::string& productId, const std::string& state, bool testPurchase,
             DesktopOrderRecord& added, std::string& error);
    // False (and nothing changed) for an unknown id or when the file cannot be written.
    bool SetState(std::string_view transactionId, const std::string& state, std::string& error);

    bool LoadedDamagedFile() const { return damaged_; }

private:
    void Load();
    bool Save(std::string& error);

    std::filesystem::path path_;
    std::int64_t lastNumber_ = 0;
    std::vector<DesktopOrderRecord> records_;
    bool damaged_ = false;
};

}  // namespace Platform
