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
# Every shared library is one more to load before the first frame, so the small ones are built in.
find_library(CSV_LIBRARY NAMES libcsv.a csv REQUIRED)
# quorvex_built_in(TARGET ARCHIVE INCLUDES...) wraps a library's static archive as TARGET.
function(quorvex_built_in target archive)
    find_library(${target}_ARCHIVE NAMES ${archive} REQUIRED)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${ARGN})
    target_link_libraries(${target} INTERFACE ${${target}_ARCHIVE} Threads::Threads m ${CMAKE_DL_LIBS})
endfunction()
quorvex_built_in(quorvex_sqlite3 libsqlite3.a ${sqlite3_INCLUDE_DIRS})
quorvex_built_in(quorvex_crypto libcrypto.a ${libcrypto_INCLUDE_DIRS})
# Kept private, so that a shared OpenSSL loaded beside it (by libcurl or the HTTP server) keeps to its own copy.
target_link_options(quorvex_crypto INTERFACE LINKER:--exclude-libs,libcrypto.a)
# Header only, which spdlog's common.h declares by itself when no compiled library is named; saying it here too
# would redefine the macro.
add_library(quorvex_spdlog INTERFACE)
target_compile_definitions(quorvex_spdlog INTERFACE SPDLOG_FMT_EXTERNAL)
target_link_libraries(quorvex_spdlog INTERFACE fmt::fmt-header-only Threads::Threads)
