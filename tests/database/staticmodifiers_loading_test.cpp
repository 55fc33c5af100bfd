/*
 * Checks the loading of static and triggered modifiers from fixture files and of timed modifiers
 * from text. Static modifiers are kept in file order, found by tag and bound to a fixed set of
 * named pointers. A triggered modifier has its trigger block read by the installed script maker
 * and asks the resulting conditions whether it is active for a country. A timed modifier refers to
 * a static one by tag, so the static database has to be loaded before it is read.
 */
#include "databasetest.h"
#include "foundation/keywords.h"

#include "recordingscriptmaker.h"
#include "database/staticmodifier.h"
#include "database/timedmodifier.h"
#include "database/triggeredmodifier.h"
#include "foundation/persistentwriter.h"

namespace
{
    class StaticModifiersTest : public CDatabaseTest
    {
    };

    using CNamed = CStaticModifierDatabase;

    TEST_F(StaticModifiersTest, WarAndPeaceBindTheirNamedPointersOnly)
    {
        CStaticModifierDatabase* pDatabase = GetStaticModifierDatabase();
        pDatabase->Load(*OpenFixture("static_war_peace.txt"));
        ASSERT_EQ(2, pDatabase->GetCount());
        EXPECT_EQ(pDatabase->Get(0), pDatabase->GetNamed(CNamed::_NAMED_WAR_));
        EXPECT_EQ(pDatabase->Get(1), pDatabase->GetNamed(CNamed::_NAMED_PEACE_));
        // The file holds two of the named tags; every other pointer has to stay null, so code that
        // uses a named modifier has to allow for null.
        for (int i = 0; i < CNamed::_NAMED_COUNT_; ++i)
        {
            if (i != CNamed::_NAMED_WAR_ && i != CNamed::_NAMED_PEACE_)
            {
                EXPECT_EQ(nullptr, pDatabase->GetNamed(static_cast<CNamed::ENamed>(i))) << CNamed::GetNamedTag(static_cast<CNamed::ENamed>(i));
            }
        }
        EXPECT_EQ(CFixedPoint(1), pDatabase->Get(0)->GetModifier(2));
        EXPECT_EQ(CFixedPoint::FromRaw(20), pDatabase->Get(1)->GetModifier(3));
        EXPECT_EQ(2, pDatabase->Get(1)->GetIcon());

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(2u, aSetup.size());
        EXPECT_EQ("StaticModifier #0 tag = war name = war", aSetup[0]);
        EXPECT_EQ("StaticModifier #1 tag = peace name = peace", aSetup[1]);
    }

    TEST_F(StaticModifiersTest, NamedTagsCoverTheGameAndTheProvinceLists)
    {
        // The count is fixed here: adding or removing a named tag means changing this number too.
        EXPECT_EQ(66, CNamed::_NAMED_COUNT_);
        EXPECT_STREQ("base_values", CNamed::GetNamedTag(CNamed::_NAMED_BASE_VALUES_));
        EXPECT_STREQ("very_hard_ai", CNamed::GetNamedTag(CNamed::_NAMED_VERY_HARD_AI_));
        EXPECT_STREQ("same_culture_group", CNamed::GetNamedTag(CNamed::_NAMED_SAME_CULTURE_GROUP_));
        EXPECT_STREQ("native_aggressiveness", CNamed::GetNamedTag(CNamed::_NAMED_NATIVE_AGGRESSIVENESS_));
        EXPECT_STREQ("out_of_supply", CNamed::GetNamedTag(CNamed::_NAMED_OUT_OF_SUPPLY_));
    }

    TEST_F(StaticModifiersTest, DuplicatesStayInTheListAndFindIsCaseSensitive)
    {
        CStaticModifierDatabase* pDatabase = GetStaticModifierDatabase();
        pDatabase->Load(*OpenFixture("static_duplicates.txt"));
        ASSERT_EQ(4, pDatabase->GetCount());
        // Find answers plague with entry 2 and Plague with entry 1, so tags that differ in case
        // are separate modifiers, and a third spelling finds nothing.
        EXPECT_EQ(pDatabase->Get(2), pDatabase->Find("plague"));
        EXPECT_EQ(pDatabase->Get(1), pDatabase->Find("Plague"));
        EXPECT_EQ(nullptr, pDatabase->Find("PLAGUE"));
        EXPECT_EQ(pDatabase->Get(3), pDatabase->GetNamed(CNamed::_NAMED_OUT_OF_SUPPLY_));
        EXPECT_EQ(CFixedPoint(5), pDatabase->Get(3)->GetModifier(49));
        const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
        // The misspelt key costs one error line; the four modifiers are in the list all the same.
        ASSERT_EQ(1u, aErrors.size());
        EXPECT_EQ("unknown modifier 'misspelt_key' in file " + GetFixturePath("static_duplicates.txt"), aErrors[0]);
    }

    TEST_F(StaticModifiersTest, EmptyFileGivesAnEmptyDatabase)
    {
        CTextReader reader("");
        GetStaticModifierDatabase()->Load(*reader);
        EXPECT_EQ(0, GetStaticModifierDatabase()->GetCount());
        EXPECT_TRUE(Logged(_LOG_SETUP_).empty());
    }

    TEST_F(StaticModifiersTest, ModifierNameAndDescriptionAreLocalisationKeys)
    {
        CStaticModifier modifier("looted");
        // Made without a database or texts; both answers are the bare keys, the description's with
        // desc_ put before the tag.
        EXPECT_EQ(CString("looted"), modifier.GetName());
        EXPECT_EQ(CString("desc_looted"), modifier.GetDesc());
    }

    TEST_F(StaticModifiersTest, TriggerBlocksAreReadByTheScriptMakerAndAskedForTheCountry)
    {
        // Has to exist before Load meets the first trigger block, as that is when the conditions
        // are made.
        CRecordingScriptMaker maker;
        CTriggeredModifierDatabase* pDatabase = GetTriggeredModifierDatabase();
        pDatabase->Load(*OpenFixture("triggered_modifiers.txt"));
        ASSERT_EQ(3, pDatabase->GetCount());
        EXPECT_TRUE(Logged(_LOG_ERROR_).empty());

        const CTriggeredModifier* pCourt = pDatabase->Find("renaissance_court");
        ASSERT_NE(nullptr, pCourt);
        EXPECT_EQ(CFixedPoint::FromRaw(-50), pCourt->GetModifier(81));
        // The cast succeeds only if the block came from the maker's MakeConditions.
        const CRecordingConditions* pTrigger = dynamic_cast<const CRecordingConditions*>(pCourt->GetTrigger());
        ASSERT_NE(nullptr, pTrigger);
        // Only the outer keys are recorded, because the recorder skips each value, the whole NOT
        // block included.
        EXPECT_EQ((std::vector<std::string>{"year", "NOT"}), pTrigger->_asKeys);
        EXPECT_TRUE(pCourt->IsActive(CCountryTag("CAS", 1)));
        EXPECT_FALSE(pCourt->IsActive(CCountryTag("ARA", 2)));

        const CTriggeredModifier* pAlways = pDatabase->Find("always_on");
        ASSERT_NE(nullptr, pAlways);
        EXPECT_EQ(CFixedPoint::FromRaw(10), pAlways->GetModifier(72));
        const CTriggeredModifier* pNone = pDatabase->Find("no_trigger");
        ASSERT_NE(nullptr, pNone);
        EXPECT_EQ(nullptr, pNone->GetTrigger());
        // With no trigger there is nothing to refuse a country: ARA passes here though the
        // recorded conditions would turn it down.
        EXPECT_TRUE(pNone->IsActive(CCountryTag("ARA", 2)));

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        ASSERT_EQ(3u, aSetup.size());
        EXPECT_EQ("TriggeredModifier #2 tag = no_trigger name = no_trigger", aSetup[2]);
    }

    // A tool without the event scripts reads the modifiers all the same.
    TEST_F(StaticModifiersTest, WithoutAScriptMakerTriggerBlocksAreSkippedWhole)
    {
        CTriggeredModifierDatabase* pDatabase = GetTriggeredModifierDatabase();
        pDatabase->Load(*OpenFixture("triggered_modifiers.txt"));
        ASSERT_EQ(3, pDatabase->GetCount());
        EXPECT_TRUE(Logged(_LOG_ERROR_).empty());
        const CTriggeredModifier* pCourt = pDatabase->Find("renaissance_court");
        ASSERT_NE(nullptr, pCourt);
        // The skipped block leaves no conditions, so the modifier counts as active; ARA, refused
        // in the test with a maker, is accepted here.
        EXPECT_EQ(nullptr, pCourt->GetTrigger());
        EXPECT_EQ(CFixedPoint::FromRaw(-50), pCourt->GetModifier(81));
        EXPECT_TRUE(pCourt->IsActive(CCountryTag("ARA", 2)));
    }

    TEST_F(StaticModifiersTest, TimedModifierReadsItsTagAndDateAndWritesThemBack)
    {
        GetStaticModifierDatabase()->Load(*OpenFixture("static_war_peace.txt"));
        CTextReader reader("{ modifier = \"peace\" date = 1453.6.1 }");
        // The text starts at the brace with no key before it, so the reader is moved on to its
        // first token by hand. The written copy below starts with its key and is entered with
        // ReadStatement.
        reader->NextToken();
        CTimedModifier timed;
        timed.Read(*reader);
        EXPECT_EQ(GetStaticModifierDatabase()->Find("peace"), timed.GetModifier());
        EXPECT_EQ(CString("1453.6.1"), timed.GetDate().ToString());
        EXPECT_TRUE(timed.AppliesOn(CDate("1453.6.1")));
        // The date is the last day the modifier applies, and there is no first day: an earlier
        // date counts as well.
        EXPECT_TRUE(timed.AppliesOn(CDate("1453.5.31")));
        EXPECT_FALSE(timed.AppliesOn(CDate("1453.6.2")));

        CByteBuffer buffer;
        {
            // The inner block ends the writer before the buffer is read; the buffer is declared
            // outside because it has to outlive the file that writes into it.
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(_KEYWORD_MODIFIER_, timed);
        }
        const std::string sWritten(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
        EXPECT_NE(std::string::npos, sWritten.find("\"peace\"")) << sWritten;

        // Read back, the date block included.
        CTextReader back(sWritten, "copy");
        back->ReadStatement();
        CTimedModifier again;
        again.Read(*back);
        EXPECT_EQ(timed.GetModifier(), again.GetModifier());
        EXPECT_EQ(timed.GetDate(), again.GetDate());
    }

    TEST_F(StaticModifiersTest, TimedModifierOfAnUnknownTagKeepsNoModifier)
    {
        GetStaticModifierDatabase()->Load(*OpenFixture("static_war_peace.txt"));
        // Peace differs from the loaded peace in case only, which is enough to find nothing; the
        // date is read all the same.
        CTextReader reader("{ modifier = \"Peace\" date = 1460.1.1 }");
        reader->NextToken();
        CTimedModifier timed;
        timed.Read(*reader);
        EXPECT_EQ(nullptr, timed.GetModifier());
        EXPECT_EQ(CString("1460.1.1"), timed.GetDate().ToString());
    }
}
