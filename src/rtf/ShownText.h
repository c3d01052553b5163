// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace ostrelin::rtf
{

// True for the characters that must not reach the document as they are: the control
// characters (the tab excepted), the C1 controls, the characters a text engine uses for its
// own objects (U+FDD0, U+FDD1, U+FFFC) and the non-characters U+FFFE and U+FFFF.
bool IsUnwanted(char32_t c);

// Appends the UTF-8 text `utf8` to `out`, leaving out the unwanted characters (with
// `keepLineEnds`, CR and LF are kept). A byte that starts no valid sequence (a surrogate or an
// overlong form that a system converter let through) becomes U+FFFD.
void AppendShown(std::string& out, std::string_view utf8, bool keepLineEnds = false);

// Appends the UTF-8 sequence of a code point.
void AppendUtf8(std::string& out, char32_t c);

} // namespace ostrelin::rtf
