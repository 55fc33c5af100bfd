// The game application's way back to the start state: what a reset asks of the game's
// subsystems, and which run-time people it deletes and renumbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/date.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "gamestate/personids.h"
#include "qevapplication.h"
#include "qevsubsystems.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
// Writes down the game steps it is asked for.
class CRecordingSubsystems : public CNullQevSubsystems
{
public:
    explicit CRecordingSubsystems(std::vector<std::string>& asCalls) : _asCalls(asCalls) {}

    void SetupNewGame(const CDate& date) override { _asCalls.push_back("setup " + Text(date)); }
    void ResetGameState() override { _asCalls.push_back("reset state"); }
    void ClearLoadedGame() override { _asCalls.push_back("clear loaded"); }
    void ClearHistory() override
    {
        // The people still registered here are the history's own.
        _asCalls.push_back("clear history, monarch counter " + std::to_string(CPersonIds::GetMonarch()));
    }
    void ReloadHistory() override
    {
        _asCalls.push_back("reload history, monarch counter " + std::to_string(CPersonIds::GetMonarch()));
    }
    void SetGameDate(const CDate& date) override { _asCalls.push_back("date " + Text(date)); }
    void ExecuteHistory(const CDate& from, const CDate& to) override
    {
        _asCalls.push_back("history " + Text(from) + " " + Text(to));
    }

private:
    static std::string Text(const CDate& date) { return date.ToString().CStr(); }

    std::vector<std::string>& _asCalls;
};

class QevApplicationResetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitIds(0, 1);
        _pApplication = new CQevApplication(GetSystemFactory(), &GetQevSettings());
        _pApplication->SetSubsystems(new CRecordingSubsystems(_asCalls));
    }

    void TearDown() override
    {
        delete _pApplication;
        CPersonIds::Reset();
        ShutdownIds();
    }

    // A person made at run time, registered under its kind's id.
    static CIdObject* MakePerson(std::uint16_t iType, std::uint32_t iNumber)
    {
        return new CIdObject(CId(iType, iNumber), "person");
    }

    std::vector<std::string> _asCalls;
    CQevApplication* _pApplication = nullptr;
};
}

TEST_F(QevApplicationResetTest, ResetAppliesTheHistoryAgainUpToTheStartDateWithoutANewSetUp)
{
    CPersonIds::SetMonarch(5);
    _pApplication->ResetGame();
    // The history is emptied before the people are renumbered, and read again after.
    const std::vector<std::string> asExpected = {"reset state",
                                                 "clear history, monarch counter 5",
                                                 "clear loaded",
                                                 "reload history, monarch counter 1",
                                                 "date 1453.5.30",
                                                 "history -1.1.1 2.1.1",
                                                 "history 2.1.1 1453.5.30"};
    EXPECT_EQ(_asCalls, asExpected);
}

TEST_F(QevApplicationResetTest, RuntimePeopleAreDeletedAndEveryKindIsNumberedFromOneAgain)
{
    const std::uint16_t aiTypes[] = {CQevApplication::MONARCH_ID_TYPE, CQevApplication::CARDINAL_ID_TYPE,
                                     CQevApplication::LEADER_ID_TYPE, CQevApplication::ADVISOR_ID_TYPE};
    for (std::uint16_t iType : aiTypes)
    {
        MakePerson(iType, 1);
        MakePerson(iType, 2);
    }
    CPersonIds::SetMonarch(3);
    CPersonIds::SetCardinal(3);
    CPersonIds::SetLeader(3);
    CPersonIds::SetAdvisor(3);
    CPersonIds::SetRebel(9);
    // Another kind of object with a person's number stays.
    CIdObject other(CId(40, 1), "unit");

    _pApplication->DeleteRuntimeIdObjects();

    for (std::uint16_t iType : aiTypes)
    {
        EXPECT_EQ(FindIdObject(CId(iType, 1)), nullptr) << iType;
        EXPECT_EQ(FindIdObject(CId(iType, 2)), nullptr) << iType;
    }
    EXPECT_EQ(FindIdObject(CId(40, 1)), &other);
    EXPECT_EQ(CPersonIds::GetMonarch(), 1);
    EXPECT_EQ(CPersonIds::GetCardinal(), 1);
    EXPECT_EQ(CPersonIds::GetLeader(), 1);
    EXPECT_EQ(CPersonIds::GetAdvisor(), 1);
    EXPECT_EQ(CPersonIds::GetRebel(), 1);
}

TEST_F(QevApplicationResetTest, OnlyNumbersBelowTheCounterAreLookedFor)
{
    // A person numbered at or past its kind's counter was not made by this run's numbering.
    CIdObject* pBelow = MakePerson(CQevApplication::LEADER_ID_TYPE, 1);
    CIdObject* pAtCounter = MakePerson(CQevApplication::LEADER_ID_TYPE, 2);
    (void)pBelow;
    CPersonIds::SetLeader(2);

    _pApplication->DeleteRuntimeIdObjects();

    EXPECT_EQ(FindIdObject(CId(CQevApplication::LEADER_ID_TYPE, 1)), nullptr);
    EXPECT_EQ(FindIdObject(CId(CQevApplication::LEADER_ID_TYPE, 2)), pAtCounter);
    delete pAtCounter;
}
