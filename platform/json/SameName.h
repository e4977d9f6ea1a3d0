#pragma once
// Inside the JSON layer only: how the readers compare member names.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace Platform::JsonDetail {

// Most names differ in length or in their first byte; only the rest goes to memcmp.
inline bool SameName(std::string_view member, std::string_view name) {
    return member.size() == name.size() &&
           (name.empty() ||
            (member[0] == name[0] && std::memcmp(member.data(), name.data(), name.size()) == 0));
}

// Where the member of that name lies among `count`, or `count`. Texts mostly list the members
// in the order the record visits them: the member after the last one found (`next`) is tried
// first, then all of them. nameOf(member) gives a member's name.
template <class Member, class NameOf>
std::size_t FindName(const Member* members, std::size_t count, std::size_t& next,
                     std::string_view name, NameOf nameOf) {
    if (next < count && SameName(nameOf(members[next]), name)) return next++;
    for (std::size_t i = 0; i < count; ++i) {
        if (SameName(nameOf(members[i]), name)) {
            next = i + 1;
            return i;
        }
    }
    return count;
}

}  // namespace Platform::JsonDetail
