/*
 * Builds the member list of a record piece by piece, with the other overloads turning their value
 * into text and ending in the string_view one.
 */
#include "services/purchasing/RecordText.h"

#include "common/format/NumberFormat.h"

namespace ZazeZode::Modules::Purchasing {

RecordText& RecordText::Add(std::string_view name, std::string_view value) {
    // The separator goes before every member but the first: Add("Id", "a").Add("Ok", true) gives
    // "Id = a, Ok = True".
    if (!members_.empty()) members_ += ", ";
    members_.append(name).append(" = ").append(value);
    return *this;
}

RecordText& RecordText::Add(std::string_view name, bool value) {
    // The literal selects the const char* overload; without that overload the pointer would
    // convert to bool and this method would call itself forever.
    return Add(name, value ? "True" : "False");
}

RecordText& RecordText::Add(std::string_view name, double value) {
    return Add(name, std::string_view(Common::NumberFormat::Format(value, "")));
}

RecordText& RecordText::Add(std::string_view name, std::int64_t value) {
    return Add(name, std::string_view(std::to_string(value)));
}

std::string RecordText::Wrap(std::string_view typeName, std::string_view members) {
    return std::string(typeName) + " { " + std::string(members) + " }";
}

}  // namespace ZazeZode::Modules::Purchasing
