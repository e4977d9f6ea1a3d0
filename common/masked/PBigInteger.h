#pragma once
// An integer of any size held masked, with the big integer's own XOR and complement
// (two's complement of unbounded width, so ~x = -x - 1). JSON {"value", "key"} as integers;
// a value beyond 64 bits is written as its decimal text, since the JSON number type cannot
// hold it exactly, and read back from either form. Division by zero throws
// std::domain_error.
//
// Implicit from 32- and 64-bit integers and PInt; explicit from a big integer, floating
// numbers (truncated toward zero to a 64-bit integer first, saturating), PFloat and PDouble.
// Implicit to a big integer.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "common/masked/IProtectedVariable.h"
#include "common/masked/MaskedMath.h"
#include "common/masked/MaskedNumber.h"

namespace ZazeZode::Common {

class PInt;
class PFloat;
class PDouble;
class PBigInteger;

template <>
struct MaskedTraits<PBigInteger> {
    template <class T>
    static constexpr bool ImplicitFrom = MaskedInt32<T> || MaskedInt64<T>;
    static constexpr bool MixesWithPlain = false;
};

class PBigInteger final : public IProtectedVariable, public MaskedNumber<PBigInteger, mpz_class> {
public:
    using Stored = mpz_class;

    PBigInteger() : PBigInteger(mpz_class(0)) {}
    template <MaskedOperand T>
    requires MaskedTraits<PBigInteger>::ImplicitFrom<T> PBigInteger(T plain)
        : PBigInteger(mpz_class(static_cast<long>(plain))) {}
    template <MaskedFloat T>
    explicit PBigInteger(T plain)
        : PBigInteger(mpz_class(static_cast<long>(MaskedMath::Truncate<std::int64_t>(plain)))) {}
    explicit PBigInteger(const mpz_class& plain) { Init(plain); }
    PBigInteger(const PInt& other);
    explicit PBigInteger(const PFloat& other);
    explicit PBigInteger(const PDouble& other);

    // Takes the stored fields as they are; a key of 0 means never masked and gives 0.
    static PBigInteger FromStored(const mpz_class& stored, const mpz_class& key);

    mpz_class Value() const;
    const mpz_class& MaskedValue() const { return stored_; }
    const mpz_class& Key() const { return key_; }

    operator mpz_class() const { return Value(); }

    bool IsNegative() const override { return sgn(Value()) < 0; }
    std::unique_ptr<IProtectedVariable> AddValue(const IProtectedVariable& other) const override;
    std::unique_ptr<IProtectedVariable> SpendValue(const IProtectedVariable& other) const override;
    std::string ToValueString() const override;
    std::string ToValueString(std::string_view format) const override;

    std::string ToString() const;
    // A stable 32-bit hash of the plain value (its sign and magnitude bytes).
    std::int32_t GetHashCode() const;
    bool Equals(const IProtectedVariable& other) const;

    void WriteJson(nlohmann::ordered_json& out) const;
    void ReadJson(const nlohmann::ordered_json& in);

    static std::optional<mpz_class> ParseStored(std::string_view text);

private:
    void Init(const mpz_class& plain);

    mpz_class stored_;
    mpz_class key_;
};

}  // namespace ZazeZode::Common
