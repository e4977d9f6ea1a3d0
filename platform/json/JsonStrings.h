#pragma once
// The string values of a JSON text, for readers that look for names in it without keeping
// its document.

#include <functional>
#include <string_view>

namespace Platform {

// Each string value of the text (members' names aside) in the order JsonText::Parse's document
// holds them, a repeated name's last value in its first place; throws JsonError where Parse
// would, before calling each. Builds no document where the fast parser takes the text.
void VisitJsonStrings(std::string_view text, const std::function<void(std::string_view)>& each);

}  // namespace Platform
