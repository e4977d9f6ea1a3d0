#pragma once
// Translation sources read on threads of their own from construction (LanguageSource::Load of
// each file), for the tables to take when they start instead of reading them there and then.
// One file holds more than half of the texts: the files are read in two lanes of about equal
// size, so the tables wait for the larger lane only. The main thread only takes them.

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/ReadAhead.h"
#include "platform/localization/LanguageSource.h"

namespace Platform::Localization {

class LanguageSourcesAhead {
public:
    // Reads "<folder>/<name>.json" for each name, in order.
    LanguageSourcesAhead(const std::filesystem::path& folder, std::vector<std::string> names);

    // The source read ahead from that file under that name, or the throw of its load; null
    // when that one was not read ahead or was taken already. Waits for the reading.
    std::shared_ptr<LanguageSource> Take(const std::filesystem::path& file,
                                         const std::string& name);

private:
    struct Read {
        std::filesystem::path file;
        std::string name;
        std::shared_ptr<LanguageSource> source;
        std::exception_ptr failure;
        bool taken = false;
        std::size_t order = 0;  // the file's place among the names
    };

    std::vector<ReadAhead<std::vector<Read>>> reading_;
    std::vector<Read> read_;
};

}  // namespace Platform::Localization
