// The in-game controller's network-game parts: the player-lost window made at the start of
// play, the chat window with its recipients and the lines above the map, and the frame's chat
// steps. The chat's work is CInGameChat's; the controller names its operations.
#include "ingame/qevidler.h"

#include "gui/fixedwindow.h"
#include "ingame/ingamechat.h"
#include "ingame/ingamelobby.h"
#include "ingame/playerlostwindow.h"
#include "ingame/terrainambience.h"
#include "session/session.h"
#include "shell/inputevent.h"

namespace
{
    constexpr std::int32_t TAB_KEY = 9;
}

void CQevIdler::ShowPlayerLostWindow()
{
    if (_bMultiplayer && _pPlayerLostWindow == nullptr)
        _pPlayerLostWindow = std::make_unique<CPlayerLostWindow>(this);
}

void CQevIdler::ForcePause()
{
    // The next forced pause would resume: only a pause that is not forced yet is forced.
    if (!_PauseState.IsPaused() || !_PauseState.IsForced())
    {
        const CSession* pSession = GetSession();
        _PauseState.Pause(true, _LaunchInfo.GetPlayerName(),
                          static_cast<std::uint16_t>(pSession != nullptr ? pSession->GetCurrentTick() : 0), true);
    }
    _bPaused = true;
}

void CQevIdler::OpenChatWindow()
{
    if (_pChat != nullptr)
        _pChat->Open();
}

void CQevIdler::CloseChatWindow()
{
    if (_pChat != nullptr)
        _pChat->Close();
}

void CQevIdler::OnChatAllies()
{
    if (_pChat != nullptr)
        _pChat->OnAllies();
}

void CQevIdler::OnChatEnemies()
{
    if (_pChat != nullptr)
        _pChat->OnEnemies();
}

void CQevIdler::OnChatAll()
{
    if (_pChat != nullptr)
        _pChat->OnAll();
}

void CQevIdler::OnChatPlayerName(CGuiElement* pWidget)
{
    if (_pChat != nullptr)
        _pChat->OnPlayerName(pWidget);
}

CTooltip CQevIdler::GetChatPlayerTooltip(CGuiElement& element)
{
    return _pChat != nullptr ? _pChat->GetPlayerTooltip(element) : CTooltip();
}

void CQevIdler::SendChatMessage()
{
    if (_pChat != nullptr)
        _pChat->Send();
}

void CQevIdler::OnChatMessage(const CChatMessage& line)
{
    if (_pChat != nullptr)
        _pChat->OnChatMessage(line);
}

void CQevIdler::ExpireChatLines()
{
    if (_pChat != nullptr)
        _pChat->ExpireLines();
}

void CQevIdler::HandleChatKey()
{
    if (_pChat == nullptr || IsGameMenuShown() || (_pInGameLobby != nullptr && !_pInGameLobby->HasGameStarted()))
        return;
    // The key stays queued for whatever else reads it.
    for (const CInputEvent& event : _InputEvents)
        if (event.GetKind() == CInputEvent::_KIND_KEY_ && event.GetKey().GetCode() == TAB_KEY)
            _pChat->ToggleWindow();
}

void CQevIdler::UpdateChat()
{
    if (_pChat == nullptr)
        return;
    const bool bUsable = _pInGameLobby == nullptr || _pInGameLobby->HasGameStarted();
    _pChat->Update(_pGameChat.get(), bUsable);
}
