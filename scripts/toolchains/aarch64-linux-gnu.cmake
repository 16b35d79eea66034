# Cross-compiling for 64-bit Arm Linux with Debian's cross toolchain
# (g++-aarch64-linux-gnu). Programs built here run on this machine under
# qemu's user-mode emulator, which the tests use as their runner: CMake puts
# it in front of every test command and of the test discovery.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers and libraries for arm64 come from the cross toolchain's sysroot
# and from TP_ARM64_SYSROOT, a directory into which Debian's arm64 packages
# of further libraries (Google Highway) are unpacked, only; programs (cmake's
# helpers, the emulator) from this machine. CMake reads this file again for
# each of its trial builds, in the same process: they are handed
# TP_ARM64_SYSROOT too, or they would set the environment below without it.
set(TP_ARM64_SYSROOT "" CACHE PATH "Debian's arm64 packages of further libraries, unpacked")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TP_ARM64_SYSROOT)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${TP_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the descriptions of the unpacked arm64 packages, never
# this machine's own, and puts TP_ARM64_SYSROOT in front of their
# directories (/usr/include too, which it would otherwise leave out as the
# machine's own).
if(TP_ARM64_SYSROOT)
    set(ENV{PKG_CONFIG_LIBDIR}
        "${TP_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${TP_ARM64_SYSROOT}/usr/share/pkgconfig")
    set(ENV{PKG_CONFIG_SYSROOT_DIR} "${TP_ARM64_SYSROOT}")
    set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
endif()

# Debian 12 has qemu-aarch64-static; later releases name the static build
# qemu-aarch64. -L points the emulator at the arm64 C and C++ libraries
# (the programs find the others by their run paths), and -E tells the tests
# that they run emulated, so that they can leave out what would take hours.
find_program(TP_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TP_QEMU_AARCH64} -L /usr/aarch64-linux-gnu -E TP_EMULATOR=qemu-aarch64)
