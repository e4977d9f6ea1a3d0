#include "common/masked/PLong.h"

#include <stdexcept>

#include "common/format/NumberFormat.h"
#include "common/masked/MaskedJson.h"
#include "common/masked/PDouble.h"
#include "common/masked/PFloat.h"
#include "common/masked/PInt.h"

namespace ZazeZode::Common {

namespace {

const PLong& SameKind(const IProtectedVariable& other) {
    const auto* same = dynamic_cast<const PLong*>(&other);
    if (same == nullptr) throw std::invalid_argument("[PLong] the other value is not a PLong");
    return *same;
}

}  // namespace

PLong::PLong(const PInt& other) : PLong(other.Value()) {}
PLong::PLong(const PFloat& other) : PLong(other.Value()) {}
PLong::PLong(const PDouble& other) : PLong(other.Value()) {}

PLong PLong::FromStored(std::int64_t stored, std::int64_t key) {
    PLong result;
    if (key != 0) {
        result.stored_ = stored;
        result.key_ = key;
    }
    return result;
}

std::unique_ptr<IProtectedVariable> PLong::AddValue(const IProtectedVariable& other) const {
    return std::make_unique<PLong>(*this + SameKind(other));
}

std::unique_ptr<IProtectedVariable> PLong::SpendValue(const IProtectedVariable& other) const {
    return std::make_unique<PLong>(*this - SameKind(other));
}

std::string PLong::ToValueString() const {
    return std::to_string(Value());
}

std::string PLong::ToValueString(std::string_view format) const {
    return NumberFormat::Format(Value(), format);
}

std::string PLong::ToString() const {
    return std::to_string(GetHashCode()) + "|" + std::to_string(stored_) + "|" +
           std::to_string(key_);
}

std::int32_t PLong::GetHashCode() const {
    const auto bits = static_cast<std::uint64_t>(Value());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                     static_cast<std::uint32_t>(bits >> 32));
}

bool PLong::Equals(const IProtectedVariable& other) const {
    const auto* same = dynamic_cast<const PLong*>(&other);
    return same != nullptr && same->Value() == Value();
}

void PLong::WriteJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["value"] = stored_;
    out["key"] = key_;
}

void PLong::WriteJsonText(Platform::JsonTextWriter& out) const {
    MaskedJson::WriteIntegerPair(out, stored_, key_);
}

void PLong::ReadJson(const nlohmann::ordered_json& in) {
    MaskedJson::RequireObject(in, "PLong");
    std::int64_t stored = 0;
    std::int64_t key = 0;
    for (const auto& [name, member] : in.items()) {
        if (name == "value") {
            stored = MaskedJson::ReadInteger<std::int64_t>(member, "PLong", name);
        } else if (name == "key") {
            key = MaskedJson::ReadInteger<std::int64_t>(member, "PLong", name);
        }
    }
    *this = FromStored(stored, key);
}

std::optional<std::int64_t> PLong::ParseStored(std::string_view text) {
    return MaskedText::ParseInteger<std::int64_t>(text);
}

}  // namespace ZazeZode::Common
