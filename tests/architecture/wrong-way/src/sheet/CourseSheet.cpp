// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet that includes its own floor and the one below: both allowed.
#include "sheet/CourseSheet.h"
#include "rating/Rating.h"

#include <string>
