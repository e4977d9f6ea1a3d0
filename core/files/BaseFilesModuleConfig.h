#pragma once

#include <string>
#include <utility>

#include "core/files/IFilesModuleConfig.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// The files module's settings record; the salt has no built-in value.
class BaseFilesModuleConfig : public IFilesModuleConfig {
public:
    BaseFilesModuleConfig() = default;
    explicit BaseFilesModuleConfig(std::string salt) : salt_(std::move(salt)) {}

    const std::string& Salt() const override { return salt_; }

    void VisitFields(Platform::JsonFields& fields) { fields("salt", salt_); }

private:
    std::string salt_;
};

}  // namespace ZazeZode::Core
