#pragma once
// What the world's drawing components share: a block of overrides of the named properties
// their drawing reads, kept per renderer. The drawing reads
//   "_Color"  colour: multiplies the renderer's own colour (the tint);
//   "_Alpha"  float:  multiplies the alpha after that.
// A property the block does not set takes its default (white, 1).

#include <string_view>

#include "platform/engine/ColorF.h"
#include "platform/engine/MaterialPropertyBlock.h"

namespace Platform {

class Renderer {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view AlphaProperty = "_Alpha";

    virtual ~Renderer() = default;

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = properties_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { properties_ = block; }

    // What the drawing uses for a property the block does not set: the defaults above, and
    // 0 or clear for names the drawing does not read.
    static float DefaultFloat(std::string_view name) { return name == AlphaProperty ? 1.0f : 0.0f; }
    static ColorF DefaultColor(std::string_view name) {
        return name == ColorProperty ? ColorF::White() : ColorF::Clear();
    }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;
    Renderer& operator=(const Renderer&) = default;

    // The renderer's own colour with the block's tint and alpha applied.
    ColorF Tinted(ColorF color) const {
        ColorF tinted = color * properties_.FindColor(ColorProperty).value_or(ColorF::White());
        tinted.a *= properties_.FindFloat(AlphaProperty).value_or(1.0f);
        return tinted;
    }

private:
    MaterialPropertyBlock properties_;
};

}  // namespace Platform
