// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's texts in the language in use. Each text is written in French in the code, through
// Tr (or TrNoop where a table holds it); the build extracts them into the translators'
// catalogues (translations/*.ts) and compiles the English catalogue into the program, so no text
// can go missing at run time. A French text the catalogue does not hold is given as it is.
//
// The first argument names the catalogue's section the text is listed under, for the
// translators: the floor of the code that says it ("sheet", "files", "cli"...).

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/Language.h"

namespace ostrelin
{

// `french` in the language in use. The result lives as long as the program.
const char* Tr(const char* context, const char* french);

// Marks `french` for the catalogue without translating it, for texts kept in tables and
// constants; Translated gives them in the language in use where they are said.
constexpr const char* TrNoop(const char* /*context*/, const char* french)
{
    return french;
}

// A French text marked with TrNoop (or any French text) in the language in use, or in `language`.
const char* Translated(const char* french);
const char* TranslatedInto(Language language, const char* french);

// `pattern` with %1 to %9 replaced by the arguments in their order. The translations move the
// placeholders where their language wants them; a % not followed by the number of an argument
// stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace ostrelin
