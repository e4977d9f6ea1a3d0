#pragma once
// A signed 64-bit integer held masked: the stored field is ~(value XOR key) under a key
// drawn afresh for every new value, so the bits of an amount keep changing while it is used.
// The masked form is the saved form: JSON {"value": stored, "key": key}. A text without
// "key" (or with key 0) reads as 0. The text form is "hash|stored|key".
//
// Implicit from 32- and 64-bit integers and PInt; explicit from floating numbers, PFloat and
// PDouble (truncated toward zero, saturating). Implicit to 64-bit integers, float and
// double; explicit to 32-bit integers (the low 32 bits).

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
struct MaskedTraits<PLong> {
    template <class T>
    static constexpr bool ImplicitFrom = MaskedInt32<T> || MaskedInt64<T>;
    static constexpr bool MixesWithPlain = true;
};

class PLong final : public IProtectedVariable, public MaskedNumber<PLong, std::int64_t> {
public:
    using Stored = std::int64_t;

    PLong() : PLong(0) {}
    template <MaskedOperand T>
    requires MaskedTraits<PLong>::ImplicitFrom<T> PLong(T plain) {
        Init(static_cast<std::int64_t>(plain));
    }
    template <MaskedFloat T>
    explicit PLong(T plain) : PLong(MaskedMath::Truncate<std::int64_t>(plain)) {}
    PLong(const PInt& other);
    explicit PLong(const PFloat& other);
    explicit PLong(const PDouble& other);

    // Takes the stored fields as they are; a key of 0 means never masked and gives 0.
    static PLong FromStored(std::int64_t stored, std::int64_t key);

    std::int64_t Value() const { return ~(stored_ ^ key_); }
    std::int64_t MaskedValue() const { return stored_; }
    std::int64_t Key() const { return key_; }

    template <class T>
    requires MaskedInt64<T> || MaskedFloat<T>
    operator T() const { return static_cast<T>(Value()); }
    template <MaskedInt32 T>
    explicit operator T() const {
        return static_cast<T>(Value());
    }

    bool IsNegative() const override { return Value() < 0; }
    std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const override;
    std::unique_ptr<IProtectedVariable> SpendValue(const IProtectedVariable& other) const override;
    std::string ToValueString() const override;
    std::string ToValueString(std::string_view format) const override;

    std::string ToString() const;
    // Low 32 bits XOR high 32 bits of the plain value.
    std::int32_t GetHashCode() const;
    // False for another kind; else the plain values compared.
    bool Equals(const IProtectedVariable& other) const;

    void WriteJson(nlohmann::ordered_json& out) const;
    // The same form, written straight as text.
    void WriteJsonText(Platform::JsonTextWriter& out) const;
    void ReadJson(const nlohmann::ordered_json& in);

    static std::optional<std::int64_t> ParseStored(std::string_view text);

private:
    void Init(std::int64_t plain) {
        key_ = MaskKeys::Next(MaskedKind::Long);
        stored_ = ~(plain ^ key_);
    }

    std::int64_t stored_ = 0;
    std::int64_t key_ = 0;
};

}  // namespace ZazeZode::Common
