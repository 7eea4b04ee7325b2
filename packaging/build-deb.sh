#!/usr/bin/env bash
# Builds the Debian packages lodestar, liborvakit1 and liborvakit-dev from the
# tree with dpkg-buildpackage, into build-deb/ (or the folder given as $1).
# The package version is the CMake project's.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$root/build-deb}")

source "$root/scripts/setup.sh"
lodestar_install_missing
lodestar_install_missing --packaging

version=$(sed -n 's/^project(lodestar VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "build-deb.sh: no project version in CMakeLists.txt" >&2; exit 1; }

# dpkg-buildpackage wants debian/ at the top of the source and writes the
# packages beside it: build from a copy of the tracked files.
source_dir=$out/lodestar-$version
rm -rf "$out"
mkdir -p "$source_dir"
if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    # Tracked and new files, as the work tree has them now.
    (cd "$root" && git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
        | xargs -0 cp -P --parents -t "$source_dir")
else
    tar -C "$root" --exclude='./build*' -cf - . | tar -C "$source_dir" -xf -
fi
cp -r "$root/packaging/debian" "$source_dir/debian"

# One entry, from the project version; dated by the last commit so that the
# same tree gives the same packages.
date=$(git -C "$root" log -1 --format=%cD 2> /dev/null || date -R)
cat > "$source_dir/debian/changelog" <<CHANGELOG
lodestar ($version) unstable; urgency=medium

  * Release $version.

 -- Velmora Packaging <packaging@velmora.example>  $date
CHANGELOG

(cd "$source_dir" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -uc -us)
ls "$out"/*.deb
