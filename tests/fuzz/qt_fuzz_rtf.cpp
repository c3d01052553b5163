// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the rich-text reader of the help window: any bytes, read as RTF (also
// when they do not start like RTF, by putting the header in front) and as the file itself,
// then laid out as the help window would show them.

#include "richtext/RtfReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace
{

void LoadAndLayOut(const QByteArray& data)
{
    QTextDocument doc;
    ostrelin::ui::LoadRtfInto(doc, data);
    doc.setTextWidth(480);
    (void)doc.size();
    (void)doc.toPlainText();
}

} // namespace

// The system's font library keeps what it finds for each new font name in structures that the
// leak checker cannot see through; those are not leaks of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps a reference to its argument count: it must outlive it.
    static int appArgc = 1;
    static QGuiApplication app(appArgc, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LoadAndLayOut(bytes);
    if (!bytes.startsWith("{\\rtf")) {
        LoadAndLayOut("{\\rtf1 " + bytes);
    }
    return 0;
}
