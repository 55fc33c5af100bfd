// The game application on the bundled world: the start-up leaves the game at its start date
// with the history applied, and a reset after the history has moved on brings back exactly
// that start, its people numbered as before. The start-up reads the interface files into the
// GUI manager without an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programtest.h"
#include "database/gamelogchannel.h"
#include "foundation/date.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/personids.h"
#include "gui/qevguimanager.h"
#include "headlesssystemfactory.h"
#include "history/historydatabase.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "shell/directorysettings.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

#ifdef QEV_GAME_DIR
namespace
{

class QevApplicationWorldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHostPath::SetGameFolder(QEV_GAME_DIR);
        CHostPath::ClearCache();
        InstallSystemFactory(new CHeadlessSystemFactory());
        InitIds(0, 1);
        CreateDirectorySettings();
        LoadQevLocalisation();
        _pApplication = new CQevApplication(GetSystemFactory(), &GetQevSettings());
        _pApplication->SetSubsystems(new CQevGameSubsystems());
        _pApplication->SetSoundSystemMaker(&MakeSilentSoundSystem);
    }

    void TearDown() override
    {
        CGameState& state = GetGameState();
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        delete _pApplication;
        SetTextDatabase(nullptr);
        ClearKeywordIndex();
        DestroyDirectorySettings();
        ShutdownIds();
        DeleteSystemFactory();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
    }

    // Owner and controller of every province, as text.
    static std::string DescribeProvinces()
    {
        const CGameState& state = GetGameState();
        std::string sText;
        for (int i = 0; i < state.GetProvinceCount(); ++i)
        {
            const CProvince* pProvince = state.GetProvince(i);
            sText += std::to_string(i) + ":" + pProvince->GetOwnerTag().GetText().ToStdString() + "/"
                     + pProvince->GetControllerTag().GetText().ToStdString() + " ";
        }
        return sText;
    }

    CTempFolder _user;
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
    CQevApplication* _pApplication = nullptr;
};
}

TEST_F(QevApplicationWorldTest, AResetAfterTheHistoryMovedOnGivesBackTheStart)
{
    _pApplication->Init();
    CGameState& state = GetGameState();
    ASSERT_EQ(state.GetDate(), CQevApplication::GetStartDate());
    ASSERT_GT(state.GetProvinceCount(), 0);
    const std::string sStart = DescribeProvinces();
    const std::int32_t iMonarchs = CPersonIds::GetMonarch();

    const CDate later("1600.1.1");
    GetHistoryDatabase()->Execute(CQevApplication::GetStartDate(), later);
    state.SetDate(later);
    ASSERT_NE(DescribeProvinces(), sStart) << "the bundled history changes no owner before 1600";

    _pApplication->ResetGame();
    EXPECT_EQ(state.GetDate(), CQevApplication::GetStartDate());
    EXPECT_FALSE(state.IsLoadedGame());
    EXPECT_EQ(DescribeProvinces(), sStart);
    // The history's rulers are numbered as at the start-up.
    EXPECT_EQ(CPersonIds::GetMonarch(), iMonarchs);
}

TEST_F(QevApplicationWorldTest, TheStartUpReadsTheBundledInterfaceFilesWithoutAnError)
{
    CMemoryLogTarget* pLog = new CMemoryLogTarget();
    SetLogTarget(pLog);
    _pApplication->Init();
    // The error lines from the loading screen's line before the first interface file to the
    // line of the last one; other steps may have logged their own.
    const std::vector<CMemoryLogTarget::SEntry> aEntries = pLog->GetEntries();
    std::size_t iFirst = aEntries.size();
    std::size_t iLast = 0;
    for (std::size_t i = 0; i < aEntries.size(); ++i)
    {
        if (aEntries[i]._sText.Find(CString("Loaded GUI Definition File: ")) != CString::npos)
        {
            iFirst = iFirst == aEntries.size() ? i : iFirst;
            iLast = i;
        }
    }
    while (iFirst > 0 && iFirst != aEntries.size() && aEntries[iFirst - 1]._iChannel != _LOG_SETUP_)
        --iFirst;
    std::string sErrors;
    for (std::size_t i = iFirst; i < iLast; ++i)
    {
        if (aEntries[i]._iChannel == _LOG_QUENDRAVEL_ERROR_ || aEntries[i]._iChannel == _LOG_ERROR_)
            sErrors += aEntries[i]._sText.ToStdString();
    }
    EXPECT_TRUE(pLog->Contains("Loaded GUI Definition File: "));
    SetLogTarget(nullptr);
    EXPECT_EQ("", sErrors);
    const CGuiManager* pManager = static_cast<CQevGameSubsystems&>(_pApplication->GetSubsystems()).GetGuiManager();
    ASSERT_NE(nullptr, pManager);
    EXPECT_NE(nullptr, pManager->FindType("defaultTextBox"));
    EXPECT_NE(nullptr, pManager->FindType("scrollingWindow"));
}
#endif
