#!/usr/bin/env bash
# usage: scripts/demo.sh KIV [ARGUMENTS...]
# Runs the program KIV on the demo hospital of the current folder, creating
# demo.db and its config.txt when they are absent. With a display (or with
# arguments) it starts KIV with the arguments. Without a display it does the
# program's main job headless: it prints the CF4 of a posted demo admission to
# demo-cf4.pdf and exports the electronic CF4 of that admission, which the
# readiness check calls clean, to demo-cf4.xml.
set -euo pipefail
kiv=$(realpath "$1")
shift

[ -f demo.db ] || "$kiv" --create-demo demo.db
[ -f config.txt ] || printf 'kind:sqlite\ndb:%s\ncertificationid:DEMO-CERT-0001\n' "$PWD/demo.db" > config.txt

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ $# -gt 0 ]; then
  exec "$kiv" "$@"
fi

if ! grep -qx "db:$PWD/demo.db" config.txt || ! grep -qx 'kind:sqlite' config.txt; then
  echo "config.txt names another database than $PWD/demo.db; the demo prints from the demo hospital only." >&2
  exit 1
fi
if ! grep -q '^certificationid:' config.txt; then
  echo "config.txt has no certificationid: line; add one (the demo uses DEMO-CERT-0001) or remove config.txt." >&2
  exit 1
fi

export KIV_PASSWORD=DOCTOR123
admission=
for id in $(sqlite3 demo.db \
    "SELECT CAST(HOSPITALRECORDID AS INTEGER) FROM HIS_PHICCF4 WHERE CF4POSTED = 'Y' ORDER BY 1"); do
  if "$kiv" --check ecf4 --admission "$id" --user DOCTOR > /dev/null; then
    admission=$id
    break
  fi
done
if [ -z "$admission" ]; then
  echo "The demo hospital has no posted admission that the readiness check calls clean." >&2
  exit 1
fi

# eClaims claim numbers are 12 characters long.
claim=$(printf 'DEMO%08d' "$admission")
rm -f demo-cf4.pdf demo-cf4.xml
"$kiv" --print cf4 --admission "$admission" --pdf demo-cf4.pdf --user DOCTOR
"$kiv" --export ecf4 --admission "$admission" --xml demo-cf4.xml --claim "$claim" \
  --user DOCTOR > /dev/null
cat <<TEXT
There is no display, so KIV did its main job without a window, as user DOCTOR
on the demo hospital $PWD/demo.db:
  the clinical summary (CF4) of the posted admission $admission: $PWD/demo-cf4.pdf
  its electronic CF4 for eClaims (claim $claim): $PWD/demo-cf4.xml
To work in the windows, run scripts/run-demo.sh on a desktop, or under a
virtual display: xvfb-run -a scripts/run-demo.sh
TEXT
