#!/usr/bin/env bash
# Installs the Debian package with apt on a clean Debian 12 root, made by
# mmdebstrap from Debian's archive without any build dependency, and plays a
# clip with a GPS track with the installed player, headless under Xvfb inside
# the root (scripts/check-installed-player.sh). Needs root.
#   test-package.sh [PACKAGE.deb]
# Without an argument it builds the package first (scripts/package.sh). The
# base root and the downloaded packages are kept in $ZEMKO_PACKAGE_TEST_CACHE
# (default ~/.cache/zemko-player-package-test); every run starts from a
# fresh copy of the base root. Prints how long each step took.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEMKO_BUILD_DIR:-$root/build}"
cache="${ZEMKO_PACKAGE_TEST_CACHE:-$HOME/.cache/zemko-player-package-test}"
if [ "$(id -u)" -ne 0 ]; then
    echo "test-package.sh needs root (chroot and mounts)" >&2
    exit 2
fi

started=$SECONDS
step_started=$SECONDS
step() {
    echo "== $1 ($((SECONDS - step_started)) s)"
    step_started=$SECONDS
}

if [ $# -ge 1 ]; then
    deb="$(realpath "$1")"
else
    bash "$root/scripts/package.sh"
    deb="$(ls "$build"/zemko-player_*.deb)"
    step "package built"
fi
make_clip="$build/tests/fixtures/make_dashcam_clip"
[ -x "$make_clip" ] || cmake --build "$build" --target make_dashcam_clip

mkdir -p "$cache/archives/partial"
# One run at a time uses the cache.
exec 9>"$cache/lock"
flock 9
base="$cache/bookworm-base.tar"
if [ ! -s "$base" ]; then
    # Without a mirror named, mmdebstrap takes bookworm with its updates and
    # security updates from Debian's archive.
    mmdebstrap --variant=apt --skip=cleanup/apt/lists bookworm "$cache/part.tar"
    mv "$cache/part.tar" "$base"
    step "base root made"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
target="$work/root"
mkdir "$target"
tar -C "$target" -xf "$base"
cp "$deb" "$target/tmp/"
cp "$root/scripts/check-installed-player.sh" "$target/tmp/"
"$make_clip" "$target/tmp/20231201120000_F.mp4" 20 640x360 20
cp /etc/resolv.conf "$target/etc/resolv.conf"
step "root unpacked, clip made"

# The mounts live in a mount namespace of their own and vanish with it,
# whatever way the test ends.
deb_name="$(basename "$deb")"
export target cache work deb_name
unshare --mount --propagation private bash -euo pipefail -c '
    mount -t proc proc "$target/proc"
    mount -t sysfs sys "$target/sys"
    mount --rbind /dev "$target/dev"
    mount -t tmpfs -o mode=1777 shm "$target/dev/shm"
    mount --bind "$cache/archives" "$target/var/cache/apt/archives"
    in_root() {
        chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    }
    start=$SECONDS
    in_root apt-get -o Acquire::Retries=3 update -qq
    echo "== package lists updated ($((SECONDS - start)) s)"
    start=$SECONDS
    # The package alone, as Depends bring it: no recommended packages. Xvfb
    # and xauth serve the headless run.
    # A root thrown away after the test needs no fsync from dpkg.
    in_root apt-get -o Acquire::Retries=3 -o Dpkg::Options::=--force-unsafe-io \
        install -y -qq --no-install-recommends \
        "/tmp/$deb_name" xvfb xauth \
        >"$work/install.txt" 2>&1 || { tail -n 40 "$work/install.txt"; exit 1; }
    echo "== package installed with apt ($((SECONDS - start)) s)"
    if in_root ldd /usr/bin/zemko-player /usr/bin/zemko-probe | grep "not found"; then
        echo "FAIL: libraries missing"
        exit 1
    fi
    echo "ok: every library of the executables found"
    start=$SECONDS
    in_root bash /tmp/check-installed-player.sh /usr/bin/zemko-player /tmp/20231201120000_F.mp4 20
    echo "== installed player checked ($((SECONDS - start)) s)"
'
echo "== package test passed in $((SECONDS - started)) s"
