#pragma once
// Names for the values of an enumeration, so that its JSON form is the name ("Sliced") and not
// the number. An enumeration opts in with a specialisation beside its declaration:
//
//   template <>
//   struct Platform::JsonEnumNames<ImageType> {
//       static constexpr JsonEnumName<ImageType> Values[] = {
//           {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}};
//   };
//
// Such a value is written by its name and read from a name or from the number of a listed
// value; any other text or number is an error. Enumerations without names (saved states and
// configs keep theirs) stay numbers. Light on purpose: declarations of enumerations include it.

#include <string_view>

namespace Platform {

template <class E>
struct JsonEnumName {
    E value;
    std::string_view name;
};

template <class E>
struct JsonEnumNames;

template <class E>
concept NamedEnum = requires {
    JsonEnumNames<E>::Values;
};

}  // namespace Platform
