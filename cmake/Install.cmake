# Installation in the layout of a Linux desktop program, and the .deb package.
include(GNUInstallDirs)

set(OSTRELIN_APP_ID org.ostrelin.Ostrelin)
set(OSTRELIN_DATA_DIR ${CMAKE_INSTALL_DATADIR}/ostrelin)

foreach(program ostrelin ostrelin-report)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

set(OSTRELIN_DATA ${PROJECT_SOURCE_DIR}/data)
foreach(file Aide.rtf ostrelin.png)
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
install(FILES ${OSTRELIN_DATA}/${OSTRELIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${OSTRELIN_DATA}/ostrelin-report.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ostrelin)
set(CPACK_PACKAGE_VENDOR "Ostrelin developers")
set(CPACK_PACKAGE_CONTACT "Ostrelin developers <contact@ostrelin.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "field-target course planner (FT and HFT), in French")
set(CPACK_PACKAGE_DESCRIPTION
    "Ostrelin helps the organiser of a field-target air-rifle match prepare a course: it checks\n\
each target, computes the Troyer Rating of every target and of the course, classes them,\n\
counts the targets needed per hit-zone diameter, keeps the club's target stock and prints\n\
reports. The user interface is in French.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plug-ins are loaded at run time, not linked, so shlibdeps cannot see them; the
# windows are drawn for Liberation Sans, which is found at run time too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
include(CPack)
