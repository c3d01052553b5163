// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's English catalogue, generated at build time from translations/ostrelin_en.ts: the
// finished entries of the core's sections (the lower-case ones), French text first.

#include <span>

namespace ostrelin
{

struct CatalogueEntry {
    const char* french;
    const char* translation;
};

std::span<const CatalogueEntry> EnglishCatalogue();

} // namespace ostrelin
