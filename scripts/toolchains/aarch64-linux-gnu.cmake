# Cross-compiling for 64-bit Arm Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu). Programs built here run on this machine under
# qemu's user-mode emulator, which the tests use as their runner: CMake puts
# it in front of every test command and of the test discovery.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers and libraries for arm64 come from the cross toolchain's sysroot
# (the C and C++ libraries) and from TP_ARM64_SYSROOT, a directory into which
# Debian's arm64 packages of everything else (Qt, Google Highway, GoogleTest,
# and the libraries they need) are unpacked, only; programs (cmake's helpers,
# Qt's code generators, the emulator) from this machine. CMake reads this
# file again for each of its trial builds, in the same process: they are
# handed TP_ARM64_SYSROOT too, or they would set the environment below
# without it.
set(TP_ARM64_SYSROOT "" CACHE PATH "Debian's arm64 packages, unpacked")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TP_ARM64_SYSROOT)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${TP_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(TP_ARM64_SYSROOT)
    # pkg-config reads the descriptions of the unpacked arm64 packages, never
    # this machine's own, and puts TP_ARM64_SYSROOT in front of their
    # directories (/usr/include too, which it would otherwise leave out as
    # the machine's own).
    set(ENV{PKG_CONFIG_LIBDIR}
        "${TP_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${TP_ARM64_SYSROOT}/usr/share/pkgconfig")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "${TP_ARM64_SYSROOT}")
    set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
    # The linker finds the libraries that Qt's libraries need in turn (ICU,
    # xcb, ...) in the unpacked packages; nothing links them directly.
    foreach(dir IN ITEMS lib/aarch64-linux-gnu usr/lib/aarch64-linux-gnu)
        string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${TP_ARM64_SYSROOT}/${dir}")
        string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${TP_ARM64_SYSROOT}/${dir}")
    endforeach()
endif()

# Qt's arm64 packages describe its libraries; its code generators (moc) are
# this machine's own, from the packages of its own architecture, which Qt
# finds through QT_HOST_PATH and the host's Qt6HostInfo.
set(QT_HOST_PATH /usr CACHE PATH "Where this machine's Qt 6 tools are installed")
if(NOT QT_HOST_PATH_CMAKE_DIR)
    file(GLOB host_info LIST_DIRECTORIES true /usr/lib/*-linux-gnu*/cmake/Qt6HostInfo)
    list(FILTER host_info EXCLUDE REGEX "aarch64")
    if(host_info)
        list(GET host_info 0 host_info)
        get_filename_component(host_info "${host_info}" DIRECTORY)
        set(QT_HOST_PATH_CMAKE_DIR "${host_info}" CACHE PATH "This machine's Qt 6 CMake packages")
    endif()
endif()

# Debian 12 has qemu-aarch64-static; later releases name the static build
# qemu-aarch64. -L points the emulator at the arm64 libraries of
# TP_ARM64_SYSROOT (the C library, Qt, ...), where it also finds the files
# that a program opens by an absolute path there before this machine's own
# (fontconfig's settings, the fonts). Qt does not look for its plugins
# there by itself: QT_PLUGIN_PATH names the arm64 ones (the platforms
# offscreen and xcb). -E TP_EMULATOR tells the tests that they run
# emulated, so that they can leave out what would take hours.
find_program(TP_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
if(TP_ARM64_SYSROOT AND EXISTS "${TP_ARM64_SYSROOT}/lib/ld-linux-aarch64.so.1")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TP_QEMU_AARCH64} -L ${TP_ARM64_SYSROOT}
        -E QT_PLUGIN_PATH=${TP_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TP_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -E TP_EMULATOR=qemu-aarch64)
