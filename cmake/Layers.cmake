# Adds the sources under `folder` to `target`, with the precompiled common headers. Further arguments name
# folders to leave out.
function(add_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(except ${ARGN})
        list(FILTER sources EXCLUDE REGEX /${except}/[^/]+$)
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Makes src/<name>, or the FOLDER given, a library. Its include folder holds a link to that one source folder and
# nothing else, so a layer can include only the layers it links. EXCEPT names a folder that another target builds.
function(add_layer name)
    cmake_parse_arguments(layer "" "FOLDER;EXCEPT" "" ${ARGN})
    if(NOT layer_FOLDER)
        set(layer_FOLDER ${name})
    endif()
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET layer_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer_FOLDER} ${view}/${layer_FOLDER} SYMBOLIC)

    add_library(${name} STATIC)
    add_folder(${name} ${PROJECT_SOURCE_DIR}/src/${layer_FOLDER} ${layer_EXCEPT})
    target_include_directories(${name} PUBLIC ${view})
endfunction()
