# quorvex_sources(VARIABLE folder...) lists the C++ sources below the folders.
function(quorvex_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# quorvex_layer(NAME FOLDERS folder... [EXCEPT folder] [USES layer...] [LINKS library...]) makes the library quorvex_NAME.
# A layer sees the layers that it uses; what it links stays its own business.
function(quorvex_layer name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;USES;LINKS" ${ARGN})
    quorvex_sources(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        quorvex_sources(others ${arg_EXCEPT})
        list(REMOVE_ITEM sources ${others})
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND quorvex_)
    add_library(quorvex_${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/src/precompiled.cpp)
    target_link_libraries(quorvex_${name} PUBLIC quorvex_common ${arg_USES} PRIVATE ${arg_LINKS})
    target_precompile_headers(quorvex_${name} REUSE_FROM quorvex_precompiled)
endfunction()

# quorvex_program(NAME FOLDER folder [USES layer...] [LINKS library...]) makes the program quorvex-NAME from the
# folder's main.cpp. The rest of the folder becomes the library quorvex_NAME, so that tests can reach it.
function(quorvex_program name)
    cmake_parse_arguments(arg "" "FOLDER" "USES;LINKS" ${ARGN})
    quorvex_layer(${name} FOLDERS ${arg_FOLDER} USES ${arg_USES} LINKS ${arg_LINKS})
    target_include_directories(quorvex_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    add_executable(quorvex-${name} ${arg_FOLDER}/main.cpp)
    target_link_libraries(quorvex-${name} PRIVATE quorvex_${name} CLI11::CLI11 ${arg_LINKS})
endfunction()
