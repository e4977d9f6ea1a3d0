#include "platform/store/DesktopOrderBook.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("DesktopStore");

// The file's form: the last number handed out, then the orders in the order they were made.
struct OrderFile {
    std::int64_t LastNumber = 0;
    std::vector<DesktopOrderRecord> Orders;

    void VisitFields(JsonFields& fields) { fields("last_number", LastNumber)("orders", Orders); }
};

// Not a security measure: lets a reader see that a receipt was not edited by accident.
std::string Checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return fmt::format("{:016x}", hash);
}

std::string MakeReceipt(const DesktopOrderRecord& record) {
    JsonValue purchase = JsonValue::object();
    purchase["orderId"] = record.TransactionId;
    purchase["productId"] = record.ProductId;
    purchase["purchaseState"] = 0;
    purchase["testPurchase"] = record.TestPurchase;
    const std::string purchaseText = JsonText::Dump(purchase, -1);
    JsonValue payload = JsonValue::object();
    payload["json"] = purchaseText;
    payload["signature"] = Checksum(purchaseText);
    JsonValue receipt = JsonValue::object();
    receipt["Store"] = "DesktopStore";
    receipt["TransactionID"] = record.TransactionId;
    receipt["Payload"] = JsonText::Dump(payload, -1);
    return JsonText::Dump(receipt, -1);
}

}  // namespace

DesktopOrderBook::DesktopOrderBook(std::filesystem::path path) : path_(std::move(path)) {
    if (!path_.empty()) Load();
}

void DesktopOrderBook::Load() {
    std::error_code fsError;
    if (!std::filesystem::exists(path_, fsError)) return;
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    OrderFile read;
    std::string failure;
    if (!file) {
        failure = "cannot read it";
    } else if (!Json::TryPopulate(read, text.str(), &failure)) {
        failure = "damaged: " + failure;
    }
    if (!failure.empty()) {
        damaged_ = true;
        Log::Error(kTag + "Orders file " + path_.string() + " " + failure +
                   "; starting without orders");
        return;
    }
    lastNumber_ = read.LastNumber;
    records_ = std::move(read.Orders);
}

const DesktopOrderRecord* DesktopOrderBook::Find(std::string_view transactionId) const {
    for (const DesktopOrderRecord& record : records_) {
        if (record.TransactionId == transactionId) return &record;
    }
    return nullptr;
}

bool DesktopOrderBook::Add(const std::string& productId, const std::string& state,
                           bool testPurchase, DesktopOrderRecord& added, std::string& error) {
    DesktopOrderRecord record;
    record.TransactionId = fmt::format("DESKTOP.{:06}", lastNumber_ + 1);
    record.ProductId = productId;
    record.State = state;
    record.TestPurchase = testPurchase;
    record.Receipt = MakeReceipt(record);
    records_.push_back(record);
    ++lastNumber_;
    if (!Save(error)) {
        records_.pop_back();
        --lastNumber_;
        return false;
    }
    added = std::move(record);
    return true;
}

bool DesktopOrderBook::SetState(std::string_view transactionId, const std::string& state,
                                std::string& error) {
    for (DesktopOrderRecord& record : records_) {
        if (record.TransactionId != transactionId) continue;
        const std::string previous = std::exchange(record.State, state);
        if (!Save(error)) {
            record.State = previous;
            return false;
        }
        return true;
    }
    error = "no order " + std::string(transactionId);
    return false;
}

bool DesktopOrderBook::Save(std::string& error) {
    if (path_.empty()) return true;
    std::string copyError;
    if (damaged_ && !AtomicFile::KeepCopy(path_, ".damaged", copyError)) {
        Log::Warning(kTag + "Could not keep a copy of the damaged orders file: " + copyError);
    }
    OrderFile file{lastNumber_, records_};
    if (!AtomicFile::Write(path_, Json::Serialize(file, 2), error)) return false;
    damaged_ = false;
    return true;
}

}  // namespace Platform
