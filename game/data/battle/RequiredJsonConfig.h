#pragma once

#include <string>
#include <string_view>

#include "core/configs/BaseConfig.h"
#include "platform/json/Json.h"

namespace Tarnwell::Game::Data::Battle {

// A config filled from the JSON text of a fixed key that the game cannot do without: a
// missing text is logged as an error and the config keeps its defaults. Nested objects and
// lists of the text replace the ones the config had, as for the configs the reader fills.
class RequiredJsonConfig : public ZazeZode::Core::BaseConfig {
public:
    using BaseConfig::BaseConfig;

    bool Required() const override { return true; }

    void LoadFromJSON(std::string_view text) override {
        Platform::JsonReadOptions options;
        options.ReplaceObjects = true;
        Platform::Json::Populate(*this, text, options);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
