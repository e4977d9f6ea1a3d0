#pragma once
// A single-precision float held masked: the mask works on its IEEE-754 bit pattern, so the
// stored cell read as a float can be any float, infinities and not-a-number included. JSON
// writes the cell twice, {"value": as float, "offset": as integer, "key"}; members are
// applied in the order of the text, so the exact bits come from "offset" when it follows.
// A non-finite "value" is written as null, which reading skips; other writers name it
// ("NaN", "Infinity", "-Infinity"), which reads as that value. A following "offset" gives
// the exact bits either way.
//
// == holds within 0.01 and != beyond it (exactly 0.01 apart is neither); Equals is stricter
// (0.001). Implicit from 32- and 64-bit integers, float, PInt and PLong; explicit from double
// and PDouble. Implicit to float and double; explicit to 32- and 64-bit integers (truncated
// toward zero, saturating, not-a-number as 0).

#include <bit>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "common/masked/IProtectedVariable.h"
#include "common/masked/MaskKeys.h"
#include "common/masked/MaskedMath.h"
#include "common/masked/MaskedNumber.h"

namespace Platform {
class JsonTextWriter;
}  // namespace Platform

namespace ZazeZode::Common {

class PInt;
class PLong;
class PFloat;
class PDouble;

template <>
struct MaskedTraits<PFloat> {
    template <class T>
    static constexpr bool ImplicitFrom = MaskedInt32<T> || MaskedInt64<T> || std::same_as<T, float>;
    static constexpr bool MixesWithPlain = true;
};

class PFloat final : public IProtectedVariable, public MaskedNumber<PFloat, float> {
public:
    using Stored = std::int32_t;
    static constexpr float EqualityTolerance = 0.01f;
    static constexpr float EqualsTolerance = 0.001f;

    PFloat() : PFloat(0.0f) {}
    template <MaskedOperand T>
    requires MaskedTraits<PFloat>::ImplicitFrom<T> PFloat(T plain) {
        Init(static_cast<float>(plain));
    }
    explicit PFloat(double plain) : PFloat(MaskedMath::NarrowToFloat(plain)) {}
    PFloat(const PInt& other);
    PFloat(const PLong& other);
    explicit PFloat(const PDouble& other);

    // The stored cell as an integer, and the key; a key of 0 means never masked and gives 0.
    static PFloat FromStored(std::int32_t stored, std::int32_t key);

    float Value() const { return std::bit_cast<float>(Offset()); }
    // The plain bit pattern.
    std::int32_t Offset() const { return ~(stored_ ^ key_); }
    std::int32_t MaskedValue() const { return stored_; }
    std::int32_t Key() const { return key_; }

    template <MaskedFloat T>
    operator T() const {
        return static_cast<T>(Value());
    }
    template <class T>
    requires MaskedInt32<T> || MaskedInt64<T>
    explicit operator T() const { return MaskedMath::Truncate<T>(Value()); }

    bool IsNegative() const override { return Value() < 0.0f; }
    std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const override;
    std::unique_ptr<IProtectedVariable> SpendValue(const IProtectedVariable& other) const override;
    // Invariant culture: the shortest text that reads back as the same float.
    std::string ToValueString() const override;
    std::string ToValueString(std::string_view format) const override;

    std::string ToString() const;
    // The plain bit pattern.
    std::int32_t GetHashCode() const { return Offset(); }
    // False for another kind; else within EqualsTolerance.
    bool Equals(const IProtectedVariable& other) const;

    void WriteJson(nlohmann::ordered_json& out) const;
    // The same form, written straight as text.
    void WriteJsonText(Platform::JsonTextWriter& out) const;
    void ReadJson(const nlohmann::ordered_json& in);

    static std::optional<std::int32_t> ParseStored(std::string_view text);

private:
    void Init(float plain) {
        key_ = MaskKeys::Next(MaskedKind::Float);
        stored_ = ~(std::bit_cast<std::int32_t>(plain) ^ key_);
    }

    std::int32_t stored_ = 0;
    std::int32_t key_ = 0;
};

}  // namespace ZazeZode::Common
