#pragma once

#include <string>

#include "platform/engine/AssetReference.h"

namespace ZazeZode::Modules::Settings {

// A country flag shown for a language code.
class ILanguageFlagViewData {
public:
    virtual ~ILanguageFlagViewData() = default;
    virtual const std::string& Code() const = 0;
    virtual const Platform::AssetReference& Flag() const = 0;
};

}  // namespace ZazeZode::Modules::Settings
