#include "session/localhost.h"

#include "foundation/bytebuffer.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/session.h"

namespace
{
    // Never destroyed: a session with static lifetime may outlive any static here.
    CList<CLocalHost*>& Registry()
    {
        static CList<CLocalHost*>* s_pHosts = new CList<CLocalHost*>();
        return *s_pHosts;
    }
}

CLocalHost::CLocalHost(CSession* pSession)
    : CNetTransport(pSession, 0)
{
    Registry().AddTail(this);
}

CLocalHost::~CLocalHost()
{
    Registry().Remove(Registry().Find(this));
    _aInbox.DeleteAll();
    DeleteReceivedCommands();
}

void CLocalHost::InitNetwork() {}

bool CLocalHost::Connect(bool, std::uint32_t)
{
    if (GetSession() != nullptr)
        GetSession()->SetState(CSession::_STATE_RUNNING_);
    return true;
}

void CLocalHost::Disconnect(std::uint32_t)
{
    if (GetSession() != nullptr)
        GetSession()->SetState(CSession::_STATE_NOT_CONNECTED_);
}

void CLocalHost::Post(CCommand* pCommand)
{
    if (pCommand == nullptr)
        return;
    if (!pCommand->IsValid())
    {
        delete pCommand;
        return;
    }
    const std::uint32_t iTick = GetSession() != nullptr ? GetSession()->GetCurrentTick() : 0;
    pCommand->SetTickstamp(static_cast<std::uint16_t>(iTick & 0xFFFF));

    CByteBuffer packet;
    WriteCommandPacket(*pCommand, packet);
    delete pCommand;

    for (CLocalHost* pHost : Registry())
    {
        const CString sName = pHost->GetSession() != nullptr ? pHost->GetSession()->GetName() : CString();
        if (CCommand* pCopy = ReadCommandPacket(packet, sName))
            pHost->_aInbox.AddTail(pCopy);
    }
}

void CLocalHost::Update(bool)
{
    const CString sName = GetSession() != nullptr ? GetSession()->GetName() : CString();
    CList<CCommand*>& aReceived = GetReceivedCommands();
    for (CCommand* pCommand : _aInbox)
        aReceived.AddTail(pCommand->Clone(sName));
    _aInbox.DeleteAll();
    if (GetSession() != nullptr)
        GetSession()->AdvanceTick();
}

std::uint32_t CLocalHost::GetHostKind()
{
    return 3;
}

const CList<CLocalHost*>& CLocalHost::GetLocalHosts()
{
    return Registry();
}
