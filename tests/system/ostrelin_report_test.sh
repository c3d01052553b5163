#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ostrelin-report as a user would, on the example course and stock files, and checks its
# output, its messages and its exit codes.
# Usage: ostrelin_report_test.sh PATH_TO_OSTRELIN_REPORT CASE [RULE_SET_FOLDER [LOCALE]]
# LOCALE is fr_FR.UTF-8 (the default) or en_GB.UTF-8: the tool speaks French under the first,
# English under the second, and each case says what it expects in the language of the run.
# The English messages quote names with “ and ”, which the expected texts hold as they are.
# shellcheck disable=SC1111
set -uo pipefail

tool="$1"
case_name="$2"
rule_sets="${3:-}"
locale_name="${4:-fr_FR.UTF-8}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The locale of the run, built here: the system may have none but C. Numbers keep the C
# decimal point whatever the language, as the cases expect; the case "locale" takes the whole
# locale. The Windows build under Wine is told its language alone, Wine's numbers as they are.
language="${locale_name%%_*}"
mkdir locales
if ! localedef -i "${locale_name%%.*}" -f UTF-8 "locales/$locale_name" >/dev/null 2>&1; then
    echo "pas de locale $locale_name constructible ici"
    exit 77
fi
unset LC_ALL LC_MESSAGES LANGUAGE
if [ -n "${OSTRELIN_TOOL_ON_WINDOWS:-}" ]; then
    export LANGUAGE="$language"
else
    export LOCPATH="$work/locales" LANG="$locale_name" LC_NUMERIC=C
fi

# The text in the language of the run: the French one, or the English one.
say() {
    if [ "$language" = fr ]; then printf '%s' "$1"; else printf '%s' "$2"; fi
}

failures=0
fail() {
    echo "ÉCHEC : $*" >&2
    failures=$((failures + 1))
}

# Runs the tool; leaves its standard output in out, its error output in err, its code in rc.
run() {
    "$tool" "$@" >out 2>err
    rc=$?
}

expect_rc() {
    [ "$rc" -eq "$1" ] || fail "code de sortie $rc au lieu de $1 ($2)"
}

expect_file() { # expected-file actual-file what
    if ! cmp -s "$1" "$2"; then
        fail "$3 diffère :"
        diff "$1" "$2" >&2 || true
    fi
}

box60="[$(printf '%60s' '')] - $(say Cible Target) "
box36="[$(printf '%36s' '')]     -    "
dashes74="$(printf '%74s' '' | tr ' ' '-')"
dashes179="$(printf '%179s' '' | tr ' ' '-')"

printf '||35||40||-||x||-||x||-||-||-||-||\r\n||20||25||x||-||-||-||-||-||-||-||\r\n||12||15||-||-||x||-||-||-||x||x||\r\n' >example.dat
printf '||Renard||40||-||\r\n||Pie||35||15||\r\n' >example.stk

course_report() { # decimal-separator
    if [ "$language" = fr ]; then
        printf '%s\n' \
            "Parcours : Très difficile  -  Troyer Rating : 40${1}1" \
            "Nombre total de cibles à placer : 3" \
            "{HZ 40mm : 1} {HZ 25mm : 1} {HZ 15mm : 1} " \
            "$dashes74" \
            "${box60}40mm / à 35m / Position à genou / Vent gênant " \
            " " \
            "${box60}25mm / à 20m / Position libre " \
            " " \
            "${box60}15mm / à 12m / Position debout / Tir en dénivelé important / Zone sombre ou très lumineuse" \
            " "
    else
        printf '%s\n' \
            "Course: Very difficult  -  Troyer Rating: 40${1}1" \
            "Total number of targets to place: 3" \
            "{HZ 40mm: 1} {HZ 25mm: 1} {HZ 15mm: 1} " \
            "$dashes74" \
            "${box60}40mm / at 35m / Kneeling position / Troublesome wind " \
            " " \
            "${box60}25mm / at 20m / Free position " \
            " " \
            "${box60}15mm / at 12m / Standing position / Shot on a steep slope / Dark or very bright area" \
            " "
    fi
}

case "$case_name" in
course)
    run course example.dat
    expect_rc 0 "course"
    course_report . >expected
    expect_file expected out "le rapport du parcours"
    [ -s err ] && fail "messages inattendus : $(cat err)"
    # UTF-8 whatever the locale: "à" is the two bytes C3 A0.
    LANGUAGE=fr LC_ALL=C "$tool" course example.dat | grep -q $'placer' || fail "pas de sortie sous LC_ALL=C"
    LANGUAGE=fr LC_ALL=C "$tool" course example.dat | head -n 2 | tail -n 1 | od -An -tx1 | grep -q 'c3 a0' ||
        fail "la sortie n'est pas en UTF-8"
    ;;
locale)
    if [ "$language" = fr ]; then
        LOCPATH="$work/locales" LC_ALL=fr_FR.UTF-8 "$tool" course example.dat >out 2>err
        rc=$?
        expect_rc 0 "course en français"
        course_report , >expected
        expect_file expected out "le rapport du parcours avec la virgule"
        LOCPATH="$work/locales" LC_ALL=fr_FR.UTF-8 "$tool" csv example.dat >out 2>err
        grep -qx 'Parcours;;;;;;;40,1;Très difficile' out || fail "CSV sans la virgule : $(cat out)"
    else
        # The whole English locale: the decimal point, and the results in English.
        printf 'Tireur;Classe;1;2;3\nAnne;;0;1;1\nBruno;;1;1;0\nChloé;;0;0;1\n' >scores.csv
        LOCPATH="$work/locales" LC_ALL="$locale_name" "$tool" resultats example.dat scores.csv \
            --discipline ft >out 2>err
        rc=$?
        expect_rc 0 "resultats en anglais"
        grep -qx 'FT results: 3 target lines, 3 shooters' out || fail "titre : $(head -n 1 out)"
        grep -qx '     3  Chloé        1        3      50.00%' out || fail "tableau : $(cat out)"
        LOCPATH="$work/locales" LC_ALL="$locale_name" "$tool" csv example.dat >out 2>err
        grep -q '^Parcours;;;;;;;40\.1;' out || fail "CSV sans le point : $(cat out)"
    fi
    # The language follows LC_ALL, then LC_MESSAGES, then LANG; LANGUAGE before them all.
    other=en_GB.UTF-8
    [ "$language" = en ] && other=fr_FR.UTF-8
    localedef -i "${other%%.*}" -f UTF-8 "locales/$other" >/dev/null 2>&1 || exit 77
    while IFS='|' read -r variables expected; do
        # shellcheck disable=SC2086
        env -u LANG -u LANGUAGE LOCPATH="$work/locales" $variables "$tool" >/dev/null 2>err
        head -n 1 err | grep -qx "$expected" || fail "usage sous $variables : $(head -n 1 err)"
    done <<CASES
LANG=fr_FR.UTF-8|Usage : ostrelin-report COMMANDE FICHIER
LANG=en_GB.UTF-8|Usage: ostrelin-report COMMAND FILE
LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8|Usage: ostrelin-report COMMAND FILE
LC_MESSAGES=en_GB.UTF-8 LC_ALL=fr_FR.UTF-8|Usage : ostrelin-report COMMANDE FICHIER
LC_ALL=en_GB.UTF-8 LANGUAGE=fr|Usage : ostrelin-report COMMANDE FICHIER
LANG=C|Usage: ostrelin-report COMMAND FILE
CASES
    ;;
csv)
    run csv example.dat
    expect_rc 0 "csv"
    # The headings in the language of the run, the rows as they are in every language.
    printf '%s\n' \
        "$(say "Ligne;Hit Zone (mm);Distance (m);Position;Vent;Dénivelé;Luminosité;Troyer Rating;Classe" \
            "Line;Hit zone (mm);Distance (m);Position;Wind;Slope;Light;Troyer Rating;Class")" \
        "1;40;35;Position à genou;Vent gênant;;;42.53;Très difficile" \
        "2;25;20;Position libre;;;;22.22;Modéré" \
        "3;15;12;Position debout;;Tir en dénivelé important;Zone sombre ou très lumineuse;55.56;Très difficile" \
        "Parcours;;;;;;;40.1;Très difficile" >expected
    expect_file expected out "le CSV"
    ;;
stock)
    for name in example.stk "$work/example.stk"; do
        run stock "$name"
        expect_rc 0 "stock $name"
        printf '%s\n' "$dashes179" "$(say "Fichier de gestion de stock : $name" "Stock file: $name")" \
            "$dashes179" "${box36}Renard  =>  $(say 'HZ : 40 mm' 'HZ: 40 mm')" " " \
            "${box36}Pie  =>  $(say 'HZ : 35 mm avec réducteur de HZ : 15 mm' 'HZ: 35 mm with HZ reducer: 15 mm')" \
            " " "$dashes179" >expected
        expect_file expected out "le rapport du stock ($name)"
    done
    : >empty.stk
    run stock empty.stk
    expect_rc 0 "stock vide"
    [ "$(wc -l <out)" -eq 4 ] || fail "un stock vide donne $(wc -l <out) lignes au lieu de 4"
    ;;
refused)
    for n in 1 2 3 4 5 6; do printf '||20||25||x||-||-||-||-||-||-||-||\r\n'; done >refused.dat
    printf '||60||25||x||-||-||-||-||-||-||-||\r\n' >>refused.dat
    for command in course csv; do
        run "$command" refused.dat
        expect_rc 1 "$command d'une ligne refusée"
        [ -s out ] && fail "$command : une sortie malgré le refus"
        if [ "$language" = fr ]; then
            printf '%s\n' "refused.dat : Erreur de saisie ligne n° 7 :" "" \
                "La distance de la cible (en m) doit être comprise entre 7 et 50." "" \
                "Entrez uniquement des valeurs entières." >expected
        else
            printf '%s\n' "refused.dat: Input error on line 7:" "" \
                "The target distance (in m) must be between 7 and 50." "" \
                "Enter whole numbers only." >expected
        fi
        expect_file expected err "le message de refus ($command)"
    done
    # A hit zone that is not a whole number on a line without a distance stops the calculation
    # when it builds the inventory.
    printf '||20||25||x||-||-||-||-||-||-||-||\r\n||||4a||x||-||-||-||-||-||-||-||\r\n' >conversion.dat
    run course conversion.dat
    expect_rc 1 "hit zone 4a"
    [ "$(cat err)" = "$(say "conversion.dat : '4a' n'est pas une valeur entière correcte" \
        "conversion.dat: '4a' is not a valid whole number")" ] ||
        fail "message : $(cat err)"
    ;;
files)
    # Each message names the file as the user gave it.
    mkdir folder.dat
    long="$(printf 'n%.0s' $(seq 1 300)).dat"
    deep="$(printf 'dossier/%.0s' $(seq 1 600))x.dat"
    while IFS='|' read -r command name french english; do
        run "$command" "$name"
        expect_rc 2 "$command $name"
        [ "$(cat err)" = "$name$(say " : $french" ": $english")" ] ||
            fail "message pour $command $name : $(cat err)"
        [ -s out ] && fail "$command $name : une sortie malgré l'erreur"
    done <<CASES
course|absent.dat|Fichier introuvable|File not found
course|absent/parcours.dat|Fichier introuvable|File not found
course|folder.dat|Ce n'est pas un fichier|Not a file
stock|absent.stk|Fichier introuvable|File not found
csv|$long|Nom de fichier incorrect|Invalid file name
course|absent/$long|Nom de fichier incorrect|Invalid file name
stock|$deep|Nom de fichier incorrect|Invalid file name
CASES
    run course ""
    expect_rc 2 "nom vide"
    [ "$(cat err)" = "$(say '"" : Nom de fichier incorrect' '"": Invalid file name')" ] ||
        fail "nom vide : $(cat err)"
    # A name that is not UTF-8 or holds control characters cannot garble the messages or drive
    # the terminal: those bytes show as U+FFFD.
    # (Windows takes no control character in a name at all: there the name is refused as such.)
    run course $'abs\xffent\e[2J.dat'
    expect_rc 2 "nom non UTF-8"
    reason="$(say " : Fichier introuvable" ": File not found")"
    [ -n "${OSTRELIN_TOOL_ON_WINDOWS:-}" ] && reason="$(say " : Nom de fichier incorrect" ": Invalid file name")"
    [ "$(cat err)" = "abs"$'\xef\xbf\xbd'"ent"$'\xef\xbf\xbd'"[2J.dat$reason" ] ||
        fail "nom non UTF-8 : $(od -c err)"
    # Beyond the 50th target line: dropped, counted, and the report has 50 targets.
    for n in $(seq 1 52); do printf '||20||25||x||-||-||-||-||-||-||-||\r\n'; done >big.dat
    run course big.dat
    expect_rc 0 "52 lignes"
    grep -qx "$(say "big.dat : Attention : 2 lignes de cibles au-delà de la 50e ont été ignorées." \
        "big.dat: Warning: 2 target lines beyond the 50th were ignored.")" err ||
        fail "note : $(cat err)"
    [ "$(grep -c -- "- $(say Cible Target) " out)" -eq 50 ] || fail "le rapport n'a pas 50 cibles"
    ;;
hostile)
    # A FIFO nobody writes, a device that never ends, a link to one: each refused at once, with
    # the message, instead of a tool that waits or reads for ever.
    mkfifo fifo.dat
    ln -s /dev/zero zero.stk
    for args in "course fifo.dat" "stock fifo.dat" "course /dev/zero" "stock /dev/zero" \
        "course zero.stk" "stock zero.stk" "course /dev/null"; do
        # shellcheck disable=SC2086
        timeout 10 "$tool" $args >out 2>err
        rc=$?
        expect_rc 2 "« $args »"
        # The message names the file, as every message of the tool does.
        [ "$(cat err)" = "${args#* }$(say " : Ce n'est pas un fichier" ": Not a file")" ] ||
            fail "message pour « $args » : $(cat err)"
    done
    ;;
usage)
    usage="$(say 'Usage : ostrelin-report COMMANDE FICHIER' 'Usage: ostrelin-report COMMAND FILE')"
    for args in "" "course" "course a b" "print example.dat" "--nope" "--version x"; do
        # shellcheck disable=SC2086
        run $args
        expect_rc 64 "arguments « $args »"
        grep -qx "$usage" err || fail "pas d'usage pour « $args »"
        [ -s out ] && fail "sortie pour « $args »"
    done
    run --help
    expect_rc 0 "--help"
    grep -qx "$usage" out || fail "--help sans usage"
    # The commands and options are the same words in every language.
    for word in "course FICHIER.dat|course FILE.dat" "check --regles REGLEMENT.toml|check --regles RULES.toml" \
        "--sans-retrait :|--sans-retrait:" "--match NOM --date AAAA-MM-JJ --saison NOM|--match NAME --date YYYY-MM-DD --saison NAME" \
        "classement BASE.sqlite --saison NOM --meilleures N|classement BASE.sqlite --saison NAME --meilleures N"; do
        grep -qF -- "$(say "${word%%|*}" "${word#*|}")" out || fail "l'aide sans « $word »"
    done
    if [ "$language" = en ] && grep -q '[éèàç«]' out; then
        fail "du français dans l'aide : $(grep '[éèàç«]' out)"
    fi
    run --version
    expect_rc 0 "--version"
    [ "$(cat out)" = "1.0" ] || fail "version : $(cat out)"
    ;;
check)
    hft="$rule_sets/hft-royaume-uni.toml"
    # A 30-target course within the shipped HFT format (distances in whole metres): 24 free
    # targets in the five bands, then 3 standing and 3 kneeling.
    line() { # hit-zone distance position(libre|genou|debout)
        case "$3" in
        libre) printf '||%s||%s||x||-||-||-||-||-||-||-||\r\n' "$2" "$1" ;;
        genou) printf '||%s||%s||-||x||-||-||-||-||-||-||\r\n' "$2" "$1" ;;
        debout) printf '||%s||%s||-||-||x||-||-||-||-||-||\r\n' "$2" "$1" ;;
        esac
    }
    hft_course() { # distance of the last free target
        for d in 12 15 18 20 22; do line 15 "$d" libre; done
        for d in 10 20 27; do line 20 "$d" libre; done
        for d in 15 20 25 30; do line 25 "$d" libre; done
        for d in 33 34 36; do line 30 "$d" libre; done
        for d in 10 14 18 22 26 30 34 38; do line 40 "$d" libre; done
        line 40 "$1" libre
        for n in 1 2 3; do line 40 20 debout; line 40 25 genou; done
    }
    hft_course 41 >hft.dat
    run check --regles "$hft" hft.dat
    expect_rc 0 "parcours HFT conforme"
    grep -qx "$(say 'Toutes les règles sont respectées.' 'Every rule is met.')" out ||
        fail "verdict : $(tail -n 1 out)"
    grep -q "^$(say 'Non respectée' 'Not met')" out &&
        fail "une règle non respectée : $(grep -A2 "^$(say Non Not)" out)"
    grep -qx "$(say 'Parcours : hft.dat (30 cibles)' 'Course: hft.dat (30 targets)')" out ||
        fail "en-tête : $(head -n 4 out)"
    # Line 24 at 42 m, beyond 45 yd (41.148 m): out of the limits and out of every band.
    hft_course 42 >far.dat
    run check --regles="$hft" far.dat
    expect_rc 1 "une cible trop loin"
    if [ "$language" = fr ]; then
        printf '%s\n' "Non respectée : Distance de chaque cible : de 8 à 45 yd" \
            "    Constaté : 1 cible hors limites" "    Ligne en faute : 24" >expected
    else
        printf '%s\n' "Not met: Distance of every target: from 8 to 45 yd" \
            "    Found: 1 target outside the limits" "    Line at fault: 24" >expected
    fi
    grep -A2 "$(say 'Distance de chaque cible' 'Distance of every target')" out >actual
    expect_file expected actual "la règle des distances"
    bands="$(say 'entre dans une tranche' 'falls within a band')"
    grep -A2 "$bands" out | grep -qx "$(say '    Ligne en faute : 24' '    Line at fault: 24')" ||
        fail "la couverture des tranches : $(grep -A2 "$bands\$" out)"
    grep -qx "$(say '2 règles sur 12 ne sont pas respectées.' '2 rules of 12 are not met.')" out ||
        fail "verdict : $(tail -n 1 out)"
    [ -s err ] && fail "messages inattendus : $(cat err)"

    # The rule set is read first: an invalid one gives 2 and names its line.
    printf 'nom = "Club"\n[cibles]\nmxa = 3\n' >bad.toml
    run check --regles bad.toml hft.dat
    expect_rc 2 "règlement non valide"
    [ "$(cat err)" = "$(say "Règlement « bad.toml » non valide, ligne 3 : clé inconnue « mxa » dans [cibles]." \
        "Rule set “bad.toml” not valid, line 3: unknown key “mxa” in [cibles].")" ] ||
        fail "message : $(cat err)"
    [ -s out ] && fail "une sortie malgré le règlement non valide"
    run check --regles absent.toml hft.dat
    expect_rc 2 "règlement absent"
    [ "$(cat err)" = "$(say 'absent.toml : Fichier introuvable' 'absent.toml: File not found')" ] ||
        fail "message : $(cat err)"
    run check --regles "$hft" absent.dat
    expect_rc 2 "parcours absent"
    [ "$(cat err)" = "$(say 'absent.dat : Fichier introuvable' 'absent.dat: File not found')" ] ||
        fail "message : $(cat err)"
    printf '||60||25||x||-||-||-||-||-||-||-||\r\n' >refused.dat
    run check --regles "$hft" refused.dat
    expect_rc 1 "parcours refusé par le calcul"
    grep -q "^$(say 'refused.dat : Erreur de saisie ligne n° 1 :' 'refused.dat: Input error on line 1:')" err ||
        fail "message : $(cat err)"
    [ -s out ] && fail "une sortie malgré le refus"
    # Every shipped rule set is valid. In English its rules read in English: only its own name
    # and source, in the first lines, stay as the set writes them.
    for f in "$rule_sets"/*.toml; do
        run check --regles "$f" hft.dat
        [ "$rc" -le 1 ] || fail "$(basename "$f") : code $rc, $(cat err)"
        if [ "$language" = en ] && sed 1,3d out | grep -q '[éèêàâçùôîÉ«»]'; then
            fail "$(basename "$f") : du français dans le rapport : $(sed 1,3d out | grep '[éèêàâçùôîÉ«»]')"
        fi
    done
    for args in "check hft.dat" "check --regles" "check --regles $hft" "check --regles $hft a b" \
        "check --nope hft.dat"; do
        # shellcheck disable=SC2086
        run $args
        expect_rc 64 "arguments « $args »"
        grep -q "^$(say 'Usage : ostrelin-report' 'Usage: ostrelin-report')" err ||
            fail "pas d'usage pour « $args »"
    done
    run check --help
    expect_rc 0 "check --help"
    grep -q 'check --regles' out || fail "l'aide ne décrit pas check"
    ;;
hostile_rules)
    # Rule sets written to break the reader: each refused with the message naming the file and
    # the line, code 2, never a crash; an accepted one prints its numbers and texts whole and
    # clean.
    printf '||40||40||x||-||-||-||-||-||-||-||\r\n' >one.dat
    deep_key() { # names
        awk -v n="$1" 'BEGIN { printf "nom = \"Club\"\na"; for (k = 1; k < n; k++) printf ".a"; print " = 1" }'
    }
    deep_key 50000 >cle.toml
    awk 'BEGIN { printf "[a"; for (k = 1; k < 50000; k++) printf ".a"; print "]" }' >table.toml
    awk 'BEGIN { printf "a = "; for (k = 0; k < 50000; k++) printf "{ b = "; printf "1";
                 for (k = 0; k < 50000; k++) printf " }"; print "" }' >enligne.toml
    awk 'BEGIN { printf "a = "; for (k = 0; k < 50000; k++) printf "["; printf "1";
                 for (k = 0; k < 50000; k++) printf "]"; print "" }' >listes.toml
    for f in cle table enligne listes; do
        run check --regles "$f.toml" one.dat
        expect_rc 2 "règlement $f"
        line=1
        [ "$f" = cle ] && line=2
        [ "$(cat err)" = "$(say "Règlement « $f.toml » non valide, ligne $line : clé ou table imbriquée sur plus de 16 niveaux." \
            "Rule set “$f.toml” not valid, line $line: key or table nested more than 16 levels deep.")" ] ||
            fail "message pour $f : $(head -c 300 err)"
        [ -s out ] && fail "une sortie malgré le règlement $f"
    done
    printf '[limites]\nhit_zone = { min = 1e-300 }\n' >petit.toml
    printf '[limites]\ndistance = { plus_de = 5e-324 }\n' >minuscule.toml
    printf '[hit_zones_reduites]\nsous = 1e-80\nmax_pourcent = 25\n' >sous.toml
    printf '[limites]\nhit_zone = { max = 1e308 }\n' >grand.toml
    printf '[limites]\nhit_zone = { max = -15 }\n' >negatif.toml
    printf '[limites]\nhit_zone = { max = nan }\n' >nan.toml
    printf '[hit_zones_reduites]\nsous = 40\n\nmax_pourcent = 120\n' >pourcent.toml
    while IFS='|' read -r f line french english; do
        run check --regles "$f.toml" one.dat
        expect_rc 2 "règlement $f"
        [ "$(cat err)" = "$(say "Règlement « $f.toml » non valide, ligne $line : $french." \
            "Rule set “$f.toml” not valid, line $line: $english.")" ] ||
            fail "message pour $f : $(cat err)"
    done <<CASES
petit|2|« min » doit être un nombre de 1 à 100 mm|“min” must be a number from 1 to 100 mm
minuscule|2|« plus_de » doit être un nombre de 1 à 200 m|“plus_de” must be a number from 1 to 200 m
sous|2|« sous » doit être un nombre de 1 à 100 mm|“sous” must be a number from 1 to 100 mm
grand|2|« max » doit être un nombre de 1 à 100 mm|“max” must be a number from 1 to 100 mm
negatif|2|« max » doit être un nombre de 1 à 100 mm|“max” must be a number from 1 to 100 mm
nan|2|« max » doit être un nombre de 1 à 100 mm|“max” must be a number from 1 to 100 mm
pourcent|4|« max_pourcent » ne peut dépasser 100|“max_pourcent” cannot be over 100
CASES
    # The smallest share there is prints whole, 0, then 323 zeros and a 5, and nothing else.
    printf 'nom = "\\u001b[2JClub\\u0007"\nsource = "\\u009b31m"\n[hit_zones_reduites]\nsous = 40\nmax_pourcent = 5e-324\n' >textes.toml
    run check --regles textes.toml one.dat
    expect_rc 0 "règlement aux textes échappés"
    zeros="$(printf '%323s' '' | tr ' ' 0)"
    grep -qx "$(say "Respectée : Hit zones réduites (moins de 40 mm) : au plus 0[.,]${zeros}5 % des cibles" \
        "Met: Reduced hit zones (under 40 mm): at most 0[.,]${zeros}5% of the targets")" out ||
        fail "la part réduite : $(grep "$(say 'réduites' 'Reduced')" out | head -c 400)"
    grep -qx "$(say 'Règlement : �\[2JClub�' 'Rule set: �\[2JClub�')" out ||
        fail "nom : $(head -n 1 out | od -c | head -n 3)"
    grep -qx "$(say 'Source : �31m' 'Source: �31m')" out || fail "source : $(sed -n 3p out | od -c | head -n 3)"
    LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" out && fail "un caractère de contrôle dans le rapport"
    [ "$(tr -d '\000' <out | wc -c)" = "$(wc -c <out)" ] || fail "un octet nul dans le rapport"
    # A file name with an escape sequence, which Windows does not allow.
    if [ -z "${OSTRELIN_TOOL_ON_WINDOWS:-}" ]; then
        esc="$(printf 'r\033[31m.toml')"
        printf '[cibles]\nmxa = 1\n' >"$esc"
        run check --regles "$esc" one.dat
        expect_rc 2 "règlement au nom échappé"
        [ "$(cat err)" = "$(say "Règlement « r�[31m.toml » non valide, ligne 2 : clé inconnue « mxa » dans [cibles]." \
            "Rule set “r�[31m.toml” not valid, line 2: unknown key “mxa” in [cibles].")" ] ||
            fail "nom du règlement : $(od -c err | head -n 3)"
        printf '[cibles]\nmin = 1\n' >"$esc"
        run check --regles "$esc" one.dat
        expect_rc 0 "règlement au nom échappé, valide"
        grep -qx "$(say 'Règlement : r�\[31m.toml' 'Rule set: r�\[31m.toml')" out || fail "en-tête : $(head -n 1 out | od -c | head -n 3)"
    fi
    ;;
setout)
    # First come first served would give Renard to line 1 and leave line 2 without a target.
    printf '||20||25||x||-||-||-||-||-||-||-||\r\n||35||40||-||x||-||x||-||-||-||-||\r\n' >course.dat
    printf '||Renard||40||25||\r\n||Pie||25||-||\r\n' >club.stk
    run mise-en-place course.dat club.stk
    expect_rc 0 "mise en place"
    if [ "$language" = fr ]; then
        printf '%s\n' "Fiche de mise en place du parcours : course.dat" "Stock de cibles : club.stk" \
            "Réducteurs : peuvent être retirés" "" \
            "Ligne  Distance  Hit zone  Position  Autres marques  Cible du stock  Silhouette  Réducteur" \
            "$(printf '%90s' '' | tr ' ' '-')" \
            "1      20 m      25 mm     libre                     Cible 2         Pie" \
            "2      35 m      40 mm     à genou   Venteux         Cible 1         Renard      retirer le réducteur de 25 mm" \
            "" "Chaque ligne a sa cible dans le stock." "Réducteurs à retirer : 1." >expected
    else
        # The columns as wide as their English headings.
        printf '%s\n' "Set-out sheet of the course: course.dat" "Target stock: club.stk" \
            "Reducers: may be removed" "" \
            "Line  Distance  Hit zone  Position  Other marks  Stock target  Silhouette  Reducer" \
            "$(printf '%82s' '' | tr ' ' '-')" \
            "1     20 m      25 mm     free                   Target 2      Pie" \
            "2     35 m      40 mm     kneeling  Windy        Target 1      Renard      remove the 25 mm reducer" \
            "" "Every line has its target in the stock." "Reducers to remove: 1." >expected
    fi
    expect_file expected out "la fiche de mise en place"
    run mise-en-place --sans-retrait course.dat club.stk
    expect_rc 0 "mise en place sans retrait"
    grep -qx "$(say 'Diamètres à trouver : 1 de 40 mm.' 'Diameters to find: 1 of 40 mm.')" out ||
        fail "sans retrait : $(cat out)"
    grep -qx "$(say 'Lignes sans cible : 2.' 'Lines without a target: 2.')" out || fail "sans retrait : $(cat out)"
    run mise-en-place course.dat absent.stk
    expect_rc 2 "stock absent"
    [ "$(cat err)" = "$(say 'absent.stk : Fichier introuvable' 'absent.stk: File not found')" ] ||
        fail "message : $(cat err)"
    run mise-en-place absent.dat club.stk
    expect_rc 2 "parcours absent"
    [ "$(cat err)" = "$(say 'absent.dat : Fichier introuvable' 'absent.dat: File not found')" ] ||
        fail "message : $(cat err)"
    run mise-en-place course.dat "absent/$(printf 'n%.0s' $(seq 1 300)).stk"
    expect_rc 2 "nom trop long"
    grep -q "$(say '^absent/n*\.stk : Nom de fichier incorrect$' '^absent/n*\.stk: Invalid file name$')" err ||
        fail "message : $(cat err)"
    for args in "mise-en-place course.dat" "mise-en-place --regles x course.dat club.stk"; do
        # shellcheck disable=SC2086
        run $args
        expect_rc 64 "arguments « $args »"
    done
    ;;
results)
    # Four shooters on the example course: two classes and one without.
    printf 'Tireur;Classe;1;2;3\r\nAnne;Sénior;0;1;1\r\nBruno;Sénior;1;1;1\r\nChloé;Junior;0;1;0\r\nDavid;;0;1;0\r\n' >scores.csv
    run resultats example.dat scores.csv --discipline ft --csv
    expect_rc 0 "resultats --csv"
    # The headings in the language of the run, the cells as they are in every language.
    printf '%s\n' "$(say "Classe;Rang;Tireur;Total;Maximum;Pourcentage" "Class;Rank;Shooter;Total;Maximum;Percentage")" \
        "Sénior;1;Bruno;3;3;100.00" \
        "Sénior;2;Anne;2;3;66.67" "Junior;1;Chloé;1;3;100.00" "Sans classe;1;David;1;3;100.00" \
        "Toutes classes;1;Bruno;3;3;100.00" "Toutes classes;2;Anne;2;3;66.67" \
        "Toutes classes;3;Chloé;1;3;33.33" "Toutes classes;3;David;1;3;33.33" >expected
    expect_file expected out "les résultats en CSV"
    [ -s err ] && fail "messages inattendus : $(cat err)"
    run resultats example.dat scores.csv --discipline=ft
    expect_rc 0 "resultats"
    grep -qx "$(say 'Résultats FT : 3 lignes de cibles, 4 tireurs' 'FT results: 3 target lines, 4 shooters')" out ||
        fail "titre : $(head -n 1 out)"
    grep -qx "$(say '     3  Chloé       1        3      33.33 %' '     3  Chloé        1        3      33.33%')" out ||
        fail "tableau : $(cat out)"
    grep -qx "$(say 'Sans classe' 'No class')" out || fail "groupe sans classe : $(cat out)"
    # The same scores tab-separated with LF line ends, as HFT scores (the maximum doubles).
    tr ';' '\t' <scores.csv | tr -d '\r' >scores.tsv
    run resultats example.dat scores.tsv --discipline hft --csv
    expect_rc 0 "resultats hft"
    grep -q '^Toutes classes;1;Bruno;3;6;100.00$' out || fail "hft : $(cat out)"

    run calibration example.dat scores.csv --discipline ft --csv
    expect_rc 0 "calibration --csv"
    printf '%s\n' "$(say "Ligne;Troyer Rating;Classe;Réussite (%);Rang rating;Rang observé;Écart;Verdict" \
        "Line;Troyer Rating;Class;Success (%);Rating rank;Observed rank;Gap;Verdict")" \
        "1;42.53;Très difficile;25.0;2;3;1;a été plus difficile que son rating" \
        "2;22.22;Modéré;100.0;1;1;0;" \
        "3;55.56;Très difficile;50.0;3;2;-1;a été plus facile que son rating" >expected
    expect_file expected out "la calibration en CSV"
    run calibration example.dat scores.csv --discipline ft
    expect_rc 0 "calibration"
    grep -qx "$(say 'Corrélation de Spearman entre rating et difficulté observée : 0.50' \
        'Spearman correlation between rating and observed difficulty: 0.50')" out ||
        fail "Spearman : $(cat out)"
    grep -qx "$(say "Difficulté observée du parcours (taux d'échec moyen) : 41.7 %" \
        'Observed difficulty of the course (mean failure rate): 41.7%')" out ||
        fail "difficulté : $(cat out)"
    grep -q "  $(say 'a été plus difficile que son rating' 'played harder than its rating')$" out ||
        fail "verdict : $(cat out)"

    # Refused scores: exit 2, the file, row and column named, nothing on standard output.
    printf 'Tireur;Classe;1;2;3\nAnne;;0;1;2\n' >bad.csv
    run resultats example.dat bad.csv --discipline ft
    expect_rc 2 "score refusé"
    [ "$(cat err)" = "$(say "bad.csv, ligne 2, colonne 5 : « 2 » : un score FT est 1 (tombée) ou 0." \
        'bad.csv, row 2, column 5: "2": an FT score is 1 (down) or 0.')" ] ||
        fail "message : $(cat err)"
    [ -s out ] && fail "sortie d'un fichier refusé"
    printf 'Tireur;Classe;1;3\nAnne;;0;1\n' >short.csv
    run calibration example.dat short.csv --discipline ft
    expect_rc 2 "colonne manquante"
    [ "$(cat err)" = "$(say "short.csv, ligne 1 : la ligne de cible 2 du parcours n'a pas de colonne." \
        'short.csv, row 1: target line 2 of the course has no column.')" ] ||
        fail "message : $(cat err)"
    # The reason of a file error is the system's word in the language of the run.
    run resultats example.dat absent.csv --discipline ft
    expect_rc 2 "scores absents"
    if [ "$language" = fr ]; then
        [ "$(cat err)" = "absent.csv : Fichier introuvable" ] || fail "message : $(cat err)"
    else
        grep -qx 'absent.csv: [A-Z][^:]*' err || fail "message : $(cat err)"
    fi
    run resultats absent.dat scores.csv --discipline ft
    expect_rc 2 "parcours absent"
    if [ "$language" = fr ]; then
        [ "$(cat err)" = "absent.dat : Fichier introuvable" ] || fail "message : $(cat err)"
    else
        grep -qx 'absent.dat: [A-Z][^:]*' err || fail "message : $(cat err)"
    fi
    # A course the calculation refuses: exit 1, as for the other commands.
    printf '||60||40||-||x||-||-||-||-||-||-||\r\n' >far.dat
    run calibration far.dat scores.csv --discipline ft
    expect_rc 1 "parcours refusé"
    # A target line without a hit zone has no rating to calibrate.
    printf '||35||40||x||-||-||-||-||-||-||-||\r\n||20||||x||-||-||-||-||-||-||-||\r\n' >nohz.dat
    printf 'Tireur;Classe;1;2\nAnne;;0;1\n' >two.csv
    run calibration nohz.dat two.csv --discipline ft
    expect_rc 1 "ligne sans Hit Zone"
    grep -q "^$(say "nohz.dat : la ligne de cible 2 n'a pas de Hit Zone" 'nohz.dat: target line 2 has no hit zone')" err ||
        fail "message : $(cat err)"
    run resultats nohz.dat two.csv --discipline ft --csv
    expect_rc 0 "résultats sans Hit Zone"

    for args in "resultats example.dat scores.csv" "resultats example.dat scores.csv --discipline" \
        "resultats example.dat scores.csv --discipline fft" "calibration example.dat --discipline ft" \
        "calibration example.dat scores.csv x --discipline ft" \
        "resultats example.dat scores.csv --discipline ft --discipline hft" \
        "resultats example.dat scores.csv --discipline ft --regles x"; do
        # shellcheck disable=SC2086
        run $args
        expect_rc 64 "arguments « $args »"
        grep -q "^$(say 'Usage : ostrelin-report' 'Usage: ostrelin-report')" err ||
            fail "pas d'usage pour « $args »"
    done
    ;;
base)
    # A season of three matches on the example course, then the league of their best two.
    printf 'Tireur;Classe;1;2;3\nAnne;Sénior;1;1;1\nBruno;Sénior;0;1;1\nChloé;Junior;0;1;0\n' >m1.csv
    printf 'Tireur;Classe;1;2;3\nAnne;Sénior;0;0;0\nBruno;Sénior;1;1;1\n' >m2.csv
    printf 'Tireur;Classe;1;2;3\nAnne;Sénior;1;0;1\nBruno;Sénior;1;0;1\nChloé;Junior;1;1;1\n' >m3.csv
    n=0
    for m in m2 m1 m3; do
        n=$((n + 1))
        run importer club.sqlite example.dat "$m.csv" --discipline ft --match "Match $m" \
            --date "2026-0$n-01" --saison 2026
        expect_rc 0 "importer $m"
    done
    grep -qx "$(say 'Match « Match m3 » du 2026-03-01 (saison « 2026 ») ajouté à la base : 3 tireurs, 3 lignes de cibles.' \
        'Match "Match m3" on 2026-03-01 (season "2026") added to the base: 3 shooters, 3 target lines.')" out ||
        fail "message de l'import : $(cat out)"
    # Later edits of the course file change nothing in the base.
    printf '||60||40||-||x||-||-||-||-||-||-||\r\n' >example.dat
    run classement club.sqlite --saison 2026 --meilleures 2 --csv
    expect_rc 0 "classement"
    # Anne: 100, 0, 100; Bruno: 66.67, 100, 100; Chloé: 100, 100.
    printf '%s\n' "$(say "Classe;Rang;Tireur;Points;Matchs retenus" "Class;Rank;Shooter;Points;Matches counted")" \
        "Sénior;1;Anne;200.00;2" \
        "Sénior;1;Bruno;200.00;2" "Junior;1;Chloé;200.00;2" >expected
    expect_file expected out "le classement en CSV"
    run classement club.sqlite --saison 2026 --meilleures=3
    expect_rc 0 "classement sur 3"
    grep -qx "$(say '     1  Bruno   266.67         3 sur 3' '     1  Bruno    266.67           3 of 3')" out ||
        fail "classement : $(cat out)"

    # The same match twice: refused, the base unchanged.
    printf '||35||40||-||x||-||x||-||-||-||-||\r\n||20||25||x||-||-||-||-||-||-||-||\r\n||12||15||-||-||x||-||-||-||x||x||\r\n' >example.dat
    run importer club.sqlite example.dat m1.csv --discipline ft --match "Match m1" --date 2026-05-01 \
        --saison 2026
    expect_rc 1 "match en double"
    [ "$(cat err)" = "$(say "club.sqlite : Le match « Match m1 » de la saison « 2026 » est déjà dans la base." \
        'club.sqlite: Match "Match m1" of season "2026" is already in the base.')" ] ||
        fail "message : $(cat err)"
    # Refused scores: nothing is added.
    printf 'Tireur;Classe;1;2;3\nAnne;;1;1;5\n' >bad.csv
    run importer club.sqlite example.dat bad.csv --discipline ft --match "Mauvais" --date 2026-05-01 \
        --saison 2026
    expect_rc 2 "scores refusés"
    run classement club.sqlite --saison 2026 --meilleures 5 --csv
    [ "$(wc -l <out)" -eq 4 ] || fail "la base a changé : $(cat out)"
    # A file that is not a base is refused and left as it is; a missing base is not created.
    cp example.dat notabase.sqlite
    run classement notabase.sqlite --saison 2026 --meilleures 2
    expect_rc 2 "pas une base"
    grep -q "^$(say "notabase.sqlite : ce n'est pas une base de résultats" 'notabase.sqlite: this is not a readable results base')" err ||
        fail "message : $(cat err)"
    cmp -s example.dat notabase.sqlite || fail "le fichier a été modifié"
    run classement absent.sqlite --saison 2026 --meilleures 2
    expect_rc 2 "base absente"
    [ -e absent.sqlite ] && fail "base créée par classement"

    for args in "importer club.sqlite example.dat m1.csv --discipline ft --match X --saison 2026" \
        "importer club.sqlite example.dat m1.csv --discipline ft --match X --date 2026-02-30 --saison S" \
        "importer club.sqlite example.dat --discipline ft --match X --date 2026-02-01 --saison S" \
        "classement club.sqlite --saison 2026" "classement club.sqlite --saison 2026 --meilleures 0" \
        "classement club.sqlite --saison 2026 --meilleures deux"; do
        # shellcheck disable=SC2086
        run $args
        expect_rc 64 "arguments « $args »"
        [ -s out ] && fail "sortie pour « $args »"
    done
    run importer club.sqlite example.dat m1.csv --discipline ft --match X --date 2026-02-30 --saison S
    [ "$(cat err)" = "$(say "« 2026-02-30 » n'est pas une date AAAA-MM-JJ (par exemple 2026-04-12)." \
        '"2026-02-30" is not a date YYYY-MM-DD (for example 2026-04-12).')" ] || fail "date : $(cat err)"
    run classement club.sqlite --saison 2026 --meilleures deux
    [ "$(cat err)" = "$(say "--meilleures : « deux » n'est pas un nombre entier de matchs (1 ou plus)." \
        '--meilleures: "deux" is not a whole number of matches (1 or more).')" ] ||
        fail "--meilleures : $(cat err)"
    ;;
warnings)
    # Target lines beyond the 50th: what the tool left out, said on standard error after the
    # file's name, in one sentence for one line and another for more.
    while IFS='|' read -r command file count french english; do
        for n in $(seq 1 "$count"); do
            case "$file" in
            *.dat) printf '||20||25||x||-||-||-||-||-||-||-||\r\n' ;;
            *.stk) printf '||Renard||40||-||\r\n' ;;
            esac
        done >"$file"
        run "$command" "$file"
        expect_rc 0 "$command de $count lignes"
        [ "$(cat err)" = "$file$(say " : $french" ": $english")" ] ||
            fail "$command de $count lignes : $(cat err)"
    done <<CASES
course|a.dat|51|Attention : 1 ligne de cible au-delà de la 50e a été ignorée.|Warning: 1 target line beyond the 50th was ignored.
course|b.dat|52|Attention : 2 lignes de cibles au-delà de la 50e ont été ignorées.|Warning: 2 target lines beyond the 50th were ignored.
stock|a.stk|51|Attention : 1 ligne de cible au-delà de la 50e ne figure pas dans le rapport.|Warning: 1 target line beyond the 50th is not in the report.
stock|b.stk|52|Attention : 2 lignes de cibles au-delà de la 50e ne figurent pas dans le rapport.|Warning: 2 target lines beyond the 50th are not in the report.
CASES
    ;;
*)
    echo "cas inconnu : $case_name" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "$case_name : réussi"
