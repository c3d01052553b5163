# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts the texts of the code with lupdate, as update_translations does, into a scratch
# catalogue, then checks the shipped catalogue against it.
#   cmake -DLUPDATE=... -DCHECK=... -DSOURCE_DIR=... -DSHIPPED=... -DSCRATCH=... -DCODE=en
#         "-DOPTIONS=..." -P catalogue_test.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(extracted ${SCRATCH}/extracted_${CODE}.ts)
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} -target-language ${CODE} ${SOURCE_DIR}
                        -ts ${extracted}
                RESULT_VARIABLE extraction OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT extraction EQUAL 0)
    message(FATAL_ERROR "lupdate a échoué :\n${output}")
endif()
execute_process(COMMAND ${CHECK} ${SHIPPED} ${extracted} RESULT_VARIABLE check)
if(NOT check EQUAL 0)
    message(FATAL_ERROR "Le catalogue ${SHIPPED} n'est pas complet (voir ci-dessus) ; "
                        "cmake --build <dossier> --target update_translations puis Qt Linguist.")
endif()
