#include "platform/localization/LanguageSourcesAhead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <system_error>
#include <utility>

namespace Platform::Localization {

namespace {

constexpr std::size_t Lanes = 2;

}  // namespace

LanguageSourcesAhead::LanguageSourcesAhead(const std::filesystem::path& folder,
                                           std::vector<std::string> names) {
    // The largest files first, each to the lane with fewer bytes so far.
    std::vector<std::uintmax_t> sizes;
    for (const std::string& name : names) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(folder / (name + ".json"), error);
        sizes.push_back(error ? 0 : size);
    }
    std::vector<std::size_t> bySize(names.size());
    std::iota(bySize.begin(), bySize.end(), std::size_t{0});
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&sizes](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    std::array<std::vector<Read>, Lanes> lanes;
    std::array<std::uintmax_t, Lanes> bytes{};
    for (const std::size_t at : bySize) {
        const std::size_t lane =
            static_cast<std::size_t>(std::min_element(bytes.begin(), bytes.end()) - bytes.begin());
        bytes[lane] += sizes[at];
        lanes[lane].push_back(
            Read{folder / (names[at] + ".json"), names[at], nullptr, nullptr, false, at});
    }
    reading_.reserve(Lanes);
    for (std::vector<Read>& lane : lanes) {
        if (lane.empty()) continue;
        reading_.emplace_back([lane = std::move(lane)]() mutable {
            for (Read& one : lane) {
                try {
                    one.source = LanguageSource::Load(one.file, one.name);
                } catch (...) {
                    one.failure = std::current_exception();
                }
            }
            return std::move(lane);
        });
    }
}

std::shared_ptr<LanguageSource> LanguageSourcesAhead::Take(const std::filesystem::path& file,
                                                           const std::string& name) {
    if (!reading_.empty()) {
        for (ReadAhead<std::vector<Read>>& lane : reading_) {
            std::vector<Read> read = lane.Take();
            std::move(read.begin(), read.end(), std::back_inserter(read_));
        }
        reading_.clear();
        std::sort(read_.begin(), read_.end(),
                  [](const Read& a, const Read& b) { return a.order < b.order; });
    }
    for (Read& one : read_) {
        if (one.taken || one.name != name || one.file != file) continue;
        one.taken = true;
        if (one.failure) std::rethrow_exception(std::exchange(one.failure, nullptr));
        return std::move(one.source);
    }
    return nullptr;
}

}  // namespace Platform::Localization
