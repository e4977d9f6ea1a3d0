#pragma once
// Start-up runs much code that a running game never runs again (reading the configs, setting
// the managers up), and the kernel keeps every page of it mapped, with the cached pages
// around each, for the life of the process. Letting go of the process's mappings of code
// once a stage of start-up is over keeps resident only what runs after it: the pages stay in
// the page cache and map back on their next use.

#include <cstddef>

namespace Platform {

// Unmaps the resident pages of every mapping of a file that is read and executed and holds no
// page of its own (a private page written to, such as a relocated one, would be lost: such
// a mapping is left as it is). Linux only, nothing elsewhere; safe while other threads run.
// Returns the kibibytes of the mappings let go of.
std::size_t UnmapCodePages();

}  // namespace Platform
