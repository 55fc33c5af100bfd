/*
 * Gives the local player a country and puts the in-game controller on as the next screen. Start
 * stops with null unless SetUpPlayer succeeds, and SetUpPlayer checks the tag before it posts
 * anything. The commands run while a small temporary screen lends the game state the session, and
 * the state's player tag then tells whether they worked.
 */
#include "ingame/newgamestart.h"

#include "command/addplayercommand.h"
#include "command/setcontrollercommand.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gamestate/nullgameidler.h"
#include "gui/guimanager.h"
#include "ingame/qevidler.h"
#include "qevapplication.h"
#include "render/graphics.h"
#include "session/session.h"
#include "shell/messagebox.h"

namespace
{
    // The game state's screen while the set-up commands execute: it answers the session,
    // so the country goes to this machine's player.
    class CLaunchScreen : public CNullGameIdler
    {
    public:
        explicit CLaunchScreen(CSession* pSession) : _pSession(pSession) {}
        CSession* GetSession() override { return _pSession; }

    private:
        // Borrowed from the application; this screen does not delete it.
        CSession* _pSession;
    };

    const char* const LOCAL_PLAYER_NAME = "Player";
}

bool CNewGameStart::IsPlayableTag(const CString& sTag)
{
    CCountryDatabase* pDatabase = GetCountryDatabase();
    if (pDatabase == nullptr || sTag.Length() != 3)
        return false;
    const CCountryTag tag = pDatabase->FindTag(sTag);
    // The text must match exactly, so a spelling that FindTag accepts but the country does not
    // itself carry is refused.
    if (!tag.NamesCountry() || tag.GetText() != sTag)
        return false;
    const CGameState& state = GetGameState();
    // The database may know more tags than the game state has countries, hence the range test
    // before the lookup.
    const CCountry* pCountry = tag.GetIndex() < state.GetCountryCount() ? state.GetCountry(tag.GetIndex()) : nullptr;
    return pCountry != nullptr && pCountry->Exists();
}

CString CNewGameStart::GetDefaultTag()
{
    const CGameState& state = GetGameState();
    // Index 0 is passed over; the search takes the lowest index that passes IsPlayableTag.
    for (int i = 1; i < state.GetCountryCount(); ++i)
    {
        const CCountry* pCountry = state.GetCountry(i);
        if (pCountry != nullptr && IsPlayableTag(pCountry->GetTag().GetText()))
            return pCountry->GetTag().GetText();
    }
    return CString();
}

CQevIdler* CNewGameStart::Start(CQevApplication& application, const CString& sTag)
{
    if (!SetUpPlayer(application, sTag))
        return nullptr;
    const CGameLaunchInfo launchInfo(LOCAL_PLAYER_NAME, CGameInfo(), false);
    CQevIdler* pIdler = new CQevIdler(g_pGraphics, CGuiManager::GetInstance(), &application, false, launchInfo);
    application.SetState(pIdler);
    return pIdler;
}

bool CNewGameStart::SetUpPlayer(CQevApplication& application, const CString& sTag)
{
    if (!IsPlayableTag(sTag))
    {
        const CString sText = CString("There is no country ") + sTag + " to play at the start date.";
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
        ShowMessageBox("Error", sText, _MESSAGE_BOX_ERROR_);
        return false;
    }
    CSession* pSession = application.GetSession();
    CGameState& state = GetGameState();
    const CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    if (pSession != nullptr)
    {
        // The screen lives on the stack of this block. UpdateSession must run while it is set, and
        // SetScreen(nullptr) must come before the block ends, or the game state would keep a
        // dangling pointer.
        CLaunchScreen launch(pSession);
        state.SetScreen(&launch);
        const std::int32_t iMachine = static_cast<std::int32_t>(pSession->GetMachineId());
        pSession->PostCommand(new CAddPlayerCommand(LOCAL_PLAYER_NAME, iMachine, true));
        pSession->PostCommand(new CSetControllerCommand(tag, CCountryTag(), pSession->GetMachineId()));
        application.UpdateSession();
        state.SetScreen(nullptr);
    }
    // Without a session nothing was posted, so this passes only if the state's player already has
    // the tag.
    if (state.GetPlayerTag().GetIndex() != tag.GetIndex())
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "The player could not take " << sTag << std::endl;
        return false;
    }
    return true;
}
