/*
 * Runs a login attempt and passes its outcome to the listeners. Login stores the typed account and
 * either posts a request, whose answer later calls OnLoginResponce, or calls that method itself
 * for the offline account, so both ways end in the same place.
 */
#include "frontend/lobbyclient/loginhandler.h"

#include <algorithm>

#include "foundation/id.h"
#include "lobby/handlerref.h"
#include "lobby/logincommands.h"
#include "lobby/md5.h"
#include "session/session.h"
#include "shell/qevsettings.h"

bool IsOfflineAccount(const CString& sUserName, const CString& sPassword)
{
    const CQevSettings& settings = GetQevSettings();
    // The settings hold only the password's digest; it is lower-case hex, as Md5Hex's.
    return sUserName == settings.GetOfflineUser() && Md5Hex(sPassword) == settings.GetOfflinePasswordDigest();
}

CMetaserverLoginHandler::CMetaserverLoginHandler(CSession* pSession) : _pSession(pSession)
{
    if (_pSession != nullptr)
        Register(FIXED_ID_LOGIN_HANDLER, _pSession->GetName());
}

CMetaserverLoginHandler::~CMetaserverLoginHandler() = default;

void CMetaserverLoginHandler::Login(const CString& sUserName, const CString& sPassword)
{
    // The record is overwritten in place, so pointers to it stay valid across attempts; the user
    // id is 0 until an answer sets it.
    _Login = CLoginInfo(sUserName, sPassword, 0);
    if (IsOfflineAccount(sUserName, sPassword))
    {
        // The listeners are told before Login returns here, whereas a posted request answers
        // later.
        OnLoginResponce(_RESULT_OFFLINE_, 0, 0);
        return;
    }
    if (_pSession != nullptr)
        _pSession->PostCommand(
            new CRequestLoginCommand(sUserName, sPassword, CHandlerRef(this, FIXED_ID_LOGIN_HANDLER, GetName())));
}

void CMetaserverLoginHandler::OnLoginResponce(std::uint32_t iResult, std::uint32_t iUserId, std::uint32_t iUserType)
{
    _Login.SetUserId(static_cast<std::int32_t>(iUserId));
    _iResult = static_cast<std::int32_t>(iResult);
    _iUserType = static_cast<std::int32_t>(iUserType);
    // A listener may remove itself (or delete this handler's owner's state) while it is told.
    ++_iWalking;
    // The index and the size read on each pass allow a listener to add another, which may move the
    // vector's storage; the new one is told in the same walk.
    for (std::size_t i = 0; i < _apListeners.size(); ++i)
        if (_apListeners[i] != nullptr)
            _apListeners[i]->UpdateLogin();
    --_iWalking;
    // A listener that calls Login offline starts a nested walk, so only the outermost one drops
    // the null slots. The handler must survive the whole walk, as its members are used after the
    // last call.
    if (_iWalking == 0)
        _apListeners.erase(std::remove(_apListeners.begin(), _apListeners.end(), nullptr), _apListeners.end());
}

void CMetaserverLoginHandler::AddListener(CLoginResultListener* pListener) { _apListeners.push_back(pListener); }

void CMetaserverLoginHandler::RemoveListener(CLoginResultListener* pListener)
{
    auto it = std::find(_apListeners.begin(), _apListeners.end(), pListener);
    if (it == _apListeners.end())
        return;
    // Erasing during a walk would shift the rest: with A, B, C, if A removed itself at index 0, B
    // would move there and index 1 would be C, leaving B untold.
    if (_iWalking > 0)
        *it = nullptr;
    else
        _apListeners.erase(it);
}
