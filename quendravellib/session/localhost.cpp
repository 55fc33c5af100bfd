#include "session/localhost.h"

#include "foundation/bytebuffer.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/commandregistry.h"
#include "session/session.h"

#include <typeinfo>
#include <utility>

namespace
{
    // Never destroyed: a session with static lifetime may outlive any static here.
    CList<CLocalHost*>& Registry()
    {
        static CList<CLocalHost*>* s_pHosts = new CList<CLocalHost*>();
        return *s_pHosts;
    }

    // The name of a host without a session, by reference like a session's own.
    const CString& NoName()
    {
        static const CString* s_pNone = new CString();
        return *s_pNone;
    }

    // Whether a copy of the command is what its bytes would read back as. The reader makes a
    // clone of the registered prototype of the type and reads the written fields into it, so
    // the rest (the sender, the taken flag, the type kept twice) comes from the prototype,
    // which must be of the command's own class; a type without a prototype is dropped.
    bool IsCopiedAsRead(const CCommand& command)
    {
        if (!command.ReadsBackUnchanged())
            return false;
        const CCommand* pPrototype = CCommandRegistry::GetRegistry().Find(command.GetType());
        return pPrototype != nullptr && typeid(*pPrototype) == typeid(command)
            && pPrototype->GetTypeField() == command.GetTypeField()
            && pPrototype->GetSenderAddress() == command.GetSenderAddress()
            && pPrototype->GetSenderPort() == command.GetSenderPort() && pPrototype->IsTaken() == command.IsTaken();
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

    // A command that reads back unchanged is copied: the same command as its bytes would
    // give, without writing and reading them on a machine that sends them nowhere.
    const bool bCopy = IsCopiedAsRead(*pCommand);
    CByteBuffer packet;
    if (!bCopy)
    {
        WriteCommandPacket(*pCommand, packet);
        delete pCommand;
        pCommand = nullptr;
    }

    int iLeft = Registry().GetCount();
    for (CLocalHost* pHost : Registry())
    {
        const CString& sName = pHost->GetSession() != nullptr ? pHost->GetSession()->GetName() : NoName();
        CCommand* pCopy = nullptr;
        if (bCopy)
        {
            // The last host takes the command itself: a clone copies every field, and nothing
            // reads the command after it was posted.
            if (--iLeft == 0)
                std::swap(pCopy, pCommand);
            else
                pCopy = pCommand->Clone(sName);
            // The reader names what it reads after the session.
            pCopy->SetSessionName(sName);
        }
        else
            pCopy = ReadCommandPacket(packet, sName);
        if (pCopy != nullptr)
            pHost->_aInbox.AddTail(pCopy);
    }
    delete pCommand;    // null when it was written or handed on
}

void CLocalHost::Update(bool)
{
    const CString& sName = GetSession() != nullptr ? GetSession()->GetName() : NoName();
    CList<CCommand*>& aReceived = GetReceivedCommands();
    for (CCommand*& pCommand : _aInbox)
    {
        // A command whose clone is itself without a name is handed on with its name emptied.
        if (pCommand->ClonesAsCopy())
            pCommand->SetSessionName(CString());
        else
        {
            CCommand* pClone = pCommand->Clone(sName);
            delete pCommand;
            pCommand = pClone;
        }
    }
    // The inbox's nodes become the received list when that holds nothing yet.
    if (aReceived.IsEmpty())
        aReceived = std::move(_aInbox);
    else
    {
        for (CCommand* pCommand : _aInbox)
            aReceived.AddTail(pCommand);
        _aInbox.RemoveAll();
    }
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
