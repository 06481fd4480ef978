# Cross-builds Trebolux for arm64 Linux on an x86-64 Debian machine with
# Debian's multiarch, and runs what the build and the tests run under
# qemu-aarch64. scripts/install-deps --arm64 installs what it needs:
# g++-aarch64-linux-gnu, qt6-base-dev:arm64, libmpfr-dev:arm64, qemu-user.
#   cmake --preset arm64 && cmake --build --preset arm64 && ctest --preset arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The arm64 libraries and their CMake packages are in /usr/lib/aarch64-linux-gnu.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The host's Qt tools (moc, rcc, uic) serve the arm64 Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Programs of the build, its tests included, run under user-mode QEMU; the
# arm64 loader and libraries are where multiarch installed them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
