#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what is there.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR EXPECTED_TREE APP_ID
# EXPECTED_TREE lists every installed file but the delivered data, which must equal the source's data/.
set -euo pipefail
build="$1" source="$2" expected="$3" app_id="$4"
temp="$(mktemp -d)"
trap 'kill "${editor:-}" 2>/dev/null || true; rm -rf "$temp"' EXIT
prefix="$temp/prefix"
failures=0
# A session's own runtime folder, as Qt expects one.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$temp/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The whole tree, every file and link with the mode that matters (executable or not).
actual="$(cd "$prefix" && find . \( -type f -o -type l \) -not -path './share/pagewick/*' | LC_ALL=C sort |
  while read -r f; do
    if [ -x "$f" ]; then echo "$f x"; else echo "$f"; fi
  done | sed "s/$app_id/APP_ID/g")"
diff -u "$expected" <(echo "$actual") || fail "the installed tree differs from $expected"
diff -r "$source/data" "$prefix/share/pagewick" || fail "the installed data differs from data/"

share="$prefix/share"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$share/metainfo/$app_id.metainfo.xml" >"$temp/appstream" 2>&1 ||
    { cat "$temp/appstream"; fail "appstreamcli validate"; }
else
  echo "appstreamcli is not installed: not run"
fi
if command -v man >/dev/null; then
  man_warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/pagewick.1.gz" 2>&1 >/dev/null)"
  [ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not declare the licence"
grep -qx 'License: GPL-3.0-or-later' "$share/doc/pagewick/copyright" || fail "the copyright file does not name the licence"
grep -qx 'Exec=pagewick %f' "$share/applications/$app_id.desktop" || fail "the desktop file does not start pagewick %f"

# The browser engine is the live preview's module's alone: the editor starts without it.
if ldd "$prefix/bin/pagewick" | grep -qi webengine; then
  fail "the installed editor links the browser engine"
fi

version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/pagewick" --version)"
version_pattern=$'^Pagewick 2\\.4\nLicense GPL-3\\.0-or-later: [^\n]*\nQt 6\\.[0-9]+\\.[0-9]+$'
[[ "$version" =~ $version_pattern ]] || fail "pagewick --version printed: $version"

# The installed page check answers a request: four warnings on this page.
check_answer="$(printf 'pagewick-check 1 auto utf-8\n<p><b>x</p>' | "$prefix/libexec/pagewick/pagewick-check")" ||
  fail "pagewick-check ended with a failure"
[ "$(echo "$check_answer" | tail -1)" = "end 4" ] || fail "pagewick-check answered: $check_answer"

# The installed editor prepares a new working folder from the installed files.
data_home="$temp/data home"
XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=offscreen "$prefix/bin/pagewick" &
editor=$!
work="$data_home/pagewick"
for _ in $(seq 1 300); do
  [ "$(readlink "/proc/$editor/cwd" 2>/dev/null)" = "$work" ] && break
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.1
done
if [ "$(readlink "/proc/$editor/cwd" 2>/dev/null)" = "$work" ]; then
  diff -r "$share/pagewick" "$work" || fail "the working folder differs from the installed data"
else
  fail "the installed editor did not enter $work"
fi
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed tree, desktop file, metainfo, manual page and working folder: all good"
