#!/usr/bin/env bash
# level_check's two outputs for reviews, on a file of two levels written here:
#   level_check_outputs.sh LEVEL_CHECK
# --png DIR writes one picture per level; --json one object per level with the replay's verdict.
set -euo pipefail
level_check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "level_check_outputs: $*"; exit 1; }
table() {  # the hero below three stars and the cake: "up up up up" wins with three
  printf '%s\n' ........... ........... ........... "....=C=...." "....=*=...." "....=*=...." \
    "....=*=...." "....=H=...." ........... ........... ...........
}
{
  echo "scene: Levels1-10"
  for n in 3 4; do echo "level: $n"; echo "title: Two $n"; echo "table:"; table; echo "solution: up up up up"; done
} >"$work/two.level"

"$level_check" --png "$work/pictures" "$work/two.level" >/dev/null || fail "--png failed"
[ "$(ls "$work/pictures")" = "$(printf 'level-03.png\nlevel-04.png')" ] ||
  fail "expected level-03.png and level-04.png, found: $(ls "$work/pictures")"
for picture in "$work"/pictures/*.png; do
  [ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    fail "$picture is not a PNG picture"
done

json=$("$level_check" --json "$work/two.level") || fail "--json failed: $json"
[ "$(grep -c '"level": [34],' <<<"$json")" = 2 ] || fail "not one object per level: $json"
[ "$(grep -c '"won": true' <<<"$json")" = 2 ] || fail "the verdicts are missing: $json"
grep -q '"title": "Two 4"' <<<"$json" || fail "the titles are missing: $json"
[ "$(head -c 1 <<<"$json")" = "[" ] || fail "not one JSON array: $json"
echo "pictures and report written"
