#include "platform/localization/LanguageSourcesAhead.h"

#include <utility>

namespace Platform::Localization {

LanguageSourcesAhead::LanguageSourcesAhead(const std::filesystem::path& folder,
                                           std::vector<std::string> names)
    : reading_(std::in_place, [folder, names = std::move(names)] {
          std::vector<Read> read;
          for (const std::string& name : names) {
              Read one{folder / (name + ".json"), name, nullptr, nullptr};
              try {
                  one.source = LanguageSource::Load(one.file, name);
              } catch (...) {
                  one.failure = std::current_exception();
              }
              read.push_back(std::move(one));
          }
          return read;
      }) {}

std::shared_ptr<LanguageSource> LanguageSourcesAhead::Take(const std::filesystem::path& file,
                                                           const std::string& name) {
    if (reading_) {
        read_ = reading_->Take();
        reading_.reset();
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
