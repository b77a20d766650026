#!/usr/bin/env bash
# Installs what building and running needs (no test tool), builds the seven
# programs and the headless runner without the tests, and starts one program
# in its window:
#   bash scripts/run.sh hestira     (or draskel, velquin, peltrix, tamerlo, mondrec, sorvane)
# The build goes into build-programs/, beside the test build in build/
# (scripts/test.sh, scripts/package.sh), so starting a lesson never changes
# what the tests build.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-hestira}
bash scripts/install-deps.sh run
bash scripts/build.sh build-programs -DBUILD_TESTING=OFF
exec "build-programs/bin/$program"
