#!/bin/sh
# Plays the whole-game replays of tests/scripts/replays again with the
# autoplayer (after a change to the rules, the stages or the title), checks
# each new replay with the game program itself, and writes the difficulty
# reports into the review folder.
#   tools/autoplay/regenerate.sh [RUN...]   runs: mace book knuckles gallery (default: mace gallery)
# The routes are tools/autoplay/routes/finish.txt and gallery.txt. BUILD names the build folder.
set -eu
cd "$(dirname "$0")/../.."
build=${BUILD:-build}
nice cmake --build "$build" -j2 --target morvu morvu_autoplay content >/dev/null
runs=${*:-mace gallery}
out=tests/scripts/replays
failed=
mkdir -p "$out"
for run in $runs; do
  case $run in
    mace) args="--style 0" ;; book) args="--style 1" ;; knuckles) args="--style 2" ;;
    # The gallery run ends where it can get no further, kept short enough to replay in CI.
    gallery) args="--gallery --seed 5 --max-samples 4000000 --search-minutes 5 --attempts 6" ;;
    *) echo "unknown run $run" >&2; exit 2 ;;
  esac
  if [ "$run" = gallery ]; then
    replay=$out/gallery.txt
    route=tools/autoplay/routes/gallery.txt
  else
    replay=$out/finish_$run.txt
    route=tools/autoplay/routes/finish.txt
  fi
  # shellcheck disable=SC2086
  if ! "./$build/tools/autoplay/morvu_autoplay" --route-file "$route" $args --out "$replay" --report "$build/review"; then
    echo "regenerate: $run did not reach the end of its route; $replay is left as it was" >&2
    failed="$failed $run"
    continue
  fi
  # The game program replays it from a fresh savedata (drawing nothing: the
  # state log is the same, and hours of play replay in a minute); its state
  # log must agree with the checkpoints written beside the replay.
  root=$(mktemp -d)
  mkdir "$root/savedata"
  for folder in bmp acobmp se data; do ln -s "$(pwd)/$build/game/$folder" "$root/$folder"; done
  frames=$(awk '!/^[ \t]*(#|$)/ { n += $1 } END { print n }' "$replay")
  # Saves and settings of its own, not the user's folders.
  XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" "./$build/morvu" --headless --no-drawing --root "$root" \
    --save-dir "$root/savedata" --input "$replay" --frames "$frames" --state-log "$root/state.tsv"
  if ! "./$build/tools/autoplay/morvu_autoplay" --check "$replay" --state-log "$root/state.tsv" --root "$root"; then
    failed="$failed $run(replay)"
  fi
  rm -rf "$root"
done
if [ -n "$failed" ]; then
  echo "regenerate: failed:$failed" >&2
  exit 1
fi
