// Test helpers for the world rules of the daily cycle: the small world of the province tests,
// and a screen whose session keeps every posted command instead of sending it.
#pragma once

#include "provincefixture.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "database/modifierkind.h"
#include "database/unittypedatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/stringholder.h"
#include "gamestate/nullgameidler.h"
#include "session/command.h"
#include "session/nettransport.h"
#include "session/session.h"

#include <memory>
#include <string>
#include <vector>

// Holds what is posted; sends nothing.
class CKeepingTransport : public CNetTransport
{
public:
    explicit CKeepingTransport(CSession* pSession) : CNetTransport(pSession, 5000) {}
    ~CKeepingTransport() override { _aPosted.DeleteAll(); }
    void Post(CCommand* pCommand) override { _aPosted.AddTail(pCommand); }
    void Update(bool) override {}
    std::uint32_t GetHostKind() override { return 3; }

    CList<CCommand*> _aPosted;
};

// A screen that answers its session.
class CSessionScreen : public CNullGameIdler
{
public:
    CSession* GetSession() override { return _pSession; }
    CSession* _pSession = nullptr;
};

// Sessions whose posted commands stay in the test: the transports are installed for the
// client and host modes while the test runs, and the pirates' recent zones start empty.
class CKeepingSessions
{
protected:
    void InstallKeepingSessions()
    {
        for (std::int32_t iMode : {CSession::_MODE_CLIENT_, CSession::_MODE_HOST_})
            CSession::SetTransportCreator(iMode, &CreateKeepingTransport);
        // The game state's reset keeps them; the tests start each with none.
        GetGameState().GetRecentPirateZones().Clear();
    }

    void RemoveKeepingSessions()
    {
        GetGameState().SetScreen(nullptr);
        GetGameState().GetRecentPirateZones().Clear();
        _pSession.reset();
        for (std::int32_t iMode : {CSession::_MODE_CLIENT_, CSession::_MODE_HOST_})
            CSession::SetTransportCreator(iMode, nullptr);
    }

    // The current screen gets a session of that mode whose posted commands stay here.
    void StartSession(std::int32_t iMode)
    {
        GetGameState().SetScreen(nullptr);
        _pSession = std::make_unique<CSession>("S", "127.0.0.1", iMode, 5000, 8, 0, 0, CStringHolder("v"));
        _screen._pSession = _pSession.get();
        GetGameState().SetScreen(&_screen);
    }

    CList<CCommand*>& Posted() { return static_cast<CKeepingTransport&>(*_pSession->GetTransport())._aPosted; }

    std::unique_ptr<CSession> _pSession;
    CSessionScreen _screen;

private:
    static CNetTransport* CreateKeepingTransport(CSession& session, const CString&, std::uint32_t, std::uint32_t,
                                                 std::uint32_t, std::uint32_t)
    {
        return new CKeepingTransport(&session);
    }
};

class CWorldRulesTest : public CProvinceTest, protected CKeepingSessions
{
protected:
    void SetUp() override
    {
        CProvinceTest::SetUp();
        InstallKeepingSessions();
    }

    void TearDown() override
    {
        RemoveKeepingSessions();
        CProvinceTest::TearDown();
    }

    // The province goes to the country (owner and controller), with a base tax.
    void Give(int iProvince, const char* pTag, int iBaseTax = 0)
    {
        Province(iProvince).SetOwner(Tag(pTag), GetGameState().GetDate(), false, false);
        Province(iProvince).SetBaseTax(CFixedPoint(iBaseTax), false);
    }
};
