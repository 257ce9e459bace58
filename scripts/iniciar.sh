#!/usr/bin/env bash
# Builds Hatoris and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/construir.sh
exec ./build/bin/Hatoris "$@"
