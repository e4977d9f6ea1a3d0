#include "common/masked/PBigInteger.h"

#include <stdexcept>
#include <vector>

#include "common/format/NumberFormat.h"
#include "common/masked/MaskKeys.h"
#include "common/masked/MaskedJson.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"

namespace ZazeZode::Common {

namespace {

const PBigInteger& SameKind(const IProtectedVariable& other) {
    const auto* same = dynamic_cast<const PBigInteger*>(&other);
    if (same == nullptr) {
        throw std::invalid_argument("[PBigInteger] the other value is not a PBigInteger");
    }
    return *same;
}

}  // namespace

PBigInteger::PBigInteger(const PInt& other) : PBigInteger(other.Value()) {}
PBigInteger::PBigInteger(const PFloat& other) : PBigInteger(other.Value()) {}
PBigInteger::PBigInteger(const PDouble& other) : PBigInteger(other.Value()) {}

void PBigInteger::Init(const mpz_class& plain) {
    key_ = MaskKeys::Next(MaskedKind::BigInteger);
    stored_ = ~(plain ^ key_);
}

PBigInteger PBigInteger::FromStored(const mpz_class& stored, const mpz_class& key) {
    PBigInteger result;
    if (sgn(key) != 0) {
        result.stored_ = stored;
        result.key_ = key;
    }
    return result;
}

mpz_class PBigInteger::Value() const {
    return ~(stored_ ^ key_);
}

std::unique_ptr<IProtectedVariable> PBigInteger::AddValue(const IProtectedVariable& other) const {
    return std::make_unique<PBigInteger>(*this + SameKind(other));
}

std::unique_ptr<IProtectedVariable> PBigInteger::SpendValue(const IProtectedVariable& other) const {
    return std::make_unique<PBigInteger>(*this - SameKind(other));
}

std::string PBigInteger::ToValueString() const {
    return Value().get_str(10);
}

std::string PBigInteger::ToValueString(std::string_view format) const {
    return NumberFormat::FormatIntegerText(Value().get_str(10), format);
}

std::string PBigInteger::ToString() const {
    return std::to_string(GetHashCode()) + "|" + stored_.get_str(10) + "|" + key_.get_str(10);
}

std::int32_t PBigInteger::GetHashCode() const {
    const mpz_class value = Value();
    // FNV-1a over the sign and the magnitude's bytes, most significant first.
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 16777619u;
    };
    mix(static_cast<unsigned char>(sgn(value) + 1));
    std::size_t count = 0;
    std::vector<unsigned char> bytes((mpz_sizeinbase(value.get_mpz_t(), 2) + 7) / 8);
    mpz_export(bytes.data(), &count, 1, 1, 1, 0, value.get_mpz_t());
    for (std::size_t i = 0; i < count; ++i) mix(bytes[i]);
    return static_cast<std::int32_t>(hash);
}

bool PBigInteger::Equals(const IProtectedVariable& other) const {
    const auto* same = dynamic_cast<const PBigInteger*>(&other);
    return same != nullptr && same->Value() == Value();
}

void PBigInteger::WriteJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["value"] = MaskedJson::WriteBigInteger(stored_);
    out["key"] = MaskedJson::WriteBigInteger(key_);
}

void PBigInteger::ReadJson(const nlohmann::ordered_json& in) {
    MaskedJson::RequireObject(in, "PBigInteger");
    mpz_class stored;
    mpz_class key;
    for (const auto& [name, member] : in.items()) {
        if (name == "value") {
            stored = MaskedJson::ReadBigInteger(member, "PBigInteger", name);
        } else if (name == "key") {
            key = MaskedJson::ReadBigInteger(member, "PBigInteger", name);
        }
    }
    *this = FromStored(stored, key);
}

std::optional<mpz_class> PBigInteger::ParseStored(std::string_view text) {
    return MaskedText::ParseBigInteger(text);
}

}  // namespace ZazeZode::Common
