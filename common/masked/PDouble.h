#pragma once
// A double held masked on its IEEE-754 bit pattern, as PFloat is (see there): JSON
// {"value": as double, "offset": as 64-bit integer, "key"}, the key drawn as a 32-bit number.
//
// == holds within 0.00001 and != beyond it; Equals within 0.001 taken in single precision.
// Implicit from 32- and 64-bit integers, float, double, PInt, PLong and PFloat. Implicit to
// double; explicit to 32- and 64-bit integers (truncated toward zero, saturating,
// not-a-number as 0) and float.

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
struct MaskedTraits<PDouble> {
    template <class T>
    static constexpr bool ImplicitFrom = MaskedOperand<T>;
    static constexpr bool MixesWithPlain = true;
};

class PDouble final : public IProtectedVariable, public MaskedNumber<PDouble, double> {
public:
    using Stored = std::int64_t;
    static constexpr double EqualityTolerance = 0.00001;
    static constexpr double EqualsTolerance = static_cast<double>(0.001f);

    PDouble() : PDouble(0.0) {}
    template <MaskedOperand T>
    requires MaskedTraits<PDouble>::ImplicitFrom<T> PDouble(T plain) {
        Init(static_cast<double>(plain));
    }
    PDouble(const PInt& other);
    PDouble(const PLong& other);
    PDouble(const PFloat& other);

    // The stored cell as an integer, and the key; a key of 0 means never masked and gives 0.
    static PDouble FromStored(std::int64_t stored, std::int64_t key);

    double Value() const { return std::bit_cast<double>(Offset()); }
    // The plain bit pattern.
    std::int64_t Offset() const { return ~(stored_ ^ key_); }
    std::int64_t MaskedValue() const { return stored_; }
    std::int64_t Key() const { return key_; }

    template <class T>
    requires std::same_as<T, double>
    operator T() const { return Value(); }
    template <class T>
    requires MaskedInt32<T> || MaskedInt64<T>
    explicit operator T() const { return MaskedMath::Truncate<T>(Value()); }
    explicit operator float() const { return MaskedMath::NarrowToFloat(Value()); }

    bool IsNegative() const override { return Value() < 0.0; }
    std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const override;
    std::unique_ptr<IProtectedVariable> SpendValue(const IProtectedVariable& other) const override;
    // Invariant culture: the shortest text that reads back as the same double.
    std::string ToValueString() const override;
    std::string ToValueString(std::string_view format) const override;

    std::string ToString() const;
    // Low 32 bits XOR high 32 bits of the plain bit pattern.
    std::int32_t GetHashCode() const;
    // False for another kind; else within EqualsTolerance.
    bool Equals(const IProtectedVariable& other) const;

    void WriteJson(nlohmann::ordered_json& out) const;
    // The same form, written straight as text.
    void WriteJsonText(Platform::JsonTextWriter& out) const;
    void ReadJson(const nlohmann::ordered_json& in);

    static std::optional<std::int64_t> ParseStored(std::string_view text);

private:
    void Init(double plain) {
        key_ = MaskKeys::Next(MaskedKind::Double);
        stored_ = ~(std::bit_cast<std::int64_t>(plain) ^ key_);
    }

    std::int64_t stored_ = 0;
    std::int64_t key_ = 0;
};

}  // namespace ZazeZode::Common
