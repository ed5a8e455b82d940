# What the Windows build scripts share: the cache outside the checkout that
# keeps the cross-built libraries between builds, and building a library
# from Debian's source package at the version the host has.
# Sourced, not run.

windows_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
toolchain="$windows_dir/../../cmake/windows-toolchain.cmake"

# A folder per machine, not per checkout: a cached library outlives the
# clone it was built for. ZORBINEK_CACHE moves it.
cache_root() {
    if [ -n "${ZORBINEK_CACHE:-}" ]; then
        echo "$ZORBINEK_CACHE"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /var/cache/zorbinek
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/zorbinek"
    fi
}

# A short digest of everything that decides what a build makes.
build_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-12
}

# The installed version of a host package, as Debian numbers it.
host_version() {
    dpkg-query -W -f='${Version}' "$1"
}

# Unpacks Debian's source package PACKAGE at VERSION, with Debian's own
# patches applied, into DEST. The source index is kept in a private apt
# state of its own, so the system's package lists are not touched.
fetch_debian_source() {
    local package=$1 version=$2 dest=$3
    local apt_dir work
    apt_dir="$(cache_root)/apt"
    mkdir -p "$apt_dir/lists/partial"
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
SOURCES
    local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$apt_dir/lists")
    # apt cannot hand a download in a folder of root's to its own user.
    [ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
    apt-get "${apt_options[@]}" update -qq
    work=$(mktemp -d "$(cache_root)/source.XXXXXX")
    (cd "$work" && apt-get "${apt_options[@]}" source -qq --download-only "$package=$version" &&
        dpkg-source -x --no-check ./*.dsc unpacked >/dev/null)
    rm -rf "$dest"
    mkdir -p "$(dirname "$dest")"
    mv "$work/unpacked" "$dest"
    rm -rf "$work"
}

# Cross-builds a static library for Windows with CMake from Debian's source
# package, once: the install prefix is named by everything that decides
# what the build makes (the version, the flags, the patches, the toolchain
# and the compiler), so a change to any of them builds anew instead of
# reusing a stale one. Prints the prefix.
#   cross_build NAME SOURCE_PACKAGE VERSION [PATCH ...] -- [CMAKE_FLAG ...]
# CMake flags that follow from the host rather than choose what is built
# (where the host tools are) go in the array host_flags.
cross_build() {
    local name=$1 package=$2 version=$3 patches=() flags=()
    shift 3
    while [ "$1" != -- ]; do patches+=("$1"); shift; done
    shift
    flags=("$@")
    local key prefix work
    key=$(build_key "$version" "${flags[@]}" "$(cat "$toolchain" "${patches[@]}")" \
        "$(x86_64-w64-mingw32-g++-posix -dumpfullversion)")
    prefix="$(cache_root)/$name-$version-mingw64-static-$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return
    fi
    work="$(cache_root)/build-$name-$key"
    echo "Building $name $version for Windows into $prefix (once per machine)" >&2
    mkdir -p "$(cache_root)"
    fetch_debian_source "$package" "$version" "$work/src" >&2
    for patch in "${patches[@]}"; do
        patch -d "$work/src" -p1 -s <"$patch"
    done
    # The build folder stays out of the objects, so a build elsewhere is the same.
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$work=." "-DCMAKE_C_FLAGS=-ffile-prefix-map=$work=." \
        "${host_flags[@]}" "${flags[@]}" >"$work/configure.log" 2>&1 ||
        { tail -50 "$work/configure.log" >&2; return 1; }
    cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -50 "$work/build.log" >&2; return 1; }
    rm -rf "$prefix"
    cmake --install "$work/build" >"$work/install.log" 2>&1
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}
