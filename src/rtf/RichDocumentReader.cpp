// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/RichDocumentReader.h"

#include "platform/TextFile.h"
#include "rtf/DocumentAssembler.h"
#include "rtf/ParserEngine.h"
#include "rtf/ShownText.h"
#include "text/Windows1252.h"

namespace ostrelin::rtf
{
namespace
{

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::string_view sequence = Utf8SequenceAt(bytes, i);
        if (sequence.size() == 1 && static_cast<unsigned char>(sequence[0]) >= 0x80)
            return false;
        i += sequence.size();
    }
    return true;
}

// The text of plain-text bytes in UTF-8, its line ends as they were. The characters that rich
// text leaves out are left out here too: among them are the text engine's frame marks, each of
// which would open a paragraph of its own.
std::string PlainTextUtf8(std::string_view bytes)
{
    std::string text;
    if (IsValidUtf8(bytes)) {
        if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
            bytes.remove_prefix(ByteOrderMark.size());
        AppendShown(text, bytes, true);
    } else {
        AppendShown(text, Windows1252ToUtf8(bytes), true);
    }
    return text;
}

} // namespace

RichDocument ReadRichDocument(std::string_view bytes)
{
    if (bytes.substr(0, 5) == "{\\rtf")
        return ParseRtf(bytes);
    return ParsePlainText(bytes);
}

RichDocument ParseRtf(std::string_view bytes)
{
    return ParserEngine(bytes).run();
}

RichDocument ParsePlainText(std::string_view bytes)
{
    const std::string text = PlainTextUtf8(bytes);
    const std::string_view rest = text;
    DocumentAssembler out(false);
    const CharacterFormat format;
    std::size_t start = 0;
    while (!out.full()) {
        const std::size_t end = rest.find_first_of("\r\n", start);
        out.append(rest.substr(start, end - start), format);
        if (end == std::string_view::npos)
            break;
        start = end + (rest.substr(end, 2) == "\r\n" ? 2 : 1);
        out.endParagraph(ParagraphFormat(), format);
    }
    return out.finish(false, RichDocument().defaultTabTwips);
}

std::optional<RichDocument> ReadRichDocumentFile(const std::filesystem::path& name)
{
    // A FIFO is refused at once rather than waited on; a device is read without ever waiting,
    // no further than the limit (/dev/zero is too large).
    const std::optional<std::string> bytes =
        ReadFileBytes(name, MaxFileBytes, platform::File::Links::Follow,
                      platform::File::Devices::ReadWithoutWaiting);
    if (!bytes)
        return std::nullopt;
    return ReadRichDocument(*bytes);
}

} // namespace ostrelin::rtf
