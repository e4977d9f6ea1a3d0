#pragma once
// Names of the form fields and headers the services send. Several names share one value
// ("rev", "key", "rand_key"); they are aliases. True and False are the texts sent for flags.

#include <string_view>

namespace ZazeZode::Common::Utils {

struct NetworkKeys {
    static constexpr std::string_view ApiKey = "kaldo_key";
    static constexpr std::string_view AppId = "app_id";
    static constexpr std::string_view AppVersion = "rev";
    static constexpr std::string_view DeviceId = "udid";
    static constexpr std::string_view DeviceModel = "res";
    static constexpr std::string_view FilesVersion = "ver";
    static constexpr std::string_view FilesGroup = "player_group";
    static constexpr std::string_view KALDOVersion = "kaldo_version";
    static constexpr std::string_view KALDOModules = "mods";
    static constexpr std::string_view SecurityKey = "key";
    static constexpr std::string_view SecurityRand = "rand_key";
    static constexpr std::string_view IsFirstLaunch = "first";
    static constexpr std::string_view ForceFile = "force_files";
    static constexpr std::string_view True = "1";
    static constexpr std::string_view False = "0";
    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view UrlScheme = "app_url";
    static constexpr std::string_view BonusCode = "code";
    static constexpr std::string_view SessionId = "session_id";
    static constexpr std::string_view XSessionId = "x-session-id";
    static constexpr std::string_view RandKey = "rand_key";
    static constexpr std::string_view MD5 = "key";
    static constexpr std::string_view OS = "os";
    static constexpr std::string_view Rev = "rev";
    static constexpr std::string_view AdvertisingIdentifier = "device_id";
    static constexpr std::string_view ExtInfo = "extinfo";

    static constexpr std::string_view PlayerIdKey = "Player[player_id]";
    static constexpr std::string_view PlayerNickKey = "Player[nick]";
    static constexpr std::string_view PlayerGameDataKey = "Player[data]";
    // Formats: "{0}" is the social network's index.
    static constexpr std::string_view PlayerNetworkKey = "Player[soc][{0}][network]";
    static constexpr std::string_view PlayerNetIdKey = "Player[soc][{0}][soc_id]";
    static constexpr std::string_view PlayerScoreKey = "Player[score]";
    static constexpr std::string_view PlayerHardCurrencyKey = "Player[crystals]";
    static constexpr std::string_view PlayerIconKey = "Player[icon]";
    static constexpr std::string_view PlayerCountryKey = "Player[country]";
    static constexpr std::string_view TokenKey = "lp_token";
    static constexpr std::string_view PlayerIds = "player_ids";
    static constexpr std::string_view SaveFile = "state_file";
    static constexpr std::string_view SaveName = "state_meta[name]";
    static constexpr std::string_view PackageName = "state_meta[package_name]";
    static constexpr std::string_view ProductAmount = "amount";
    static constexpr std::string_view ProductId = "product_id";
    static constexpr std::string_view ProductReceipt = "trans_receipt";
    static constexpr std::string_view ProductCurrency = "currency";
    static constexpr std::string_view FacebookTrackingEnabled = "ios_ad_tracking";
    static constexpr std::string_view NotSave = "not_save";
    static constexpr std::string_view TransactionId = "transaction_id";
    static constexpr std::string_view ProductSignature = "signature";
    static constexpr std::string_view ProductResponseData = "response_data";
    static constexpr std::string_view IsSubscription = "subs";
    static constexpr std::string_view PlayerIdentifier = "game_player_id";
};

}  // namespace ZazeZode::Common::Utils
