find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
# Only the headers of these: the game loads them when it first needs them.
pkg_check_modules(text REQUIRED SDL2_ttf)
# Only its headers: the sound thread loads the library.
pkg_check_modules(mixer REQUIRED SDL2_mixer)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(pictures REQUIRED IMPORTED_TARGET libpng libturbojpeg libzstd)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)
# Only its headers: the game loads the library when it needs it.
pkg_check_modules(curl REQUIRED libcurl)
