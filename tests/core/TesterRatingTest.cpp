// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/TesterRating.h"
#include "rating/Conversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace ostrelin;

namespace
{

// Runs the tester's rating on box texts and checks the text, class and colours it returns. Boxes
// that are blank or out of range give one neutral result, while text that is no number throws
// ConversionError. The table below drives the first test; the others keep their cases beside their
// loops.
struct TesterCase {
    // Kept as text because the boxes hold text: " 45 " with its blanks must rate like "45".
    const char* diameter;
    const char* distance;
    // For 40 mm at 25 m the position alone moves the rating: 17.36 free, 17.36 x 1.5 = 26.04
    // kneeling, 17.36 x 1.75 = 30.38 standing.
    Position position;
    const char* rating;
    const char* className;
    // The colours go with the class, so rows of one class share them; white text comes with "Très
    // difficile" alone.
    TColor background;
    TColor text;
};

// The worked values of the tester, and its bounds, with a point as the separator.
const TesterCase Cases[] = {
    {"40", "25", Position::Libre, "17.36", "Facile", 13041609, colours::Black},
    {"40", "25", Position::AGenou, "26.04", "Modéré", 47484, colours::Black},
    {"40", "25", Position::Debout, "30.38", "Difficile", 40434, colours::Black},
    {"25", "41", Position::Libre, "45.56", "Très difficile", 3947775, colours::White},
    {"25", "42", Position::Libre, "52.73", "Très difficile", 3947775, colours::White},
    {"10", "7", Position::Libre, "19.44", "Facile", 13041609, colours::Black},
    {"45", "50", Position::Libre, "34.88", "Difficile", 40434, colours::Black},
    {" 45 ", " 7", Position::Libre, "4.32", "Facile", 13041609, colours::Black},
};

} // namespace

TEST(TesterRating, RatesTheWorkedValuesAndTheBounds)
{
    for (const auto& c : Cases) {
        const TesterRating r = RateTesterTarget(c.diameter, c.distance, c.position, Wind::None,
                                                Slope::None, Light::Normal, '.');
        EXPECT_EQ(r.ratingText, c.rating) << c.diameter << " mm at " << c.distance << " m";
        EXPECT_EQ(r.className, c.className) << c.diameter << " mm at " << c.distance << " m";
        EXPECT_EQ(r.background, c.background);
        EXPECT_EQ(r.textColour, c.text);
    }
}

TEST(TesterRating, EmptyOrOutOfRangeBoxesGiveTheNeutralResult)
{
    const TesterRating neutral = NeutralTesterRating();
    EXPECT_EQ(neutral.ratingText, "-");
    EXPECT_EQ(neutral.className, "Sans objet");
    EXPECT_EQ(neutral.background, colours::White);
    EXPECT_EQ(neutral.textColour, colours::Black);

    // 9 and 46 lie just outside the diameters 10 to 45, and 6 and 51 just outside the distances 7
    // to 50, whose ends the table above accepts. "+5" and "-5" are numbers, so they are out of
    // range and do not throw.
    const char* boxes[][2] = {{"", "25"},  {"40", ""},   {"  ", "25"}, {"9", "25"},  {"46", "25"},
                              {"40", "6"}, {"40", "51"}, {"4", "25"},  {"+5", "25"}, {"-5", "9"}};
    for (const auto& b : boxes) {
        // Every effect is set here, so the neutral result must not depend on them.
        EXPECT_EQ(RateTesterTarget(b[0], b[1], Position::Debout, Wind::VenteuxPP, Slope::DenivelePP,
                                   Light::Luminosite, '.'),
                  neutral)
            << "diameter '" << b[0] << "', distance '" << b[1] << "'";
    }
}

TEST(TesterRating, EveryEffectAddsItsTerm)
{
    // 12 mm at 9 m kneeling with wind, slope and light: one unit above 46.875, shown 46.88.
    const TesterRating r = RateTesterTarget("12", "9", Position::AGenou, Wind::Venteux,
                                            Slope::Denivele, Light::Luminosite, ',');
    // The separator passed in shapes the output too: a comma here, a point in the other tests.
    EXPECT_EQ(r.ratingText, "46,88");
    EXPECT_EQ(r.className, "Très difficile");
}

TEST(TesterRating, ATextThatIsNoNumberFailsWithItsMessageDistanceFirst)
{
    // In the last row both boxes are bad and the message quotes '++', the distance, which shows
    // that it is converted before the diameter.
    const struct {
        const char* diameter;
        const char* distance;
        const char* message;
    } cases[] = {
        {"40", "+", "'+' n'est pas une valeur en virgule flottante correcte"},
        {"4-", "25", "'4-' n'est pas une valeur en virgule flottante correcte"},
        {"--", "++", "'++' n'est pas une valeur en virgule flottante correcte"},
    };
    for (const auto& c : cases) {
        try {
            RateTesterTarget(c.diameter, c.distance, Position::Libre, Wind::None, Slope::None,
                             Light::Normal, '.');
            ADD_FAILURE() << "no error for '" << c.diameter << "' and '" << c.distance << "'";
        } catch (const ConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
