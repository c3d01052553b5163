// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ScoresFile.h"

#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "reports/CourseCsv.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"

#include <algorithm>
#include <map>

namespace ostrelin
{

// Turns the bytes of a separator-delimited score sheet into a MatchScores, and writes a
// MatchScores back as such a sheet. ParseScores finds the separator in the header, checks the
// headings against the course's target lines, then reads the shooters row by row. The header check
// yields a map from file column to target index, so scores are stored in course order however the
// file orders its columns. One Reader cuts the rows and words the errors; its fail() throws, so
// the first fault ends the reading. The discipline only decides the highest score a field may
// hold.
int MaximumPerTarget(Discipline d)
{
    return d == Discipline::HFT ? 2 : 1;
}

std::string_view DisciplineKey(Discipline d)
{
    return d == Discipline::HFT ? "hft" : "ft";
}

std::string_view DisciplineTitle(Discipline d)
{
    return d == Discipline::HFT ? "HFT" : "FT";
}

// The match is exact and in lower case: "FT" gives nullopt, and it is for the caller to say what
// an unknown key means.
std::optional<Discipline> DisciplineFromKey(std::string_view key)
{
    if (key == "ft")
        return Discipline::FT;
    if (key == "hft")
        return Discipline::HFT;
    return std::nullopt;
}

namespace
{

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// One row of the file cut into fields, with its row number (1 for the header).
struct Row {
    int number = 0;
    std::vector<std::string> fields;
};

class Reader
{
public:
    Reader(std::string_view fileName, char separator)
        : m_name(DisplayedName(fileName)), m_separator(separator)
    {
    }

    // A column of 0 means the fault concerns the row as a whole and leaves the column out of the
    // message. Callers rely on this never returning: they dereference an optional or index a field
    // right after the check that calls it.
    [[noreturn]] void fail(int row, int column, const std::string& what) const
    {
        if (column > 0)
            throw ScoresError(
                FormatText(Tr("results", "%1, ligne %2, colonne %3 : %4"),
                           {m_name, std::to_string(row), std::to_string(column), what}));
        throw ScoresError(
            FormatText(Tr("results", "%1, ligne %2 : %3"), {m_name, std::to_string(row), what}));
    }

    // Cuts one line into fields. A field may be put in double quotes (a doubled quote inside
    // stands for one), as spreadsheets write a field that holds the separator; spaces around a
    // field are not part of it.
    Row split(std::string_view line, int number) const
    {
        // The loop pushes a field before it tests for the end, so even an empty line gives one
        // empty field; ReadHeader reads fields[0] on that ground.
        Row row{number, {}};
        std::size_t k = 0;
        while (true) {
            std::string field;
            while (k < line.size() && line[k] == ' ')
                ++k;
            if (k < line.size() && line[k] == '"') {
                ++k;
                while (true) {
                    // Lines are cut before quotes are read, so a quoted field cannot run over a
                    // line end: a quote left open is found here, at the end of its own line.
                    if (k >= line.size())
                        fail(number, static_cast<int>(row.fields.size()) + 1,
                             Tr("results", "guillemet ouvert jamais fermé."));
                    if (line[k] == '"') {
                        // The doubled quote is tested before the closing one is accepted: "a""b"
                        // in the file is read as a"b, where the first quote alone would have
                        // closed the field.
                        if (k + 1 < line.size() && line[k + 1] == '"') {
                            field += '"';
                            k += 2;
                            continue;
                        }
                        ++k;
                        break;
                    }
                    field += line[k++];
                }
                while (k < line.size() && line[k] == ' ')
                    ++k;
                // After the closing quote only spaces, the separator or the end of the line may
                // follow. Spaces inside the quotes are kept, unlike those around an unquoted
                // field.
                if (k < line.size() && line[k] != m_separator)
                    fail(number, static_cast<int>(row.fields.size()) + 1,
                         Tr("results", "texte après le guillemet fermant."));
            } else {
                // The last field has no separator after it: find gives npos, and min turns that
                // into the line's length. A quote that is not at the start of the field is
                // ordinary text here.
                const std::size_t end = std::min(line.find(m_separator, k), line.size());
                field = std::string(line.substr(k, end - k));
                while (!field.empty() && field.back() == ' ')
                    field.pop_back();
                k = end;
            }
            // A field that DisplayedText would alter is refused rather than altered, so the names
            // and classes kept are exactly those of the file.
            if (DisplayedText(field) != field)
                fail(number, static_cast<int>(row.fields.size()) + 1,
                     Tr("results", "texte qui n'est pas de l'UTF-8 ou qui contient un "
                                   "caractère de contrôle."));
            row.fields.push_back(std::move(field));
            if (k >= line.size())
                break;
            // Stepping over a separator at the very end of the line starts one more pass, which
            // adds an empty field: "A;" gives two fields, "A" and "".
            ++k; // the separator
        }
        return row;
    }

private:
    std::string m_name;
    char m_separator;
};

// The lines of the text, without their line ends (CR LF or LF).
std::vector<std::string_view> TextLines(std::string_view text)
{
    // The views point into `text`, which must outlive them. A blank line in the middle is kept as
    // an empty view, so that an index here still matches the row number in the file.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // For a last line without a line end, next is the text's size, which stops the loop. A
        // final line end adds no empty line: "a\nb\n" and "a\nb" both give two lines.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

bool AllEmpty(const Row& row)
{
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const std::string& f) { return f.empty(); });
}

// The target line a heading names: digits only, 1 to 50.
std::optional<int> LineNumber(std::string_view text)
{
    // The length is limited before stoi runs, so the number cannot overflow. "07" is read as 7,
    // and therefore counts as a repeat of a column headed "7".
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int n = std::stoi(std::string(text));
    if (n < 1 || n > 50)
        return std::nullopt;
    return n;
}

// What a score field holds that the discipline does not take, and what it takes.
std::string ScoreRefused(std::string_view text, Discipline d)
{
    if (d == Discipline::HFT)
        return text.empty() ? Tr("results", "score vide : un score HFT est 2 (tombée), 1 (plaque "
                                            "ou face touchée) ou 0.")
                            : FormatText(Tr("results", "« %1 » : un score HFT est 2 (tombée), 1 "
                                                       "(plaque ou face touchée) ou 0."),
                                         {text});
    return text.empty()
               ? Tr("results", "score vide : un score FT est 1 (tombée) ou 0.")
               : FormatText(Tr("results", "« %1 » : un score FT est 1 (tombée) ou 0."), {text});
}

// The separator the file uses, told by its header: what follows the first field, "Tireur".
// A header without either separator is read with ";".
char SeparatorOf(std::string_view header)
{
    // Only the first separator met counts: in a file whose header begins "Tireur", tab, a later
    // ";" is part of a field's text.
    const std::size_t firstEnd = header.find_first_of(";\t");
    return firstEnd != std::string_view::npos ? header[firstEnd] : ';';
}

// Checks the header row: "Tireur", "Classe", then one column per target line of the course,
// each line once. Returns, for each score column (the file's third column on), the index in
// targetLines of the line it holds.
std::vector<std::size_t> ReadHeader(const Reader& reader, const Row& head,
                                    const std::vector<int>& targetLines)
{
    // The two headings are compared as fixed words, case included, and are not translated: a file
    // reads the same whatever language is in use.
    if (head.fields[0] != "Tireur")
        reader.fail(1, 1,
                    FormatText(Tr("results", "« %1 » au lieu de « Tireur »."), {head.fields[0]}));
    if (head.fields.size() < 2)
        reader.fail(1, 2, Tr("results", "rien au lieu de « Classe »."));
    if (head.fields[1] != "Classe")
        reader.fail(1, 2,
                    FormatText(Tr("results", "« %1 » au lieu de « Classe »."), {head.fields[1]}));
    std::vector<std::size_t> columnIndex; // for each score column, the index in targetLines
    std::map<int, int> seen;              // line -> column that heads it
    for (std::size_t k = 2; k < head.fields.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const std::optional<int> line = LineNumber(head.fields[k]);
        if (!line)
            reader.fail(1, column,
                        FormatText(Tr("results", "« %1 » n'est pas un numéro de ligne de cible (un "
                                                 "nombre de 1 à 50)."),
                                   {head.fields[k]}));
        // From here on the heading is a number from 1 to 50; it must also be a line of this course
        // before it can take a column.
        const auto found = std::find(targetLines.begin(), targetLines.end(), *line);
        if (found == targetLines.end())
            reader.fail(1, column,
                        FormatText(Tr("results", "la ligne %1 n'est pas une ligne de cible du "
                                                 "parcours (elle n'a pas de distance)."),
                                   {std::to_string(*line)}));
        if (const auto before = seen.find(*line); before != seen.end())
            reader.fail(1, column,
                        FormatText(Tr("results", "la ligne %1 a déjà sa colonne (colonne %2)."),
                                   {std::to_string(*line), std::to_string(before->second)}));
        seen.emplace(*line, column);
        columnIndex.push_back(static_cast<std::size_t>(found - targetLines.begin()));
    }
    // The headings read so far are distinct lines of the course; this pass finds the lines that
    // none of them names. Once it succeeds, each target line has its column, so no score in a
    // shooter's row is left at its initial 0 for want of one.
    for (int line : targetLines) {
        if (seen.find(line) == seen.end())
            reader.fail(1, 0,
                        FormatText(Tr("results", "la ligne de cible %1 du parcours n'a pas de "
                                                 "colonne."),
                                   {std::to_string(line)}));
    }
    return columnIndex;
}

// Reads one shooter's row (not empty): as many fields as the header, a name not seen on an
// earlier row (rowOfName: name -> row number, updated here), then one score per target line.
ShooterScores ReadShooterRow(const Reader& reader, const Row& row, std::size_t headSize,
                             const std::vector<std::size_t>& columnIndex, std::size_t lineCount,
                             Discipline discipline, std::map<std::string, int>& rowOfName)
{
    const int number = row.number;
    // The field count is checked before anything else, because fields[1] and columnIndex[k - 2]
    // below rely on it. The column reported is the first one missing: 3 fields under a header of 5
    // point at column 4.
    if (row.fields.size() < headSize)
        reader.fail(
            number, static_cast<int>(row.fields.size()) + 1,
            FormatText(Tr("results", "champ manquant : la ligne a %1 champs, l'en-tête %2."),
                       {std::to_string(row.fields.size()), std::to_string(headSize)}));
    if (row.fields.size() > headSize)
        reader.fail(number, static_cast<int>(headSize) + 1,
                    FormatText(Tr("results", "champ en trop : la ligne a %1 champs, l'en-tête %2."),
                               {std::to_string(row.fields.size()), std::to_string(headSize)}));
    ShooterScores shooter;
    shooter.name = row.fields[0];
    if (shooter.name.empty())
        reader.fail(number, 1, Tr("results", "le nom du tireur est vide."));
    // Names are compared byte for byte once the spaces around them are gone, so two spellings that
    // differ in case are two shooters.
    if (const auto before = rowOfName.find(shooter.name); before != rowOfName.end())
        reader.fail(number, 1,
                    FormatText(Tr("results", "le tireur « %1 » figure déjà ligne %2."),
                               {shooter.name, std::to_string(before->second)}));
    rowOfName.emplace(shooter.name, number);
    // The untranslated constant is stored, not its translation, since ScoresFileBytes compares
    // against it to write the field empty again.
    shooter.className = row.fields[1].empty() ? std::string(NoClassName) : row.fields[1];
    shooter.scores.assign(lineCount, 0);
    const int maximum = MaximumPerTarget(discipline);
    for (std::size_t k = 2; k < row.fields.size(); ++k) {
        const std::string& text = row.fields[k];
        // Exactly one character is taken, so "01" and "1.0" are refused. In FT, "2" fails as well,
        // because 2 is above the maximum of 1.
        const bool digit = text.size() == 1 && text[0] >= '0' && text[0] - '0' <= maximum;
        if (!digit)
            reader.fail(number, static_cast<int>(k) + 1, ScoreRefused(text, discipline));
        // k starts at 2, past the name and the class. With columnIndex 2, 0, 1 the first score of
        // the row goes to scores[2], the second to scores[0].
        shooter.scores[columnIndex[k - 2]] = text[0] - '0';
    }
    return shooter;
}

} // namespace

MatchScores ParseScores(std::string_view bytes, std::string_view fileName,
                        const std::vector<int>& targetLines, Discipline discipline)
{
    // Left in place, the byte order mark would become part of the first field, which would then
    // not equal "Tireur".
    if (bytes.substr(0, Bom.size()) == Bom)
        bytes.remove_prefix(Bom.size());
    const std::vector<std::string_view> lines = TextLines(bytes);
    // The Reader is needed to word the error for a missing header, so it is built first, from an
    // empty view when the file has no line.
    const std::string_view header = lines.empty() ? std::string_view() : lines.front();
    const Reader reader(fileName, SeparatorOf(header));
    if (lines.empty() || header.find_first_not_of(" ") == std::string_view::npos)
        reader.fail(1, 0,
                    Tr("results", "l'en-tête manque : « Tireur », « Classe » puis une colonne par "
                                  "ligne de cible, séparées par « ; » ou une tabulation."));

    const Row head = reader.split(header, 1);
    const std::vector<std::size_t> columnIndex = ReadHeader(reader, head, targetLines);

    MatchScores scores;
    scores.lines = targetLines;
    std::map<std::string, int> rowOfName;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        // lines[0] is the header, so index r is row r + 1 of the file; rows passed over as empty
        // still count in that number.
        const Row row = reader.split(lines[r], static_cast<int>(r) + 1);
        // Empty rows (a spreadsheet's trailing rows, only separators) are passed over.
        if (AllEmpty(row))
            continue;
        scores.shooters.push_back(ReadShooterRow(reader, row, head.fields.size(), columnIndex,
                                                 targetLines.size(), discipline, rowOfName));
    }
    if (scores.shooters.empty())
        reader.fail(2, 0, Tr("results", "aucun tireur : le fichier n'a que son en-tête."));
    return scores;
}

MatchScores ReadScoresFile(const std::filesystem::path& name, const std::vector<int>& targetLines,
                           Discipline discipline)
{
    // No value is taken to mean that the file is over the limit. The bytes need only last until
    // ParseScores returns, as its result holds its own strings.
    const std::optional<std::string> bytes = ReadFileBytes(name, ScoresFileMaxBytes);
    if (!bytes)
        ThrowFileError(ErrorFileTooLarge, name);
    return ParseScores(*bytes, PathToUtf8(name), targetLines, discipline);
}

std::string ScoresFileBytes(const MatchScores& scores)
{
    std::string out = "Tireur;Classe";
    for (int line : scores.lines)
        out += ";" + std::to_string(line);
    out += "\r\n";
    for (const ShooterScores& s : scores.shooters) {
        out += CsvField(s.name) + ";" + (s.className == NoClassName ? "" : CsvField(s.className));
        for (int score : s.scores)
            out += ";" + std::to_string(score);
        out += "\r\n";
    }
    return out;
}

} // namespace ostrelin
