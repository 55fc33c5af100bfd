// The lobby login on the client: the login record every lobby window takes its sender fields
// from, and the handler of one login attempt.
//
// CMetaserverLoginHandler::Login sends "requestlogin" with the typed password's digest, or,
// for the offline account of the settings (both values exactly equal), sends nothing and
// stores result 4 at once. "loginresponce" reaches the handler through the handler
// reference of the request (its fixed id) and stores the result, the user id and type, then
// tells the listeners in the order they were added. The login record stays inside the
// handler: windows keep a pointer to it and must not outlive the handler.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/idobject.h"
#include "foundation/string.h"
#include "lobby/lobbyanswersink.h"

class CSession;

class CLoginInfo
{
public:
    CLoginInfo() = default;
    CLoginInfo(const CString& sUserName, const CString& sPassword, std::int32_t iUserId)
        : _sUserName(sUserName), _sPassword(sPassword), _iUserId(iUserId)
    {
    }

    const CString& GetUserName() const { return _sUserName; }
    // As typed; requests carry only its digest.
    const CString& GetPassword() const { return _sPassword; }
    std::int32_t GetUserId() const { return _iUserId; }
    void SetUserId(std::int32_t iUserId) { _iUserId = iUserId; }

private:
    CString _sUserName;
    CString _sPassword;
    std::int32_t _iUserId = 0;
};

class CLoginResultListener
{
public:
    virtual ~CLoginResultListener() = default;
    virtual void UpdateLogin() = 0;
};

class CMetaserverLoginHandler : public CIdObject, public CLobbyAnswerSink
{
public:
    enum EResult
    {
        _RESULT_WAITING_ = 0,
        _RESULT_OK_ = 1,
        _RESULT_BAD_PASSWORD_ = 2,
        _RESULT_BAD_USER_ = 3,
        _RESULT_OFFLINE_ = 4,
        _RESULT_BANNED_ = 5,
        _RESULT_ALREADY_LOGGED_IN_ = 6
    };

    // Registered under the login handler's fixed id with the session's name when there is a
    // session (not owned).
    explicit CMetaserverLoginHandler(CSession* pSession);
    ~CMetaserverLoginHandler() override;
    CMetaserverLoginHandler(const CMetaserverLoginHandler&) = delete;
    CMetaserverLoginHandler& operator=(const CMetaserverLoginHandler&) = delete;

    void Login(const CString& sUserName, const CString& sPassword);
    // CLobbyAnswerSink: "loginresponce".
    void OnLoginResponce(std::uint32_t iResult, std::uint32_t iUserId, std::uint32_t iUserType) override;

    void AddListener(CLoginResultListener* pListener);
    void RemoveListener(CLoginResultListener* pListener);

    std::int32_t GetResult() const { return _iResult; }
    std::int32_t GetUserType() const { return _iUserType; }
    std::int32_t GetUserId() const { return _Login.GetUserId(); }
    CLoginInfo& GetLoginInfo() { return _Login; }

private:
    std::vector<CLoginResultListener*> _apListeners;   // not owned; null once removed
    int _iWalking = 0;
    std::int32_t _iResult = 0;
    std::int32_t _iUserType = 0;
    CSession* _pSession;                                // not owned
    CLoginInfo _Login;
};

// The offline account of the settings.
bool IsOfflineAccount(const CString& sUserName, const CString& sPassword);
