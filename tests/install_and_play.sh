#!/usr/bin/env bash
# Installs the built game as a player gets it, then plays a journey from another folder:
#   install_and_play.sh BUILD_DIR SCRIPT prefix|deb
# prefix: cmake --install into a fresh prefix, which is then moved (the game must not care
# where it lives, nor need the source tree); deb: cpack -G DEB, and the package's files
# unpacked into a fresh folder. Both check the desktop's files, then play SCRIPT headless and
# take a screenshot in a window, which must draw with the shipped font.
set -euo pipefail
build=$1 script=$2 how=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_and_play: $*"; exit 1; }

case "$how" in
  prefix)
    cmake --install "$build" --prefix "$work/first" >/dev/null
    mv "$work/first" "$work/moved"
    root=$work/moved ;;
  deb)
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null
    deb=$(ls "$work"/package/quibbo_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for lib in libsdl2 libopenal1 libsqlite3 libbullet; do
      [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
    done
    dpkg-deb -x "$deb" "$work/unpacked"
    root=$work/unpacked/usr ;;
  *) fail "unknown way '$how' (prefix or deb)" ;;
esac

for file in bin/quibbo lib/quibbo/libquibbo_window.so share/quibbo/levels/Levels1-10.level \
    share/quibbo/fonts/DejaVuSans-Bold.ttf share/applications/org.quibbo.Quibbo.desktop \
    share/icons/hicolor/256x256/apps/org.quibbo.Quibbo.png \
    share/metainfo/org.quibbo.Quibbo.metainfo.xml share/doc/quibbo/LICENSE \
    share/doc/quibbo/THIRD_PARTY_NOTICES.md; do
  [ -s "$root/$file" ] || fail "$file is not installed"
done
entry=$root/share/applications/org.quibbo.Quibbo.desktop
grep -qx "Exec=quibbo" "$entry" || fail "the menu entry does not start the game"
grep -qx "Icon=org.quibbo.Quibbo" "$entry" || fail "the menu entry names another icon"
desktop-file-validate "$entry" || fail "the menu entry is not a valid desktop entry"
appstreamcli validate --no-net "$root/share/metainfo/org.quibbo.Quibbo.metainfo.xml" >/dev/null ||
  fail "the AppStream metainfo does not validate"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$root/bin/quibbo" --version
"$root/bin/quibbo" --headless --data-dir "$work/data" --script "$script" --level 1
# Mesa's GL driver leaves a few allocations behind as it unloads; they are not ours.
log=$(ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen "$root/bin/quibbo" \
  --data-dir "$work/data" --scene Start \
  --window 270x555 --screenshot "$work/start.png" --screenshot-at 0.5 2>&1) ||
  fail "the installed game did not take its screenshot: $log"
if grep -q "no display" <<<"$log"; then
  echo "(no window here: the windowed check is skipped)"
else
  [ -s "$work/start.png" ] || fail "no screenshot: $log"
  ! grep -q "cannot load\|Font unavailable" <<<"$log" || fail "$log"
fi
echo "installed and played"
