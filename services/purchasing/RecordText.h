#pragma once
// The text form of the purchasing records: the type name, " { ", the members as
// "Name = value" joined by ", ", and " }". Flags read "True" or "False"; numbers are written
// in their shortest form.

#include <cstdint>
#include <string>
#include <string_view>

namespace ZazeZode::Modules::Purchasing {

class RecordText {
public:
    RecordText& Add(std::string_view name, std::string_view value);
    RecordText& Add(std::string_view name, bool value);
    RecordText& Add(std::string_view name, double value);
    RecordText& Add(std::string_view name, std::int64_t value);
    RecordText& Add(std::string_view name, std::int32_t value) {
        return Add(name, static_cast<std::int64_t>(value));
    }
    RecordText& Add(std::string_view name, const char* value) {
        return Add(name, std::string_view(value));
    }

    const std::string& Members() const { return members_; }
    static std::string Wrap(std::string_view typeName, std::string_view members);

private:
    std::string members_;
};

}  // namespace ZazeZode::Modules::Purchasing
