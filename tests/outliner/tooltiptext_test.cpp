// The builders' numbers: formatted from the value as a double and passed as nested texts that
// read as themselves.
#include <gtest/gtest.h>

#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "outliner/tooltiptext.h"

TEST(TooltipTextTest, NumbersAreFormattedFromTheValueAsADouble)
{
    // Raw values count thousandths, so 2750 is 2.75 and one decimal rounds it to 2.8. A plus in
    // the format gives zero a sign too, hence +0.00.
    const struct
    {
        const char* pFormat;
        std::int32_t iRaw;
        const char* pText;
    } aCases[] = {{"%.1f", 2750, "2.8"}, {"%.2f", 1500, "1.50"}, {"%+.2f", -500, "-0.50"},
                  {"%+.2f", 0, "+0.00"}, {"%+.2f", 12345, "+12.35"}, {"%.1f", -100, "-0.1"}};
    for (const auto& c : aCases)
        EXPECT_EQ(c.pText, TooltipString(TooltipNumber(c.pFormat, CFixedPoint::FromRaw(c.iRaw))).ToStdString())
            << c.pFormat << " " << c.iRaw;
}

TEST(TooltipTextTest, SignedIntegersAreTruncatedTowardZero)
{
    // The fraction is dropped, not rounded or floored: -2999 is -2.999 and gives -2, where a floor
    // would give -3. The value is cut before its sign is chosen, so -500 becomes plain zero and
    // reads +0.
    const struct
    {
        std::int32_t iRaw;
        const char* pText;
    } aCases[] = {{2700, "+2"}, {-500, "+0"}, {0, "+0"}, {-3000, "-3"}, {2999, "+2"}, {-2999, "-2"}};
    for (const auto& c : aCases)
        EXPECT_EQ(c.pText, TooltipString(TooltipSignedInteger(CFixedPoint::FromRaw(c.iRaw))).ToStdString()) << c.iRaw;
}

TEST(TooltipTextTest, ANumberPassedAsANestedTextReadsAsItself)
{
    // A row is the key, the English text and an end mark; the name between dollar signs is what
    // SetArgument fills. Raw -3200 is -3.2 and goes in as -3.
    const std::string sCsv = "TOOLTIP_TEST_STAB;Stability $VALUE$ now;x\n";
    CByteBuffer buffer;
    buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    CText text = TooltipText("TOOLTIP_TEST_STAB");
    text.SetArgument("VALUE", TooltipSignedInteger(CFixedPoint::FromRaw(-3200)));
    EXPECT_EQ("Stability -3 now", TooltipString(text).ToStdString());
    // A key the texts lack reads as the key.
    EXPECT_EQ("NO_SUCH_TOOLTIP_KEY", TooltipString("NO_SUCH_TOOLTIP_KEY").ToStdString());
}
