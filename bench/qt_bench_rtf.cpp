// Loading a help document of about 1 MB: our RTF reader against Qt's own HTML reader
// (QTextDocument::setHtml) on the same content, in the same run. The reader should take at most
// 1.5 times as long as setHtml; the ratio is printed at the end.

#include "richtext/RtfReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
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
