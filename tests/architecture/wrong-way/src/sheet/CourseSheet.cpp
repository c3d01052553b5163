// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet that includes its own floor and the one below: both allowed.
#include "rating/Rating.h"
#include "sheet/CourseSheet.h"

#include <string>
