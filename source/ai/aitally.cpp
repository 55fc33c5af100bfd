#include "ai/aitally.h"

#include "foundation/bytebuffer.h"
#include "foundation/string.h"
#include "gamestate/gamestate.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/executionobserver.h"

#include <memory>

namespace
{
    bool s_bTracking = false;

    // The command's fields without what the transport stamps on it.
    std::string Fingerprint(const CCommand& command)
    {
        std::unique_ptr<CCommand> pCopy(command.Clone(CString()));
        pCopy->SetTickstamp(0);
        pCopy->SetIdentity(0);
        CByteBuffer buffer;
        WriteCommandPacket(*pCopy, buffer);
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    void OnCommandExecuted(const CCommand& command)
    {
        SAITally& tally = GetAITally();
        if (tally._pending.empty())
            return;
        auto it = tally._pending.find(Fingerprint(command));
        if (it == tally._pending.end())
            return;
        const std::string sFingerprint = *it;
        tally._pending.erase(it);
        ++tally._executed[command.GetType()];
        auto itNaval = tally._navalPending.find(sFingerprint);
        if (itNaval == tally._navalPending.end())
            return;
        tally._navalPending.erase(itNaval);
        ++tally._navalExecuted[command.GetType()];
    }
}

SAITally& GetAITally()
{
    static SAITally* s_pTally = new SAITally();
    return *s_pTally;
}

void PostAICommand(CCommand* pCommand, bool bNaval)
{
    SAITally& tally = GetAITally();
    ++tally._posted[pCommand->GetType()];
    if (bNaval)
        ++tally._navalPosted[pCommand->GetType()];
    if (s_bTracking)
    {
        const std::string sFingerprint = Fingerprint(*pCommand);
        tally._pending.insert(sFingerprint);
        if (bNaval)
            tally._navalPending.insert(sFingerprint);
    }
    GetGameState().PostToScreenSession(pCommand);
}

void TrackAIExecutions(bool bTrack)
{
    s_bTracking = bTrack;
    SetExecutionObserver(bTrack ? &OnCommandExecuted : nullptr);
}
