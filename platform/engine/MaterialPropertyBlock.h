#pragma once
// Named float and colour values one renderer draws with in place of its defaults, without
// touching what other renderers share (sprites, skeleton data). A renderer copies its block
// in and out (Renderer::GetPropertyBlock / SetPropertyBlock).

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/ColorF.h"

namespace Platform {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetColor(std::string_view name, ColorF value) { colors_[std::string(name)] = value; }

    // Empty when the block does not set the name.
    std::optional<float> FindFloat(std::string_view name) const {
        const auto found = floats_.find(name);
        return found == floats_.end() ? std::nullopt : std::optional<float>(found->second);
    }
    std::optional<ColorF> FindColor(std::string_view name) const {
        const auto found = colors_.find(name);
        return found == colors_.end() ? std::nullopt : std::optional<ColorF>(found->second);
    }

    bool IsEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, ColorF, std::less<>> colors_;
};

}  // namespace Platform
