/*
 * Holds a label and an amount and maps them to JSON.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// One price line of a messenger invoice.
struct PriceInfo {
    PriceInfo() = default;
    PriceInfo(std::string label, int amount) : Label(std::move(label)), Amount(amount) {}

    std::string Label;
    int Amount = 0;

    // The keys are the JSON format: PriceInfo("Tax", 5) corresponds to label "Tax" and amount 5.
    void VisitFields(Platform::JsonFields& fields) {
        fields("label", Label);
        fields("amount", Amount);
    }
    bool operator==(const PriceInfo&) const = default;
};

}  // namespace ZazeZode::Core
