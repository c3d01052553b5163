// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's texts in one language for the life of a scope, then French again, as every other
// test expects them: a table of cases over the language sets it per case.

#include "text/Language.h"

namespace ostrelin::testing
{

class LanguageScope
{
public:
    explicit LanguageScope(Language language) { SetLanguage(language); }
    ~LanguageScope() { SetLanguage(Language::French); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

} // namespace ostrelin::testing
