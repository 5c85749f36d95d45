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
