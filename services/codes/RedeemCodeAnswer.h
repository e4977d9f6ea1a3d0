#pragma once

#include "platform/json/JsonFields.h"
#include "platform/json/JsonValue.h"

namespace ZazeZode::Modules::KALDOCodes {

// The player backend's answer to a redeemed code: the payload of actions for the adapters.
struct RedeemCodeAnswer {
    Platform::JsonValue Value;

    void VisitFields(Platform::JsonFields& fields) { fields("action_data", Value); }
};

}  // namespace ZazeZode::Modules::KALDOCodes
