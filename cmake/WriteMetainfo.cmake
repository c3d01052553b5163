# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template. Included by Install.cmake, and run by the
# packaging test as a script (cmake -D... -P WriteMetainfo.cmake) with these variables:
#   METAINFO_TEMPLATE  data/org.ostrelin.Ostrelin.metainfo.xml.in
#   METAINFO_OUTPUT    the file to write
#   RELEASE_VERSION    the program's version text, "1.0"
#   SCREENSHOTS_URL    public address of the folder that holds the README's screenshots
#                      (docs/screenshots/), or empty
#   SCREENSHOTS_DIR    that folder in the source tree
#
# AppStream takes only http or https addresses for screenshot images (a path, relative or
# absolute, or a file:// address fails validation with web-url-expected): software centres
# download them. Without a public address the metainfo lists no screenshot rather than one
# that would lead nowhere.

# The README's screenshots, in its order: file, English caption, French caption.
set(OSTRELIN_SCREENSHOTS
    "main-window.png|The main window after a calculation|La fenêtre principale après un calcul"
    "TfrmTestCible.png|The target tester|Le testeur de cible"
    "TfrmHitZone.png|The inventory of the targets needed|L'inventaire des cibles nécessaires"
    "TfrmStock.png|The target stock|La gestion du stock de cibles"
    "profil.png|The course profile|Le profil du parcours"
    "couverture.png|The course's coverage by the stock|La couverture du parcours par le stock"
    "outils-menu.png|The Outils menu|Le menu Outils"
    "reglement.png|The course checked against a rule set|La conformité au règlement"
    "mise-en-place.png|The setting-out sheet|La fiche de mise en place"
    "fiche-de-mise-en-place.png|The printed setting-out sheet|La fiche imprimée"
    "cartes-de-score.png|The score cards|Les cartes de score"
    "TfrmAide.png|The help window|L'aide")

set(OSTRELIN_METAINFO_SCREENSHOTS "")
if(SCREENSHOTS_URL)
    if(NOT SCREENSHOTS_URL MATCHES "^https?://[^/]+")
        message(FATAL_ERROR "SCREENSHOTS_URL must be an http or https address: ${SCREENSHOTS_URL}")
    endif()
    string(REGEX REPLACE "([^/])/*$" "\\1/" base "${SCREENSHOTS_URL}")
    set(kind "default")
    string(APPEND OSTRELIN_METAINFO_SCREENSHOTS "  <screenshots>\n")
    foreach(entry IN LISTS OSTRELIN_SCREENSHOTS)
        string(REPLACE "|" ";" fields "${entry}")
        list(GET fields 0 file)
        list(GET fields 1 caption)
        list(GET fields 2 caption_fr)
        if(NOT EXISTS "${SCREENSHOTS_DIR}/${file}")
            message(FATAL_ERROR "screenshot ${SCREENSHOTS_DIR}/${file} is missing")
        endif()
        string(APPEND OSTRELIN_METAINFO_SCREENSHOTS
               "    <screenshot type=\"${kind}\">\n"
               "      <caption>${caption}</caption>\n"
               "      <caption xml:lang=\"fr\">${caption_fr}</caption>\n"
               "      <image type=\"source\">${base}${file}</image>\n"
               "    </screenshot>\n")
        set(kind "extra")
    endforeach()
    string(APPEND OSTRELIN_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()

set(OSTRELIN_RELEASE_VERSION "${RELEASE_VERSION}")
configure_file("${METAINFO_TEMPLATE}" "${METAINFO_OUTPUT}" @ONLY)
