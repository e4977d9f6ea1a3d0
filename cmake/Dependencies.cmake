# Every library comes from Debian 12 packages installed by scripts/setup.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(simdjson REQUIRED)                               # the fast parse of JSON texts
find_package(fmt REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)                        # SDL2_ttf::SDL2_ttf
if(BUNKER_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(BUNKER_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Common library back ends.
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp gmpxx)   # PkgConfig::GMP
find_package(ICU REQUIRED COMPONENTS uc i18n)                 # ICU::uc ICU::i18n
find_package(ZLIB REQUIRED)                                   # ZLIB::ZLIB
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)      # PkgConfig::LIBZIP
find_package(OpenSSL REQUIRED)                                # OpenSSL::Crypto

# Web requests; the loopback test server is header-only (cpp-httplib).
find_package(CURL REQUIRED)                                   # CURL::libcurl

# Generated art: vector shapes drawn once into images.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)       # PkgConfig::CAIRO
# Its text and emoji: cairo's FreeType faces, colour pictures decoded by FreeType, emoji
# sequences shaped by HarfBuzz.
pkg_check_modules(ART_FONTS REQUIRED IMPORTED_TARGET cairo-ft freetype2 harfbuzz fontconfig)

# The debug menu's sheet: Dear ImGui (its core only; our own glue draws and feeds it).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)      # PkgConfig::IMGUI
