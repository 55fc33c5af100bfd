// The fixture of the computer players' agent and plan tests: the small world with Sweden,
// Denmark, Norway and Finland (and the pirates and natives) in 1460, a host session whose
// posted orders stay in the test, no game-event listeners from earlier tests, and Sweden's
// King with its standing children when a test spawns it.
#pragma once

#include "gamestate/smallworld.h"

#include "ai/aiking.h"
#include "ai/aitally.h"
#include "gamestate/gameeventlisteners.h"

#include <memory>
#include <vector>

class CAITest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        ClearGameListeners();
        StartSession(CSession::_MODE_HOST_);
        GetAITally() = SAITally();
        LoadCountries("SWE = { }\nDAN = { }\nNOR = { }\nFIN = { }\nPIR = { }\nNAT = { }\n");
        GetGameState().SetDate(CDate("1460.6.1"));
        // The armies the plans order take numbers far from those the tests raise.
        SetIdCounterFrom(CId(RUNTIME_ID_TYPE, 100000));
    }

    void TearDown() override
    {
        EndKing();
        ClearGameListeners();
        CSmallWorldTest::TearDown();
    }

    CAIKing& SpawnKing(const char* pTag = "SWE")
    {
        _pKing = std::make_unique<CAIKing>(Tag(pTag));
        _pKing->RegisterWithNewId();
        _pKing->SpawnChildren();
        return *_pKing;
    }

    // The King shut down (its children unsubscribe) and deleted; nothing without one.
    void EndKing()
    {
        if (_pKing != nullptr)
            _pKing->Shutdown();
        _pKing.reset();
    }

    // The posted orders of that class, in order.
    template <typename TCommand>
    std::vector<const TCommand*> PostedOf()
    {
        std::vector<const TCommand*> apFound;
        for (CCommand* pCommand : Posted())
        {
            if (const auto* pFound = dynamic_cast<const TCommand*>(pCommand))
                apFound.push_back(pFound);
        }
        return apFound;
    }

    std::unique_ptr<CAIKing> _pKing;
};
