#!/usr/bin/env bash
# The threaded paths under the thread sanitizer: the save writer, the
# advertising worker, the hand-over of advert callbacks to the frame loop,
# scenes parsed and their pictures read ahead. Builds only the three test
# programs that hold them and runs only those tests (about ten seconds once
# built), so it suits a quick check before a change lands as well as the
# whole test run.
#   scripts/tsan.sh [JOBS]      (JOBS: parallel build jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target test_platform test_engine test_hints
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
build/tsan/tests/platform/test_platform --gtest_brief=1 --gtest_filter='BackgroundSaves.*:AdHandOver.*:SaveFile.*'
build/tsan/tests/engine/test_engine --gtest_brief=1 --gtest_filter='AdService.*:*SceneCache.*:ScenesReadied.*'
build/tsan/tests/hints/test_hints --gtest_brief=1 --gtest_filter='RewardedAdvert.*'
