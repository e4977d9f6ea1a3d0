#include "common/masked/PDouble.h"

#include <cmath>
#include <stdexcept>

#include "common/format/NumberFormat.h"
#include "common/masked/MaskedJson.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"

namespace ZazeZode::Common {

namespace {

const PDouble& SameKind(const IProtectedVariable& other) {
    const auto* same = dynamic_cast<const PDouble*>(&other);
    if (same == nullptr) throw std::invalid_argument("[PDouble] the other value is not a PDouble");
    return *same;
}

}  // namespace

PDouble::PDouble(const PInt& other) : PDouble(other.Value()) {}
PDouble::PDouble(const PLong& other) : PDouble(other.Value()) {}
PDouble::PDouble(const PFloat& other) : PDouble(other.Value()) {}

PDouble PDouble::FromStored(std::int64_t stored, std::int64_t key) {
    PDouble result;
    if (key != 0) {
        result.stored_ = stored;
        result.key_ = key;
    }
    return result;
}

std::unique_ptr<IProtectedVariable> PDouble::AddValue(const IProtectedVariable& other) const {
    return std::make_unique<PDouble>(*this + SameKind(other));
}

std::unique_ptr<IProtectedVariable> PDouble::SpendValue(const IProtectedVariable& other) const {
    return std::make_unique<PDouble>(*this - SameKind(other));
}

std::string PDouble::ToValueString() const {
    return NumberFormat::Format(Value(), "");
}

std::string PDouble::ToValueString(std::string_view format) const {
    return NumberFormat::Format(Value(), format);
}

std::string PDouble::ToString() const {
    return std::to_string(GetHashCode()) + "|" + std::to_string(stored_) + "|" +
           std::to_string(key_);
}

std::int32_t PDouble::GetHashCode() const {
    const auto bits = static_cast<std::uint64_t>(Offset());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

bool PDouble::Equals(const IProtectedVariable& other) const {
    const auto* same = dynamic_cast<const PDouble*>(&other);
    return same != nullptr && std::fabs(Value() - same->Value()) < EqualsTolerance;
}

void PDouble::WriteJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["value"] = std::bit_cast<double>(stored_);
    out["offset"] = stored_;
    out["key"] = key_;
}

void PDouble::WriteJsonText(Platform::JsonTextWriter& out) const {
    MaskedJson::WriteFloatingTriple(out, std::bit_cast<double>(stored_), stored_, key_);
}

void PDouble::ReadJson(const nlohmann::ordered_json& in) {
    MaskedJson::RequireObject(in, "PDouble");
    std::int64_t stored = 0;
    std::int64_t key = 0;
    for (const auto& [name, member] : in.items()) {
        if (name == "value") {
            if (std::optional<double> value = MaskedJson::ReadFloating(member, "PDouble", name)) {
                stored = std::bit_cast<std::int64_t>(*value);
            }
        } else if (name == "offset") {
            stored = MaskedJson::ReadInteger<std::int64_t>(member, "PDouble", name);
        } else if (name == "key") {
            key = MaskedJson::ReadInteger<std::int64_t>(member, "PDouble", name);
        }
    }
    *this = FromStored(stored, key);
}

std::optional<std::int64_t> PDouble::ParseStored(std::string_view text) {
    return MaskedText::ParseInteger<std::int64_t>(text);
}

}  // namespace ZazeZode::Common
