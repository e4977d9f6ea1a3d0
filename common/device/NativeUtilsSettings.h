#pragma once

#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Common {

// Deployment settings of the device bridge.
struct NativeUtilsSettings {
    // The store's web page of an application, opened with "?id=" and the application id
    // where no store application can take the request.
    std::string StoreDetailsUrl = "https://play.google.com/store/apps/details";

    void VisitFields(Platform::JsonFields& fields) { fields("store_details_url", StoreDetailsUrl); }
};

}  // namespace ZazeZode::Common
