/*
 * Checks the global list of modifier kinds and its life cycle: the built-in kinds are created,
 * loaders may append more, and the list is then declared complete. Holders take their number of
 * entries from the list when they are constructed, so the order of these steps matters, and
 * several tests free and rebuild the list to stop between them. A last test ties the fixed keyword
 * ids to their texts.
 */
#include "databasetest.h"

#include "database/modifierholder.h"
#include "foundation/keywordindex.h"
#include "foundation/keywordregistry.h"

namespace
{
    class ModifierKindsTest : public CDatabaseTest
    {
    };

    // What the technology loader does per table: two kinds at the end of the list.
    void AddTableKinds(const char* pTag)
    {
        // A kind's index must equal its position in the list, so the count is taken once, before
        // the first addition changes it; the second kind is then n + 1.
        const int n = GetModifierKindCount();
        AddModifierKind(new CModifierKind(AddKeyword(CString(pTag) + "_investment"), n,
                                          CModifierKind::_COMBINE_ADDITIVE_, CString(pTag) + "_investment", false, true));
        // The last two arguments are percent and positive-is-good: a cost modifier is a percentage
        // for which an increase is bad, the reverse of the investment kind on both counts.
        AddModifierKind(new CModifierKind(AddKeyword(CString(pTag) + "_cost_modifier"), n + 1,
                                          CModifierKind::_COMBINE_ADDITIVE_, CString(pTag) + "_cost_modifier", true,
                                          false));
    }

    TEST_F(ModifierKindsTest, BuiltInKindsAreStaticKeywordsInIndexOrder)
    {
        // The fixture loads no technology tables, so the list holds just the built-in kinds,
        // indexes 0 to 81.
        ASSERT_EQ(82, GetModifierKindCount());
        // Samples from across the list. Keys and texts are compared letter by letter, because the
        // key is what a script has to write. Different keys may share a text, as 34 and 35 do with
        // MANPOWER.
        const struct
        {
            int _iIndex;
            const char* _pKey;
            const char* _pText;
            bool _bPercent;
            bool _bPositiveIsGood;
        } aCases[] = {
            {0, "build_cost", "BUILD_COST", true, false},
            {12, "inflation_reduction_local", "INFLATION_REDUCTION", true, true},
            {34, "local_manpower", "MANPOWER", false, true},
            {35, "global_manpower", "MANPOWER", false, true},
            {48, "transport_cost", "TRANSPORT_COST", true, false},
            {60, "leader_naval_manuever", "LEADER_MANEUEVER", false, true},
            {67, "tolerance", "TOLERANCE", false, true},
            {79, "spies_cost", "MODIFIER_SPIES_COST", true, false},
            {81, "technology_cost", "Technology Cost", true, false},
        };
        for (const auto& expected : aCases)
        {
            const CModifierKind* pKind = GetModifierKind(expected._iIndex);
            ASSERT_NE(nullptr, pKind);
            EXPECT_EQ(expected._iIndex, pKind->GetIndex());
            EXPECT_EQ(CString(expected._pKey), KeywordToText(pKind->GetKeyword())) << expected._iIndex;
            EXPECT_EQ(CString(expected._pText), pKind->GetLocalisationKey());
            EXPECT_EQ(expected._bPercent, pKind->IsPercent());
            EXPECT_EQ(expected._bPositiveIsGood, pKind->IsPositiveGood());
        }
        // Every script key is one of the fixed keywords, and every kind is additive.
        for (int i = 0; i < GetModifierKindCount(); ++i)
        {
            EXPECT_LE(GetModifierKind(i)->GetKeyword(), CKeywordRegistry::GetHighestId()) << i;
            // Looking up the keyword must lead back to the same index; two kinds sharing a keyword
            // would break this for one of them.
            EXPECT_EQ(i, FindModifierKindIndex(GetModifierKind(i)->GetKeyword()));
            EXPECT_FALSE(GetModifierKind(i)->IsMultiplicative());
            EXPECT_EQ(CFixedPoint(), GetModifierKind(i)->GetNeutralValue());
        }
        // 82 is one past the last kind; an index outside the list on either side gives null.
        EXPECT_EQ(nullptr, GetModifierKind(82));
        EXPECT_EQ(nullptr, GetModifierKind(-1));
    }

    TEST_F(ModifierKindsTest, InitTwiceKeepsTheList)
    {
        // The fixture has already filled the list, so a second call that appended again would make
        // 164 kinds.
        InitModifierKinds();
        EXPECT_EQ(82, GetModifierKindCount());
    }

    TEST_F(ModifierKindsTest, NoneKindIsMultiplicativeOutsideTheList)
    {
        CModifierKind* pNone = GetNoneModifierKind();
        EXPECT_EQ(pNone, GetNoneModifierKind());
        EXPECT_TRUE(pNone->IsMultiplicative());
        EXPECT_EQ(CFixedPoint(1), pNone->GetNeutralValue());
        EXPECT_EQ(CString("none"), KeywordToText(pNone->GetKeyword()));
        EXPECT_EQ(CString("NONE"), pNone->GetLocalisationKey());
        // Index 0 is also the index of build_cost, so the two can be told apart by pointer but not
        // by index.
        EXPECT_EQ(0, pNone->GetIndex());
        EXPECT_NE(pNone, GetModifierKind(0));
    }

    TEST_F(ModifierKindsTest, TechnologyTablesAddTwoKindsEachBeforeAnyHolder)
    {
        // The fixture's list is already complete and would refuse new kinds, so it is freed and
        // rebuilt to reopen it.
        FreeModifierKinds();
        InitModifierKinds();
        EXPECT_FALSE(AreModifierKindsComplete());
        AddTableKinds("land");
        AddTableKinds("naval");
        SetModifierKindsComplete();
        // 82 built-in kinds plus two for each of two tables: land takes 82 and 83, naval 84 and
        // 85.
        ASSERT_EQ(86, GetModifierKindCount());
        EXPECT_EQ(CString("land_investment"), KeywordToText(GetModifierKind(82)->GetKeyword()));
        EXPECT_EQ(CString("land_cost_modifier"), KeywordToText(GetModifierKind(83)->GetKeyword()));
        EXPECT_EQ(CString("naval_investment"), KeywordToText(GetModifierKind(84)->GetKeyword()));
        EXPECT_TRUE(GetModifierKind(85)->IsPercent());
        EXPECT_FALSE(GetModifierKind(85)->IsPositiveGood());

        // A holder made now has every kind, and a data file may name a table's key.
        CModifierHolder holder;
        EXPECT_EQ(86, holder.GetEntryCount());
        CTextReader reader("{ naval_investment = 2.5 land_cost_modifier = -0.1 }");
        // Puts the reader on the opening brace, which Read expects to be the current token.
        reader->NextToken();
        holder.Read(*reader);
        EXPECT_EQ(CFixedPoint(2.5), holder.GetModifier(84));
        EXPECT_EQ(CFixedPoint::FromRaw(-100), holder.GetModifier(83));
        EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
    }

    TEST_F(ModifierKindsTest, CompleteListRefusesFurtherKinds)
    {
        const int n = GetModifierKindCount();
        // The index n is the correct next position, so it is the completed list that causes the
        // refusal, which shows as a false result, an unchanged count and one logged error.
        EXPECT_FALSE(AddModifierKind(new CModifierKind(AddKeyword("late_investment"), n,
                                                       CModifierKind::_COMBINE_ADDITIVE_, "late", false, true)));
        EXPECT_EQ(n, GetModifierKindCount());
        EXPECT_EQ(1u, Logged(_LOG_ERROR_).size());
    }

    TEST_F(ModifierKindsTest, HolderMadeBeforeTheListIsCompleteIsReported)
    {
        FreeModifierKinds();
        InitModifierKinds();
        {
            // Construction itself logs the error. The holder keeps the 82 entries known at that
            // moment, while one made after completion gets 84 and logs nothing more.
            CModifierHolder early;
            EXPECT_EQ(82, early.GetEntryCount());
        }
        ASSERT_EQ(1u, Logged(_LOG_ERROR_).size());
        AddTableKinds("trade");
        SetModifierKindsComplete();
        CModifierHolder late;
        EXPECT_EQ(84, late.GetEntryCount());
        EXPECT_EQ(1u, Logged(_LOG_ERROR_).size());
    }

    TEST_F(ModifierKindsTest, ShortHolderReadsNeutralPastItsEntries)
    {
        FreeModifierKinds();
        InitModifierKinds();
        CModifierHolder early;      // 82 entries
        AddTableKinds("trade");
        SetModifierKindsComplete();
        CModifierHolder full;
        full.SetModifier(82, CFixedPoint(3));
        full.SetModifier(0, CFixedPoint(1));
        // The source has more entries than the target. Index 0 is taken over, while 82 lies past
        // the target's last entry, 81, and reads as zero.
        early.Add(&full);
        EXPECT_EQ(CFixedPoint(1), early.GetModifier(0));
        EXPECT_EQ(CFixedPoint(), early.GetModifier(82));
        // The other way round, the short source counts as neutral at 82, so the value stays at 3.
        full.Add(&early);
        EXPECT_EQ(CFixedPoint(3), full.GetModifier(82));
        // Each holder has been added to the other, so both are cleared while both still exist.
        early.Clear();
        full.Clear();
    }
}

#include "foundation/keywords.h"

namespace
{
    TEST(DatabaseKeywordsTest, IdsAreTheFixedTablesTexts)
    {
        // This test uses no database fixture, so it has to make sure of the index itself before
        // looking texts up.
        EnsureKeywordIndexBuilt();
        // The constants and the text table must stay in step: each pair is checked from id to text
        // and from text back to id.
        const struct
        {
            std::uint32_t _iId;
            const char* _pText;
        } aCases[] = {
            {_KEYWORD_ICON_, "icon"}, {_KEYWORD_ALLOWED_CONVERSION_, "allowed_conversion"},
            {_KEYWORD_RELIGION_, "religion"}, {_KEYWORD_YES_, "yes"}, {_KEYWORD_DATE_, "date"},
            {_KEYWORD_LEFT_SPECIFIC_, "left_specific"}, {_KEYWORD_RIGHT_SPECIFIC_, "right_specific"},
            {_KEYWORD_ADM_EFFICIENCY_, "adm_efficiency"}, {_KEYWORD_MINIMUM_POLICY_, "minimum_policy"},
            {_KEYWORD_MAXIMUM_POLICY_, "maximum_policy"}, {_KEYWORD_COUNTRY_, "country"},
            {_KEYWORD_ROYAL_MARRIAGE_, "royal_marriage"}, {_KEYWORD_DIPLOMACY_, "diplomacy"},
            {_KEYWORD_REPUBLICAN_NAME_, "republican_name"}, {_KEYWORD_MAY_EXPLORE_, "may_explore"},
            {_KEYWORD_TRIGGER_, "trigger"}, {_KEYWORD_MODIFIER_, "modifier"},
            {_KEYWORD_CB_ON_RELIGIOUS_ENEMIES_, "cb_on_religious_enemies"}, {_KEYWORD_ECONOMY_, "economy"},
            {_KEYWORD_MILITARY_, "military"},
        };
        for (const auto& c : aCases)
        {
            EXPECT_EQ(CString(c._pText), KeywordToText(c._iId)) << c._iId;
            EXPECT_EQ(c._iId, GetKeywordIndex().Find(c._pText)) << c._pText;
        }
    }
}
