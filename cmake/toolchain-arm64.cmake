# Builds for Debian's arm64 architecture with Debian's cross compiler
# (crossbuild-essential-arm64) against the arm64 libraries installed beside this machine's own
# (multiarch: scripts/install-cross-deps.sh arm64). Programs built so run under qemu-aarch64 through
# binfmt_misc, so tests and test discovery run them as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# Libraries and headers only of the target architecture; programs (scdoc, gzip) of this machine.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Debian's name of the architecture: the package's and its tests'.
set(DORVEX_DEB_ARCH arm64)
