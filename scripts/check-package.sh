#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Ostrelin as the archive would:
#   - lintian with its pedantic tags shown; an error or a warning fails the check;
#   - the AppStream metainfo it holds, with appstreamcli's pedantic checks; any remark fails the
#     check, except the capital letters of the reverse-DNS identifier org.ostrelin.Ostrelin,
#     which the desktop entry's name and the settings keep;
#   - the package's version is the program's own ("1.0"), as ostrelin-report --version says.
# Usage: scripts/check-package.sh FILE.deb
set -uo pipefail

deb="${1:?usage : check-package.sh FICHIER.deb}"
[ -f "$deb" ] || { echo "paquet introuvable : $deb" >&2; exit 2; }
for tool in lintian appstreamcli dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "$tool manque : impossible de vérifier $deb" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}

echo "-- lintian --pedantic $deb"
# lintian says that it is run as root; that line is not a remark on the package.
lintian --pedantic --display-info --fail-on error,warning "$deb" \
    2> >(grep -v '^running with root privileges' >&2)
[ $? -eq 0 ] || fail "lintian signale une erreur ou un avertissement"

dpkg-deb -x "$deb" "$work/root"
metainfo="$work/root/usr/share/metainfo/org.ostrelin.Ostrelin.metainfo.xml"
if [ -f "$metainfo" ]; then
    # Addresses in the metainfo (the screenshots' when the build was given one) must exist:
    # appstreamcli then fetches each of them.
    net=(--no-net)
    grep -q '://' "$metainfo" && net=()
    echo "-- appstreamcli validate --pedantic ${net[*]}"
    appstreamcli validate --pedantic "${net[@]}" --no-color "$metainfo" >"$work/appstream" 2>&1
    status=$?
    cat "$work/appstream"
    [ $status -eq 0 ] || fail "appstreamcli refuse le fichier metainfo"
    remarks="$(grep -E '^[EWIP]: ' "$work/appstream" | grep -v ' cid-contains-uppercase-letter ')"
    [ -z "$remarks" ] || fail "appstreamcli fait des remarques : $remarks"
else
    fail "le paquet ne contient pas le fichier metainfo"
fi

version="$(dpkg-deb -f "$deb" Version)"
program_version="$("$work/root/usr/bin/ostrelin-report" --version 2>&1)"
[ "$version" = "$program_version" ] ||
    fail "version du paquet « $version », version du programme « $program_version »"

[ "$failures" -eq 0 ] || exit 1
echo "-- $deb : paquet conforme"
