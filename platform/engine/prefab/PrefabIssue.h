#pragma once
// One fault found while reading a prefab: what kind, where (the node path, the component's
// type and the field) and a readable message.

#include <string>
#include <vector>

namespace Platform {

enum class PrefabIssueKind {
    BadNode,            // a node that is not an object, a bad name, transform or child list
    UnknownType,        // a component "$type" no registry entry has
    MissingReference,   // a required reference the prefab leaves out or null
    UnknownField,       // a member of a component the class does not list
    BadValue,           // a value of the wrong form
    DanglingReference,  // a path that finds no node, or no fitting component on it
};

struct PrefabIssue {
    PrefabIssueKind kind;
    std::string location;  // "Panel/Button: Game.Widget.icon"
    std::string message;

    // "<source>: <location>: <message>"
    std::string ToString(const std::string& source) const;
};

using PrefabIssues = std::vector<PrefabIssue>;

const char* ToString(PrefabIssueKind kind);

}  // namespace Platform
