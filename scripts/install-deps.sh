#!/usr/bin/env bash
# Installs what KIV needs to build, test and run on Debian 12. Safe to re-run:
# apt only acts on what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc libgl-dev libvulkan-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  unixodbc unixodbc-dev tdsodbc libsqliteodbc sqlite3 libsqlite3-dev
  fonts-liberation fonts-wine fonts-dejavu-extra
  poppler-utils   # the print tests read placed text back from PDF files
  libxml2-utils   # the eClaims tests validate exports against the published DTD
  libssl-dev      # OpenSSL encrypts the eClaims attachments
  xvfb xauth
  ccache
  python3-sqlglot # the tests parse SQL Server statements with it, through /usr/bin/python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

# The ODBC drivers register themselves; make sure FreeTDS and SQLite3 are known.
if ! odbcinst -q -d 2>/dev/null | grep -q '\[FreeTDS\]'; then
  $sudo odbcinst -i -d -r <<'INI'
[FreeTDS]
Description=TDS driver (Sybase/MS SQL)
Driver=libtdsodbc.so
INI
fi
if ! odbcinst -q -d 2>/dev/null | grep -q '\[SQLite3\]'; then
  $sudo odbcinst -i -d -r <<'INI'
[SQLite3]
Description=SQLite3 ODBC Driver
Driver=libsqlite3odbc.so
INI
fi
