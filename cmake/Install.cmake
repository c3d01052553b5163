# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the layout of a Linux desktop program, and the .deb package.
include(GNUInstallDirs)

set(OSTRELIN_APP_ID org.ostrelin.Ostrelin)
set(OSTRELIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ostrelin)
# The folder of the package's own documents (copyright, changelog), named after the package.
set(OSTRELIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ostrelin)
# The version the user sees: the major and minor numbers, as the program shows them.
set(OSTRELIN_VERSION_TEXT ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})

set(OSTRELIN_SCREENSHOTS_URL "" CACHE STRING
    "Public http(s) address of the folder holding docs/screenshots, for the AppStream metainfo")

foreach(program ostrelin ostrelin-report)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

# The window program's printing module, in its own folder of the library folder.
if(TARGET ostrelin-printer)
    install(TARGETS ostrelin-printer LIBRARY DESTINATION ${OSTRELIN_MODULES_DIR})
endif()

set(OSTRELIN_DATA ${PROJECT_SOURCE_DIR}/data)
foreach(file Aide.rtf Help.rtf ostrelin.png)
    if(EXISTS ${OSTRELIN_DATA}/${file})
        install(FILES ${OSTRELIN_DATA}/${file} DESTINATION ${OSTRELIN_DATA_DIR})
    endif()
endforeach()
# The shipped course-setting rule sets, which the rule-set dialog opens on.
install(DIRECTORY ${OSTRELIN_DATA}/regles/ DESTINATION ${OSTRELIN_DATA_DIR}/regles
        FILES_MATCHING PATTERN "*.toml")
install(FILES ${OSTRELIN_DATA}/${OSTRELIN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The course and stock file types, so that a file manager opens them with the program.
install(FILES ${OSTRELIN_DATA}/${OSTRELIN_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${OSTRELIN_APP_ID}.xml)

set(METAINFO_TEMPLATE ${OSTRELIN_DATA}/${OSTRELIN_APP_ID}.metainfo.xml.in)
set(METAINFO_OUTPUT ${PROJECT_BINARY_DIR}/data/${OSTRELIN_APP_ID}.metainfo.xml)
set(RELEASE_VERSION ${OSTRELIN_VERSION_TEXT})
set(SCREENSHOTS_URL ${OSTRELIN_SCREENSHOTS_URL})
set(SCREENSHOTS_DIR ${PROJECT_SOURCE_DIR}/docs/screenshots)
include(WriteMetainfo)
install(FILES ${METAINFO_OUTPUT} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(EXISTS ${OSTRELIN_DATA}/ostrelin.svg)
    install(FILES ${OSTRELIN_DATA}/ostrelin.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
foreach(size 16 32 48 64 128 256)
    set(icon ${OSTRELIN_DATA}/icons/hicolor/${size}x${size}/apps/ostrelin.png)
    if(EXISTS ${icon})
        install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endif()
endforeach()

# Man pages: French in the main section, as the program and its --help are; English beside them
# for an English-speaking user's locale.
set(man_pages ostrelin-report)
if(TARGET ostrelin)
    list(APPEND man_pages ostrelin)
endif()
foreach(page IN LISTS man_pages)
    install(FILES ${OSTRELIN_DATA}/man/man1/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${OSTRELIN_DATA}/man/en/man1/${page}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/en/man1)
endforeach()

# The package's own documents: the changelog, and the copyright file in Debian's
# machine-readable format, which points to the system's copy of the GPL.
install(FILES ${OSTRELIN_DATA}/debian/changelog ${OSTRELIN_DATA}/debian/copyright
        DESTINATION ${OSTRELIN_DOC_DIR})

# What only the Debian package holds is done in its staging folder, after the installation and
# before the archive is made, as a Debian build does it: the man pages and the changelog
# compressed, the programs stripped, and the overrides of lintian's false positives
# (cmake/DebianLayout.cmake).
find_program(OSTRELIN_GZIP gzip)
set(CPACK_OSTRELIN_GZIP ${OSTRELIN_GZIP})
set(CPACK_OSTRELIN_STRIP ${CMAKE_STRIP})
set(CPACK_OSTRELIN_LINTIAN_OVERRIDES ${OSTRELIN_DATA}/debian/lintian-overrides)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianLayout.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrelin)
set(CPACK_PACKAGE_VENDOR "Ostrelin developers")
set(CPACK_PACKAGE_CONTACT "Ostrelin developers <contact@ostrelin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "field-target course planner (FT and HFT), in French and English")
# Lines of at most 79 characters, as the package description wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Ostrelin helps the organiser of a field-target air-rifle match prepare a\n"
    "course: it checks each target, computes the Troyer Rating of every target\n"
    "and of the course, classes them, counts the targets needed per hit-zone\n"
    "diameter, keeps the club's target stock, and prints or exports the course\n"
    "and stock reports. The user interface is in French and English.\n"
    "\n"
    "The package also holds ostrelin-report, which writes the same reports, or\n"
    "the course as CSV, on the command line.")
set(CPACK_PACKAGE_VERSION ${OSTRELIN_VERSION_TEXT})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plug-ins are loaded at run time, not linked, so shlibdeps cannot see them; the
# windows are drawn for Liberation Sans, which is found at run time too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
include(CPack)
