#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's programs under Wine, as a Windows user runs them: names with accented
# letters, a read-only file, the Windows text they write, the single-instance lock between two
# processes, the same report as the Linux build, and the installer.
# Usage: windows_build_test.sh CASE OSTRELIN_REPORT.exe [MORE]
#   alone     MORE = another .exe to check
#   lock      MORE = lock_holder.exe
#   compare   MORE = the Linux build's ostrelin-report
#   installer MORE = the NSIS script
set -uo pipefail

case_name="$1"
tool="$2"
more="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
wine_run="$here/wine-run.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}

# Runs a Windows program; leaves its raw standard output in out, its error output in err, its
# code in rc.
run() {
    LANGUAGE="$tool_language" "$wine_run" "$@" >out 2>err
    rc=$?
}

expect_rc() {
    [ "$rc" -eq "$1" ] || fail "code de sortie $rc au lieu de $1 ($2) : $(cat err)"
}

# Every line of the file ends with CR LF: no LF alone, no CR alone.
expect_crlf() { # file what
    if [ -s "$1" ]; then
        [ "$(tail -c 2 "$1" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "$2 : pas de CR LF final"
        if LC_ALL=C grep -q $'[^\r]$' "$1" || LC_ALL=C grep -q $'^$' "$1"; then
            fail "$2 : une ligne sans CR LF"
        fi
        [ "$(tr -cd '\r' <"$1" | wc -c)" -eq "$(tr -cd '\n' <"$1" | wc -c)" ] ||
            fail "$2 : un CR hors d'une fin de ligne"
    fi
}

decode() { sed 's/\r$//' "$1"; }

# The tool speaks the language of its environment: the cases below expect its French. Only the
# tool is told so: the system's own tools (objdump) keep the language of the run.
tool_language=fr

printf '||35||40||-||x||-||x||-||-||-||-||\r\n||20||25||x||-||-||-||-||-||-||-||\r\n||12||15||-||-||x||-||-||-||x||x||\r\n' >parcours.dat
printf '||Renard||40||-||\r\n||Pie||35||15||\r\n||Sanglier \xe9l\xe9gant||45||20||\r\n' >stock.stk
for n in 1 2 3 4 5 6; do printf '||20||25||x||-||-||-||-||-||-||-||\r\n'; done >refus.dat
printf '||60||25||x||-||-||-||-||-||-||-||\r\n' >>refus.dat

case "$case_name" in
paths)
    # Folders and files named with accented letters, and with letters that no Western code page
    # holds: the tool gets its arguments in UTF-16 and opens the files through the wide API.
    for folder in "Été 2024" "Ωμέγα"; do
        mkdir "$folder"
        cp parcours.dat "$folder/Noël à l'étang.dat"
        cp stock.stk "$folder/Réserve.stk"
        run "$tool" course "$folder/Noël à l'étang.dat"
        expect_rc 0 "course dans « $folder »"
        decode out | grep -qx 'Nombre total de cibles à placer : 3' || fail "rapport dans « $folder » : $(cat out)"
        run "$tool" stock "$folder/Réserve.stk"
        expect_rc 0 "stock dans « $folder »"
        # The file's name is printed as it was typed, in UTF-8.
        decode out | grep -qxF "Fichier de gestion de stock : $folder/Réserve.stk" ||
            fail "nom du stock dans « $folder » : $(decode out | sed -n 2p)"
        decode out | grep -q 'Sanglier élégant  =>  HZ : 45 mm avec réducteur de HZ : 20 mm' ||
            fail "silhouette accentuée : $(cat out)"
    done
    run "$tool" course "Été 2024/absent é.dat"
    expect_rc 2 "fichier accentué absent"
    [ "$(decode err)" = "Été 2024/absent é.dat : Fichier introuvable" ] ||
        fail "message : $(cat err)"
    ;;
alone)
    # The .exe runs alone: it imports only Windows's own libraries, none of the compiler's
    # (libstdc++, libgcc, libwinpthread), which a user's machine does not have.
    objdump="$(command -v x86_64-w64-mingw32-objdump || true)"
    if [ -z "$objdump" ]; then
        echo "x86_64-w64-mingw32-objdump absent (paquet binutils-mingw-w64-x86-64)"
        exit 77
    fi
    for program in "$tool" ${more:+"$more"}; do
        imports="$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')"
        [ -n "$imports" ] || fail "$(basename "$program") : aucune bibliothèque importée lue"
        for dll in $imports; do
            case "$dll" in
            kernel32.dll | user32.dll | advapi32.dll | shell32.dll | msvcrt.dll | ws2_32.dll) ;;
            *) fail "$(basename "$program") importe $dll" ;;
            esac
        done
    done
    ;;
readonly)
    # A read-only course file (the read-only attribute under Wine) is read like any other.
    cp parcours.dat lecture.dat
    chmod a-w lecture.dat
    run "$tool" course lecture.dat
    expect_rc 0 "fichier en lecture seule"
    decode out | grep -qx 'Nombre total de cibles à placer : 3' || fail "rapport : $(cat out)"
    ;;
crlf)
    # Output to a file or a pipe is Windows text: UTF-8 with CR LF line ends, messages too.
    for command in course csv; do
        run "$tool" "$command" parcours.dat
        expect_rc 0 "$command"
        expect_crlf out "sortie de $command"
    done
    run "$tool" stock stock.stk
    expect_crlf out "sortie de stock"
    run "$tool" course refus.dat
    expect_rc 1 "ligne refusée"
    expect_crlf err "message de refus"
    [ "$(head -n 1 err)" = $'refus.dat : Erreur de saisie ligne n° 7 :\r' ] ||
        fail "message : $(cat err)"
    ;;
lock)
    # One process holds the lock "Ostrelin"; a second start is refused while it runs and gets it
    # once the first has ended, whether it ended normally or was killed.
    holder="$more"
    start_holder() {
        rm -f release held.out
        "$wine_run" "$holder" 'release' >held.out 2>held.err &
        holder_pid=$!
        for _ in $(seq 1 300); do
            grep -q 'tenu' held.out 2>/dev/null && return 0
            kill -0 "$holder_pid" 2>/dev/null || break
            sleep 0.1
        done
        fail "le premier processus n'a pas pris le verrou : $(cat held.out held.err)"
        return 1
    }
    second_start() { # expected-rc expected-word what
        run "$holder" release.now
        expect_rc "$1" "$3"
        decode out | grep -qx "$2" || fail "$3 : « $(cat out) » au lieu de « $2 »"
    }
    touch release.now
    if start_holder; then
        second_start 3 'refusé' "second démarrage pendant que le premier tient le verrou"
        second_start 3 'refusé' "troisième démarrage"
        touch release
        wait "$holder_pid" || fail "le premier processus a échoué"
        second_start 0 'tenu' "démarrage après la fin du premier"
    fi
    if start_holder; then
        kill -KILL "$holder_pid"
        wait "$holder_pid" 2>/dev/null
        # The system releases the mutex of a killed process as soon as it notices its end.
        for _ in $(seq 1 50); do
            run "$holder" release.now
            [ "$rc" -eq 0 ] && break
            sleep 0.1
        done
        expect_rc 0 "démarrage après un premier processus tué"
    fi
    ;;
compare)
    # The same course and stock files through the Windows build under Wine and through the Linux
    # build: the same report, byte for byte once Windows text is decoded, the same messages and
    # exit codes.
    linux_tool="$more"
    # 44 targets at every distance from 7 to 50 m, every position, wind, slope and light.
    for n in $(seq 7 50); do
        awk -v n="$n" 'BEGIN {
            split("- - - - - - - -", m, " ")
            m[1 + n % 3] = "x"                       # libre, genou, debout
            if (n % 4 < 2) m[4 + n % 4] = "x"        # vent gênant, très gênant
            if (n % 5 == 0) m[6] = "x"               # dénivelé
            if (n % 7 == 0) m[8] = "x"               # luminosité
            printf "||%d||%d", n, 10 + (n * 7) % 36
            for (k = 1; k <= 8; k++) printf "||%s", m[k]
            printf "||\r\n"
        }'
    done >grand.dat
    printf '||20||25||x||-||-||-||-||-||-||-||\n||||4a||x||-||-||-||-||-||-||-||\n' >conversion.dat
    for n in $(seq 1 52); do printf '||20||25||x||-||-||-||-||-||-||-||\r\n'; done >trop.dat
    compare_one() { # arguments...
        LANGUAGE="$tool_language" "$linux_tool" "$@" >linux.out 2>linux.err
        local linux_rc=$?
        run "$tool" "$@"
        [ "$rc" -eq "$linux_rc" ] || fail "$*: code $rc sous Windows, $linux_rc sous Linux"
        decode out >windows.out
        decode err >windows.err
        cmp -s linux.out windows.out || {
            fail "$* : les sorties diffèrent"
            diff linux.out windows.out >&2
        }
        cmp -s linux.err windows.err || {
            fail "$* : les messages diffèrent"
            diff linux.err windows.err >&2
        }
    }
    for rules in "$here"/../../../data/regles/*.toml; do
        cp "$rules" "règles-$(basename "$rules")"
    done
    # A UTF-8 locale: Wine reads the arguments in its encoding; the decimal point as in C. The
    # same in both languages.
    export LC_ALL=C.UTF-8
    for tool_language in fr en; do
        compare_one course parcours.dat
        [ "$(wc -l <linux.out)" -eq 10 ] || fail "le rapport Linux de parcours.dat a $(wc -l <linux.out) lignes"
        for args in "course grand.dat" "csv parcours.dat" "csv grand.dat" "stock stock.stk" \
            "course refus.dat" "course conversion.dat" "course trop.dat" "course absent.dat" \
            "mise-en-place grand.dat stock.stk" "mise-en-place --sans-retrait parcours.dat stock.stk" \
            "--version" "--help" "nope"; do
            # shellcheck disable=SC2086
            compare_one $args
        done
        # The shipped rule sets, under a name with an accented letter.
        for rules in règles-*.toml; do
            compare_one check --regles "$rules" grand.dat
            compare_one check "--regles=$rules" parcours.dat
        done
    done
    # The last language was English: so is the usage.
    compare_one nope
    grep -qx 'Usage: ostrelin-report COMMAND FILE' windows.err ||
        fail "l'usage en anglais : $(head -n 1 windows.err)"
    ;;
installer)
    # The NSIS script builds the installer of the Windows build, which installs silently under
    # Wine, whose installed tool runs, and whose uninstaller removes what it installed.
    script="$more"
    if ! command -v makensis >/dev/null; then
        echo "makensis absent (paquet nsis)"
        exit 77
    fi
    makensis -V2 -DOSTRELIN_REPORT_EXE="$tool" -DOUTFILE="$work/ostrelin-setup.exe" "$script" \
        >makensis.log 2>&1 || fail "makensis : $(cat makensis.log)"
    [ -s ostrelin-setup.exe ] || fail "pas d'installateur"
    prefix_c="$(cd "$("$wine_run" winepath -u 'C:\' 2>/dev/null | tr -d '\r')" 2>/dev/null && pwd)"
    target='C:\ostrelin-test-'"$$"'\Ostrelin'
    run ./ostrelin-setup.exe /S "/D=$target"
    expect_rc 0 "installation silencieuse"
    installed="$("$wine_run" winepath -u "$target" 2>/dev/null | tr -d '\r')"
    [ -f "$installed/bin/ostrelin-report.exe" ] || fail "ostrelin-report.exe n'est pas installé dans $installed/bin"
    [ -f "$installed/uninstall.exe" ] || fail "pas de programme de désinstallation"
    run "$installed/bin/ostrelin-report.exe" course parcours.dat
    expect_rc 0 "l'outil installé"
    decode out | grep -qx 'Nombre total de cibles à placer : 3' || fail "rapport de l'outil installé"
    # The uninstaller copies itself away and returns at once; wait for it to finish.
    run "$installed/uninstall.exe" /S
    expect_rc 0 "désinstallation"
    for _ in $(seq 1 100); do
        [ -e "$installed" ] || break
        sleep 0.1
    done
    [ -e "$installed/bin/ostrelin-report.exe" ] && fail "l'outil est resté après la désinstallation"
    [ -e "$installed" ] && fail "le dossier d'installation est resté : $(ls -A "$installed")"
    [ -n "$prefix_c" ] && rm -rf "$prefix_c/ostrelin-test-$$"
    ;;
*)
    echo "cas inconnu : $case_name" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "$case_name : réussi"
