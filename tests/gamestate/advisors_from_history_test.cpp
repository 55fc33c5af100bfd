#include "bundledgamefixture.h"

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/technologygroup.h"
#include "foundation/idregistry.h"
#include "gamestate/personids.h"
#include "history/historydatabase.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The advisors of the bundled history are the game's own advisors: they wait in the pool of
// their province owner's technology group from their date on, leave it again when the history
// is moved back before that date, and a started game saves and loads them inside the history
// of their province, with the pool pointing to them again.
namespace
{
class AdvisorsFromHistoryTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        CPersonIds::Reset();
    }

    void TearDown() override
    {
        CBundledGameTest::TearDown();
        CPersonIds::Reset();
    }

    void StartWorld()
    {
        ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
        ASSERT_NO_FATAL_FAILURE(LoadAdvisorTypes());
        LoadHistory();
        GetGameState().SetDate(_start);
        GetGameState().Init();
        GetHistoryDatabase()->Execute(DATE_BEGINNING, DATE_YEAR_TWO);
        GetHistoryDatabase()->Execute(DATE_YEAR_TWO, _start);
    }

    static void LoadAdvisorTypes()
    {
        try
        {
            LoadCommon("advisortypes.txt", [](CPersistentReader& r) { GetAdvisorTypeDatabase()->Load(r); });
        }
        catch (const CException& exception)
        {
            FAIL() << exception.GetText().ToStdString();
        }
    }

    // Every group's advisors by name, in pool order, keyed by the group's tag.
    static std::map<std::string, std::vector<std::string>> PoolByGroup()
    {
        std::map<std::string, std::vector<std::string>> groups;
        CAdvisorPool& pool = GetGameState().GetAdvisorPool();
        for (int i = 0; i < pool.GetGroupCount(); ++i)
        {
            for (CAdvisor* pAdvisor : pool.GetGroup(i)->GetAdvisors())
                groups[GetTechnologyDatabase()->GetGroup(i)->GetTag().ToStdString()].push_back(pAdvisor->GetName().ToStdString());
        }
        return groups;
    }

    static std::vector<std::string> Sorted(std::map<std::string, std::vector<std::string>> groups)
    {
        std::vector<std::string> aNames;
        for (auto& group : groups)
        {
            std::sort(group.second.begin(), group.second.end());
            for (const std::string& sName : group.second)
                aNames.push_back(group.first + ":" + sName);
        }
        return aNames;
    }

    // The advisors of the advisor entries of a history, in order, dated blocks included.
    static std::vector<CAdvisor*> HistoryAdvisors(const CHistoryBlock* pBlock)
    {
        std::vector<CAdvisor*> apAdvisors;
        if (pBlock == nullptr)
            return apAdvisors;
        for (const CHistoryBlock* pChild : pBlock->GetChildren())
        {
            if (const CProvinceHistoryAdvisor* pEntry = dynamic_cast<const CProvinceHistoryAdvisor*>(pChild))
                apAdvisors.push_back(dynamic_cast<CAdvisor*>(pEntry->GetAdvisor()));
            for (CAdvisor* pAdvisor : HistoryAdvisors(pChild))
                apAdvisors.push_back(pAdvisor);
        }
        return apAdvisors;
    }

    const CDate _start = CDate("1453.5.30");
};
}

TEST_F(AdvisorsFromHistoryTest, HistoryAdvisorsWaitInTheirGroupFromTheirDateOn)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartWorld());
    const std::vector<std::string> aAtStart = Sorted(PoolByGroup());
    EXPECT_EQ((std::vector<std::string>{"western:Andrea Mantegna", "western:Jacques Coeur", "western:Nicolaus Cusanus"}),
              aAtStart);

    // Each is a registered advisor of the game, of his file's type, and the entry of his
    // province's history holds him.
    std::vector<CAdvisor*> apCoeur = HistoryAdvisors(GetHistoryDatabase()->GetProvinceRoot(16));
    ASSERT_EQ(1u, apCoeur.size());
    CAdvisor* pCoeur = apCoeur[0];
    ASSERT_NE(nullptr, pCoeur);
    EXPECT_EQ(CString("Jacques Coeur"), pCoeur->GetName());
    EXPECT_EQ(CString("trader"), pCoeur->GetType()->GetTag());
    EXPECT_EQ(5, pCoeur->GetSkill());
    EXPECT_EQ(CDate("1456.11.25"), pCoeur->GetDeathDate());
    EXPECT_EQ(CPersonIds::_ID_TYPE_ADVISOR_, pCoeur->GetId().GetType());
    EXPECT_EQ(pCoeur, FindIdObject(pCoeur->GetId()));
    EXPECT_TRUE(GetGameState().GetAdvisorPool().IsInPool(pCoeur));
    // Later advisors exist but do not wait yet.
    std::vector<CAdvisor*> apPacioli = HistoryAdvisors(GetHistoryDatabase()->GetProvinceRoot(157));
    ASSERT_EQ(1u, apPacioli.size());
    EXPECT_FALSE(GetGameState().GetAdvisorPool().IsInPool(apPacioli[0]));

    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    // They wait by their dates, whichever way the history came to the start: Mantegna, in a
    // province before Cusanus's, came last.
    const std::map<std::string, std::vector<std::string>> atStart = PoolByGroup();
    EXPECT_EQ((std::vector<std::string>{"Jacques Coeur", "Nicolaus Cusanus", "Andrea Mantegna"}), atStart.at("western"));
    pDatabase->Execute(_start, CDate("1451.1.1"));
    pDatabase->Execute(CDate("1451.1.1"), _start);
    EXPECT_EQ(atStart, PoolByGroup());

    pDatabase->Execute(_start, CDate("1445.1.1"));
    EXPECT_EQ((std::vector<std::string>{"western:Jacques Coeur"}), Sorted(PoolByGroup()));
    pDatabase->Execute(CDate("1445.1.1"), _start);
    EXPECT_EQ(aAtStart, Sorted(PoolByGroup()));
    pDatabase->Execute(_start, DATE_BEGINNING);
    EXPECT_TRUE(Sorted(PoolByGroup()).empty());
    pDatabase->Execute(DATE_BEGINNING, CDate("1470.1.1"));
    EXPECT_TRUE(GetGameState().GetAdvisorPool().IsInPool(apPacioli[0]));
#endif
}

TEST_F(AdvisorsFromHistoryTest, AStartedGameKeepsItsAdvisorsThroughASave)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartWorld());
    CGameState& state = GetGameState();
    GetHistoryDatabase()->TransferToGame(_start);
    state.GetAdvisorPool().Expire();
    const std::map<std::string, std::vector<std::string>> before = PoolByGroup();
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(state.SaveGame("advisors"));
    const std::string sFirst = _user.Get("save games/advisors.qev");
    EXPECT_NE(std::string::npos, sFirst.find("name=\"Jacques Coeur\"")) << sFirst.substr(0, 2000);
    ASSERT_TRUE(state.LoadGame("advisors"));

    // The same advisors in the same order, each the one his province's history now holds.
    EXPECT_EQ(before, PoolByGroup());
    std::vector<CAdvisor*> apCoeur = HistoryAdvisors(Province(16).GetHistory());
    ASSERT_EQ(1u, apCoeur.size());
    ASSERT_NE(nullptr, apCoeur[0]);
    EXPECT_TRUE(state.GetAdvisorPool().IsInPool(apCoeur[0]));
    EXPECT_EQ(apCoeur[0], FindIdObject(apCoeur[0]->GetId()));
    ASSERT_TRUE(state.SaveGame("advisors2"));
    EXPECT_EQ(sFirst, _user.Get("save games/advisors2.qev"));
#endif
}
