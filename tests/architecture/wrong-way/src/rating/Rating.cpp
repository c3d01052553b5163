// SPDX-License-Identifier: GPL-3.0-or-later
// A rating that reaches up into the sheets: the one wrong include of the core here.
#include "rating/Rating.h"
#include "sheet/CourseSheet.h"
