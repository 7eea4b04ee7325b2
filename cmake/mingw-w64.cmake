# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, in its
# POSIX-threads variant: with GCC 12 only that one has std::mutex and std::thread.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DLODESTAR_WINDOWS_PREFIX=<Qt for Windows>
#
# LODESTAR_WINDOWS_PREFIX is the folder that scripts/windows-toolchain prepares:
# Qt 5.15 and JsonCpp built for Windows, with their CMake packages.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(LODESTAR_WINDOWS_PREFIX "" CACHE PATH "Qt and JsonCpp built for Windows (scripts/windows-toolchain)")
# Checks that CMake compiles in a project of their own see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LODESTAR_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LODESTAR_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
