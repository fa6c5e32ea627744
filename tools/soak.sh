#!/usr/bin/env bash
# tools/soak.sh BUILD [FRAMES [SOAK OPTIONS...]]: random play for FRAMES pad samples (default 1000000)
# across the three fighting styles and several stages, headless, with the checks of morvu_soak.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
frames=${2:-1000000}
cmake --build "$BUILD" -j"$(nproc)" --target morvu_soak content >/dev/null
exec "$BUILD/morvu_soak" --frames "$frames" --game "$BUILD/game" "${@:3}"
