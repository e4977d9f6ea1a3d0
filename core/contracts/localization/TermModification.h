/*
 * Lists the letter-case changes a localisation lookup can be asked for.
 */
#pragma once

namespace ZazeZode::Core {

enum class TermModification {
    DontModify = 0,
    ToUpper = 1,
    ToLower = 2,
    ToUpperFirst = 3,
    ToTitle = 4
};

}  // namespace ZazeZode::Core
