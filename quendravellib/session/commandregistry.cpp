/*
 * Stores command prototypes in hashed chains and fills the table from the built-in commands and
 * the registered steps. GetTypeField picks the chain in Add and is compared in Find, so it must
 * not change while a prototype is registered. Add does not look for an earlier entry, so a second
 * RegisterAll without a Clear between would enter the prototypes twice.
 */
#include "session/commandregistry.h"

#include "session/command.h"
#include "session/chunkreceivedcommand.h"
#include "session/sendchunkcommand.h"
#include "session/starttransfercommand.h"
#include "session/writetochatbuffercommand.h"

#include <vector>

namespace
{
    constinit CCommandRegistry s_Registry;

    // The list is built on first use, so a step added during static initialisation of another
    // source file finds it ready.
    std::vector<CCommandRegistry::FRegistrationStep>& RegistrationSteps()
    {
        static std::vector<CCommandRegistry::FRegistrationStep> s_aSteps;
        return s_aSteps;
    }
}

CCommandRegistry::~CCommandRegistry()
{
    for (SNode*& pHead : _apHeads)
    {
        while (pHead != nullptr)
        {
            SNode* pNext = pHead->_pNext;
            delete pHead;
            pHead = pNext;
        }
    }
    _iCount = 0;
}

std::uint32_t CCommandRegistry::Add(CCommand* pPrototype)
{
    // Key 1025 goes to chain 3, since 1025 = 2 * 511 + 3.
    SNode*& pHead = _apHeads[pPrototype->GetTypeField() % BUCKET_COUNT];
    pHead = new SNode{pPrototype, pHead};
    return ++_iCount;
}

CCommand* CCommandRegistry::Find(std::uint32_t iKey) const
{
    for (const SNode* pNode = _apHeads[iKey % BUCKET_COUNT]; pNode != nullptr; pNode = pNode->_pNext)
    {
        // Keys 3 and 514 share a chain, so the full key decides.
        if (pNode->_pPrototype->GetTypeField() == iKey)
            return pNode->_pPrototype;
    }
    return nullptr;
}

void CCommandRegistry::Clear()
{
    for (SNode*& pHead : _apHeads)
    {
        while (pHead != nullptr)
        {
            SNode* pNext = pHead->_pNext;
            delete pHead->_pPrototype;
            delete pHead;
            pHead = pNext;
        }
    }
    _iCount = 0;
}

CCommandRegistry& CCommandRegistry::GetRegistry()
{
    return s_Registry;
}

std::uint32_t CCommandRegistry::AddPrototype(CCommand* pPrototype)
{
    return s_Registry.Add(pPrototype);
}

void CCommandRegistry::AddRegistrationStep(FRegistrationStep pStep)
{
    RegistrationSteps().push_back(pStep);
}

void CCommandRegistry::RegisterAll()
{
    // The session's own commands; the game's and the lobby's libraries add theirs as steps.
    AddPrototype(new CWriteToChatBufferCommand());
    AddPrototype(new CStartTransferCommand());
    AddPrototype(new CSendChunkCommand());
    AddPrototype(new CChunkReceivedCommand());
    for (FRegistrationStep pStep : RegistrationSteps())
        pStep(s_Registry);
}
