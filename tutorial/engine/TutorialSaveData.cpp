/*
 * Maps one tutorial's record to and from JSON, with the set of finished steps stored as a plain
 * list.
 */
#include "tutorial/engine/TutorialSaveData.h"

#include <vector>

namespace ZazeZode::Modules::Tutorial {

void TutorialSaveData::VisitFields(Platform::JsonFields& fields) {
    fields("TutorialId", TutorialId);
    fields.Custom(
        "CompletedTasks", CompletedTasks,
        [](const Platform::JsonValue& in, std::set<std::string>& target,
           const Platform::JsonReader& reader) {
            std::vector<std::string> ids;
            Platform::JsonDetail::ReadValue(ids, in, reader);
            // The set sorts as well as dropping repeats, so the saved order is lost: "b", "a", "b"
            // loads as a, b and is next written as "a", "b".
            target = std::set<std::string>(ids.begin(), ids.end());
        },
        [](const std::set<std::string>& ids, Platform::JsonValue& out) {
            Platform::JsonDetail::WriteValue(std::vector<std::string>(ids.begin(), ids.end()), out);
        });
    fields("Completed", Completed);
}

}  // namespace ZazeZode::Modules::Tutorial
