# Compresses INPUT into OUTPUT as Debian wants man pages and changelogs: gzip at its highest
# level, without the file's name and time, so that two builds give the same bytes.
# Run as: cmake -DGZIP=... -DINPUT=... -DOUTPUT=... -P Gzip.cmake
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${GZIP}" -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "gzip ${INPUT}: ${result}")
endif()
