find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Each package becomes the target PkgConfig::<package>.
foreach(package sdl2 SDL2_image libpng freetype2 harfbuzz stb openal sndfile sqlite3 zlib libcrypto libcurl cpp-httplib)
    pkg_check_modules(${package} REQUIRED IMPORTED_TARGET ${package})
endforeach()
find_library(CSV_LIBRARY csv REQUIRED)
