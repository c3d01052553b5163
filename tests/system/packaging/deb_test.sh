#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package and the AppStream metainfo, as scripts/package.sh makes and checks them.
# Usage: deb_test.sh SOURCE_DIR BUILD_DIR CASE
#   deb        cpack makes the .deb of this build; scripts/check-package.sh accepts it (lintian
#              --pedantic, appstreamcli --pedantic, the version); the man pages and the
#              changelog are compressed, the French pages read without a warning and name in
#              "VOIR AUSSI" / "SEE ALSO" only pages the package holds; the checker refuses a
#              package that breaks a rule
#   metainfo   the metainfo template written without and with a public address for the
#              screenshots: both forms pass appstreamcli --pedantic, the first holds no address
#              at all, the second lists every screenshot of the README, each at that address
set -uo pipefail

source_dir="$1"
build="$2"
case_name="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
app_id=org.ostrelin.Ostrelin

failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}
need_tool() {
    command -v "$1" >/dev/null || { echo "$1 manque (paquet $2) : test sauté"; exit 77; }
}

# The pages a man page names under its "see also" heading, one "name section" per line.
see_also() {
    zcat "$1" | awk '/^\.SH "?(VOIR AUSSI|SEE ALSO)"?/ { on = 1; next }
                     /^\.SH/ { on = 0 }
                     on && /^\.BR / { gsub(/[(),]/, " "); print $2, $3 }'
}

case "$case_name" in
deb)
    need_tool dpkg-deb dpkg
    need_tool dpkg-shlibdeps dpkg-dev
    need_tool lintian lintian
    need_tool appstreamcli appstream
    need_tool groff groff-base
    need_tool cpack cmake
    if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        echo "ÉCHEC : cpack" >&2
        exit 1
    fi
    deb="$(ls "$work"/package/*.deb)"
    bash "$source_dir/scripts/check-package.sh" "$deb" || fail "check-package.sh refuse $deb"

    dpkg-deb -x "$deb" "$work/root"
    share="$work/root/usr/share"
    expected=(man/man1/ostrelin.1.gz man/man1/ostrelin-report.1.gz
              man/en/man1/ostrelin.1.gz man/en/man1/ostrelin-report.1.gz
              doc/ostrelin/changelog.gz doc/ostrelin/copyright lintian/overrides/ostrelin)
    for f in "${expected[@]}"; do
        [ -s "$share/$f" ] || fail "usr/share/$f manque dans le paquet"
    done
    plain="$(find "$share/man" "$share/doc" -type f ! -name '*.gz' ! -name copyright)"
    [ -z "$plain" ] || fail "fichiers non compressés : $plain"
    for page in "$share"/man/man1/*.gz "$share"/man/en/man1/*.gz; do
        [ -e "$page" ] || continue
        warnings="$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)"
        [ -z "$warnings" ] || fail "$(basename "$page") a des avertissements : $warnings"
        while read -r name section; do
            [ -n "$name" ] || continue
            [ -e "$share/man/man$section/$name.$section.gz" ] ||
                fail "$page renvoie à $name($section), absent du paquet"
        done < <(see_also "$page")
    done
    # The pages of the main section are the French ones, as --help is.
    for page in ostrelin ostrelin-report; do
        zcat "$share/man/man1/$page.1.gz" | grep -q '^\.SH NOM$' ||
            fail "man1/$page.1 n'est pas en français"
        zcat "$share/man/en/man1/$page.1.gz" | grep -q '^\.SH NAME$' ||
            fail "en/man1/$page.1 n'est pas en anglais"
    done
    zcat "$share/doc/ostrelin/changelog.gz" | head -1 |
        grep -q "^ostrelin ($(dpkg-deb -f "$deb" Version)) " ||
        fail "la première entrée du changelog n'est pas la version du paquet"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
        "$share/doc/ostrelin/copyright" || fail "le fichier copyright n'est pas au format DEP-5"

    # A package with an uncompressed man page and an unstripped program is refused.
    mkdir -p "$work/bad"
    dpkg-deb -R "$deb" "$work/bad/root"
    gunzip "$work/bad/root/usr/share/man/man1/ostrelin-report.1.gz"
    cp "$build/src/cli/ostrelin-report" "$work/bad/root/usr/bin/ostrelin-report"
    (cd "$work/bad/root" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
    dpkg-deb --root-owner-group -b "$work/bad/root" "$work/bad/ostrelin_bad.deb" >/dev/null ||
        fail "impossible de refaire le paquet fautif"
    if bash "$source_dir/scripts/check-package.sh" "$work/bad/ostrelin_bad.deb" \
        >"$work/bad/check.log" 2>&1; then
        fail "check-package.sh accepte un paquet fautif"
    fi
    for tag in uncompressed-manual-page unstripped-binary-or-object; do
        grep -q "$tag" "$work/bad/check.log" || fail "lintian ne signale pas $tag"
    done
    ;;
metainfo)
    need_tool appstreamcli appstream
    template="$source_dir/data/$app_id.metainfo.xml.in"
    write() {
        cmake -DMETAINFO_TEMPLATE="$template" -DMETAINFO_OUTPUT="$1" -DRELEASE_VERSION=1.0 \
            -DSCREENSHOTS_URL="$2" -DSCREENSHOTS_DIR="$source_dir/docs/screenshots" \
            -P "$source_dir/cmake/WriteMetainfo.cmake"
    }
    validate() {
        appstreamcli validate --pedantic --no-net "$1" >"$1.log" 2>&1 ||
            fail "appstreamcli refuse $(basename "$1") : $(cat "$1.log")"
        remarks="$(grep -E '^[EWIP]: ' "$1.log" | grep -v ' cid-contains-uppercase-letter ')"
        [ -z "$remarks" ] || fail "remarques d'appstreamcli sur $(basename "$1") : $remarks"
    }
    write "$work/plain.xml" "" || fail "écriture du metainfo sans adresse"
    validate "$work/plain.xml"
    ! grep -q '://' "$work/plain.xml" || fail "le metainfo sans adresse contient une adresse"
    grep -q '<release version="1.0" date="[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}">' "$work/plain.xml" ||
        fail "pas d'entrée de version 1.0 datée"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$work/plain.xml" ||
        fail "la licence du projet n'est pas GPL-3.0-or-later"

    # The address may end with a slash or not.
    for base in https://ostrelin.example/captures https://ostrelin.example/captures/; do
        write "$work/shots.xml" "$base" || fail "écriture du metainfo avec $base"
        validate "$work/shots.xml"
        grep -o 'docs/screenshots/[^)]*\.png' "$source_dir/README.md" | sed 's|.*/||' |
            sort -u >"$work/readme"
        sed -n 's|.*<image type="source">https://ostrelin.example/captures/\([^<]*\)</image>.*|\1|p' \
            "$work/shots.xml" | sort >"$work/listed"
        [ -s "$work/readme" ] || fail "aucune capture d'écran trouvée dans le README"
        diff "$work/readme" "$work/listed" >&2 ||
            fail "les captures du metainfo ($base) ne sont pas celles du README"
        [ "$(grep -c 'type="default"' "$work/shots.xml")" = 1 ] ||
            fail "il faut une et une seule capture par défaut"
    done
    # An address that is not on the web is refused when the metainfo is written.
    if write "$work/bad.xml" "docs/screenshots" >/dev/null 2>&1; then
        fail "une adresse qui n'est pas http(s) est acceptée"
    fi
    ;;
*)
    echo "cas inconnu : $case_name" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "ok : $case_name"
