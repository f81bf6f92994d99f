#!/usr/bin/env bash
# Length, loudness (EBU R128 integrated and range), sample and true peak, and
# the loop seam of each music file: the step from its last sample to its
# first beside the largest step within 10 ms of the seam and the file's
# 99.9th percentile step (16-bit units). Needs ffmpeg. Pass files to measure
# others (effects, a new render).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then set -- assets/audio/music_*.ogg; fi
python3 -m tools.audio.measure "$@"
