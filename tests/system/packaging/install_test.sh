#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks what a package would hold.
# Usage: install_test.sh BUILD_DIR GUI_BUILT(0|1) CASE
#   layout          the files in their places, the desktop entry and the AppStream metainfo
#                   accepted by their validators, ostrelin-report --version
#   installed_mode  the installed program, started by the desktop entry's command, keeps its
#                   settings in the user's ~/.config/ostrelin/, not beside itself
set -uo pipefail

build="$1"
gui="$2"
case_name="$3"
work="$(mktemp -d)"
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/prefix"
app_id=org.ostrelin.Ostrelin

failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}
need_tool() {
    command -v "$1" >/dev/null || { echo "$1 manque (paquet $2) : test sauté"; exit 77; }
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "ÉCHEC : cmake --install" >&2
    exit 1
fi

case "$case_name" in
layout)
    need_tool desktop-file-validate desktop-file-utils
    need_tool appstreamcli appstream
    expected=(bin/ostrelin-report share/man/man1/ostrelin-report.1
              share/metainfo/$app_id.metainfo.xml share/ostrelin/Aide.rtf share/ostrelin/Help.rtf
              share/ostrelin/regles/hft-royaume-uni.toml
              share/ostrelin/regles/ft-club-britannique.toml
              share/ostrelin/regles/modele-club.toml)
    if [ "$gui" = 1 ]; then
        expected+=(bin/ostrelin share/applications/$app_id.desktop
                   share/icons/hicolor/scalable/apps/ostrelin.svg)
        for size in 16 32 48 64 128 256; do
            expected+=(share/icons/hicolor/${size}x${size}/apps/ostrelin.png)
        done
        # The printing module, which the program loads from the library folder when it prints.
        module="$(cd "$prefix" && ls lib/*/ostrelin/ostrelin-printer.so lib/ostrelin/ostrelin-printer.so 2>/dev/null | head -n 1)"
        [ -n "$module" ] || fail "le module d'impression manque dans l'installation"
    fi
    for f in "${expected[@]}"; do
        [ -s "$prefix/$f" ] || fail "$f manque dans l'installation"
    done
    for p in bin/ostrelin bin/ostrelin-report; do
        [ -e "$prefix/$p" ] && { [ -x "$prefix/$p" ] || fail "$p n'est pas exécutable"; }
    done
    # Each PNG icon has its size.
    for size in 16 32 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/ostrelin.png"
        [ -e "$icon" ] || continue
        file "$icon" | grep -q "PNG image data, $size x $size" ||
            fail "l'icône ${size}x${size} n'a pas cette taille : $(file -b "$icon")"
    done
    if [ -e "$prefix/share/applications/$app_id.desktop" ]; then
        desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
            fail "desktop-file-validate refuse l'entrée de bureau"
    fi
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli refuse le fichier metainfo"
    # The man page reads without a warning.
    if command -v groff >/dev/null; then
        warnings="$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/ostrelin-report.1" 2>&1)"
        [ -z "$warnings" ] || fail "la page de manuel a des avertissements : $warnings"
    fi
    version="$("$prefix/bin/ostrelin-report" --version)"
    [ "$version" = "1.0" ] || fail "ostrelin-report --version affiche « $version » au lieu de 1.0"
    ;;
installed_mode)
    [ "$gui" = 1 ] || { echo "programme ostrelin non construit : test sauté"; exit 77; }
    desktop="$prefix/share/applications/$app_id.desktop"
    command_line="$(sed -n 's/^Exec=//p' "$desktop")"
    [ -n "$command_line" ] || { echo "ÉCHEC : pas de ligne Exec dans $desktop" >&2; exit 1; }
    home="$work/home"
    mkdir -p "$home"
    # The instance lock lives in the network namespace; a private one keeps this run apart from
    # an Ostrelin already running on the machine.
    isolate=()
    if unshare -n true 2>/dev/null; then
        isolate=(unshare -n)
    elif unshare -rn true 2>/dev/null; then
        isolate=(unshare -rn)
    fi
    # The command as the desktop runs it: found on the PATH, with the user's own environment.
    env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" QT_QPA_PLATFORM=offscreen \
        LANG=C.UTF-8 "${isolate[@]}" $command_line >"$work/out" 2>&1 &
    program_pid=$!
    settings="$home/.config/ostrelin/Ostrelin.ini"
    for _ in $(seq 1 200); do
        [ -s "$settings" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -s "$settings" ]; then
        head -1 "$settings" | grep -q '^\[Fenetre\]' || fail "fichier de réglages inattendu : $settings"
        [ "$(stat -c %a "$home/.config/ostrelin")" = 700 ] ||
            fail "le dossier ~/.config/ostrelin n'est pas réservé à l'utilisateur"
    else
        fail "le programme installé n'a pas écrit $settings ($(cat "$work/out"))"
    fi
    kill -0 "$program_pid" 2>/dev/null || fail "le programme installé s'est arrêté : $(cat "$work/out")"
    leftovers="$(find "$prefix" -newer "$work/install.log" -type f)"
    [ -z "$leftovers" ] || fail "le programme a écrit dans l'installation : $leftovers"
    ;;
*)
    echo "cas inconnu : $case_name" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "ok : $case_name"
