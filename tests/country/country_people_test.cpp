/*
 * Builds rulers, leaders and advisors for Sweden in the bundled world and checks how the country
 * keeps, saves, retires and names them. The fixture's factory methods give each person an id and
 * keep ownership in vectors, while the country receives raw pointers. Tests change the country and
 * then compare its lists by pointer, so a copy with equal content would fail. Ids and their
 * counters are global state, so they are reset around each test. The name test works on separate
 * countries read from short texts and also counts the random numbers drawn.
 */
#include "bundledworld.h"

#include "country/advisor.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "foundation/idregistry.h"
#include "foundation/random.h"
#include "gamestate/personids.h"

#include <memory>
#include <string>
#include <vector>

// The country's people: its ruler, previous rulers, leaders and advisors, how a save names
// them by id and finds the same objects again, and the rules on leaders and names.
namespace
{
class CountryPeopleTest : public CBundledWorldTest
{
protected:
    void SetUp() override
    {
        CBundledWorldTest::SetUp();
        // The ids must be initialised before any AssignNewId, and the counters are reset after the
        // base set-up so that people loaded there do not shift the numbers a test expects.
        InitIds(0, 1);
        CPersonIds::Reset();
    }

    void TearDown() override
    {
        // Sweden drops its pointers first, because the clears below delete the people they point
        // to. The base teardown comes last, since Sweden() still needs the country database.
        Sweden().Reset();
        _apMonarchs.clear();
        _apLeaders.clear();
        _apAdvisors.clear();
        ShutdownIds();
        CPersonIds::Reset();
        CBundledWorldTest::TearDown();
    }

    CCountry& Sweden() { return Country(GetCountryDatabase()->FindTag("SWE").GetIndex()); }

    // The returned pointer stays valid when the vector grows: only the unique_ptr moves, not the
    // monarch.
    CMonarch* NewMonarch(const char* pName)
    {
        _apMonarchs.push_back(std::make_unique<CMonarch>());
        _apMonarchs.back()->SetName(CString(pName));
        _apMonarchs.back()->AssignNewId();
        return _apMonarchs.back().get();
    }

    CLeader* NewLeader(const char* pName, int iType = CLeader::_TYPE_GENERAL_)
    {
        _apLeaders.push_back(std::make_unique<CLeader>());
        _apLeaders.back()->SetName(CString(pName));
        _apLeaders.back()->SetType(iType);
        _apLeaders.back()->AssignNewId();
        return _apLeaders.back().get();
    }

    CAdvisor* NewAdvisor()
    {
        _apAdvisors.push_back(std::make_unique<CAdvisor>());
        _apAdvisors.back()->AssignNewId();
        return _apAdvisors.back().get();
    }

    std::vector<std::unique_ptr<CMonarch>> _apMonarchs;
    std::vector<std::unique_ptr<CLeader>> _apLeaders;
    std::vector<std::unique_ptr<CAdvisor>> _apAdvisors;
};
}

TEST_F(CountryPeopleTest, SaveBlockNamesThePeopleAndReadsBackTheSameObjects)
{
    CCountry& swe = Sweden();
    CMonarch* pFirst = NewMonarch("Karl VIII");
    CMonarch* pSecond = NewMonarch("Kristian I");
    CMonarch* pRuler = NewMonarch("Sten Sture");
    // This leader is not put in _apLeaders; it is handed to the ruler through SetLeader.
    CLeader* pOwn = new CLeader;
    pOwn->AssignNewId();
    pRuler->SetLeader(pOwn);
    CLeader* pGeneral = NewLeader("Ivar Axelsson");
    CLeader* pAdmiral = NewLeader("Erik Nilsson", CLeader::_TYPE_ADMIRAL_);
    CAdvisor* pAdvisor = NewAdvisor();
    swe.AddPreviousMonarch(pFirst);
    swe.AddPreviousMonarch(pSecond);
    swe.SetMonarch(pRuler);
    swe.AddLeader(pGeneral, CDate("1450.1.1"));
    // The dates are deliberately out of order (1450, 1452, 1451): the list is later expected in
    // the order of adding, not of date.
    swe.AddLeader(pOwn, CDate("1452.1.1"));
    swe.AddLeader(pAdmiral, CDate("1451.1.1"));
    swe.AddAdvisor(pAdvisor);
    EXPECT_EQ(CPersonIds::_ID_TYPE_MONARCH_, pRuler->GetId().GetType());
    EXPECT_EQ(CPersonIds::_ID_TYPE_LEADER_, pOwn->GetId().GetType());
    EXPECT_EQ(CPersonIds::_ID_TYPE_ADVISOR_, pAdvisor->GetId().GetType());
    // Three rulers were given ids since the reset, so the counter is expected one past them.
    EXPECT_EQ(4, CPersonIds::GetMonarch());

    const std::string sSaved = WriteMembersText(swe);
    // The reset empties the country but the people live on in the fixture, which lets the read
    // find the same objects by id.
    swe.Reset();
    // After a reset GetMonarch() still returns an object to call, one that reports itself invalid.
    EXPECT_FALSE(swe.GetMonarch()->IsValid());
    EXPECT_TRUE(swe.GetLeaders().empty());
    CTextSource source(sSaved);
    (*source).ReadObject(swe);

    EXPECT_EQ(pRuler, swe.GetMonarch());
    EXPECT_EQ((std::vector<CMonarch*>{ pFirst, pSecond }), swe.GetPreviousMonarchs());
    EXPECT_EQ((std::vector<CLeader*>{ pGeneral, pOwn, pAdmiral }), swe.GetLeaders());
    EXPECT_EQ((std::vector<CAdvisor*>{ pAdvisor }), swe.GetAdvisors());
    EXPECT_EQ((std::vector<CMonarch*>{ pFirst, pSecond, pRuler }), swe.GetAllMonarchs());
    // Writing again must give the same text, which also covers members the pointer checks above do
    // not look at.
    EXPECT_EQ(sSaved, WriteMembersText(swe));
}

TEST_F(CountryPeopleTest, ARulerLeadsTroopsOnlyWhenFreeToDoSo)
{
    CCountry& swe = Sweden();
    // No ruler has been set yet, so nobody can lead.
    EXPECT_FALSE(swe.CanRulerLead());
    // Each of the last three rows sets a single flag, so every condition must bar the ruler by
    // itself.
    const struct { bool _bFemale; bool _bRegent; bool _bLeading; bool _bMay; } aCases[] = {
        { false, false, false, true }, { true, false, false, false }, { false, true, false, false }, { false, false, true, false } };
    for (const auto& test : aCases)
    {
        CMonarch* pRuler = NewMonarch("Ruler");
        pRuler->SetFemale(test._bFemale);
        pRuler->SetRegent(test._bRegent);
        if (test._bLeading)
            pRuler->SetLeader(new CLeader);
        swe.SetMonarch(pRuler);
        EXPECT_EQ(test._bMay, swe.CanRulerLead()) << test._bFemale << test._bRegent << test._bLeading;
    }
}

TEST_F(CountryPeopleTest, OldAndDeadLeadersLeaveButTheRulersOwnStays)
{
    CCountry& swe = Sweden();
    CMonarch* pRuler = NewMonarch("Ruler");
    CLeader* pOwn = new CLeader;
    pRuler->SetLeader(pOwn);
    swe.SetMonarch(pRuler);
    CLeader* pOld = NewLeader("old");
    CLeader* pVeteran = NewLeader("veteran");
    CLeader* pDead = NewLeader("dead");
    CLeader* pDying = NewLeader("dying");
    CTextSource deathDates("death_date = 1453.5.29");
    (*deathDates).ReadObject(*pDead);
    CTextSource today("death_date = 1453.5.30");
    (*today).ReadObject(*pDying);
    // Measured against 1453.5.30, a start in 1427 is over 26 years ago and the leader goes; the
    // veteran's 1428.12.31 is a little over 24 years ago and he stays.
    swe.AddLeader(pOld, CDate("1427.1.1"));
    swe.AddLeader(pVeteran, CDate("1428.12.31"));
    swe.AddLeader(pOwn, CDate("1400.1.1"));
    swe.AddLeader(pDead, CDate("1450.1.1"));
    swe.AddLeader(pDying, CDate("1450.1.1"));
    // The count of five includes pOwn, whose type was never set, so a new leader counts as a
    // general.
    EXPECT_EQ(5, swe.CountLeaders(CLeader::_TYPE_GENERAL_));
    swe.RemoveOldLeaders(CDate("1453.5.30"));
    // The ruler's own leader stays despite his start in 1400. A death on 1453.5.29 removes a
    // leader, but one dated on the day itself, 1453.5.30, does not yet; the survivors keep their
    // order.
    EXPECT_EQ((std::vector<CLeader*>{ pVeteran, pOwn, pDying }), swe.GetLeaders());
    EXPECT_EQ(0, swe.CountLeaders(CLeader::_TYPE_ADMIRAL_));
}

TEST_F(CountryPeopleTest, PreviousRulersAreListedOnce)
{
    CCountry& swe = Sweden();
    CMonarch* pFirst = NewMonarch("first");
    swe.AddPreviousMonarch(pFirst);
    swe.AddPreviousMonarch(pFirst);
    EXPECT_EQ(1u, swe.GetPreviousMonarchs().size());
    swe.RemoveLastPreviousMonarch();
    // The second removal finds an empty list and must leave it so.
    swe.RemoveLastPreviousMonarch();
    EXPECT_TRUE(swe.GetPreviousMonarchs().empty());
}

TEST_F(CountryPeopleTest, LeaderNamesDropOrdinalsAndTakeASurname)
{
    // The ordinal "#8" is dropped but the space before the surname stays, so "Karl " ends in a
    // space when there are no surnames. One draw picks the first name and one the surname; without
    // first names nothing is drawn and the result is empty, even if surnames exist.
    const struct { const char* _pFile; bool _bAllowUsed; const char* _pName; std::uint32_t _iDraws; } aCases[] = {
        { "monarch_names = { \"Karl #8\" = 10 } leader_names = { Vasa }", false, "Karl Vasa", 2 },
        { "monarch_names = { \"Karl #8\" = 10 }", false, "Karl ", 1 },
        // Only used names: the first draw is taken rather than drawing for ever.
        { "monarch_names = { Maria = -5 } leader_names = { Vasa }", false, "Maria Vasa", 2 },
        { "leader_names = { Vasa }", false, "", 0 } };
    for (const auto& test : aCases)
    {
        CCountry country("TST", 0);
        CTextSource source(test._pFile);
        (*source).ReadObject(country);
        // The number of draws is checked as well as the name, since an extra draw would shift the
        // random sequence for whatever draws next.
        const std::uint32_t iBefore = GetRandomCallCount();
        EXPECT_EQ(CString(test._pName), country.GenerateLeaderName(test._bAllowUsed)) << test._pFile;
        EXPECT_EQ(iBefore + test._iDraws, GetRandomCallCount()) << test._pFile;
    }
    // An unused name is drawn until one comes.
    CCountry country("TST", 0);
    CTextSource source("monarch_names = { Maria = -5 Birgitta = -5 Erik = 1 }");
    (*source).ReadObject(country);
    // Two of the three names are used, so twenty rounds make it very unlikely that a used name is
    // accepted unnoticed.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(CString("Erik "), country.GenerateLeaderName(false));
}
