#pragma once
// The operators every masked kind shares, written once over the kind's plain value. Each
// result is a new number masked with a fresh key. Operands of the kind's implicit plain types
// mix in as the kind itself; other plain numbers mix in with a plain result, as the kind's
// own conversion would give (a PInt plus a long is a long, a PFloat times a double a double).
// Kinds supply Value(), a constructor from the plain value, the stored fields, FromStored,
// ParseStored and GetHashCode; they also get the Parse and TryParse of the text form
// "hash|stored|key".

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "common/masked/MaskedMath.h"
#include "common/masked/MaskedText.h"

namespace ZazeZode::Common {

// Plain operands that mix in as the kind itself, and those that give a plain result.
template <class Kind, class T>
concept MaskedImplicitOperand = MaskedOperand<T> && MaskedTraits<Kind>::template ImplicitFrom<T>;
template <class Kind, class T>
concept MaskedPlainOperand = MaskedOperand<T> && MaskedTraits<Kind>::MixesWithPlain &&
    !MaskedTraits<Kind>::template ImplicitFrom<T>;

template <class Derived, class Plain>
class MaskedNumber {
public:
    Derived operator+() const { return Derived(Self().Value()); }
    Derived operator-() const { return Derived(MaskedMath::Negate(Self().Value())); }
    Derived& operator++() { return Self() = Derived(MaskedMath::Add(Self().Value(), One())); }
    Derived& operator--() { return Self() = Derived(MaskedMath::Subtract(Self().Value(), One())); }
    Derived operator++(int) {
        Derived before = Self();
        ++*this;
        return before;
    }
    Derived operator--(int) {
        Derived before = Self();
        --*this;
        return before;
    }
    Derived& operator+=(const Derived& other) { return Self() = Self() + other; }
    Derived& operator-=(const Derived& other) { return Self() = Self() - other; }
    Derived& operator*=(const Derived& other) { return Self() = Self() * other; }
    Derived& operator/=(const Derived& other) { return Self() = Self() / other; }

    // The standard three-way comparison of plain values; for floating kinds not-a-number
    // sorts first and equals itself.
    int CompareTo(const Derived& other) const {
        return ComparePlain(Self().Value(), other.Value());
    }
    int CompareTo(const Plain& other) const { return ComparePlain(Self().Value(), other); }

    // Empty text or another count of parts than three gives 0; a part that is not a number
    // throws std::invalid_argument; a hash that does not match the value gives 0.
    static Derived Parse(std::string_view text) {
        if (text.empty()) return Derived();
        const MaskedText::Parts parts = MaskedText::Split(text);
        if (parts.count != 3) return Derived();
        const std::optional<Derived> parsed = FromParts(parts);
        if (!parsed) throw std::invalid_argument("Not a masked number: " + std::string(text));
        return *parsed;
    }

    // Fewer than three parts or a part that is not a number: false and 0. More parts: the
    // first three count. A hash that does not match: true and 0.
    static bool TryParse(std::string_view text, Derived& result) {
        const MaskedText::Parts parts = MaskedText::Split(text);
        std::optional<Derived> parsed;
        if (parts.count >= 3) parsed = FromParts(parts);
        result = parsed ? *parsed : Derived();
        return parsed.has_value();
    }

    // Arithmetic between two numbers of the kind.
    friend Derived operator+(const Derived& a, const Derived& b) {
        return Derived(MaskedMath::Add(a.Value(), b.Value()));
    }
    friend Derived operator-(const Derived& a, const Derived& b) {
        return Derived(MaskedMath::Subtract(a.Value(), b.Value()));
    }
    friend Derived operator*(const Derived& a, const Derived& b) {
        return Derived(MaskedMath::Multiply(a.Value(), b.Value()));
    }
    friend Derived operator/(const Derived& a, const Derived& b) {
        return Derived(MaskedMath::Divide(a.Value(), b.Value()));
    }

    // With the kind's implicit plain types, as if they were masked first.
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator+(const Derived& a, T b) {
        return Derived(MaskedMath::Add(a.Value(), MaskedMath::ToPlain<Plain>(b)));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator+(T a, const Derived& b) {
        return Derived(MaskedMath::Add(MaskedMath::ToPlain<Plain>(a), b.Value()));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator-(const Derived& a, T b) {
        return Derived(MaskedMath::Subtract(a.Value(), MaskedMath::ToPlain<Plain>(b)));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator-(T a, const Derived& b) {
        return Derived(MaskedMath::Subtract(MaskedMath::ToPlain<Plain>(a), b.Value()));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator*(const Derived& a, T b) {
        return Derived(MaskedMath::Multiply(a.Value(), MaskedMath::ToPlain<Plain>(b)));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator*(T a, const Derived& b) {
        return Derived(MaskedMath::Multiply(MaskedMath::ToPlain<Plain>(a), b.Value()));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator/(const Derived& a, T b) {
        return Derived(MaskedMath::Divide(a.Value(), MaskedMath::ToPlain<Plain>(b)));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend Derived operator/(T a, const Derived& b) {
        return Derived(MaskedMath::Divide(MaskedMath::ToPlain<Plain>(a), b.Value()));
    }

    // With other plain numbers: a plain result in the wider type.
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator+(const Derived& a, T b) { return a.Value() + b; }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator+(T a, const Derived& b) { return a + b.Value(); }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator-(const Derived& a, T b) { return a.Value() - b; }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator-(T a, const Derived& b) { return a - b.Value(); }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator*(const Derived& a, T b) { return a.Value() * b; }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator*(T a, const Derived& b) { return a * b.Value(); }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator/(const Derived& a, T b) {
        using R = decltype(a.Value() / b);
        return MaskedMath::Divide(static_cast<R>(a.Value()), static_cast<R>(b));
    }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator/(T a, const Derived& b) {
        using R = decltype(a / b.Value());
        return MaskedMath::Divide(static_cast<R>(a), static_cast<R>(b.Value()));
    }

    // Comparisons. == and != of floating kinds use the kind's tolerance, so both can be false.
    friend bool operator==(const Derived& a, const Derived& b) {
        return Equal(a.Value(), b.Value());
    }
    friend bool operator!=(const Derived& a, const Derived& b) {
        return NotEqual(a.Value(), b.Value());
    }
    friend auto operator<=>(const Derived& a, const Derived& b) {
        return Order(a.Value(), b.Value());
    }

    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend bool operator==(const Derived& a, T b) {
        return Equal(a.Value(), MaskedMath::ToPlain<Plain>(b));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend bool operator!=(const Derived& a, T b) {
        return NotEqual(a.Value(), MaskedMath::ToPlain<Plain>(b));
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend bool operator!=(T a, const Derived& b) {
        return NotEqual(MaskedMath::ToPlain<Plain>(a), b.Value());
    }
    template <class T>
    requires MaskedImplicitOperand<Derived, T>
    friend auto operator<=>(const Derived& a, T b) {
        return Order(a.Value(), MaskedMath::ToPlain<Plain>(b));
    }

    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend bool operator==(const Derived& a, T b) { return a.Value() == b; }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend bool operator!=(const Derived& a, T b) { return a.Value() != b; }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend bool operator!=(T a, const Derived& b) { return a != b.Value(); }
    template <class T>
    requires MaskedPlainOperand<Derived, T>
    friend auto operator<=>(const Derived& a, T b) { return a.Value() <=> b; }

protected:
    MaskedNumber() = default;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    static Plain One() { return Plain(1); }

    static bool Equal(const Plain& a, const Plain& b) {
        if constexpr (std::is_floating_point_v<Plain>) {
            return std::fabs(a - b) < Derived::EqualityTolerance;
        } else {
            return a == b;
        }
    }
    static bool NotEqual(const Plain& a, const Plain& b) {
        if constexpr (std::is_floating_point_v<Plain>) {
            return std::fabs(a - b) > Derived::EqualityTolerance;
        } else {
            return a != b;
        }
    }
    static auto Order(const Plain& a, const Plain& b) {
        if constexpr (std::is_same_v<Plain, mpz_class>) {
            return cmp(a, b) <=> 0;
        } else {
            return a <=> b;
        }
    }
    static int ComparePlain(const Plain& a, const Plain& b) {
        if constexpr (std::is_floating_point_v<Plain>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
        }
        const auto order = Order(a, b);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }

    // The unmasked value of the parts when its hash matches, else 0; none when a part is not
    // a number. Either way the result carries a fresh key.
    static std::optional<Derived> FromParts(const MaskedText::Parts& parts) {
        const std::optional<std::int32_t> hash =
            MaskedText::ParseInteger<std::int32_t>(parts.part[0]);
        const auto stored = Derived::ParseStored(parts.part[1]);
        const auto key = Derived::ParseStored(parts.part[2]);
        if (!hash || !stored || !key) return std::nullopt;
        const Derived candidate = Derived::FromStored(*stored, *key);
        if (candidate.GetHashCode() != *hash) return Derived();
        return Derived(candidate.Value());
    }
};

}  // namespace ZazeZode::Common
