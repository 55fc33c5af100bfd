// CCommandRegistry: the program-wide table of command prototypes, one per command type,
// keyed by the type keyword id: 511 chains, bucket = key modulo 511, a new prototype in front
// of its chain, so of two prototypes under one key Find returns the one added last.
//
// RegisterAll fills the registry once at start-up, before any session exists: it adds the
// prototypes of the session's own commands and then runs every registration step that a
// library of commands has added with AddRegistrationStep, in the order added. From then on
// the registry is only read. Clear deletes the prototypes; the chain heads stay, so the
// registry could be filled again. The table itself is constant-initialised and so usable
// before the program entry runs. Main thread only.
#pragma once

#include <cstdint>

class CCommand;

class CCommandRegistry
{
public:
    static constexpr std::uint32_t BUCKET_COUNT = 511;
    // A function that adds the prototypes of one library's command classes.
    using FRegistrationStep = void (*)(CCommandRegistry& registry);

    constexpr CCommandRegistry() = default;
    // Frees the chain nodes still present; deletes no prototype.
    ~CCommandRegistry();
    CCommandRegistry(const CCommandRegistry&) = delete;
    CCommandRegistry& operator=(const CCommandRegistry&) = delete;

    // Takes ownership of the prototype and puts it in front of its chain; the new count.
    std::uint32_t Add(CCommand* pPrototype);
    // The prototype added last under the key, or null.
    CCommand* Find(std::uint32_t iKey) const;
    // Deletes every prototype, frees every node; count 0.
    void Clear();
    std::uint32_t GetCount() const { return _iCount; }
    // Calls f(prototype) for every prototype, bucket by bucket, each chain from its head.
    template <typename TFunction>
    void ForEach(TFunction f) const;

    // The one program-wide registry.
    static CCommandRegistry& GetRegistry();
    // Add on the program-wide registry.
    static std::uint32_t AddPrototype(CCommand* pPrototype);
    // Appends a step that RegisterAll runs (once per call of RegisterAll).
    static void AddRegistrationStep(FRegistrationStep pStep);
    // One prototype of every command class, on the program-wide registry.
    static void RegisterAll();

private:
    struct SNode
    {
        CCommand* _pPrototype;  // owned until Clear
        SNode* _pNext;          // towards older entries
    };

    SNode* _apHeads[BUCKET_COUNT] = {};     // chain heads, newest first
    std::uint32_t _iCount = 0;              // prototypes in all chains
};

template <typename TFunction>
void CCommandRegistry::ForEach(TFunction f) const
{
    for (std::uint32_t i = 0; i < BUCKET_COUNT; ++i)
    {
        for (const SNode* pNode = _apHeads[i]; pNode != nullptr; pNode = pNode->_pNext)
            f(pNode->_pPrototype);
    }
}
