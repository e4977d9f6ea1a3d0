#include "common/sequences/SequenceExtensions.h"

namespace ZazeZode::Common {

void SequenceExtensions::ThrowNoElements() {
    throw InvalidOperationError("Sequence contains no elements");
}

}  // namespace ZazeZode::Common
