// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a shipped catalogue against the texts the code uses:
//   catalogue_check SHIPPED.ts EXTRACTED.ts
// EXTRACTED is what lupdate finds in the code now. The shipped catalogue must hold every text of
// it, each finished and not empty, and nothing else; each translation keeps its text's
// placeholders (%1...), its keyboard mnemonic (&) and the spaces around it. Prints one line per
// fault and exits 1 when there is any.

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>

namespace
{

// One catalogue entry as Read() collects it. An entry with no type attribute keeps an empty type,
// which CheckTranslation() takes as finished.
struct Message {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

// (context, source) → message.
using Catalogue = QMap<QPair<QString, QString>, Message>;

// Walks the XML as a stream and files each message when its end tag is reached. The context name
// is kept from one message to the next, so it applies to those that follow it until another name
// is read. Entries are keyed by context and source: a later entry with the same pair replaces the
// earlier one.
bool Read(const QString& path, Catalogue& catalogue, QStringList& faults)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        faults << QStringLiteral("%1 : lecture impossible").arg(path);
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from blank fields, so a message without a translation element does not
                // inherit the previous one's text or type.
                message = Message();
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = xml.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement &&
                   xml.name() == QLatin1String("message")) {
            catalogue.insert({context, message.source}, message);
        }
    }
    // atEnd() also becomes true on a parse error, so the loop ends the same way for a broken file
    // and a complete one; only this test tells them apart.
    if (xml.hasError()) {
        faults << QStringLiteral("%1 : XML non valide : %2").arg(path, xml.errorString());
        return false;
    }
    return true;
}

// A QSet has no defined order; sorting lets two sets be compared as lists.
QStringList Sorted(QSet<QString> set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// Gives the distinct markers in sorted order, so a translation may move or repeat them: "%1 of %2"
// and "%2 : %1, %1" both give %1, %2.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return Sorted(found);
}

// Doubled ampersands are removed first because they display a literal one. "&File" has a mnemonic;
// "A && B" and "A & B" have none.
bool HasMnemonic(const QString& text)
{
    static const QRegularExpression mnemonic(QStringLiteral("(^|[^&])&[^&\\s]"));
    return mnemonic.match(QString(text).replace(QStringLiteral("&&"), QString())).hasMatch();
}

// Both patterns also match nothing at all, so a text without outer spaces gives an empty string.
// The run is compared as it stands: one space against two is a difference.
QString Edge(const QString& text, bool leading)
{
    static const QRegularExpression lead(QStringLiteral("^\\s*")), trail(QStringLiteral("\\s*$"));
    return (leading ? lead : trail).match(text).captured();
}

// An unfinished or empty entry is reported once and goes no further, as comparing its text would
// only add noise. The three comparisons after that are independent, so one entry can give several
// faults.
void CheckTranslation(const QString& where, const Message& m, QStringList& faults)
{
    if (!m.type.isEmpty()) {
        faults << QStringLiteral("%1 : entrée %2").arg(where, m.type);
        return;
    }
    if (m.translation.isEmpty()) {
        faults << QStringLiteral("%1 : traduction vide").arg(where);
        return;
    }
    if (Placeholders(m.source) != Placeholders(m.translation))
        faults << QStringLiteral("%1 : les marques %2 ne sont pas celles du texte")
                      .arg(where, m.translation);
    if (HasMnemonic(m.source) != HasMnemonic(m.translation))
        faults << QStringLiteral("%1 : le raccourci clavier (&) manque ou est en trop : %2")
                      .arg(where, m.translation);
    if (Edge(m.source, true) != Edge(m.translation, true) ||
        Edge(m.source, false) != Edge(m.translation, false))
        faults << QStringLiteral("%1 : les espaces autour du texte diffèrent : \"%2\"")
                      .arg(where, m.translation);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    if (argc != 3) {
        out << "usage : catalogue_check SHIPPED.ts EXTRACTED.ts\n";
        return 2;
    }
    QStringList faults;
    Catalogue shipped, extracted;
    // Stops at the first file that cannot be read, since comparing with a partial catalogue would
    // report false differences.
    if (!Read(QString::fromLocal8Bit(argv[1]), shipped, faults) ||
        !Read(QString::fromLocal8Bit(argv[2]), extracted, faults)) {
        out << faults.join(QLatin1Char('\n')) << '\n';
        return 1;
    }
    for (auto it = extracted.cbegin(); it != extracted.cend(); ++it) {
        const QString where = QStringLiteral("[%1] \"%2\"").arg(it.key().first, it.key().second);
        const auto found = shipped.constFind(it.key());
        if (found == shipped.cend())
            faults << QStringLiteral("%1 : absent du catalogue").arg(where);
        else
            CheckTranslation(where, *found, faults);
    }
    // The opposite direction: entries of the shipped catalogue whose context and source no longer
    // occur together in the code.
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
        if (!extracted.contains(it.key()))
            faults << QStringLiteral("[%1] \"%2\" : n'est plus dans le code")
                          .arg(it.key().first, it.key().second);
    }
    for (const QString& fault : faults)
        out << fault << '\n';
    out << extracted.size() << " textes, " << faults.size() << " défaut(s)\n";
    return faults.isEmpty() ? 0 : 1;
}
