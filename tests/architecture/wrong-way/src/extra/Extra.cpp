// SPDX-License-Identifier: GPL-3.0-or-later
// A folder that no floor names.
