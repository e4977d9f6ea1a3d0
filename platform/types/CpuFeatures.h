#pragma once

namespace Platform {

// Whether this processor runs AVX2 code: the loops that have a wide form ask once and choose
// it at run time, as the program is built for the baseline processor.
bool HasAvx2();

}  // namespace Platform
