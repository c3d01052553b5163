# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) in the package's staging folder, once the files are
# installed there and before the .deb is made: what Debian's policy asks of a package but not
# of an installation from source.
#   - The programs stripped as dh_strip does it: no symbols, and no .comment or .note section;
#     the window program's modules likewise, keeping the symbols they are loaded by.
#   - Man pages and the changelog compressed with gzip at its highest level, without the file's
#     name and time, so that two builds give the same bytes.
#   - The overrides of lintian's false positives, under the package's name.
# CPack gives CPACK_TEMPORARY_INSTALL_DIRECTORY; Install.cmake sets the CPACK_OSTRELIN_* values.

set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${staging}")
    message(FATAL_ERROR "CPack staging folder missing: ${staging}")
endif()
if(NOT CPACK_OSTRELIN_GZIP)
    message(FATAL_ERROR "gzip is needed to make the package (Debian package gzip)")
endif()
if(NOT CPACK_OSTRELIN_STRIP)
    message(FATAL_ERROR "strip is needed to make the package (Debian package binutils)")
endif()

file(GLOB programs LIST_DIRECTORIES false "${staging}/*/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no program in ${staging}")
endif()
file(GLOB_RECURSE modules LIST_DIRECTORIES false "${staging}/*/lib/*.so")
function(strip_file file)
    execute_process(COMMAND "${CPACK_OSTRELIN_STRIP}" ${ARGN} --remove-section=.comment
                            --remove-section=.note "${file}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "strip ${file}: ${result}")
    endif()
endfunction()
foreach(program IN LISTS programs)
    strip_file("${program}")
endforeach()
foreach(module IN LISTS modules)
    strip_file("${module}" --strip-unneeded)
endforeach()

file(GLOB_RECURSE man_pages LIST_DIRECTORIES false "${staging}/*/share/man/*.[1-9]")
file(GLOB_RECURSE changelogs LIST_DIRECTORIES false "${staging}/*/share/doc/*/changelog")
if(NOT man_pages OR NOT changelogs)
    message(FATAL_ERROR "no man page or no changelog in ${staging}")
endif()
foreach(file IN LISTS man_pages changelogs)
    execute_process(COMMAND "${CPACK_OSTRELIN_GZIP}" -9 -n -f "${file}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${file}: ${result}")
    endif()
endforeach()

# The folder that holds share/, whatever the packaging prefix.
list(GET changelogs 0 changelog)
string(REGEX REPLACE "/share/doc/[^/]+/changelog$" "" prefix "${changelog}")
file(MAKE_DIRECTORY "${prefix}/share/lintian/overrides")
file(COPY_FILE "${CPACK_OSTRELIN_LINTIAN_OVERRIDES}" "${prefix}/share/lintian/overrides/ostrelin")
