// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ScoresFile.h"

#include "platform/FileError.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

// Checks that a scores file is read into the same match whatever its separator, line ends or
// column order, and that a faulty one is refused with its exact place. Most tests hand bytes
// straight to ParseScores with the file name to quote in messages, the course's target lines and
// the discipline; only the last goes through the disk with ReadScoresFile. The course lines leave
// out 3 on purpose of the checks, so a column headed 3 is a well-formed number that still has no
// place in the course.
const std::vector<int> kLines{1, 2, 4};

TEST(ScoresFile, ReadsBothSeparatorsBothLineEndsAndABom)
{
    // Scores are held in the order of the course lines, and Bruno's empty class field reads as
    // NoClassName.
    const MatchScores expected{
        {1, 2, 4}, {{"Anne", "Sénior", {1, 0, 1}}, {"Bruno", std::string(NoClassName), {0, 0, 1}}}};
    const std::vector<std::string> files{
        "Tireur;Classe;1;2;4\r\nAnne;Sénior;1;0;1\r\nBruno;;0;0;1\r\n",
        "\xEF\xBB\xBFTireur;Classe;1;2;4\nAnne;Sénior;1;0;1\nBruno;;0;0;1",
        "Tireur\tClasse\t1\t2\t4\nAnne\tSénior\t1\t0\t1\nBruno\t\t0\t0\t1\n",
        // Columns in another order, quoted fields, spaces around fields, empty trailing rows.
        "Tireur;Classe;4;1;2\n\"Anne\" ; Sénior ;1;1;0\nBruno;;1;0;0\n;;;;\n\n",
    };
    for (const std::string& bytes : files)
        EXPECT_EQ(ParseScores(bytes, "s.csv", kLines, Discipline::FT), expected) << bytes;
}

TEST(ScoresFile, HftTakesTwoAndAQuotedNameMayHoldTheSeparator)
{
    // Inside quotes the separator is plain text and a doubled quote stands for one, so the name
    // field yields Dupont; "Jo" and the row still has five fields.
    const MatchScores read = ParseScores("Tireur;Classe;1;2;4\n\"Dupont; \"\"Jo\"\"\";A;2;1;0\n",
                                         "s.csv", kLines, Discipline::HFT);
    ASSERT_EQ(read.shooters.size(), 1u);
    EXPECT_EQ(read.shooters[0].name, "Dupont; \"Jo\"");
    EXPECT_EQ(read.shooters[0].scores, (std::vector<int>{2, 1, 0}));
    // What is written out reads back the same.
    EXPECT_EQ(ParseScores(ScoresFileBytes(read), "s.csv", kLines, Discipline::HFT), read);
}

TEST(ScoresFile, EveryRefusalNamesFileRowAndColumn)
{
    struct Case {
        const char* bytes;
        Discipline discipline;
        // Only the start of the message is compared, so an entry may stop before the advice that
        // follows the place and the fault.
        const char* message;
    };
    // Nearly every entry has a single fault, so the place reported can only be that one. Scores
    // are matched as text, not as numbers: "01" and "-0" are refused although they would convert
    // to 1 and 0.
    const Case cases[] = {
        {"", Discipline::FT, "s.csv, ligne 1 : l'en-tête manque"},
        {"Nom;Classe;1;2;4\nA;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 1 : « Nom » au lieu de « Tireur »."},
        {"Tireur;Club;1;2;4\nA;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 2 : « Club » au lieu de « Classe »."},
        {"Tireur;Classe;1;deux;4\nA;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 4 : « deux » n'est pas un numéro de ligne de cible"},
        {"Tireur;Classe;1;2;3\nA;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 5 : la ligne 3 n'est pas une ligne de cible du parcours"},
        {"Tireur;Classe;1;2;2;4\nA;;1;1;1;1\n", Discipline::FT,
         "s.csv, ligne 1, colonne 5 : la ligne 2 a déjà sa colonne (colonne 4)."},
        {"Tireur;Classe;1;4\nA;;1;1\n", Discipline::FT,
         "s.csv, ligne 1 : la ligne de cible 2 du parcours n'a pas de colonne."},
        {"Tireur;Classe;1;2;4\n", Discipline::FT, "s.csv, ligne 2 : aucun tireur"},
        {"Tireur;Classe;1;2;4\nA;;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 5 : champ manquant"},
        {"Tireur;Classe;1;2;4\nA;;1;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 6 : champ en trop"},
        {"Tireur;Classe;1;2;4\n;X;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 1 : le nom du tireur est vide."},
        {"Tireur;Classe;1;2;4\nA;;1;1;1\nB;;0;0;0\nA;;0;1;0\n", Discipline::FT,
         "s.csv, ligne 4, colonne 1 : le tireur « A » figure déjà ligne 2."},
        {"Tireur;Classe;1;2;4\nA;;1;2;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 4 : « 2 » : un score FT est 1 (tombée) ou 0."},
        {"Tireur;Classe;1;2;4\nA;;1;1;3\n", Discipline::HFT,
         "s.csv, ligne 2, colonne 5 : « 3 » : un score HFT est 2"},
        {"Tireur;Classe;1;2;4\nA;;1;;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 4 : score vide"},
        {"Tireur;Classe;1;2;4\nA;;1;01;1\n", Discipline::FT, "s.csv, ligne 2, colonne 4 : « 01 »"},
        {"Tireur;Classe;1;2;4\nA;;1;-0;1\n", Discipline::FT, "s.csv, ligne 2, colonne 4 : « -0 »"},
        {"Tireur;Classe;1;2;4\nA;\xE9lite;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 2 : texte qui n'est pas de l'UTF-8"},
        {"Tireur;Classe;1;2;4\nA\x1B[2J;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 1 : texte qui n'est pas de l'UTF-8 ou qui contient un "
         "caractère de contrôle."},
        {"Tireur;Classe;1;2;4\n\"A;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 1 : guillemet ouvert jamais fermé."},
        {"Tireur;Classe;1;2;4\n\"A\"x;;1;1;1\n", Discipline::FT,
         "s.csv, ligne 2, colonne 1 : texte après le guillemet fermant."},
        // A good row before the fault: nothing of it is returned.
        {"Tireur;Classe;1;2;4\nA;;1;1;1\nB;;1;1;x\n", Discipline::FT,
         "s.csv, ligne 3, colonne 5 : « x »"},
    };
    for (const Case& c : cases) {
        try {
            ParseScores(c.bytes, "s.csv", kLines, c.discipline);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const ScoresError& e) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u)
                << "got: " << e.what() << "\nwanted: " << c.message;
        }
    }
}

TEST(ScoresFile, FileThatCannotBeReadIsAFileError)
{
    testing::TempDir dir;
    // A file that cannot be opened raises FileError, not the ScoresError used for bad content, so
    // callers can tell the two apart.
    EXPECT_THROW(ReadScoresFile(dir.path() / "absent.csv", kLines, Discipline::FT), FileError);
    // The same call on a readable file succeeds, which shows that the error above comes from the
    // absent file and not from the arguments.
    testing::WriteBytes(dir.path() / "s.csv", "Tireur;Classe;1;2;4\nA;;1;1;1\n");
    EXPECT_EQ(ReadScoresFile(dir.path() / "s.csv", kLines, Discipline::FT).shooters.size(), 1u);
}

} // namespace
} // namespace ostrelin
