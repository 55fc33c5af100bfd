// The consistency check: each kind of line, its exact text, and what it leaves alone.
#include "smallworld.h"

#include "country/alliance.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "country/union.h"
#include "country/vassal.h"
#include "database/culture.h"
#include "database/government.h"
#include "database/religion.h"
#include "database/technologygroup.h"
#include "foundation/idobject.h"
#include "military/war.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
    // Each test gives out provinces, agreements and wars, runs Validate once and compares whole
    // log lines. Because the vectors are compared with ==, a line too many, a missing one or a
    // changed order fails as well.
    class ConsistencyCheckTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\nBBB = { }\nCCC = { }\nDDD = { }\nREB = { }\nPIR = { }\nNAT = { }\n", 10);
            // CheckLines looks for this date as literal text at the start of a line, so the two
            // must change together.
            GetGameState().SetDate(CDate("1453.5.30"));
        }

        // Every field the check asks for, and a ruler.
        void Complete(const char* pTag)
        {
            // All completed countries get the addresses of the same fixture members, one ruler
            // included. A country left out of this call adds missing-field lines, which a test
            // must expect or filter away.
            CCountry& country = Country(pTag);
            country.SetPrimaryCulture(&_culture);
            country.SetGovernment(&_government);
            country.SetTechnologyGroup(&_group);
            country.SetReligion(&_religion);
            country.SetMonarch(&_ruler);
        }

        // The province goes to the country, which has found it.
        void Own(int iProvince, const char* pTag)
        {
            Give(iProvince, pTag);
            // Give alone leaves the province unknown to its owner, which the check reports. This
            // step keeps that line out of tests about something else.
            Province(iProvince).Discover(Tag(pTag), CDate(), false, false);
        }

        void SetWar(const char* pFirst, const char* pSecond)
        {
            // Both relation records point to the one war, so the check meets it from either side
            // and a contradiction is logged twice, as "AAA and BBB" and as "BBB and AAA". The
            // relation pointers are used untested, so both tags must name countries of the small
            // world.
            Country(pFirst).GetRelation(Tag(pSecond).GetIndex())->SetWar(&_war);
            Country(pSecond).GetRelation(Tag(pFirst).GetIndex())->SetWar(&_war);
        }

        template <typename TAgreement>
        void Agree(const char* pFirst, const char* pSecond)
        {
            // TAgreement needs a default constructor and must derive from CDiplomaticAgreement to
            // fit the list. The parties and the start date, which lies before the world's date,
            // are set before the agreement is activated.
            auto pAgreement = std::make_shared<TAgreement>();
            pAgreement->Set(Tag(pFirst), Tag(pSecond), CDate("1450.1.1"));
            pAgreement->Activate();
            _apAgreements.push_back(pAgreement);
        }

        // The check's lines, which all begin with the date, holding the text.
        std::vector<std::string> CheckLines(const std::string& sPart = std::string())
        {
            std::vector<std::string> aLines;
            for (const std::string& sLine : Lines(_LOG_ERROR_))
            {
                // rfind from position 0 can match only at the very start, so a date further on in
                // a line does not count. Lines keep the order in which they were logged.
                if (sLine.rfind("1453.5.30", 0) == 0 && sLine.find(sPart) != std::string::npos)
                    aLines.push_back(sLine);
            }
            return aLines;
        }

        CCulture _culture{"testculture", nullptr};
        CGovernment _government{"testgovernment", 1};
        CTechnologyGroup _group{"testgroup", 1, CFixedPoint(1)};
        CReligion _religion{nullptr, 1, "testreligion"};
        CMonarch _ruler;
        CWar _war;
        // Holds a reference to each agreement until the fixture is destroyed, which happens after
        // TearDown.
        std::vector<std::shared_ptr<CDiplomaticAgreement>> _apAgreements;
    };
}

TEST_F(ConsistencyCheckTest, ControlWithoutWarIsReportedButRebelsPiratesAndNativesCountAsWar)
{
    // DDD stays incomplete here; its missing-field lines are dropped by the "owner/controller"
    // filter below.
    for (const char* pTag : {"AAA", "BBB", "CCC"})
        Complete(pTag);
    for (int i = 1; i <= 6; ++i)
        Own(i, "AAA");
    Own(7, "BBB");
    // Province 2 is the one fault: BBB holds it without a war. Province 3 is excused by the war
    // between AAA and CCC, 4 to 6 by who controls them, and 7 is held by its own owner.
    const struct { int iProvince; const char* pController; } aControllers[] = {
        {2, "BBB"}, {3, "CCC"}, {4, "REB"}, {5, "PIR"}, {6, "NAT"}, {7, "BBB"}};
    for (const auto& item : aControllers)
        Province(item.iProvince).SetController(Tag(item.pController), CDate(), false);
    SetWar("AAA", "CCC");
    GetGameState().Validate();
    EXPECT_EQ((std::vector<std::string>{"1453.5.30 : Inconsistency in owner/controller for #2 (2 )   (Owner = AAA ) "
                                        "(Controller = BBB ) when not at war."}),
              CheckLines("owner/controller"));
}

TEST_F(ConsistencyCheckTest, OwnedProvincesTheOwnerHasNotFoundAreReported)
{
    Complete("AAA");
    Own(1, "AAA");
    // Give instead of Own, so that AAA owns province 2 without having found it, while province 1
    // is the correct counterpart.
    Give(2, "AAA");
    // Province 3 is unowned and unknown to all: nothing to say.
    GetGameState().Validate();
    EXPECT_EQ((std::vector<std::string>{"1453.5.30 : 2 (2 ) is not discovered by their owner AAA"}),
              CheckLines("discovered"));
}

TEST_F(ConsistencyCheckTest, MissingFieldsAndRulers)
{
    // AAA is complete; BBB owns a province and has nothing; CCC has nothing and owns nothing;
    // rebels, pirates and natives need none of the four.
    Complete("AAA");
    Own(1, "AAA");
    Own(2, "BBB");
    GetGameState().Validate();
    // No filter, so these 13 lines must be all that is logged: five for BBB and four each for CCC
    // and DDD. The ruler is missed only in BBB, the one of the three that owns a province.
    EXPECT_EQ((std::vector<std::string>{
                  "1453.5.30 BBB has no primary culture specified.",
                  "1453.5.30 BBB has no government type specified.",
                  "1453.5.30 BBB has no technology group specified.",
                  "1453.5.30 BBB has no religion specified.",
                  "1453.5.30 BBB lacks a ruler.",
                  "1453.5.30 CCC has no primary culture specified.",
                  "1453.5.30 CCC has no government type specified.",
                  "1453.5.30 CCC has no technology group specified.",
                  "1453.5.30 CCC has no religion specified.",
                  "1453.5.30 DDD has no primary culture specified.",
                  "1453.5.30 DDD has no government type specified.",
                  "1453.5.30 DDD has no technology group specified.",
                  "1453.5.30 DDD has no religion specified.",
              }),
              CheckLines());
}

TEST_F(ConsistencyCheckTest, RelationsThatContradictAWar)
{
    for (const char* pTag : {"AAA", "BBB", "CCC", "DDD"})
        Complete(pTag);
    // Each country needs a province, as the check passes over the relations of one that has none.
    Own(1, "AAA");
    Own(2, "BBB");
    Own(3, "CCC");
    Own(4, "DDD");
    // A union at war without an alliance; an alliance at war; a vassal at war; a union with an
    // alliance at war, which needs no alliance line.
    Agree<CUnion>("AAA", "BBB");
    SetWar("AAA", "BBB");
    Agree<CAlliance>("AAA", "CCC");
    SetWar("AAA", "CCC");
    Agree<CVassal>("BBB", "DDD");
    SetWar("BBB", "DDD");
    Agree<CUnion>("CCC", "DDD");
    Agree<CAlliance>("CCC", "DDD");
    SetWar("CCC", "DDD");
    GetGameState().Validate();
    // Twelve lines, six contradictions seen from both sides: two for AAA with BBB, one for AAA
    // with CCC, one for BBB with DDD and two for CCC with DDD. In that last pair the alliance is
    // named before the union although the union was agreed first, so the order is the check's own.
    EXPECT_EQ((std::vector<std::string>{
                  "1453.5.30 AAA and BBB has a union when at WAR.",
                  "1453.5.30 AAA and BBB is set to be in a union, but lacks a military alliance.",
                  "1453.5.30 AAA and CCC has an alliance when at WAR.",
                  "1453.5.30 BBB and AAA has a union when at WAR.",
                  "1453.5.30 BBB and AAA is set to be in a union, but lacks a military alliance.",
                  "1453.5.30 BBB and DDD has a vassal-relationship when at WAR.",
                  "1453.5.30 CCC and AAA has an alliance when at WAR.",
                  "1453.5.30 CCC and DDD has an alliance when at WAR.",
                  "1453.5.30 CCC and DDD has a union when at WAR.",
                  "1453.5.30 DDD and BBB has a vassal-relationship when at WAR.",
                  "1453.5.30 DDD and CCC has an alliance when at WAR.",
                  "1453.5.30 DDD and CCC has a union when at WAR.",
              }),
              CheckLines());
}

TEST_F(ConsistencyCheckTest, ACountryWithoutProvincesGetsNoRelationChecks)
{
    for (const char* pTag : {"AAA", "BBB"})
        Complete(pTag);
    Own(1, "AAA");
    // BBB owns nothing: its side of the union goes unchecked.
    Agree<CUnion>("AAA", "BBB");
    GetGameState().Validate();
    // With no war set, the missing alliance is the only complaint left. Were BBB's side checked
    // too, a second line starting "BBB and AAA" would appear. The " and " filter drops the
    // missing-field lines of CCC and DDD.
    EXPECT_EQ(
        (std::vector<std::string>{"1453.5.30 AAA and BBB is set to be in a union, but lacks a military alliance."}),
        CheckLines(" and "));
}
