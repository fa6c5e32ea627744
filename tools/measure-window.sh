#!/bin/bash
# Measures the game in a real window on a virtual X display of its own:
#   start-up   seconds to the first frame of the loading screen and of the title (three launches)
#   play       logic frames per wall second and CPU % over SECONDS of play in full screen,
#              the heroine walking to and fro (xdotool holds the keys)
#   memory     resident memory during and after journeys through the stages (the travel
#              scripts chained; together they visit every stage), in a window with audio
# Needs Debian's xvfb and xdotool packages: apt-get install xvfb xdotool
# Audio goes to SDL's disk driver (written to /dev/null), so the mixer runs as on a
# machine with a sound card.
#
# usage: tools/measure-window.sh [MORVU_BINARY [GAME_DIR [SECONDS]]]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/morvu}
root=${2:-$(dirname "$bin")/game}
secs=${3:-60}
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is missing: apt-get install xvfb xdotool" >&2; exit 1; }
done
[ -x "$bin" ] || { echo "no game at $bin" >&2; exit 1; }

work=$(mktemp -d)
display=":$((100 + $$ % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# Saves and settings of the runs stay in the work folder, away from the player's own.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

now() { date +%s.%N; }
rows() { [ -f "$1" ] && wc -l <"$1" || echo 0; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status" 2>/dev/null; }
focus() { xdotool search --sync --name '^morvu$' windowfocus --sync 2>/dev/null | head -1; }

# ---- start-up (three launches) ---------------------------------------------
for run in 1 2 3; do
  rm -rf "$work/data" "$work/config" "$work/start.pace"
  start=$(now)
  MORVU_PACE_LOG="$work/start.pace" "$bin" --root "$root" --windowed >"$work/start.out" 2>&1 &
  game=$!
  seen=
  while kill -0 "$game" 2>/dev/null; do
    t=$(now)
    grep -q '^# title' "$work/start.pace" 2>/dev/null && { seen=$(echo "$t - $start" | bc); break; }
    [ "$(echo "$t - $start > 30" | bc)" = 1 ] && break
    sleep 0.01
  done
  kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=
  # The game's own record (MORVU_PACE_LOG): seconds from start-up to each screen's first frame.
  echo "start-up $run: loading screen $(awk '$2 == "loading" {print $3}' "$work/start.pace") s," \
       "title $(awk '$2 == "title" {print $3}' "$work/start.pace") s (the game's own clock);" \
       "title seen ${seen:-?} s after launch; renderer: $(awk '$2 == "renderer" {$1 = $2 = ""; print substr($0, 3)}' "$work/start.pace")"
done

# ---- play in full screen ----------------------------------------------------
MORVU_PACE_LOG="$work/play.pace" "$bin" --root "$root" --skip-title --state-log "$work/play.tsv" >"$work/play.out" 2>&1 &
game=$!
sleep 3
focus >/dev/null
xdotool key F11
sleep 2
r0=$(rows "$work/play.tsv"); c0=$(cpu_ticks $game); t0=$(now)
end=$(echo "$t0 + $secs" | bc)
key=Right
while [ "$(echo "$(now) < $end" | bc)" = 1 ]; do
  xdotool keydown $key; sleep 2.5; xdotool keyup $key
  [ $key = Right ] && key=Left || key=Right
done
r1=$(rows "$work/play.tsv"); c1=$(cpu_ticks $game); t1=$(now)
hz=$(getconf CLK_TCK)
echo "play, full screen: $(echo "scale=1; ($r1 - $r0) / ($t1 - $t0)" | bc) logic frames per wall second," \
     "CPU $(echo "scale=1; 100 * ($c1 - $c0) / $hz / ($t1 - $t0)" | bc) % of a core over $(echo "scale=1; ($t1 - $t0) / 1" | bc) s," \
     "resident $(rss_mb $game) MB"
if [ -s "$work/play.pace" ]; then
  # seconds frames shown resyncs present_ms total, one line a second
  awk -v a="$(echo "$t0 - $start" | bc)" '!/^#/ {n++; f += $2; s += $3; r += $4; p += $5}
    END {if (n) printf "  the game'"'"'s own counters: %.1f frames, %.1f shown a second, %d resyncs, %.1f ms a second presenting\n", f / n, s / n, r, p / n}' \
    <(tail -n "$secs" "$work/play.pace")
fi
kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; game=

# ---- memory after journeys through the stages --------------------------------
# The travel scripts chained into journeys from a new game; together they visit
# every stage of the world. Each journey is one run of the game.
scripts="$here/tests/scripts"
journey() {
  local name=$1 start=$2; shift 2
  (cd "$scripts" && cat "$@") >"$work/$name.txt"
  local samples
  samples=$(awk '!/^#/ && NF {s += $1} END {print s}' "$work/$name.txt")
  # shellcheck disable=SC2086
  "$bin" --root "$root" --frames "$samples" $start --input "$work/$name.txt" \
    --state-log "$work/$name.tsv" >"$work/$name.out" 2>&1 &
  game=$!
  # "At the end" is a second before the run ends (its last samples are taken while it shuts down).
  local peak=0 last=0 before=0 m
  while kill -0 "$game" 2>/dev/null; do
    m=$(rss_mb $game); [ -n "$m" ] && { before=$last; last=$m; [ "$m" -gt "$peak" ] && peak=$m; }
    sleep 0.5
  done
  last=$before
  game=
  local stages
  stages=$(awk -F'\t' 'NR == 1 {for (i = 1; i <= NF; i++) if ($i == "stageId") c = i; next} {print $c}' "$work/$name.tsv" | sort -un | tr '\n' ' ')
  echo "journey $name ($samples samples, stages $stages): resident ${last} MB at the end, peak ${peak} MB"
  echo "$stages" >>"$work/visited"
}
walk="--skip-title --no-enemies"
journey town "$walk" travel/town.txt travel/east.txt travel/north.txt
journey fields "$walk --stage 9 --entry 2768,0,320" travel/far_east.txt
journey west "$walk" town_west.txt travel/west.txt
journey underground "$walk --stage 22 --entry 1936,0,320" travel/stage22.txt travel/underground.txt travel/crypt.txt
journey coast "$walk --stage 37 --entry 672,296,3" travel/coast.txt
journey harbour "$walk --stage 43 --entry 672,263,3" travel/harbour.txt
journey snow "$walk --stage 54 --entry 672,296,3" travel/snow.txt travel/barrow.txt
# The whole-game replays from the title, fighting all the way: their first three
# minutes (a whole one takes hours in real time).
for replay in "$scripts"/replays/*.txt; do
  rm -rf "$work/data" "$work/config"
  journey "$(basename "$replay" .txt)" "--frames 36000" "replays/$(basename "$replay")"
done
echo "stages visited in all: $(tr ' ' '\n' <"$work/visited" | grep -v '^0*$' | sort -un | wc -l)"
