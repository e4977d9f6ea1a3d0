#pragma once

#include <string>
#include <utility>

#include "core/files/IFilesModuleConfig.h"
#include "core/modules/BaseModuleConfig.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// Settings base of the local files module. The salt has no built-in value: the deployment
// sets it.
class BaseFilesModuleConfig : public BaseModuleConfig, public IFilesModuleConfig {
public:
    explicit BaseFilesModuleConfig(std::string configName = {}, std::string salt = {})
        : BaseModuleConfig(std::move(configName)), salt_(std::move(salt)) {}

    const std::string& Salt() const override { return salt_; }

    void VisitFields(Platform::JsonFields& fields) override { fields("salt", salt_); }

private:
    std::string salt_;
};

}  // namespace ZazeZode::Core
