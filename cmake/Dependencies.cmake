find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(pugixml REQUIRED)
# Found before SQLiteCpp looks for it, so that it takes the archive.
find_library(SQLite3_LIBRARY NAMES libsqlite3.a sqlite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(RapidJSON REQUIRED IMPORTED_TARGET RapidJSON)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)

# The small libraries are built into the programs, fmt and spdlog from their headers and pugixml and SQLite
# from their archives: every shared library costs each launch its loading, and makes every library that the
# graphics driver loads later slower to find its symbols.
add_library(zorp_fmt INTERFACE)
target_link_libraries(zorp_fmt INTERFACE fmt::fmt-header-only)
add_library(zorp_spdlog INTERFACE)
target_compile_definitions(zorp_spdlog INTERFACE SPDLOG_FMT_EXTERNAL)
target_link_libraries(zorp_spdlog INTERFACE zorp_fmt Threads::Threads)
add_library(zorp_pugixml ALIAS pugixml::static)
