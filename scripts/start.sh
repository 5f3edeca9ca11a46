#!/usr/bin/env bash
# Installs what is needed, builds, prepares the embedded database and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
build/zelvora-db init
build/zelvora-db ensure-operator
exec build/Zelvora_Moto_Taxi_ziru
