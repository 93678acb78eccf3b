#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program of the suite.
# Usage: scripts/run.sh [VoltrixCal|Coilsmith|Duoflux]   (default VoltrixCal)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-VoltrixCal}"

"$here/scripts/setup.sh"
cd "$here"
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"
exec "$here/build/default/bin/$program"
