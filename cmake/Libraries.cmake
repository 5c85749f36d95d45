# The system libraries, each as a target named Lib::<name>.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Takes only a package's include folders and libraries: its extra macros would invalidate the precompiled headers.
function(find_system_library name package)
    pkg_check_modules(${name} REQUIRED ${package} ${ARGN})
    add_library(Lib::${name} INTERFACE IMPORTED GLOBAL)
    target_include_directories(Lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(Lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_system_library(Bullet bullet)
find_system_library(Crypto libcrypto)
find_system_library(Curl libcurl)
find_system_library(Enet libenet)
# The transport reads and changes the networking library's peers, commands and protocol structures, whose layout and
# meaning only this version is known to have.
set(enet_tested_version 1.3.17)
find_file(enet_header enet/enet.h PATHS ${Enet_INCLUDE_DIRS} REQUIRED NO_CACHE)
file(STRINGS ${enet_header} enet_version_lines REGEX "^#define ENET_VERSION_(MAJOR|MINOR|PATCH) ")
string(REGEX REPLACE "[^;]*ENET_VERSION_[A-Z]+ +([0-9]+)" "\\1" enet_version "${enet_version_lines}")
string(REPLACE ";" "." enet_version "${enet_version}")
if(NOT enet_version STREQUAL enet_tested_version)
    message(FATAL_ERROR "${enet_header} is of version '${enet_version}'; the transport is made for ${enet_tested_version}")
endif()
find_system_library(Fmt fmt)
find_system_library(Fonts freetype2 fontconfig fribidi)
find_system_library(Gles glesv2 egl)
find_system_library(Sdl sdl2)
find_system_library(Sqlite sqlite3)
find_system_library(Stb stb)
find_system_library(Xml pugixml)

find_library(GIF_LIBRARY gif REQUIRED)
add_library(Lib::Gif INTERFACE IMPORTED GLOBAL)
target_link_libraries(Lib::Gif INTERFACE ${GIF_LIBRARY})
