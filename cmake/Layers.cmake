# Adds the sources under `folder` to `target`, with the precompiled common headers.
function(add_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# Makes src/<name> a library. Its include folder holds a link to that one source folder and nothing else, so a layer
# can include only the layers it links.
function(add_layer name)
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    add_library(${name} STATIC)
    add_folder(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(${name} PUBLIC ${view})
endfunction()
