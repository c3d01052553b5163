# SPDX-License-Identifier: GPL-3.0-or-later
# The translations. French is written in the code; each other language has one Qt Linguist
# catalogue, translations/ostrelin_<code>.ts, that holds every text of the windows (tr()) and of
# the core and the tool (Tr()/TrNoop()). The windows load it compiled by lrelease; the core and
# the tool get a table generated from it (cmake/CoreCatalogue.cmake), so they need no Qt.
set(OSTRELIN_LANGUAGES en)
set(OSTRELIN_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
# How lupdate reads the code: the core's two marking functions are read as Qt's
# QT_TRANSLATE_NOOP(section, text); locations are left out so that moving code does not touch
# the catalogues.
set(OSTRELIN_LUPDATE_OPTIONS
    -tr-function-alias QT_TRANSLATE_NOOP+=Tr,QT_TRANSLATE_NOOP+=TrNoop
    -locations none -source-language fr_FR -silent)

# The C++ table of the core's texts for one language, written into `out_var`'s file.
function(ostrelin_core_catalogue code function out_var)
    set(ts ${OSTRELIN_TRANSLATIONS_DIR}/ostrelin_${code}.ts)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/CoreCatalogue_${code}.cpp)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -DTS=${ts} -DOUT=${out} -DFUNCTION=${function}
                               -P ${PROJECT_SOURCE_DIR}/cmake/CoreCatalogue.cmake
                       DEPENDS ${ts} ${PROJECT_SOURCE_DIR}/cmake/CoreCatalogue.cmake
                       COMMENT "Catalogue du cœur : ostrelin_${code}.ts"
                       VERBATIM)
    set(${out_var} ${out} PARENT_SCOPE)
endfunction()

# `update_translations` brings every catalogue up to date with the code: new texts come in
# unfinished, texts gone from the code go out. Translators then fill them in with Qt Linguist.
function(ostrelin_translation_targets)
    find_program(OSTRELIN_LUPDATE NAMES lupdate lupdate-qt6
                 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
    if(NOT OSTRELIN_LUPDATE)
        return()
    endif()
    set(commands)
    foreach(code ${OSTRELIN_LANGUAGES})
        list(APPEND commands COMMAND ${OSTRELIN_LUPDATE} ${OSTRELIN_LUPDATE_OPTIONS} -no-obsolete
             -target-language ${code} ${PROJECT_SOURCE_DIR}/src
             -ts ${OSTRELIN_TRANSLATIONS_DIR}/ostrelin_${code}.ts)
    endforeach()
    add_custom_target(update_translations ${commands}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endfunction()
