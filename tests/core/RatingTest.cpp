// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/DifficultyClass.h"
#include "rating/TargetRating.h"

#include "LanguageScope.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace ostrelin
{
namespace
{

struct RatingCase {
    double hitZone;
    double distance;
    Position position;
    Wind wind;
    Slope slope;
    Light light;
    std::string shown; // with a point for the separator
};

// The reference ratings of whole lines and the text each is shown under.
const RatingCase kRatingTable[] = {
    {45, 7, Position::Libre, Wind::None, Slope::None, Light::Normal, "4.32"},
    {10, 7, Position::Libre, Wind::None, Slope::None, Light::Normal, "19.44"},
    {40, 45, Position::Libre, Wind::None, Slope::None, Light::Normal, "35.31"},
    {25, 41, Position::Libre, Wind::None, Slope::None, Light::Normal, "45.56"},
    {25, 42, Position::Libre, Wind::None, Slope::None, Light::Normal, "52.73"},
    {20, 30, Position::AGenou, Wind::None, Slope::None, Light::Normal, "62.5"},
    {16, 9, Position::Libre, Wind::None, Slope::None, Light::Normal, "15.62"},
    {16, 27, Position::Libre, Wind::None, Slope::None, Light::Normal, "46.87"},
    {12, 9, Position::AGenou, Wind::Venteux, Slope::Denivele, Light::Luminosite, "46.88"},
    {10, 50, Position::Debout, Wind::VenteuxPP, Slope::DenivelePP, Light::Luminosite, "434.72"},
};

TEST(RatingTest, ReferenceTableToTheShownText)
{
    for (const RatingCase& c : kRatingTable) {
        SCOPED_TRACE(std::to_string(c.hitZone) + " mm at " + std::to_string(c.distance) + " m");
        const double r = RateTarget(c.hitZone, c.distance, c.position, c.wind, c.slope, c.light);
        EXPECT_EQ(FormatRating(r, '.'), c.shown);
        std::string withComma = c.shown;
        for (char& ch : withComma) {
            if (ch == '.') {
                ch = ',';
            }
        }
        EXPECT_EQ(FormatRating(r, ','), withComma);
    }
}

TEST(RatingTest, ExactValuesNextToHalfwayPoints)
{
    // These three decide the halfway cases, so they must come out to the last bit.
    EXPECT_EQ(RateTarget(16, 9, Position::Libre, Wind::None, Slope::None, Light::Normal), 15.625);
    EXPECT_EQ(RateTarget(16, 27, Position::Libre, Wind::None, Slope::None, Light::Normal), 46.875);
    EXPECT_EQ(
        RateTarget(12, 9, Position::AGenou, Wind::Venteux, Slope::Denivele, Light::Luminosite),
        std::nextafter(46.875, 100.0));
    EXPECT_EQ(RateTarget(40, 45, Position::Libre, Wind::None, Slope::None, Light::Normal), 35.3125);
    EXPECT_EQ(RateTarget(20, 30, Position::AGenou, Wind::None, Slope::None, Light::Normal), 62.5);
}

TEST(RatingTest, MultiplierTerms)
{
    // 40 mm at 7 m: base ratio about 6.94; each term scales it.
    const double base = RateTarget(40, 7, Position::Libre, Wind::None, Slope::None, Light::Normal);
    const auto ratio = [&](Position p, Wind w, Slope s, Light l) {
        return RateTarget(40, 7, p, w, s, l) / base;
    };
    EXPECT_DOUBLE_EQ(ratio(Position::AGenou, Wind::None, Slope::None, Light::Normal), 1.5);
    EXPECT_DOUBLE_EQ(ratio(Position::Debout, Wind::None, Slope::None, Light::Normal), 1.75);
    EXPECT_DOUBLE_EQ(ratio(Position::Libre, Wind::Venteux, Slope::None, Light::Normal), 1.25);
    EXPECT_DOUBLE_EQ(ratio(Position::Libre, Wind::VenteuxPP, Slope::None, Light::Normal), 1.5);
    EXPECT_DOUBLE_EQ(ratio(Position::Libre, Wind::None, Slope::Denivele, Light::Normal), 1.25);
    EXPECT_DOUBLE_EQ(ratio(Position::Libre, Wind::None, Slope::DenivelePP, Light::Normal), 1.5);
    EXPECT_DOUBLE_EQ(ratio(Position::Libre, Wind::None, Slope::None, Light::Luminosite), 1.25);
}

TEST(RatingTest, LongDistanceTermFollowsTheYards)
{
    // 41 m is 44.84 yards, 42 m is 45.93 yards: only the second gets the 0.13 term.
    const double at41 = RateTarget(25, 41, Position::Libre, Wind::None, Slope::None, Light::Normal);
    const double at42 = RateTarget(25, 42, Position::Libre, Wind::None, Slope::None, Light::Normal);
    EXPECT_NEAR(at41, 41 / 0.9144 / (25 / 25.4), 1e-12);
    EXPECT_NEAR(at42, 42 / 0.9144 / (25 / 25.4) * 1.13, 1e-12);
    // The term is added to the multiplier, not to the rating, and comes after the others.
    const double standing =
        RateTarget(25, 42, Position::Debout, Wind::None, Slope::None, Light::Normal);
    EXPECT_NEAR(standing, 42 / 0.9144 / (25 / 25.4) * 1.88, 1e-12);
}

TEST(RatingTest, RoundToHundredthHalfwayGoesDown)
{
    // n x p is formed with p a little above 0.01: 1562 x p lands one unit in the last place
    // above the double nearest to 15.62. The shown text is 15.62 all the same.
    EXPECT_EQ(RoundToHundredth(15.625), std::nextafter(15.62, 16.0));
    EXPECT_EQ(RoundToHundredth(46.875), 46.87);
    EXPECT_EQ(RoundToHundredth(std::nextafter(46.875, 100.0)), 46.88);
    EXPECT_EQ(RoundToHundredth(35.3125), 35.31);
    EXPECT_EQ(RoundToHundredth(19.996), 20.0);
    EXPECT_EQ(RoundToHundredth(0.0), 0.0);
    EXPECT_EQ(RoundToHundredth(62.5), 62.5);
    // Not a halfway point: the nearest hundredth.
    EXPECT_EQ(RoundToHundredth(25.46875), 25.47);
    EXPECT_EQ(RoundToHundredth(0.004), 0.0);
    // Half of p gives a quotient of exactly 0.5, which goes to the even 0, not up to 1.
    EXPECT_EQ(RoundToHundredth(0.01 / 2), 0.0);
    EXPECT_EQ(RoundToHundredth(0.006), 0.01);
}

TEST(RatingTest, FormatRatingDropsTrailingZerosAndSeparator)
{
    EXPECT_EQ(FormatRating(40, ','), "40");
    EXPECT_EQ(FormatRating(46.5, ','), "46,5");
    EXPECT_EQ(FormatRating(35.3125, ','), "35,31");
    EXPECT_EQ(FormatRating(0, ','), "0");
    EXPECT_EQ(FormatRating(19.996, '.'), "20");
    EXPECT_EQ(FormatRating(24.996, ','), "25");
    EXPECT_EQ(FormatRating(56.0 / 3, ','), "18,67");
    // Fifteen significant digits at most.
    EXPECT_EQ(FormatRating(1234567890123.456, '.'), "1234567890123.46");
}

// What FormatRating is defined as: the rounded value through to_chars with 15 significant
// digits, the point then replaced by the separator.
std::string ReferenceRatingText(double r, char separator)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, RoundToHundredth(r),
                                         std::chars_format::general, 15);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string();
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

// FormatRating writes the digits of the rounded hundredths itself; over every kind of value it
// must write what to_chars writes.
TEST(RatingTest, FormatRatingWritesTheDigitsOfTheRoundedValue)
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  -0.001,
                                  0.004,
                                  0.005,
                                  0.006,
                                  9.995,
                                  99.995,
                                  1e12,
                                  9999999999999.99,
                                  9999999999999.995,
                                  1e13,
                                  123456789012345.6,
                                  1e15,
                                  1e300,
                                  -1e300,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min()};
    // Every hundredth of the ratings a sheet can give, each with its neighbours and the halfway
    // points around it.
    for (int n = -2000; n <= 60000; ++n) {
        const double r = n / 100.0;
        values.push_back(r);
        values.push_back(std::nextafter(r, -1e9));
        values.push_back(std::nextafter(r, 1e9));
        values.push_back((n + 0.5) / 100.0);
    }
    // Spread over every magnitude up to where the general format turns to exponents.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> exponent(-8.0, 16.0);
    for (int i = 0; i < 200000; ++i) {
        const double r = std::pow(10.0, exponent(random));
        values.push_back(i % 2 == 0 ? r : -r);
    }
    int mismatches = 0;
    for (const double r : values) {
        for (const char separator : {',', '.'}) {
            const std::string text = FormatRating(r, separator);
            if (text != ReferenceRatingText(r, separator) && ++mismatches <= 10) {
                ADD_FAILURE() << "r = " << std::hexfloat << r << ": " << text << " instead of "
                              << ReferenceRatingText(r, separator);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A global C++ locale with a comma must not change the text: only the parameter does.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(RatingTest, FormatRatingIgnoresTheGlobalLocale)
{
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string text = FormatRating(46.5, '.');
    std::locale::global(previous);
    EXPECT_EQ(text, "46.5");
}

TEST(RatingTest, TargetClassBounds)
{
    struct Bound {
        double r;
        std::optional<TDifficultyClass> cls;
    };
    const Bound bounds[] = {
        {-1, std::nullopt},
        {0, std::nullopt},
        {0.001, TDifficultyClass::Facile},
        {19.99, TDifficultyClass::Facile},
        {19.996, TDifficultyClass::Facile}, // the unrounded value, as the tester classifies it
        {std::nextafter(20.0, 0.0), TDifficultyClass::Facile},
        {20, TDifficultyClass::Modere},
        {29.999, TDifficultyClass::Modere},
        {30, TDifficultyClass::Difficile},
        {39.999, TDifficultyClass::Difficile},
        {40, TDifficultyClass::TresDifficile},
        {434.72, TDifficultyClass::TresDifficile},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.r);
        EXPECT_EQ(ClassifyTarget(b.r), b.cls);
    }
    // The sheet classifies the shown text: 19.996 is shown as 20, which is moderate.
    EXPECT_EQ(ClassifyTarget(RoundToHundredth(19.996)), TDifficultyClass::Modere);
}

TEST(RatingTest, CourseClassBounds)
{
    struct Bound {
        double m;
        std::optional<TDifficultyClass> cls;
    };
    const Bound bounds[] = {
        {-0.5, std::nullopt},
        {0, TDifficultyClass::SansObjet},
        {0.01, TDifficultyClass::Facile},
        {24.996, TDifficultyClass::Facile},
        {25, TDifficultyClass::Modere},
        {29.999, TDifficultyClass::Modere},
        {30, TDifficultyClass::Difficile},
        {35.999, TDifficultyClass::Difficile},
        {36, TDifficultyClass::TresDifficile},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.m);
        EXPECT_EQ(ClassifyCourse(b.m), b.cls);
    }
}

TEST(RatingTest, ClassNamesAndColours)
{
    struct Expected {
        TDifficultyClass cls;
        const char* name;
        TColor background;
        TColor text;
    };
    const Expected expected[] = {
        {TDifficultyClass::Facile, "Facile", Rgb(201, 255, 198), colours::Black},
        {TDifficultyClass::Modere, "Modéré", Rgb(124, 185, 0), colours::Black},
        {TDifficultyClass::Difficile, "Difficile", Rgb(242, 157, 0), colours::Black},
        {TDifficultyClass::TresDifficile, "Très difficile", Rgb(255, 60, 60), colours::White},
        {TDifficultyClass::SansObjet, "Sans objet", Rgb(255, 255, 255), colours::Black},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ClassName(e.cls), e.name);
        EXPECT_EQ(ClassBackground(e.cls), e.background);
        EXPECT_EQ(ClassTextColour(e.cls), e.text);
    }
    EXPECT_EQ(ClassBackground(TDifficultyClass::Facile), 13041609u);
    EXPECT_EQ(ClassBackground(TDifficultyClass::TresDifficile), 3947775u);
}

// The legends show the ranges of the same scales the classifiers use: each range's first value
// is classed in it, and the value before it in the class below.
TEST(RatingTest, ClassRangesFollowTheClassifiers)
{
    struct Case {
        ClassScale scale;
        std::optional<TDifficultyClass> (*classify)(double);
        std::array<const char*, 4> texts;
        const char* sentence;
    };
    const Case cases[] = {
        {TargetScale,
         ClassifyTarget,
         {"0 - 19", "20 - 29", "30 - 39", "40+"},
         "Facile de 0 à 19, Modéré de 20 à 29, Difficile de 30 à 39, Très difficile à partir de "
         "40"},
        {CourseScale,
         ClassifyCourse,
         {"0 - 24", "25 - 29", "30 - 35", "36+"},
         "Facile de 0 à 24, Modéré de 25 à 29, Difficile de 30 à 35, Très difficile à partir de "
         "36"},
    };
    for (const Case& c : cases) {
        const auto ranges = ClassRanges(c.scale);
        const int starts[] = {c.scale.modere, c.scale.difficile, c.scale.tresDifficile};
        for (std::size_t k = 0; k < ranges.size(); ++k)
            EXPECT_EQ(ranges[k].text, c.texts[k]);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(c.classify(starts[k]), ranges[k + 1].cls);
            EXPECT_EQ(c.classify(starts[k] - 0.01), ranges[k].cls);
        }
        EXPECT_EQ(ClassRangesSentence(c.scale), c.sentence);
    }
}

// The legends' sentence for screen readers in English, the class names as shown.
TEST(RatingTest, ClassRangesSentenceInEnglish)
{
    const testing::LanguageScope english(Language::English);
    EXPECT_EQ(ClassRangesSentence(TargetScale),
              "Easy from 0 to 19, Moderate from 20 to 29, Difficult from 30 to 39, Very difficult "
              "from 40 up");
    EXPECT_EQ(ClassRangesSentence(CourseScale),
              "Easy from 0 to 24, Moderate from 25 to 29, Difficult from 30 to 35, Very difficult "
              "from 36 up");
}

} // namespace
} // namespace ostrelin
