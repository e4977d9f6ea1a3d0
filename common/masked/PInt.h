#pragma once
// A signed 32-bit integer held masked, as PLong is (see there): JSON {"value", "key"},
// text "hash|stored|key" with the plain value itself as hash.
//
// Implicit from 32-bit integers; explicit from 64-bit integers (the low 32 bits), floating
// numbers (truncated toward zero, saturating), PLong, PFloat and PDouble. Implicit to 32- and
// 64-bit integers, float and double.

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
struct MaskedTraits<PInt> {
    template <class T>
    static constexpr bool ImplicitFrom = MaskedInt32<T>;
    static constexpr bool MixesWithPlain = true;
};

class PInt final : public IProtectedVariable, public MaskedNumber<PInt, std::int32_t> {
public:
    using Stored = std::int32_t;

    PInt() : PInt(0) {}
    template <MaskedOperand T>
    requires MaskedTraits<PInt>::ImplicitFrom<T> PInt(T plain) {
        Init(static_cast<std::int32_t>(plain));
    }
    template <MaskedInt64 T>
    explicit PInt(T plain) : PInt(static_cast<std::int32_t>(plain)) {}
    template <MaskedFloat T>
    explicit PInt(T plain) : PInt(MaskedMath::Truncate<std::int32_t>(plain)) {}
    explicit PInt(const PLong& other);
    explicit PInt(const PFloat& other);
    explicit PInt(const PDouble& other);

    // Takes the stored fields as they are; a key of 0 means never masked and gives 0.
    static PInt FromStored(std::int32_t stored, std::int32_t key);

    std::int32_t Value() const { return ~(stored_ ^ key_); }
    std::int32_t MaskedValue() const { return stored_; }
    std::int32_t Key() const { return key_; }

    template <class T>
    requires std::same_as<T, std::int32_t> || MaskedInt64<T> || MaskedFloat<T>
    operator T() const { return static_cast<T>(Value()); }

    bool IsNegative() const override { return Value() < 0; }
    std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const override;
    std::unique_ptr<IProtectedVariable> SpendValue(const IProtectedVariable& other) const override;
    std::string ToValueString() const override;
    std::string ToValueString(std::string_view format) const override;

    std::string ToString() const;
    // The plain value itself.
    std::int32_t GetHashCode() const;
    // False for another kind; else the plain values compared.
    bool Equals(const IProtectedVariable& other) const;

    void WriteJson(nlohmann::ordered_json& out) const;
    // The same form, written straight as text.
    void WriteJsonText(Platform::JsonTextWriter& out) const;
    void ReadJson(const nlohmann::ordered_json& in);

    static std::optional<std::int32_t> ParseStored(std::string_view text);

private:
    void Init(std::int32_t plain) {
        key_ = MaskKeys::Next(MaskedKind::Int);
        stored_ = ~(plain ^ key_);
    }

    std::int32_t stored_ = 0;
    std::int32_t key_ = 0;
};

}  // namespace ZazeZode::Common
