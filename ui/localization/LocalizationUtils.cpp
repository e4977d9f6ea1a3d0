#include "ui/localization/LocalizationUtils.h"

#include "ui/localization/LocalizationManager.h"

namespace ZazeZode::Modules::Localization {

namespace {

// The facade's one piece of state: every UI text asks through it without injection.
std::weak_ptr<Core::ILocalizationManager>& Registered() {
    static std::weak_ptr<Core::ILocalizationManager> manager;
    return manager;
}

std::string OrEmpty(std::optional<std::string> text) {
    return text ? std::move(*text) : std::string();
}

}  // namespace

void LocalizationUtils::Init(const std::shared_ptr<Core::ILocalizationManager>& manager) {
    Registered() = manager;
}

std::shared_ptr<Core::ILocalizationManager> LocalizationUtils::Manager() {
    return Registered().lock();
}

std::optional<std::string> LocalizationUtils::Get(const std::string& key,
                                                  Core::TermModification modification,
                                                  const std::optional<std::string>& language,
                                                  const std::vector<std::string>& parameters) {
    const std::shared_ptr<Core::ILocalizationManager> manager = Registered().lock();
    if (!manager) return std::nullopt;
    return manager->Get(key, modification, language, parameters);
}

std::string LocalizationUtils::Localize(const std::string& key) {
    static const std::vector<std::string> none;
    return OrEmpty(Get(key, Core::TermModification::DontModify, std::nullopt, none));
}

std::string LocalizationUtils::Localize(const std::string& key, std::int64_t count) {
    return OrEmpty(
        Get(key, Core::TermModification::DontModify, std::nullopt, {std::to_string(count)}));
}

std::string LocalizationUtils::Localize(const std::string& key,
                                        const std::vector<std::string>& parameters) {
    return OrEmpty(Get(key, Core::TermModification::DontModify, std::nullopt, parameters));
}

std::string LocalizationUtils::Localize(const std::string& key,
                                        Core::TermModification modification) {
    static const std::vector<std::string> none;
    return OrEmpty(Get(key, modification, std::nullopt, none));
}

std::string LocalizationUtils::LocalizeToUpper(const std::string& key) {
    return Localize(key, Core::TermModification::ToUpper);
}

Platform::Observable<void> LocalizationUtils::OnLocalizationEvent() {
    return Platform::Observable<void>::Create([](Platform::Observer<void> observer) {
        auto manager = std::dynamic_pointer_cast<LocalizationManager>(Registered().lock());
        if (!manager) return Platform::Disposable();
        return manager->OnLocalizeEvent().Subscribe(std::move(observer));
    });
}

}  // namespace ZazeZode::Modules::Localization
