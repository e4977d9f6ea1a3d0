#pragma once
// The store's billing service as the app starts it: its services, then its controller.

#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/store/IStoreController.h"

namespace Platform {

class IStoreService {
public:
    virtual ~IStoreService() = default;

    // Throws when the services cannot start.
    virtual Task<> StartServices(std::string environment) = 0;
    virtual std::shared_ptr<IStoreController> Controller() = 0;
};

}  // namespace Platform
