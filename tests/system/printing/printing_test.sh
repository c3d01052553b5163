#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints through a real CUPS scheduler of the test's own, which never touches the machine's
# printers: a scheduler listening on a socket in a temporary folder, one raw queue whose
# backend copies each job and its title into a folder, made the default. The driver presses the
# real print buttons of the main window and of the stock window; the jobs are read back with
# pdftotext and compared with the report lines. Then the setting-out sheet and the score cards
# printed from their windows on a second queue, and the same buttons without any printer.
#
#   printing_test.sh PRINTING_DRIVER
set -euo pipefail

driver="$1"

# What the test needs; the test command installs it, and so does this script when it can.
needed=(cupsd lpadmin lpstat pdftotext)
missing=()
for program in "${needed[@]}"; do
    command -v "$program" >/dev/null 2>&1 || [ -x "/usr/sbin/$program" ] || missing+=("$program")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y --no-install-recommends cups cups-client poppler-utils >/dev/null
    elif sudo -n true 2>/dev/null; then
        sudo -n apt-get install -y --no-install-recommends cups cups-client poppler-utils >/dev/null
    else
        echo "SKIP: missing ${missing[*]} (scripts/install-deps.sh test installs them)"
        exit 77
    fi
fi
PATH="$PATH:/usr/sbin"
cups_lib=/usr/lib/cups
[ -d "$cups_lib/daemon" ] || { echo "SKIP: no CUPS programs in $cups_lib"; exit 77; }

work="$(mktemp -d "${TMPDIR:-/tmp}/ostrelin-printing.XXXXXX")"
scheduler=""
stop_scheduler() {
    if [ -n "$scheduler" ] && kill -0 "$scheduler" 2>/dev/null; then
        kill "$scheduler" 2>/dev/null || true
        wait "$scheduler" 2>/dev/null || true
    fi
    scheduler=""
}
cleanup() {
    stop_scheduler
    rm -rf "$work"
}
trap cleanup EXIT

root="$work/root"   # ServerRoot
bin="$work/bin"     # ServerBin: CUPS's own programs and our backend
jobs="$work/jobs"   # where the backend puts the jobs
program="$work/program"
mkdir -p "$root" "$bin/backend" "$work/spool" "$work/cache" "$work/state" "$work/log" "$jobs" \
    "$program" "$work/home"
chmod 755 "$work" "$root" "$bin" "$bin/backend"
chmod 1777 "$jobs"
for entry in "$cups_lib"/*; do
    [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$bin/$(basename "$entry")"
done
for types in raw.types raw.convs; do
    [ -f "/etc/cups/$types" ] && cp "/etc/cups/$types" "$root/"
done

# The backend: called with job id, user, title, copies, options and the file (or the job on
# standard input). Mode 0700 makes a root scheduler run it as root.
cat >"$bin/backend/capture" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct capture "Unknown" "Ostrelin capture"'
    exit 0
fi
folder="${DEVICE_URI#capture:}"
printf '%s' "$3" >"$folder/job-$1.title.tmp"
if [ -n "${6:-}" ]; then cp "$6" "$folder/job-$1.data.tmp"; else cat >"$folder/job-$1.data.tmp"; fi
chmod 644 "$folder/job-$1.title.tmp" "$folder/job-$1.data.tmp"
mv "$folder/job-$1.data.tmp" "$folder/job-$1.data"
mv "$folder/job-$1.title.tmp" "$folder/job-$1.title"
exit 0
BACKEND
chmod 700 "$bin/backend/capture"

if [ "$(id -u)" -eq 0 ]; then
    user=lp
    group=lp
    system_group=root
else
    user="$(id -un)"
    group="$(id -gn)"
    system_group="$group"
fi
socket="$work/cups.sock"
cat >"$root/cupsd.conf" <<EOF_CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF_CONF
cat >"$root/cups-files.conf" <<EOF_FILES
ServerRoot $root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ServerBin $bin
DataDir /usr/share/cups
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
User $user
Group $group
SystemGroup $system_group
EOF_FILES

# Every CUPS client of this test, the program included, talks to this scheduler only.
export CUPS_SERVER="$socket"
export CUPS_SERVERROOT="$root"
export HOME="$work/home"
unset PRINTER LPDEST
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
scheduler=$!
for _ in $(seq 100); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { echo "FAIL: the scheduler did not start"; cat "$work/log/error_log" || true; exit 1; }

lpadmin -p ostrelin-capture -E -v "capture:$jobs" -m raw 2>/dev/null
lpadmin -d ostrelin-capture
[ "$(lpstat -d)" = "system default destination: ostrelin-capture" ] || { echo "FAIL: no default queue"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The report lines expected on paper, whitespace left out: a printed page keeps the words
# and their order, not the runs of spaces, and wraps the long separator lines.
squeeze() { tr -d ' \t\r\n\f'; }
dashes() { printf -- '-%.0s' $(seq "$1"); }
box60="[$(printf '%60s' '')] - Cible "
box36="[$(printf '%36s' '')]     -    "
course_expected="$(
    printf '%s\n' "Parcours : Très difficile  -  Troyer Rating : 40.1" \
        "Nombre total de cibles à placer : 3" \
        "{HZ 40mm : 1} {HZ 25mm : 1} {HZ 15mm : 1} " \
        "$(dashes 74)" \
        "${box60}40mm / à 35m / Position à genou / Vent gênant " " " \
        "${box60}25mm / à 20m / Position libre " " " \
        "${box60}15mm / à 12m / Position debout / Tir en dénivelé important / Zone sombre ou très lumineuse" " "
)"
stock_expected="$(
    printf '%s\n' "$(dashes 179)" \
        "Fichier de gestion de stock : $program/club.stk" \
        "$(dashes 179)" \
        "${box36}Renard  =>  HZ : 40 mm" " " \
        "${box36}Pie  =>  HZ : 35 mm avec réducteur de HZ : 15 mm" " " \
        "$(dashes 179)"
)"

# The text of a job in the order it was drawn, without the page numbers at the foot of each
# page.
job_text() { pdftotext -raw -enc UTF-8 "$1" - | grep -Ev '^[[:space:]]*[0-9]+[[:space:]]*$' || true; }

check_job() { # title expected
    local title="$1" expected="$2" found=""
    for t in "$jobs"/job-*.title; do
        [ -f "$t" ] || continue
        if [ "$(cat "$t")" = "$title" ]; then found="${t%.title}.data"; fi
    done
    if [ -z "$found" ]; then
        fail "no job titled \"$title\" (titles: $(cat "$jobs"/*.title 2>/dev/null | tr '\n' ','))"
        return
    fi
    head -c 5 "$found" | grep -q '%PDF-' || fail "the job \"$title\" is not a PDF document"
    local text
    text="$(job_text "$found")"
    if [ "$(printf '%s' "$text" | squeeze)" != "$(printf '%s' "$expected" | squeeze)" ]; then
        fail "the job \"$title\" does not hold the report lines"
        echo "--- printed:"
        printf '%s\n' "$text"
        echo "--- expected:"
        printf '%s\n' "$expected"
    fi
}

echo "== Printing a course and a stock"
"$driver" print "$program" || fail "the print driver reported a failure"
for _ in $(seq 300); do
    [ "$(find "$jobs" -name 'job-*.title' | wc -l)" -ge 2 ] && break
    sleep 0.1
done
[ "$(find "$jobs" -name 'job-*.title' | wc -l)" -eq 2 ] || fail "expected 2 jobs, got $(find "$jobs" -name 'job-*.title' | wc -l)"
check_job "Parcours FT" "$course_expected"
check_job "Stock de cibles FT" "$stock_expected"

echo "== Printing the setting-out sheet and the score cards"
# A queue of their own, so that the jobs above stay the only ones in theirs.
tool_jobs="$work/tool-jobs"
mkdir -p "$tool_jobs"
chmod 1777 "$tool_jobs"
lpadmin -p ostrelin-tools -E -v "capture:$tool_jobs" -m raw 2>/dev/null
lpadmin -d ostrelin-tools
"$driver" tools "$program" || fail "the tools driver reported a failure"
for _ in $(seq 300); do
    [ "$(find "$tool_jobs" -name 'job-*.title' | wc -l)" -ge 3 ] && break
    sleep 0.1
done
# The course printed before the two tools, as a user would have done.
[ "$(find "$tool_jobs" -name 'job-*.title' | wc -l)" -eq 3 ] ||
    fail "expected 3 jobs from the tools, got: $(cat "$tool_jobs"/*.title 2>/dev/null | tr '\n' ',')"
tool_job() { # title: the job's text
    local t
    for t in "$tool_jobs"/job-*.title; do
        if [ -f "$t" ] && [ "$(cat "$t")" = "$1" ]; then
            pdftotext -layout -enc UTF-8 "${t%.title}.data" -
            return
        fi
    done
    fail "no job titled \"$1\" (titles: $(cat "$tool_jobs"/*.title 2>/dev/null | tr '\n' ','))"
}
sheet_text="$(tool_job "Fiche de mise en place : Coupe d'hiver")"
for expected in "Fiche de mise en place : Coupe d'hiver" "Stock de cibles : club.stk" "Page 1 / 1" \
    "Diamètres à trouver : 1 de 25 mm."; do
    grep -qF "$expected" <<<"$sheet_text" || fail "the setting-out sheet lacks \"$expected\""
done
grep -qE '^ *1 +35 m +40 mm +à genou +Venteux +Cible 1 +Renard *$' <<<"$sheet_text" ||
    fail "the setting-out sheet's first line: $(grep -E '^ *1 ' <<<"$sheet_text")"
grep -qE '^ *3 +12 m +15 mm +debout +Dénivelé \+\+, Luminosité +Cible 2 +Pie +garder le réducteur de 15 mm *$' \
    <<<"$sheet_text" || fail "the setting-out sheet's last line: $(grep -E '^ *3 ' <<<"$sheet_text")"
cards_text="$(tool_job "Cartes de score : Coupe d'hiver")"
[ "$(grep -c 'Carte de score : Coupe' <<<"$cards_text")" -eq 3 ] ||
    fail "expected 3 score cards: $cards_text"
[ "$(grep -cE '3 +12 m +15 mm' <<<"$cards_text")" -eq 3 ] ||
    fail "the third target on the score cards: $cards_text"
lpadmin -x ostrelin-tools
lpadmin -d ostrelin-capture

echo "== No default printer"
lpadmin -x ostrelin-capture
lpstat -d 2>&1 | grep -q 'no system default destination' || fail "a default printer is still there"
"$driver" no-printer "$program" || fail "the no-printer driver reported a failure"
sleep 1
[ "$(find "$jobs" -name 'job-*.title' | wc -l)" -eq 2 ] || fail "something was printed without a printer"

stop_scheduler
if [ "$failures" -ne 0 ]; then
    echo "== $failures failure(s)"
    exit 1
fi
echo "== Printing through CUPS: all good"
