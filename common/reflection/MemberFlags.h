#pragma once

namespace ZazeZode::Common {

// Member filters: a member matches a filter when it shares one binding bit (instance or
// static) and one visibility bit (public or non-public) with it.
struct MemberFlags {
    static constexpr int Instance = 4;
    static constexpr int Static = 8;
    static constexpr int Public = 16;
    static constexpr int NonPublic = 32;
    // Inherited static members too; registered types list their members flat already.
    static constexpr int FlattenHierarchy = 64;

    static constexpr int baseFlags = Static | Public | NonPublic;                        // 56
    static constexpr int instanceFlags = Instance | Static | Public | NonPublic;         // 60
    static constexpr int flattenFlags = Static | Public | NonPublic | FlattenHierarchy;  // 120

    static constexpr bool Matches(int memberFlags, int filter) {
        return (memberFlags & filter & (Instance | Static)) != 0 &&
               (memberFlags & filter & (Public | NonPublic)) != 0;
    }
};

}  // namespace ZazeZode::Common
