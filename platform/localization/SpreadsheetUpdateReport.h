#pragma once

#include <string>

namespace Platform::Localization {

// The end of one source's spreadsheet import; an empty error means new data arrived.
struct SpreadsheetUpdateReport {
    std::string SourceName;
    std::string Error;
};

}  // namespace Platform::Localization
