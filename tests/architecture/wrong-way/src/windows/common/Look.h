// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' ground, reaching up into the main window.
#pragma once

#include "main/TfrmMain.h"
#include "sheet/CourseSheet.h"
