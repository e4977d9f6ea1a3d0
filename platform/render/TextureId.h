#pragma once
// A texture as draw commands name it, whichever back end made it. Ids are never reused, so a
// command holding a destroyed texture's id draws nothing instead of another texture.

#include <cstdint>

namespace Platform {

struct TextureId {
    std::uint32_t value = 0;

    bool IsValid() const { return value != 0; }
    bool operator==(const TextureId&) const = default;
};

}  // namespace Platform
