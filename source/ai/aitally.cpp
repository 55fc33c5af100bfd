/*
 * Posts the computer players' commands and counts them by type. While tracking is on, each posted
 * command also leaves a fingerprint, and the execution observer matches executed commands against
 * these to count the ones that really ran. Naval orders are tallied a second time in their own
 * counters. War decisions are summed separately by period and key.
 */
#include "ai/aitally.h"

#include "command/diplomaticactioncommand.h"
#include "diplomacy/diplomaticaction.h"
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
    bool s_bExplaining = false;

    // The command's fields without what the transport stamps on it.
    std::string Fingerprint(const CCommand& command)
    {
        // Works on a copy, so the command itself keeps its stamps; with both zeroed, the posted
        // and the executed command give the same bytes.
        std::unique_ptr<CCommand> pCopy(command.Clone(CString()));
        pCopy->SetTickstamp(0);
        pCopy->SetIdentity(0);
        CByteBuffer buffer;
        WriteCommandPacket(*pCopy, buffer);
        // The explicit length keeps zero bytes inside the packet.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // A diplomatic order counts under its action's kind as well (declarewar, requestpeace, ...).
    // Only the diplomatic order's class answers its type: the others need no cast.
    void Count(std::map<std::uint32_t, std::int64_t>& counts, const CCommand& command)
    {
        const std::uint32_t iType = command.GetType();
        ++counts[iType];
        if (iType != CDiplomaticActionCommand::_TYPE_)
            return;
        if (const auto* pDiplomatic = dynamic_cast<const CDiplomaticActionCommand*>(&command))
            ++counts[pDiplomatic->GetAction().GetType()];
    }

    void OnCommandExecuted(const CCommand& command)
    {
        SAITally& tally = GetAITally();
        if (tally._pending.empty())
            return;
        auto it = tally._pending.find(Fingerprint(command));
        if (it == tally._pending.end())
            return;
        // Copied first, because the erase destroys the string the iterator refers to and the naval
        // lookup still needs it.
        const std::string sFingerprint = *it;
        tally._pending.erase(it);
        Count(tally._executed, command);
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
    Count(tally._posted, *pCommand);
    if (bNaval)
        ++tally._navalPosted[pCommand->GetType()];
    if (s_bTracking)
    {
        // Recorded before posting, since the order may run at once and the observer must already
        // find it pending.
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
    // Switching off removes the observer but leaves the pending fingerprints in place; posted
    // commands are counted either way.
    SetExecutionObserver(bTrack ? &OnCommandExecuted : nullptr);
}

void ExplainAIWarDecisions(bool bExplain)
{
    s_bExplaining = bExplain;
}

bool IsExplainingAIWarDecisions()
{
    return s_bExplaining;
}

// Does not look at the explaining flag, so a caller that depends on it must ask
// IsExplainingAIWarDecisions first.
void CountAIWarDecision(const std::string& sKey, std::int64_t iCount)
{
    // Integer division rounds the year down to the start of its period: with periods of 10 years,
    // 1447 would count under 1440.
    const int iPeriod = GetGameDate().GetYear() / AI_WAR_DECISION_PERIOD_YEARS * AI_WAR_DECISION_PERIOD_YEARS;
    GetAITally()._warDecisions[{iPeriod, sKey}] += iCount;
}
