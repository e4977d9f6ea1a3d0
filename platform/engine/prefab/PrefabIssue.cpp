#include "platform/engine/prefab/PrefabIssue.h"

namespace Platform {

const char* ToString(PrefabIssueKind kind) {
    switch (kind) {
        case PrefabIssueKind::BadNode:
            return "bad node";
        case PrefabIssueKind::UnknownType:
            return "unknown type";
        case PrefabIssueKind::MissingReference:
            return "missing reference";
        case PrefabIssueKind::UnknownField:
            return "unknown field";
        case PrefabIssueKind::BadValue:
            return "bad value";
        case PrefabIssueKind::DanglingReference:
            return "dangling reference";
    }
    return "issue";
}

std::string PrefabIssue::ToString(const std::string& source) const {
    return source + ": " + location + ": " + message;
}

}  // namespace Platform
