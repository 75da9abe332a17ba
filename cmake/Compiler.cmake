# How everything is compiled and linked.

option(VEXA_WERROR "Treat warnings as errors" OFF)
option(VEXA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_INSTALL_MESSAGE NEVER)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Forms are described with designated initializers that leave most members at their defaults.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
add_link_options(LINKER:--as-needed)

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # A library with a unique symbol can never be unloaded.
    add_compile_options(-fno-gnu-unique)
endif()

if(VEXA_WERROR)
    add_compile_options(-Werror)
endif()

if(VEXA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_link_options(LINKER:--no-undefined)
endif()

find_program(VEXA_MOLD mold)
if(VEXA_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(VEXA_CCACHE ccache)
if(VEXA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VEXA_CCACHE})
endif()
