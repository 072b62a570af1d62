#!/bin/sh
# Configures and builds into build/ (the plug-in is build/xtUtilR.tlp).
set -eu
cd "$(dirname "$0")/.."
mkdir -p build
if ! cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
    -DBUILD_TESTING=ON >build/configure.log 2>&1; then
  cat build/configure.log
  exit 1
fi
cmake --build build -j "$(nproc)"
