# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX
# threads flavour, g++-mingw-w64-x86-64-posix, whose C++ library has
# std::thread and std::mutex). Programs built here run on this machine under
# Wine, which the tests use as their runner: CMake puts scripts/wine-run.sh
# in front of every test command.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries for Windows come from mingw-w64's own folder (and
# from folders the build names itself, such as GoogleTest's built for
# Windows), never from this machine's /usr; programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Optimised as the Linux build is (-O2). At -O3, GCC 12 warns of an
# overlapping copy inside std::string's operator+ that cannot happen
# (-Wrestrict), and the build takes warnings as errors.
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release build")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a release build")

# One file per program, nothing to install beside it: the C and C++
# libraries and the threads library are linked in. The linker writes no time
# stamp into the file's header, so the same sources make the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# The tests' runner: Wine, in a prefix of the build's own (wine/ in the
# build folder), which scripts/wine-run.sh makes when it is missing.
get_filename_component(TP_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../wine-run.sh" ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TP_WINE_RUN};${CMAKE_BINARY_DIR}/wine")
