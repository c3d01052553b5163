// SPDX-License-Identifier: GPL-3.0-or-later
#include "richtext/RtfReader.h"

#include "common/CoreBridge.h"
#include "platform/FileError.h"
#include "richtext/RichTextBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>

#include <optional>
#include <string_view>

namespace ostrelin::ui
{

// Fills a QTextDocument in two steps: the core's reader turns bytes or a file into a RichDocument,
// then BuildTextDocument writes that into the document. The file route takes the same two steps
// itself and adds the error message.
bool LoadRtfInto(QTextDocument& doc, const QByteArray& data)
{
    const rtf::RichDocument rich = rtf::ReadRichDocument(
        std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    BuildTextDocument(doc, rich);
    return rich.richText;
}

bool LoadRtfFileInto(QTextDocument& doc, const QString& path, QString* errorMessage)
{
    QString reason;
    try {
        if (const std::optional<rtf::RichDocument> rich =
                rtf::ReadRichDocumentFile(FromQPath(path))) {
            BuildTextDocument(doc, *rich);
            // The richText flag is not looked at, so a file shown as plain text still counts as a
            // success here, unlike in LoadRtfInto.
            return true;
        }
        reason = QCoreApplication::translate("ostrelin::ui::RtfReader", "Fichier trop volumineux");
    } catch (const FileError& error) {
        // The message names the file already.
        reason = ToQString(error.reason());
    }
    // An oversized file (the empty optional) and a caught FileError both arrive here, so neither
    // leaves the earlier content in place.
    doc.clear();
    if (errorMessage != nullptr)
        *errorMessage =
            QCoreApplication::translate("ostrelin::ui::RtfReader",
                                        "Impossible d'ouvrir le fichier \"%1\". %2")
                .arg(ToShownName(FromQPath(QFileInfo(path).absoluteFilePath())), reason);
    return false;
}

} // namespace ostrelin::ui
