#pragma once
// The mark of records that travel in a form as their JSON text: a record declares
//   using JsonObjectMark = void;
// and every class derived from it carries the mark too.

namespace ZazeZode::Common::Utils {

template <class T>
concept JsonObject = requires {
    typename T::JsonObjectMark;
};

}  // namespace ZazeZode::Common::Utils
