# Shared by ./play and ./test, which set $root to the project's folder.

# wanted_packages play|test
wanted_packages() {
    if [ "$1" = test ]; then
        grep '^[a-z]' "$root/scripts/packages.txt"
    else
        sed '/^\[test\]/q' "$root/scripts/packages.txt" | grep '^[a-z]'
    fi
}

is_installed() {
    dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages play|test
install_packages() {
    purpose=$1
    # Elsewhere the names differ; `configure` says what is wanted if the build cannot do without it.
    command -v apt-get >/dev/null || return 0

    set --
    for package in $(wanted_packages "$purpose"); do
        is_installed "$package" || set -- "$@" "$package"
    done
    [ $# -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get update && apt-get install $*" >&2
        exit 1
    fi
    echo "Installing $*" >&2
    # One unreachable source fails the update, though the others may have all that is needed.
    as_root apt-get update -qq >&2 || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "$@" </dev/null >&2
}

# configure play|test PRESET [OPTION...]
configure() {
    purpose=$1
    shift
    if ! (cd "$root" && cmake --preset "$@" >/dev/null); then
        echo "Something is missing. Install your system's equivalents of these Debian packages:" >&2
        wanted_packages "$purpose" | xargs >&2
        exit 1
    fi
}

# One for each processor, as far as there is a gigabyte of memory for each.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal:/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}
