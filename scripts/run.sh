#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program in its window:
#   bash scripts/run.sh hestira     (or draskel, velquin, peltrix, tamerlo, mondrec, sorvane)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-hestira}
bash scripts/install-deps.sh
bash scripts/build.sh build
exec "build/bin/$program"
