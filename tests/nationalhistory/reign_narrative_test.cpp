// A reign told as text: which sentence each record takes and with which arguments, how the
// sections are joined and bounded, and that one reign always reads the same. Every sentence
// key shows itself and its arguments; the numbered phrases read as their own keys.
#include "nationalhistoryworld.h"

#include <string>

namespace
{
// Fills reigns or single records by hand, without the builder, and checks the text they turn into.
// SetUp gives the sentence keys templates that print the key and its arguments, so a test can see
// which sentence was chosen and what was passed to it. Choices are drawn from generators with
// fixed or repeatable seeds, which is why exact phrases can be expected. War sentences also share
// the number of the last variant, handed from one to the next. Where folded or sorted records
// matter, Prepare has to run before the text is asked for.
class ReignNarrativeTest : public CNationalHistoryTest
{
protected:
    void SetUp() override
    {
        // Has to come first: it creates the text database that Echo and Define write into, and
        // loads the policies and buildings the sentences look up.
        CNationalHistoryTest::SetUp();
        // Each argument is printed as NAME=value with a space behind it. The checks lean on that
        // space to tell a whole value from the beginning of a longer one.
        Echo("bg_war_1_1", {"WARADJECTIVE1", "WARNAME", "NUMBEROF", "YEARS", "RESULT1"});
        Echo("bg_war_1_2", {"MONARCHTITLE", "MONARCHNAME", "WARADJECTIVE2", "WARADJECTIVE1", "WARNAME", "RESULT2"});
        Echo("bg_war_1_3", {"RESULT3", "WARNAME", "STARTYEAR", "NUMBEROF", "YEARS"});
        // Arguments are matched by their spelling, MOANRCHNAME included, so a name here can only
        // change together with the one the sentence passes.
        Echo("bg_war_3_1", {"MOANRCHNAME", "WARNAME"});
        Echo("bg_war_3_2", {"MONARCHNAME", "WARNAME"});
        Echo("bg_war_A_1", {"MONRACHNAME", "WARNAME", "ADJECTIVE1", "ADJECTIVE2"});
        Echo("bg_war_A_2", {"MONARCHNAME", "WARNAME", "ADJECTIVE2", "ADJECTIVE3"});
        Echo("bg_war_A_3", {"AJECTIVE1", "ADJECTIVE2", "WARNAME", "YEAR"});
        Echo("bg_sbuilding_1", {"MONARCHNAME", "MONARCHTITLE", "DESCRIPTIVEADJECTIVE", "CONSTRUCTIONADJECTIVE", "SBUILDINGNAME", "PROVINCE"});
        Echo("bg_sbuilding_2", {"MONARCHNAME", "MONARCHTITLE", "DESCRIPTIVEAJECTIVE2", "CONSTRUCTIONADJECTIVE2", "SBUILDINGNAME", "PROVINCE"});
        Echo("bg_new_gov", {"GOVERNMENT", "MONARCHNAME", "ADJECTIVE2"});
        Echo("bg_emperor", {"YEAR", "MONARCHNAME", "MONRACHTITLE"});
        Echo("bg_elector", {"YEAR", "COUNTRY"});
        Echo("bg_slider_1", {"MONARCHTITLE", "MONARCHNAME", "ADJECTIVE", "SLIDERNAME"});
        Echo("bg_idle_1", {"MONARCHNAME", "ADJECTIVE1"});
        Echo("bg_idle_2", {"MONARCHNAME", "ADJECTIVE2", "ADJECTIVE3", "PRONOUN2"});
        Echo("bg_pl_2", {"MONARCHNAME", "PROVINCE", "GAINED"});
        Echo("bg_pl_1", {"PRONOUN", "PROVINCE", "GAINED"});
        Define("bg_regent", "REGENCY");
        Define("AND", "and");
        // Policy 0 has a name for each end: a negative amount reads as the left one, zero or a
        // positive amount as the right one.
        Define("aristocracy_plutocracy_left", "Aristocracy");
        Define("aristocracy_plutocracy_right", "Plutocracy");
    }

    // The reign is not const because telling it stores the ruler's name and title in it.
    static std::string Text(CReignHistory& reign, const char* pName = "Erik", bool bRegent = false)
    {
        return reign.GetNarrative(pName, "King", false, bRegent, 1).ToStdString();
    }
    // The variant goes in as the one used last and comes out as the one used now, so the caller
    // has to keep it between two wars.
    static std::string WarSentence(const CWarRecord& war, int& iLastVariant)
    {
        return war.GetSentence("Erik", "King", iLastVariant).ToStdString();
    }
    static CWarRecord MakeWar(const char* pStart, const char* pEnd, int iRelation, std::vector<std::int32_t> aiGained = {})
    {
        return CWarRecord("Kalmar War", CDate(pStart), CDate(pEnd), {}, aiGained, iRelation);
    }
    static bool Has(const std::string& sText, const std::string& sPart) { return sText.find(sPart) != std::string::npos; }
    // Searches on from the next character, so overlapping matches count too. A shared beginning
    // such as bg_war_3_ counts all variants of that family together.
    static int Count(const std::string& sText, const std::string& sPart)
    {
        int n = 0;
        for (std::size_t i = sText.find(sPart); i != std::string::npos; i = sText.find(sPart, i + 1))
            ++n;
        return n;
    }
};

// A reign of every kind of record, built twice apart.
TEST_F(ReignNarrativeTest, TheSameReignReadsTheSameEveryTime)
{
    // Each call fills a new reign from the same values, so two equal texts cannot come from shared
    // state.
    auto make = [] {
        CReignHistory reign;
        reign.AddWar("Kalmar War", CDate("1455.1.1"), CDate("1460.1.1"), {2}, {1, 3}, CWarRecord::_WAR_WITHIN_REIGN_);
        reign.AddWar("Danish War", CDate("1461.1.1"), CDate("1490.1.1"), {}, {}, CWarRecord::_WAR_STARTED_AS_ATTACKER_);
        reign._vBuildings.emplace_back(GetBuildingDatabase()->Find("university")->GetId(), 3);
        reign.AddPolicyChange(0, 2);
        reign.AddGovernmentChange("Monarchy", "Republic");
        reign._lProvincesGained.AddTail(4);
        reign.Prepare();
        return reign;
    };
    CReignHistory first = make();
    CReignHistory second = make();
    const std::string sFirst = Text(first);
    EXPECT_EQ(sFirst, Text(second));
    EXPECT_EQ(sFirst, Text(first)) << "telling a reign changes nothing that tells it";
    // Building index 2 plus province 3 is the seed that draws 54, and that takes the second form.
    EXPECT_TRUE(Has(sFirst, "bg_sbuilding_2[")) << sFirst;
}

TEST_F(ReignNarrativeTest, EveryTextEndsInTwoBlankLineBreaks)
{
    CReignHistory reign;
    const std::string sText = Text(reign);
    // Stops a shorter text here: size() - 6 would wrap around and substr would throw.
    ASSERT_GE(sText.size(), 6u);
    EXPECT_EQ("  \n  \n", sText.substr(sText.size() - 6));
}

// A reign with at most one record, and whether it should read as a regency or as a quiet reign.
struct SIdleCase
{
    const char* _pName;
    bool _bRegent;
    bool _bElectorLost;     // the reign's one record is an elector seat lost
    bool _bRelationFive;    // the reign's one record is a war of relation 5
    bool _bRegency;         // the regent sentence, not the idle one
};

// A reign whose sentences are all empty reads as a quiet one.
TEST_F(ReignNarrativeTest, AReignOfEmptySentencesGetsTheIdleOrTheRegentSentence)
{
    const SIdleCase aCases[] = {
        {"no records", false, false, false, false},
        {"a lost elector seat", false, true, false, false},
        {"a war of relation 5", false, false, true, false},
        {"a regent without records", true, false, false, true},
    };
    for (const SIdleCase& test : aCases)
    {
        CReignHistory reign;
        // The reign now has a record, but a lost seat gives an empty sentence. The idle sentence
        // must therefore depend on the text that came out and not on whether records exist.
        if (test._bElectorLost)
            reign.AddElectorChange(false, CDate("1460.1.1"));
        if (test._bRelationFive)
            reign.AddWar("Odd War", CDate("1455.1.1"), CDate("1460.1.1"), {}, {}, 5);
        const std::string sText = Text(reign, "Erik", test._bRegent);
        // Together with the next check this asks for exactly one of the two sentences, never both
        // and never neither.
        EXPECT_EQ(test._bRegency, Has(sText, "REGENCY")) << test._pName << ": " << sText;
        EXPECT_NE(test._bRegency, Has(sText, "bg_idle_")) << test._pName << ": " << sText;
        EXPECT_FALSE(Has(sText, "bg_war") || Has(sText, "bg_elector")) << test._pName << ": " << sText;
    }
}

TEST_F(ReignNarrativeTest, ARelationOutsideTheKindsGivesAnEmptySentenceAndKeepsTheVariant)
{
    // Starts at 2 and not at 0, so that a reset would show. An empty sentence must not disturb the
    // alternation of the wars that follow.
    int iLastVariant = 2;
    EXPECT_EQ("", WarSentence(MakeWar("1455.1.1", "1460.1.1", 5), iLastVariant));
    EXPECT_EQ(2, iLastVariant);
}

// The idle form is the ruler's own: the same ruler always gets the same one.
TEST_F(ReignNarrativeTest, TheIdleSentenceIsTheSameForOneRuler)
{
    const CString sFirst = CReignHistory::GetIdleSentence("Erik", true, 7);
    EXPECT_EQ(sFirst, CReignHistory::GetIdleSentence("Erik", true, 7));
    // Id 1 draws 41 (odd), id 2 draws 45 (odd), id 0 draws 38 (even).
    EXPECT_TRUE(Has(CReignHistory::GetIdleSentence("Erik", false, 1).ToStdString(), "bg_idle_1["));
    // Only the second form has a pronoun, so the ruler's sex can be checked here and not on the
    // odd ids.
    const std::string sEven = CReignHistory::GetIdleSentence("Erik", true, 0).ToStdString();
    EXPECT_TRUE(Has(sEven, "bg_idle_2[")) << sEven;
    EXPECT_TRUE(Has(sEven, "PRONOUN2=bg_pl_her")) << sEven;
}

TEST_F(ReignNarrativeTest, ARegentIsToldByHisNameWithoutItsEndsAndWithoutTitle)
{
    // The first and the last character are cut off: Erik becomes ri and (Erik) becomes Erik. One
    // or two characters leave an empty name.
    EXPECT_EQ(CString("ri"), CReignHistory::GetRegentName("Erik"));
    EXPECT_EQ(CString(""), CReignHistory::GetRegentName("E"));
    EXPECT_EQ(CString(""), CReignHistory::GetRegentName("Er"));
    CReignHistory reign;
    reign.AddEmperorChange(true, CDate("1460.1.1"));
    const std::string sText = Text(reign, "(Erik)", true);
    // The title King was passed in but is dropped for a regent, so nothing stands between the
    // equals sign and the space.
    EXPECT_TRUE(Has(sText, "MONARCHNAME=Erik MONRACHTITLE= ]")) << sText;
    EXPECT_EQ(CString("Erik"), reign._sRulerName);
    EXPECT_EQ(CString(""), reign._sRulerTitle);
}

// The first 8 records of a kind, the last government change and the first imperial title.
TEST_F(ReignNarrativeTest, EachSectionIsBounded)
{
    CReignHistory reign;
    // Ten wars numbered 0 to 9, two more than are told: War 7 is the last to appear and War 8 the
    // first left out.
    for (int i = 0; i < 10; ++i)
        reign.AddWar(CString("War ") + CString(i), CDate("1455.1.1"), CDate("1460.1.1"), {}, {}, CWarRecord::_WAR_OUTLASTED_REIGN_);
    reign.AddGovernmentChange("Republic", "Monarchy");
    // The new government is the first argument and the old one the second. As the later of the two
    // changes, this is the one that is told.
    reign.AddGovernmentChange("Theocracy", "Republic");
    reign.AddEmperorChange(true, CDate("1461.1.1"));
    reign.AddEmperorChange(true, CDate("1470.1.1"));
    const std::string sText = Text(reign);
    EXPECT_EQ(8, Count(sText, "bg_war_3_"));
    EXPECT_TRUE(Has(sText, "WARNAME=War 7 ") && !Has(sText, "WARNAME=War 8 ")) << sText;
    EXPECT_EQ(1, Count(sText, "bg_new_gov"));
    EXPECT_TRUE(Has(sText, "GOVERNMENT=Theocracy ")) << sText;
    // The government's generator is never seeded: its first draw is always 41.
    EXPECT_TRUE(Has(sText, "ADJECTIVE2=bg_da_1_2 ")) << sText;
    EXPECT_EQ(1, Count(sText, "bg_emperor"));
    EXPECT_TRUE(Has(sText, "YEAR=1461 ")) << sText;
}

TEST_F(ReignNarrativeTest, PolicyChangesAreFoldedPerPolicyBeforeTheyAreTold)
{
    CReignHistory reign;
    // Policy 1 is entered before policy 0 and each twice. Prepare leaves one record per policy,
    // ordered by policy: 2 - 3 = -1 for policy 0 and 4 - 4 = 0 for policy 1.
    reign.AddPolicyChange(1, 4);
    reign.AddPolicyChange(0, 2);
    reign.AddPolicyChange(0, -3);
    reign.AddPolicyChange(1, -4);
    reign.Prepare();
    ASSERT_EQ(2u, reign._vPolicyChanges.size());
    EXPECT_EQ(0, reign._vPolicyChanges[0]._iPolicy);
    EXPECT_EQ(-1, reign._vPolicyChanges[0]._iAmount);
    EXPECT_EQ(1, reign._vPolicyChanges[1]._iPolicy);
    EXPECT_EQ(0, reign._vPolicyChanges[1]._iAmount) << "a sum of 0 keeps its record";
    const std::string sSentence = reign._vPolicyChanges[0].GetSentence("Erik", "King").ToStdString();
    EXPECT_TRUE(Has(sSentence, "ADJECTIVE=bg_slider_1_")) << sSentence;
    EXPECT_TRUE(Has(sSentence, "SLIDERNAME=Aristocracy ")) << sSentence;
}

TEST_F(ReignNarrativeTest, ThePolicySentenceChoosesItsPhraseByTheAmount)
{
    // The size without its sign chooses the phrase: 1 takes the first group, 2 and 3 the second, 4
    // the third. An amount of 0 is told like 1.
    const std::pair<int, const char*> aCases[] = {{1, "bg_slider_1_"}, {-1, "bg_slider_1_"}, {2, "bg_slider_2_"},
                                                  {-3, "bg_slider_2_"}, {4, "bg_slider_3_"}, {0, "bg_slider_1_"}};
    for (const auto& [iAmount, pPrefix] : aCases)
    {
        // The record takes the amount first and the policy second, the reverse of AddPolicyChange.
        const std::string s = CPolicyChangeRecord(iAmount, 0).GetSentence("Erik", "King").ToStdString();
        EXPECT_TRUE(Has(s, std::string("ADJECTIVE=") + pPrefix)) << iAmount << ": " << s;
        EXPECT_TRUE(Has(s, iAmount < 0 ? "SLIDERNAME=Aristocracy" : "SLIDERNAME=Plutocracy")) << iAmount << ": " << s;
    }
}

TEST_F(ReignNarrativeTest, ProvincesGainedAndLostAreListedAfterThePreparation)
{
    CReignHistory reign;
    // Unsorted, with 1 twice and with 5 also among the losses. Prepare sorts, drops the repeat and
    // takes 5 out of both lists, which leaves 1, 2, 3 gained and 4 lost.
    for (std::int32_t iId : {3, 1, 2, 1, 5})
        reign._lProvincesGained.AddTail(iId);
    reign._lProvincesLost.AddTail(5);
    reign._lProvincesLost.AddTail(4);
    reign.Prepare();
    const std::string sText = Text(reign);
    EXPECT_TRUE(Has(sText, "bg_pl_2[MONARCHNAME=Erik PROVINCE=1, 2 and 3 GAINED=bg_pl_gained ]")) << sText;
    EXPECT_TRUE(Has(sText, "bg_pl_1[PRONOUN=bg_pl_his PROVINCE=4 GAINED=bg_pl_lost ]")) << sText;
    // Searching for the bare digit works because this reign has no wars or years that could bring
    // a 5 into the text.
    EXPECT_FALSE(Has(sText, "5")) << "gained and lost in one reign: in neither";
}

// Seeded with the building's index and the province: 2 + 3 draws 54 (the second form),
// 28693 and 12255.
TEST_F(ReignNarrativeTest, ABuildingSentenceFollowsItsGeneratorAndAHiddenBuildingIsSilent)
{
    const std::string s = CBuildingRecord(GetBuildingDatabase()->Find("university")->GetId(), 3).GetSentence("Erik", "King").ToStdString();
    EXPECT_TRUE(Has(s, "bg_sbuilding_2[")) << s;
    EXPECT_TRUE(Has(s, "DESCRIPTIVEAJECTIVE2=bg_da_2_4 CONSTRUCTIONADJECTIVE2=bg_ca_2_1 ")) << s;
    EXPECT_TRUE(Has(s, "PROVINCE=3 ")) << s;
    // The fixture loads the temple without onmap = yes, which the university has, and such a
    // building gives no sentence.
    EXPECT_EQ("", CBuildingRecord(GetBuildingDatabase()->Find("temple")->GetId(), 3).GetSentence("Erik", "King").ToStdString());
    EXPECT_EQ("", CBuildingRecord(99, 3).GetSentence("Erik", "King").ToStdString()) << "an unknown index";
}

TEST_F(ReignNarrativeTest, TwoWarsOfTheTwoVariantFamilyAlternate)
{
    // 0 stands for no war before, so the first variant is drawn freely.
    int iLastVariant = 0;
    const CWarRecord war = MakeWar("1455.1.1", "1460.1.1", CWarRecord::_WAR_OUTLASTED_REIGN_);
    const std::string sFirst = WarSentence(war, iLastVariant);
    const int iFirst = iLastVariant;
    const std::string sSecond = WarSentence(war, iLastVariant);
    EXPECT_NE(iFirst, iLastVariant);
    // With two variants the other one is 3 minus the last: 1 gives 2 and 2 gives 1.
    EXPECT_EQ(3 - iFirst, iLastVariant);
    // Both texts are searched as one, because the draw decides which variant comes first.
    EXPECT_TRUE(Has(sFirst + sSecond, "bg_war_3_1[MOANRCHNAME=Erik WARNAME=Kalmar War ]"));
    EXPECT_TRUE(Has(sFirst + sSecond, "bg_war_3_2[MONARCHNAME=Erik WARNAME=Kalmar War ]"));
}

// A war's dates with the word for years and the highest variant they allow.
struct SDurationCase
{
    const char* _pStart;
    const char* _pEnd;
    const char* _pYears;
    int _iMaxVariant;
};

// The war's length in whole years: 0 leaves out the third sentence, 1 is one "year", 0 and
// more than 1 are "years".
TEST_F(ReignNarrativeTest, AWarsLengthChoosesItsVariantsAndItsWordForYears)
{
    // Only full years count: ten months are 0, a year and five months are 1, and two years to the
    // day are 2.
    const SDurationCase aCases[] = {{"1455.1.1", "1455.11.1", "bg_years", 2},
                                    {"1455.1.1", "1456.6.1", "bg_year", 3},
                                    {"1455.1.1", "1457.1.1", "bg_years", 3}};
    for (const SDurationCase& test : aCases)
    {
        int aiSeen[4] = {0, 0, 0, 0};
        // Every variant once, through the names' lengths that seed the generator.
        for (const char* pName : {"A", "Bo", "Cid", "Dag", "Erik", "Frode", "Gustav", "Haakon", "Ingvar", "Johannes"})
        {
            // Set back for each name, so that the choice hangs on that name's draw and not on the
            // war told before.
            int iLastVariant = 0;
            const std::string s = CWarRecord("Kalmar War", CDate(test._pStart), CDate(test._pEnd), {}, {},
                                             CWarRecord::_WAR_WITHIN_REIGN_)
                                      .GetSentence(pName, "King", iLastVariant)
                                      .ToStdString();
            ASSERT_GE(iLastVariant, 1);
            ASSERT_LE(iLastVariant, test._iMaxVariant) << test._pEnd;
            ++aiSeen[iLastVariant];
            // The second variant has no YEARS argument, so there is nothing to compare in it.
            if (iLastVariant != 2)
            {
                // The space at the end matters: without it bg_year would also be found in
                // bg_years.
                EXPECT_TRUE(Has(s, std::string("YEARS=") + test._pYears + " ")) << s;
            }
            if (iLastVariant == 1)
            {
                // Without provinces on either side the result is always the one numbered 4 and is
                // not drawn.
                EXPECT_TRUE(Has(s, "RESULT1=bg_result1_4 ")) << "no provinces either way: " << s;
            }
        }
        EXPECT_GT(aiSeen[1] + aiSeen[2], 0) << test._pEnd;
    }
    int iLastVariant = 0;
    const std::string sZero = MakeWar("1455.1.1", "1455.11.1", CWarRecord::_WAR_INHERITED_).GetSentence("Erik", "King", iLastVariant).ToStdString();
    if (iLastVariant == 1)
    {
        EXPECT_TRUE(Has(sZero, "NUMBEROF=0 ")) << sZero;
    }
}

TEST_F(ReignNarrativeTest, AWarThatChangedTheBalanceTakesADrawnResult)
{
    bool bSeen = false;
    for (const char* pName : {"A", "Bo", "Cid", "Dag", "Erik", "Frode", "Gustav"})
    {
        int iLastVariant = 0;
        // A single province on one side only, so the balance is not even and the results numbered
        // 4 must not appear.
        const std::string s = CWarRecord("Kalmar War", CDate("1455.1.1"), CDate("1460.1.1"), {}, {4},
                                         CWarRecord::_WAR_WITHIN_REIGN_)
                                  .GetSentence(pName, "King", iLastVariant)
                                  .ToStdString();
        EXPECT_FALSE(Has(s, "bg_result1_4") || Has(s, "bg_result2_4") || Has(s, "bg_result3_4")) << s;
        bSeen = bSeen || Has(s, "=bg_result");
    }
    // Keeps the check in the loop from passing on nothing: an empty sentence would contain no
    // result numbered 4 either, so at least one name must show a drawn result.
    EXPECT_TRUE(bSeen);
}
}
