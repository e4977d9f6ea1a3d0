#include "common/masked/PFloat.h"

#include <cmath>
#include <stdexcept>

#include "common/format/NumberFormat.h"
#include "common/masked/MaskedJson.h"
#include "common/masked/PDouble.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"

namespace ZazeZode::Common {

namespace {

const PFloat& SameKind(const IProtectedVariable& other) {
    const auto* same = dynamic_cast<const PFloat*>(&other);
    if (same == nullptr) throw std::invalid_argument("[PFloat] the other value is not a PFloat");
    return *same;
}

}  // namespace

PFloat::PFloat(const PInt& other) : PFloat(other.Value()) {}
PFloat::PFloat(const PLong& other) : PFloat(other.Value()) {}
PFloat::PFloat(const PDouble& other) : PFloat(other.Value()) {}

PFloat PFloat::FromStored(std::int32_t stored, std::int32_t key) {
    PFloat result;
    if (key != 0) {
        result.stored_ = stored;
        result.key_ = key;
    }
    return result;
}

std::unique_ptr<IProtectedVariable> PFloat::AddValue(const IProtectedVariable& other) const {
    return std::make_unique<PFloat>(*this + SameKind(other));
}

std::unique_ptr<IProtectedVariable> PFloat::SpendValue(const IProtectedVariable& other) const {
    return std::make_unique<PFloat>(*this - SameKind(other));
}

std::string PFloat::ToValueString() const {
    return NumberFormat::Format(Value(), "");
}

std::string PFloat::ToValueString(std::string_view format) const {
    return NumberFormat::Format(Value(), format);
}

std::string PFloat::ToString() const {
    return std::to_string(GetHashCode()) + "|" + std::to_string(stored_) + "|" +
           std::to_string(key_);
}

bool PFloat::Equals(const IProtectedVariable& other) const {
    const auto* same = dynamic_cast<const PFloat*>(&other);
    return same != nullptr && std::fabs(Value() - same->Value()) < EqualsTolerance;
}

void PFloat::WriteJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["value"] = std::bit_cast<float>(stored_);
    out["offset"] = stored_;
    out["key"] = key_;
}

void PFloat::WriteJsonText(Platform::JsonTextWriter& out) const {
    MaskedJson::WriteFloatingTriple(out, static_cast<double>(std::bit_cast<float>(stored_)),
                                    stored_, key_);
}

void PFloat::ReadJson(const nlohmann::ordered_json& in) {
    MaskedJson::RequireObject(in, "PFloat");
    std::int32_t stored = 0;
    std::int32_t key = 0;
    for (const auto& [name, member] : in.items()) {
        if (name == "value") {
            if (std::optional<double> value = MaskedJson::ReadFloating(member, "PFloat", name)) {
                stored = std::bit_cast<std::int32_t>(MaskedMath::NarrowToFloat(*value));
            }
        } else if (name == "offset") {
            stored = MaskedJson::ReadInteger<std::int32_t>(member, "PFloat", name);
        } else if (name == "key") {
            key = MaskedJson::ReadInteger<std::int32_t>(member, "PFloat", name);
        }
    }
    *this = FromStored(stored, key);
}

std::optional<std::int32_t> PFloat::ParseStored(std::string_view text) {
    return MaskedText::ParseInteger<std::int32_t>(text);
}

}  // namespace ZazeZode::Common
