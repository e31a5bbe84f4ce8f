# Cross build for the panel (32-bit ARM, hard float) with Debian's cross compilers, on a Debian 12 machine
# that has the armhf architecture added and the project's libraries installed for it (docs/panel.md):
#
#   cmake -S . -B build-armhf -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
#
# The libraries and headers are then the armhf ones of the machine (multiarch), while the build's own
# tools (moc, rcc, lrelease, rsvg-convert, qrencode, python3) run natively. A separate sysroot instead
# (the panel's root file system, or an SDK's) is named with -DCMAKE_SYSROOT=<folder>; its Qt must then
# name host tools that run on the build machine.
set(CMAKE_SYSTEM_NAME Linux)

# What this builds runs on the panel: its device root "/" is the panel itself (docs/host-layer.md).
set(HELMPANEL_PANEL_BUILD ON CACHE BOOL "Build for the panel: device paths and commands act on the machine it runs on")
set(CMAKE_SYSTEM_PROCESSOR arm)

set(HELMPANEL_CROSS_TRIPLET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${HELMPANEL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HELMPANEL_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${HELMPANEL_CROSS_TRIPLET})
# GCC notes on ARM where argument passing changed in GCC 7.1; what is linked here is all built by GCC 12.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(PKG_CONFIG_EXECUTABLE ${HELMPANEL_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the panel's libraries")

# Programs come from the build machine; libraries, headers and packages only from the target's folders.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
