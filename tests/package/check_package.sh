#!/usr/bin/env bash
# Builds the Debian package from an already built tree and checks it as a user meets it: what
# it holds, its menu entry, metainfo and manual page, that its dependencies are met here, and
# that the game unpacked into a clean folder and started from its menu entry's Exec line finds
# its data, shows its first screen, keeps its settings in the user's folders and writes nothing
# into the installed tree.
# Usage: check_package.sh BUILD_DIR (configured and built, with its Data folder)
set -euo pipefail
build=$(readlink -f "${1:?usage: check_package.sh BUILD_DIR}")
[ -d "$build/Data" ] || {
  echo "FAIL $build has no Data folder: build with its data set, or copy one there"
  exit 1
}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
failures=0
# Ends the game, and the processes it started (SDL shows a message box from a child).
stop_game() {
  [ -n "$game_pid" ] || return 0
  local children
  children=$(pgrep -P "$game_pid" || true)
  kill "$game_pid" $children 2>/dev/null || true
  for _ in $(seq 30); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$game_pid" $children 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
cleanup() {
  stop_game
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() {  # check NAME COMMAND...
  local name=$1
  shift
  if "$@"; then
    echo "ok   $name"
  else
    echo "FAIL $name"
    failures=$((failures + 1))
  fi
}

# --- the package ---------------------------------------------------------------------------
if ! (cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1; then
  tail -n 40 "$work/cpack.log"
  echo "FAIL cpack could not build the package"
  exit 1
fi
debs=("$work"/cpack/vimbaro_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL cpack made no vimbaro_*.deb"; exit 1; }
deb=${debs[0]}
echo "built $(basename "$deb") ($(du -h "$deb" | cut -f1))"

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/contents"
holds() { grep -qx "$1" "$work/contents"; }
check "holds the program" holds /usr/bin/vimbaro
check "holds the menu entry" holds /usr/share/applications/vimbaro.desktop
check "holds the metainfo" holds /usr/share/metainfo/io.github.vimbaro.vimbaro.metainfo.xml
check "holds the scalable icon" holds /usr/share/icons/hicolor/scalable/apps/vimbaro.svg
if command -v rsvg-convert >/dev/null 2>&1; then
  check "holds the 256x256 icon" holds /usr/share/icons/hicolor/256x256/apps/vimbaro.png
fi
check "holds the manual page" holds /usr/share/man/man6/vimbaro.6
check "holds the licence" holds /usr/share/doc/vimbaro/LICENSE
check "holds the copyright notes" holds /usr/share/doc/vimbaro/copyright
# The whole data set, and none of the statistics a portable run may have left beside it.
data_files=$(cd "$build/Data" && find . -type f ! -name 'st.bin' ! -name 'st-*.bin' | wc -l)
packed_files=$(grep -c '^/usr/share/vimbaro/Data/.*[^/]$' "$work/contents" || true)
check "holds the whole data set ($data_files files, packed $packed_files)" \
  test "$packed_files" -eq "$data_files" -a "$data_files" -gt 0
lacks() { ! grep -q "$@"; }  # lacks PATTERN FILE
check "holds no statistics file" lacks '/st[-.][^/]*bin$' "$work/contents"

field() { dpkg-deb -f "$deb" "$1"; }
check "is called vimbaro" test "$(field Package)" = vimbaro
check "is filed under games" test "$(field Section)" = games
check "names a maintainer" test -n "$(field Maintainer)"
depends=$(field Depends)
echo "     Depends: $depends"
names() { grep -qw "$1" <<<"$depends"; }
check "depends on SDL2 (found by dpkg-shlibdeps)" names 'libsdl2-2\.0-0'
check "depends on libjpeg (found by dpkg-shlibdeps)" names 'libjpeg62-turbo'
check "depends on SDL_mixer (opened at run time)" names 'libsdl2-mixer-2\.0-0'
check "depends on SDL_ttf (opened at run time)" names 'libsdl2-ttf-2\.0-0'
check "depends on the DejaVu fonts" names 'fonts-dejavu-core'

# A dependency such as "libc6 (>= 2.34)" or "a | b" is met by an installed package.
installed_version() {
  dpkg-query -W -f='${Status} ${Version}\n' "$1" 2>/dev/null |
    awk '$1 == "install" && $3 == "installed" { print $4; exit }'
}
alternative_met() {  # alternative_met "name (op version)"
  local name op version have
  read -r name op version <<<"$(sed -E 's/[()]/ /g; s/:any//' <<<"$1")"
  have=$(installed_version "$name")
  [ -n "$have" ] || return 1
  [ -z "$op" ] || dpkg --compare-versions "$have" "$op" "$version"
}
unmet=()
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  met=false
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    alternative_met "$(xargs <<<"$alternative")" && met=true && break
  done
  $met || unmet+=("$(xargs <<<"$group")")
done
check "every dependency is installed here${unmet:+ (unmet: ${unmet[*]})}" test ${#unmet[@]} -eq 0
# apt's own answer, without installing anything.
apt_accepts() {
  apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 && grep -q '^Inst vimbaro ' "$work/apt.log"
}
if command -v apt-get >/dev/null 2>&1; then
  check "apt resolves it" apt_accepts
fi

# --- unpacked into a clean folder ----------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/vimbaro.desktop
metainfo=$root/usr/share/metainfo/io.github.vimbaro.vimbaro.metainfo.xml
check "the menu entry is valid" desktop-file-validate "$desktop"
check "the metainfo is valid" appstreamcli validate --no-net "$metainfo"
if command -v groff >/dev/null 2>&1; then
  groff -man -Tutf8 -ww -z "$root/usr/share/man/man6/vimbaro.6" >"$work/man.log" 2>&1 || true
  check "the manual page formats without warnings" test ! -s "$work/man.log"
fi

# The game starts as a menu would start it: the Exec line (without field codes) on a PATH
# that leads to the unpacked program, in an empty working folder, with a fresh user.
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed -E 's/ ?%[a-zA-Z]//g')
read -ra command <<<"$exec_line"
export PATH="$root/usr/bin:$PATH"
check "the Exec line names the unpacked program" \
  test "$(command -v "${command[0]}")" = "$root/usr/bin/vimbaro"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$work/cwd" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER

# -br: a black root window, so anything the game draws shows.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$work/display" \
  >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"

pixel() {  # pixel SCREENSHOT X Y -> "r,g,b"
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
drawn() { [ "$(pixel "$1" "$2" "$3")" != "0,0,0" ]; }
alive() { kill -0 "$game_pid" 2>/dev/null; }

touch "$work/before-start"
sleep 1  # file times that are newer than the mark, even on a coarse clock
(cd "$work/cwd" && exec "${command[@]}") 2>"$work/game.err" &
game_pid=$!
shot=$work/screen.png
for _ in $(seq 300); do
  alive || break
  import -window root "$shot" 2>/dev/null && drawn "$shot" 640 512 && break
  sleep 0.1
done
sleep 3  # the splash stays for two seconds after the menu shows
check "the game is still running" alive
import -window root "$shot"
# The 1280x960 layout lies from y=32 to y=991; its corners and middle are drawn.
shown=true
for point in "640 512" "8 40" "1271 40" "8 983" "1271 983"; do
  read -r x y <<<"$point"
  drawn "$shot" "$x" "$y" || shown=false
done
check "its first screen is shown (not black)" $shown
check "it reported no file it cannot use" lacks 'cannot use\|Brak' "$work/game.err"
check "it runs the unpacked program" test "$(readlink "/proc/$game_pid/exe")" = "$root/usr/bin/vimbaro"

# A choice in the menu (level III) is kept in the user's settings at once.
xdotool search --name '^Vimbaro Cz.II$' windowactivate --sync >/dev/null 2>&1 || true
xdotool mousemove --sync 510 320 click 1
sleep 1
check "a choice lands in the user's settings" test -s "$XDG_CONFIG_HOME/vimbaro/options"

xdotool key Escape
for _ in $(seq 50); do
  alive || break
  sleep 0.1
done
if alive; then
  stop_game
  check "Esc ends the game" false
else
  rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
  check "Esc ends the game with exit code 0 (got $rc)" test "$rc" -eq 0
fi
written=$(find "$root" -newer "$work/before-start" | head -n 5)
check "nothing was written into the installed tree${written:+ ($written)}" test -z "$written"

if [ "$failures" -gt 0 ]; then
  echo "--- the game's standard error:"
  cat "$work/game.err"
  echo "$failures package check(s) failed"
  exit 1
fi
echo "The package checks passed."
