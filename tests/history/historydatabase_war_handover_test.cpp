#include "historytest.h"

#include "foundation/hostpath.h"
#include "foundation/tempfolder.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"

// A starting game offers the history's wars to the world: wars begun and ended go over as
// previous wars, running wars without their history after the date as active wars; what the
// world does not take, and wars not yet begun, stay with the history.
namespace
{
// A world that takes every war it is offered and keeps it apart from the history.
class CTakingWorld : public CHistoryTargetSet
{
public:
    CTakingWorld() : CHistoryTargetSet(1, { "FRA", "ENG", "BUR", "XXX" }) {}

    bool HandOverWar(CWarHistoryTarget* pWar, bool bActive) override
    {
        (bActive ? _aActive : _aPrevious).emplace_back(pWar);
        return true;
    }

    std::vector<std::unique_ptr<CWarHistoryTarget>> _aActive;
    std::vector<std::unique_ptr<CWarHistoryTarget>> _aPrevious;
};

class CWarHandOverTest : public CHistoryTest
{
protected:
    void SetUp() override
    {
        CHistoryTest::SetUp();
        _pEnvironment = std::make_unique<CScopedEnvironment>("QEV_USER_DIR", _user.Path().c_str());
        CHostPath::SetGameFolder(CString(_game.Path()));
        CHostPath::ClearCache();
        _game.Put("history/Wars/a_ended.txt", "name = \"Ended\"\n1440.1.1 = { add_attacker = FRA add_defender = ENG }\n1445.1.1 = { rem_attacker = FRA }\n");
        _game.Put("history/Wars/b_running.txt", "name = \"Running\"\n1450.1.1 = { add_attacker = BUR add_defender = ENG }\n"
                                                "1460.1.1 = { add_defender = FRA }\n1470.1.1 = { rem_attacker = BUR }\n");
        _game.Put("history/Wars/c_later.txt", "name = \"Later\"\n1500.1.1 = { add_attacker = FRA add_defender = BUR }\n");
    }

    void TearDown() override
    {
        DestroyHistoryDatabase();
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
        _pEnvironment.reset();
        CHistoryTest::TearDown();
    }

    CTempFolder _user;
    CTempFolder _game;
    std::unique_ptr<CScopedEnvironment> _pEnvironment;
};

std::vector<CString> Tags(std::initializer_list<const char*> aTags)
{
    std::vector<CString> aResult;
    for (const char* pTag : aTags)
        aResult.emplace_back(pTag);
    return aResult;
}
}

TEST_F(CWarHandOverTest, TheStartDateIsTheFirstDatedBlock)
{
    CWarHistoryTarget war(nullptr);
    EXPECT_EQ(war.GetStartDate(), CDate());
    CHistoryTextReader reader("name = \"W\"\nadd_attacker = FRA\n1450.3.1 = { add_defender = ENG }\n1460.1.1 = { rem_defender = ENG }\n");
    reader->ReadObject(war.GetHistory());
    EXPECT_EQ(war.GetStartDate(), CDate("1450.3.1"));
}

TEST_F(CWarHandOverTest, TheDefaultWorldTakesNoWarAndTheHistoryKeepsThem)
{
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    pDatabase->Execute(DATE_BEGINNING, CDate("1453.5.30"));
    pDatabase->TransferToGame(CDate("1453.5.30"));
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 1);
    EXPECT_EQ(pDatabase->GetInactiveWars().GetCount(), 2);
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 9);
    // Still driven by the history.
    pDatabase->Execute(CDate("1453.5.30"), CDate("1475.1.1"));
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 0);
}

TEST_F(CWarHandOverTest, BegunWarsLeaveTheHistoryForTheWorld)
{
    auto pWorld = std::make_unique<CTakingWorld>();
    _pWorld.reset();
    CHistoryDatabase* pDatabase = GetHistoryDatabase();
    pDatabase->LoadAll();
    const CDate start("1455.1.1");
    pDatabase->Execute(DATE_BEGINNING, start);
    pDatabase->TransferToGame(start);

    ASSERT_EQ(pWorld->_aPrevious.size(), 1u);
    EXPECT_EQ(pWorld->_aPrevious[0]->GetName(), CString("Ended"));
    EXPECT_EQ(pWorld->_aPrevious[0]->GetHistory().GetChildCount(), 3);
    ASSERT_EQ(pWorld->_aActive.size(), 1u);
    CWarHistoryTarget& running = *pWorld->_aActive[0];
    EXPECT_EQ(running.GetName(), CString("Running"));
    EXPECT_EQ(running.GetAttackers(), Tags({ "BUR" }));
    EXPECT_EQ(running.GetDefenders(), Tags({ "ENG" }));
    // The name entry and the block up to the date stay; the later blocks are gone.
    EXPECT_EQ(running.GetHistory().GetChildCount(), 2);
    EXPECT_EQ(running.GetStartDate(), CDate("1450.1.1"));

    // The war not yet begun stays; the global root links only its records.
    EXPECT_EQ(pDatabase->GetActiveWars().GetCount(), 0);
    ASSERT_EQ(pDatabase->GetInactiveWars().GetCount(), 1);
    EXPECT_EQ(pDatabase->GetInactiveWars().GetHead()->GetValue()->GetName(), CString("Later"));
    EXPECT_EQ(pDatabase->GetWarRoot()->GetChildCount(), 2);

    // The history no longer reaches the handed-over wars.
    pDatabase->Execute(start, CDate("1475.1.1"));
    EXPECT_EQ(running.GetAttackers(), Tags({ "BUR" }));
    EXPECT_EQ(running.GetDefenders(), Tags({ "ENG" }));

    // The wars outlive the history that read them.
    DestroyHistoryDatabase();
    pWorld->_aActive.clear();
    pWorld->_aPrevious.clear();
}
