// What the program tests over the bundled world share: the null render and sound systems the
// application makes, a transport that keeps what is posted, and a button's click.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/list.h"
#include "foundation/string.h"
#include "gui/enginebutton.h"
#include "gui/guidelegate.h"
#include "render/rendersystem.h"
#include "session/command.h"
#include "session/nettransport.h"
#include "session/session.h"
#include "shell/nullsoundsystem.h"

inline CSoundSystem* MakeSilentSoundSystem() { return new CNullSoundSystem(); }
inline CRenderSystem* MakeNullRenderSystem() { return new CNullRenderSystem(); }

// Holds what is posted; sends and executes nothing.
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

inline CNetTransport* CreateKeepingTransport(CSession& session, const CString&, std::uint32_t, std::uint32_t,
                                             std::uint32_t, std::uint32_t)
{
    return new CKeepingTransport(&session);
}

// A click as a button hands it to its listeners: the plain click, then the sender's event.
inline void Click(CEngineButton* pButton)
{
    ASSERT_NE(nullptr, pButton);
    pButton->Fire2();
    pButton->FireWithSender1(pButton);
}
