/*
 * Pins the exact strings a modifier holder produces for display. FormatValue turns one number into
 * coloured text; the effect text builds on that for a holder's own entries, and the source text
 * for the holders that were added to a sum. The tests therefore move from single values through
 * one holder to sums and sums of sums. Sources are passed to Add by address, so they are declared
 * before the sum and outlive it.
 */
#include "databasetest.h"

#include "database/modifierholder.h"
#include "database/provincemodifiers.h"
#include "database/staticmodifier.h"

namespace
{
    class ModifierHolderTextsTest : public CDatabaseTest
    {
    };

    constexpr int BUILD_COST = 0;
    constexpr int LOCAL_REVOLT_RISK = 1;
    constexpr int COLONISTS = 14;
    constexpr int TOLERANCE = 67;

    // Builds a value from thousandths: Raw(-125) is -0.125, shown as -12.5% for a percent kind.
    CFixedPoint Raw(int iRaw) { return CFixedPoint::FromRaw(iRaw); }

    TEST_F(ModifierHolderTextsTest, ValuesCarryColourSignAndDecimals)
    {
        // The colour depends on the sign and on whether a positive value is good for the kind: G
        // marks a good value, R a bad one and Y zero, which also has no sign. Percent kinds show
        // value x 100 with one decimal, so raw 5 is 0.005 and reads +0.5%; plain kinds show two
        // decimals.
        const struct
        {
            int _iKind;
            int _iRaw;
            const char* _pExpected;
        } aCases[] = {
            {BUILD_COST, 100, "\xA7R+10.0%\xA7W"},              // percent, positive is bad
            {BUILD_COST, -125, "\xA7G-12.5%\xA7W"},
            {BUILD_COST, 0, "\xA7Y" "0.0%\xA7W"},
            {LOCAL_REVOLT_RISK, -1000, "\xA7G-1.00\xA7W"},      // plain, positive is bad
            {COLONISTS, 2000, "\xA7G+2.00\xA7W"},               // plain, positive is good
            {COLONISTS, -500, "\xA7R-0.50\xA7W"},
            {TOLERANCE, 0, "\xA7Y" "0.00\xA7W"},
            {3, 5, "\xA7G+0.5%\xA7W"},                          // trade_efficiency 0.005
        };
        for (const auto& c : aCases)
            EXPECT_EQ(CString(c._pExpected), CModifierHolder::FormatValue(*GetModifierKind(c._iKind), Raw(c._iRaw), true))
                << c._iKind << " " << c._iRaw;
        // Only the effect text marks a multiplicative plain number as a percentage.
        EXPECT_EQ(CString("\xA7R+1.50%\xA7W"), CModifierHolder::FormatValue(*GetNoneModifierKind(), Raw(1500), true));
        // The percent sign is merely appended for the multiplicative kind: 1.5 stays 1.50 and is
        // not scaled to 150.
        EXPECT_EQ(CString("\xA7R+1.50\xA7W"), CModifierHolder::FormatValue(*GetNoneModifierKind(), Raw(1500), false));
    }

    TEST_F(ModifierHolderTextsTest, EffectTextListsNonNeutralEntriesInIndexOrder)
    {
        CModifierHolder holder;
        EXPECT_EQ(CString(), holder.GetEffectText());
        holder.SetModifier(TOLERANCE, CFixedPoint(-1));
        EXPECT_EQ(CString("TOLERANCE: \xA7R-1.00\xA7W"), holder.GetEffectText());
        // Set after TOLERANCE but listed before it, because the order comes from the kind index (0
        // before 67) and not from the order of the calls.
        holder.SetModifier(BUILD_COST, Raw(100));
        EXPECT_EQ(CString("BUILD_COST: \xA7R+10.0%\xA7W\nTOLERANCE: \xA7R-1.00\xA7W"), holder.GetEffectText());
    }

    TEST_F(ModifierHolderTextsTest, EntryTextIsHeadedByTheName)
    {
        CStaticModifier luck("luck");
        luck.SetModifier(COLONISTS, CFixedPoint(1));
        EXPECT_EQ(CString("luck : \xA7G+1.00\xA7W"), luck.GetEntryText(COLONISTS));
        // A holder without a name still gets the separator, hence the leading space, and unlike
        // the effect text a neutral entry is written out.
        CModifierHolder plain;
        EXPECT_EQ(CString(" : \xA7Y" "0.00\xA7W"), plain.GetEntryText(COLONISTS));
    }

    TEST_F(ModifierHolderTextsTest, SourceTextHasOneLinePerContributingSource)
    {
        CStaticModifier war("war");
        CStaticModifier luck("luck");
        CStaticModifier peace("peace");
        luck.SetModifier(COLONISTS, CFixedPoint(1));
        CModifierHolder sum;
        sum.Add(&war);
        sum.Add(&luck);
        sum.Add(&peace);
        // war and peace are sources too, but their colonists entry is zero, so they get no line.
        EXPECT_EQ(CString("luck : \xA7G+1.00\xA7W"), sum.GetSourceText(COLONISTS));

        // Changed after Add, yet the next text shows the new values: the sum refers to its sources
        // and does not keep copies of their entries.
        war.SetModifier(COLONISTS, Raw(-500));
        peace.SetModifier(COLONISTS, CFixedPoint(2));
        EXPECT_EQ(CString("war : \xA7R-0.50\xA7W\nluck : \xA7G+1.00\xA7W\npeace : \xA7G+2.00\xA7W"),
                  sum.GetSourceText(COLONISTS));
        EXPECT_EQ(CString(), sum.GetSourceText(TOLERANCE));
    }

    TEST_F(ModifierHolderTextsTest, ProvinceSourcesAreNamedAndSumsOfSumsUnfold)
    {
        CStaticModifier coastal("coastal");
        coastal.SetModifier(LOCAL_REVOLT_RISK, CFixedPoint(1));
        CStaticModifier core("core");
        core.SetModifier(LOCAL_REVOLT_RISK, CFixedPoint(-2));
        CProvinceModifiers province(nullptr);
        province.SetProvinceName("Lisboa");
        EXPECT_TRUE(province.IsProvinceModifiers());
        province.Add(&coastal);
        province.Add(&core);
        CStaticModifier war("war");
        war.SetModifier(LOCAL_REVOLT_RISK, CFixedPoint(3));
        CModifierHolder country;
        country.Add(&war);
        // The province is itself a sum, so its own sources are listed in its place. Its name
        // stands once, before the first of them, and the total is 3 + 1 - 2 = 2.
        country.Add(&province);
        EXPECT_EQ(CString("war : \xA7R+3.00\xA7W\nLisboa: coastal : \xA7R+1.00\xA7W\ncore : \xA7G-2.00\xA7W"),
                  country.GetSourceText(LOCAL_REVOLT_RISK));
        EXPECT_EQ(CFixedPoint(2), country.GetModifier(LOCAL_REVOLT_RISK));
    }

    TEST_F(ModifierHolderTextsTest, HolderWithoutSourcesExplainsItself)
    {
        CStaticModifier luck("luck");
        // With nothing added, the holder's own entry serves as the one line, and a neutral entry
        // gives an empty text.
        EXPECT_EQ(CString(), luck.GetSourceText(COLONISTS));
        luck.SetModifier(COLONISTS, CFixedPoint(1));
        EXPECT_EQ(CString("luck : \xA7G+1.00\xA7W"), luck.GetSourceText(COLONISTS));
    }
}
