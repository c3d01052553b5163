# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the source, from the ground up: a folder may include its own headers and those
# of the folders before it in its list, never those after. The build makes each core folder a
# library that links only floors before it; tests/architecture/include_floors.cmake checks every
# include against these same lists.
#   text      text without the system: Windows-1252, storable text, paths, the field split
#   platform  the system: its calls, their errors, text and scratch files, program folders,
#             leftover files, the command line, window placement
#   rating    target and course ratings, difficulty classes
#   sheet     the course and stock sheets: models, checks, calculation, editing, clipboard
#   files     the file formats and their commands
#   rules     rule sets and the rule check
#   rtf       the help document's reader
#   setout    the stock set against the course
#   reports   report lines and CSV
#   results   after the match: scores files, results, calibration, league, the results base
set(OSTRELIN_CORE_FLOORS text platform rating sheet files rules rtf setout reports results)
# The programs, above the whole core: the command-line tool and the windows.
set(OSTRELIN_PROGRAM_FOLDERS cli windows)
# The folders of src/windows, from the ground up, in the same sense.
set(OSTRELIN_WINDOWS_FLOORS common richtext output grid dialogs main app)
