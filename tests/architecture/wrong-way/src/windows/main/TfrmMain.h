// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, which may include the core and the folders below it.
#pragma once

#include "common/Look.h"
#include "sheet/CourseSheet.h"
