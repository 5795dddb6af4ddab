# Builds for Debian's armhf architecture with Debian's cross compiler
# (crossbuild-essential-armhf) against the armhf libraries installed beside this machine's own
# (multiarch: scripts/install-cross-deps.sh armhf). Programs built so run under qemu-arm through
# binfmt_misc, so tests and test discovery run them as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
# Libraries and headers only of the target architecture; programs (scdoc, gzip) of this machine.
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# Debian's name of the architecture: the package's and its tests'.
set(DORVEX_DEB_ARCH armhf)
