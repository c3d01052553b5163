// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a help document of about 1 MB: our RTF reader against Qt's own HTML reader
// (QTextDocument::setHtml) on the same content, in the same run. The reader should take at most
// 1.5 times as long as setHtml; the ratio is printed at the end.
//
// BM_OpenHelp loads and lays out, as the help window does, the worst files the window accepts
// (1 MiB of one word, of line feeds, of \par, of format changes) and the real help document;
// each should take well under a second. `qt_bench_rtf --open-help=FILE` does that once for FILE
// and prints the time, to be run under /usr/bin/time -v for the peak memory.

#include "richtext/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{

struct Document {
    QByteArray rtf;
    QString html;
};

// One text in both languages: a title every twenty paragraphs, and paragraphs with bold,
// italic, coloured and underlined words, accented letters, a bulleted item and a line break.
Document MakeDocument(qsizetype targetBytes)
{
    Document d;
    d.rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
            "{\\f1\\fmodern\\fcharset0 Courier New;}}"
            "{\\colortbl;\\red0\\green0\\blue0;\\red192\\green0\\blue0;\\red0\\green96\\blue0;}"
            "\\viewkind4\\uc1\\pard\\f0\\fs20\n";
    d.html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:10pt\">");
    for (int n = 0; d.rtf.size() < targetBytes; ++n) {
        const QByteArray number = QByteArray::number(n);
        const QString num = QString::number(n);
        if (n % 20 == 0) {
            d.rtf += "\\pard\\qc\\sb240\\sa120{\\b\\fs32\\cf3 Chapitre " + number +
                     " : r\\'e9glages du parcours}\\par\n";
            d.html += QStringLiteral("<p align=\"center\" style=\"margin-top:16px; "
                                     "margin-bottom:8px\"><span style=\"font-size:16pt; "
                                     "font-weight:bold; color:#006000\">Chapitre ") +
                      num + QStringLiteral(" : réglages du parcours</span></p>");
        }
        if (n % 5 == 4) {
            d.rtf += "\\pard\\li720\\fi-360\\sa60\\bullet\\tab La cible " + number +
                     " se place \\'e0 {\\b 35 m\\'e8tres} avec une {\\i Hit Zone} de 25 mm."
                     "\\par\n";
            d.html += QStringLiteral("<p style=\"margin-left:48px; text-indent:-24px; "
                                     "margin-bottom:4px; white-space:pre-wrap\">•\tLa cible ") +
                      num +
                      QStringLiteral(" se place à <b>35 mètres</b> avec une <i>Hit Zone</i> "
                                     "de 25 mm.</p>");
            continue;
        }
        d.rtf += "\\pard\\qj\\sa120 Paragraphe " + number +
                 " : l'organisateur saisit la {\\b distance} et le {\\b diam\\'e8tre} de chaque "
                 "cible, coche la {\\i position de tir} et les effets ({\\cf2 vent}, "
                 "{\\ul d\\'e9nivel\\'e9}, luminosit\\'e9), puis lance le calcul du "
                 "{\\f1 Troyer Rating}.\\line Le programme v\\'e9rifie chaque ligne et "
                 "s'arr\\'eate \\'e0 la premi\\'e8re erreur, avec un message qui explique la "
                 "r\\'e8gle \\'e0 respecter.\\par\n";
        d.html += QStringLiteral("<p align=\"justify\" style=\"margin-bottom:8px\">Paragraphe ") +
                  num +
                  QStringLiteral(
                      " : l'organisateur saisit la <b>distance</b> et le <b>diamètre</b> de "
                      "chaque cible, coche la <i>position de tir</i> et les effets (<span "
                      "style=\"color:#c00000\">vent</span>, <u>dénivelé</u>, luminosité), puis "
                      "lance le calcul du <span style=\"font-family:'Courier New'\">Troyer "
                      "Rating</span>.<br />Le programme vérifie chaque ligne et s'arrête à la "
                      "première erreur, avec un message qui explique la règle à respecter.</p>");
    }
    d.rtf += "}";
    d.html += QStringLiteral("</body></html>");
    return d;
}

const Document& TheDocument()
{
    static const Document document = MakeDocument(1024 * 1024);
    return document;
}

void BM_LoadRtf(benchmark::State& state)
{
    const QByteArray& rtf = TheDocument().rtf;
    QTextDocument doc;
    for (auto _ : state) {
        ostrelin::ui::LoadRtfInto(doc, rtf);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["blocks"] = doc.blockCount();
    state.counters["chars"] = doc.characterCount();
}
BENCHMARK(BM_LoadRtf)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_SetHtml(benchmark::State& state)
{
    const QString& html = TheDocument().html;
    QTextDocument doc;
    for (auto _ : state) {
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * html.toUtf8().size());
    state.counters["blocks"] = doc.blockCount();
    state.counters["chars"] = doc.characterCount();
}
BENCHMARK(BM_SetHtml)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The width of the help window's text area, at which its document is laid out.
constexpr qreal HelpTextWidth = 720;

// The largest help file the window accepts.
constexpr qsizetype MaxHelpBytes = 1024 * 1024;

// Loads and lays out the whole document, as the help window shows it.
void OpenAsTheHelpWindow(QTextDocument& doc, const QByteArray& bytes)
{
    ostrelin::ui::LoadRtfInto(doc, bytes);
    doc.setTextWidth(HelpTextWidth);
    benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
}

QByteArray HostileHelp(int which)
{
    switch (which) {
    case 0: { // one word of 1 MiB
        QByteArray rtf = "{\\rtf1 ";
        rtf += QByteArray(MaxHelpBytes - rtf.size() - 1, 'a');
        return rtf + "}";
    }
    case 1: // 1 MiB of line feeds, shown as plain text
        return QByteArray(MaxHelpBytes, '\n');
    case 2: { // 262,144 paragraphs
        QByteArray rtf = "{\\rtf1 ";
        rtf += QByteArray("\\par").repeated(262144);
        return rtf + "}";
    }
    case 3: { // a change of format for every character
        QByteArray rtf = "{\\rtf1 ";
        rtf += QByteArray("{\\b a}{\\i b}").repeated((MaxHelpBytes - rtf.size() - 1) / 12);
        return rtf + "}";
    }
    case 4: { // a font size of its own for every character, 3,000 sizes
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; rtf.size() < MaxHelpBytes - 16; ++i)
            rtf += "\\fs" + QByteArray::number(2 + i % 3000) + " a";
        return rtf + "}";
    }
    default: {
        QFile file(QStringLiteral(OSTRELIN_SOURCE_DIR "/data/Aide.rtf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    }
}

void BM_OpenHelp(benchmark::State& state)
{
    const QByteArray bytes = HostileHelp(static_cast<int>(state.range(0)));
    static const char* const names[] = {"1 MiB of one word",    "1 MiB of line feeds",
                                        "262144 \\par",         "a format per character",
                                        "a size per character", "data/Aide.rtf"};
    state.SetLabel(names[state.range(0)]);
    for (auto _ : state) {
        QTextDocument doc;
        OpenAsTheHelpWindow(doc, bytes);
        state.counters["blocks"] = doc.blockCount();
    }
}
BENCHMARK(BM_OpenHelp)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// Loads FILE as the help window does, once, and prints the time taken.
int OpenHelpFile(const char* path)
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument doc;
    QString message;
    if (!ostrelin::ui::LoadRtfFileInto(doc, QString::fromLocal8Bit(path), &message)) {
        std::printf("%s\n", qPrintable(message));
        return 1;
    }
    doc.setTextWidth(HelpTextWidth);
    const QSizeF size = doc.documentLayout()->documentSize();
    std::printf("%s: %lld ms, %d blocks, %.0f px high\n", path,
                static_cast<long long>(clock.elapsed()), doc.blockCount(), size.height());
    return 0;
}

// Prints as usual and keeps the time per iteration of each benchmark for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                m_seconds[run.run_name.function_name] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& seconds() const { return m_seconds; }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    constexpr const char* openHelp = "--open-help=";
    if (argc == 2 && std::strncmp(argv[1], openHelp, std::strlen(openHelp)) == 0) {
        return OpenHelpFile(argv[1] + std::strlen(openHelp));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::printf("Document: %lld bytes of RTF, %lld bytes of HTML\n",
                static_cast<long long>(TheDocument().rtf.size()),
                static_cast<long long>(TheDocument().html.toUtf8().size()));
    {
        // Both readers must give the same text, or the comparison means nothing.
        QTextDocument fromRtf;
        QTextDocument fromHtml;
        ostrelin::ui::LoadRtfInto(fromRtf, TheDocument().rtf);
        fromHtml.setHtml(TheDocument().html);
        const bool same = fromRtf.toRawText() == fromHtml.toRawText();
        std::printf("Same text from both readers: %s\n", same ? "yes" : "NO");
        if (!same) {
            return 1;
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& seconds = reporter.seconds();
    const auto rtf = seconds.find("BM_LoadRtf");
    const auto html = seconds.find("BM_SetHtml");
    if (rtf != seconds.end() && html != seconds.end() && html->second > 0) {
        std::printf("LoadRtfInto %.1f ms, setHtml %.1f ms: ratio %.2f (at most 1.5 wanted)\n",
                    rtf->second * 1000, html->second * 1000, rtf->second / html->second);
    }
    return 0;
}
