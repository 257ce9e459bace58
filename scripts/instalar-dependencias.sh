#!/usr/bin/env bash
# Installs the Debian packages that building and testing Hatoris needs (skips what is there),
# and the ribbon's pictures: the MIT-licensed Tabler icon set from npm, into .dependencias/.
set -euo pipefail
cd "$(dirname "$0")/.."
paquetes=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev qt6-charts-dev qt6-serialport-dev
  libqt6svg6-dev libgl1-mesa-dev libxkbcommon-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher libsodium-dev libcurl4-openssl-dev libxlsxwriter-dev libfreeimage-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev iputils-ping libxml2-dev
)
command -v npm >/dev/null 2>&1 || paquetes+=(npm)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi

iconos_version=3.57.0
iconos=.dependencias/node_modules/@tabler/icons
if ! grep -qs "\"version\": \"$iconos_version\"" "$iconos/package.json"; then
  # A registry that stops answering must not hang the set-up: each try is bounded.
  for intento in 1 2 3; do
    if timeout 180 npm install --prefix .dependencias --no-save --no-package-lock --no-audit --no-fund \
        --loglevel=error "@tabler/icons@$iconos_version"; then
      break
    fi
    [ "$intento" -lt 3 ] || { echo "No se pudo instalar el conjunto de iconos con npm." >&2; exit 1; }
    sleep 5
  done
fi
