#include "common/masked/PInt.h"

#include <stdexcept>

#include "common/format/NumberFormat.h"
#include "common/masked/MaskedJson.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PLong.h"

namespace ZazeZode::Common {

namespace {

const PInt& SameKind(const IProtectedVariable& other) {
    const auto* same = dynamic_cast<const PInt*>(&other);
    if (same == nullptr) throw std::invalid_argument("[PInt] the other value is not a PInt");
    return *same;
}

}  // namespace

PInt::PInt(const PLong& other) : PInt(static_cast<std::int32_t>(other.Value())) {}
PInt::PInt(const PFloat& other) : PInt(other.Value()) {}
PInt::PInt(const PDouble& other) : PInt(other.Value()) {}

PInt PInt::FromStored(std::int32_t stored, std::int32_t key) {
    PInt result;
    if (key != 0) {
        result.stored_ = stored;
        result.key_ = key;
    }
    return result;
}

std::unique_ptr<IProtectedVariable> PInt::AddValue(const IProtectedVariable& other) const {
    return std::make_unique<PInt>(*this + SameKind(other));
}

std::unique_ptr<IProtectedVariable> PInt::SpendValue(const IProtectedVariable& other) const {
    return std::make_unique<PInt>(*this - SameKind(other));
}

std::string PInt::ToValueString() const {
    return std::to_string(Value());
}

std::string PInt::ToValueString(std::string_view format) const {
    return NumberFormat::Format(Value(), format);
}

std::string PInt::ToString() const {
    return std::to_string(GetHashCode()) + "|" + std::to_string(stored_) + "|" +
           std::to_string(key_);
}

std::int32_t PInt::GetHashCode() const {
    return Value();
}

bool PInt::Equals(const IProtectedVariable& other) const {
    const auto* same = dynamic_cast<const PInt*>(&other);
    return same != nullptr && same->Value() == Value();
}

void PInt::WriteJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["value"] = stored_;
    out["key"] = key_;
}

void PInt::WriteJsonText(Platform::JsonTextWriter& out) const {
    MaskedJson::WriteIntegerPair(out, stored_, key_);
}

void PInt::ReadJson(const nlohmann::ordered_json& in) {
    MaskedJson::RequireObject(in, "PInt");
    std::int32_t stored = 0;
    std::int32_t key = 0;
    for (const auto& [name, member] : in.items()) {
        if (name == "value") {
            stored = MaskedJson::ReadInteger<std::int32_t>(member, "PInt", name);
        } else if (name == "key") {
            key = MaskedJson::ReadInteger<std::int32_t>(member, "PInt", name);
        }
    }
    *this = FromStored(stored, key);
}

std::optional<std::int32_t> PInt::ParseStored(std::string_view text) {
    return MaskedText::ParseInteger<std::int32_t>(text);
}

}  // namespace ZazeZode::Common
