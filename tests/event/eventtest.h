// The fixture of the event script tests: the small world with "SWE" owning province 1 and
// "DAN" province 2 (province 3 has no owner), and two probe keywords in place of their
// vocabulary rows while a test runs:
// - the condition "tag = X" holds when the scope's country is X, or, for a number, when the
//   scope's province is that number; every test it makes is counted;
// - the action "treasury = X" records "country/province:X" when executed and describes
//   itself as "[X]".
// Events are read with LoadEvents into an empty event manager, deleted after the test.
#pragma once

#include "gamestate/smallworld.h"
#include "event/scripttext.h"

#include "event/effectlist.h"
#include "event/effectregistry.h"
#include "event/eventmanager.h"
#include "event/eventscope.h"
#include "event/trigger.h"
#include "event/triggerregistry.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "ai/aiplayer.h"

#include <string>
#include <vector>

class CProbeTrigger : public CTrigger
{
public:
    void ReadValue(CToken value) override { _sValue = value.GetText().ToStdString(); }
    bool Evaluate(CEventScope& scope) const override
    {
        ++s_iTests;
        if (scope.GetCountry().NamesCountry())
            return scope.GetCountry().GetText().ToStdString() == _sValue;
        return std::to_string(scope.GetProvince()) == _sValue;
    }

    static int s_iTests;

private:
    std::string _sValue;
};
inline int CProbeTrigger::s_iTests = 0;

class CProbeEffect : public CEffectList
{
public:
    void ReadValue(CToken value) override { _sValue = value.GetText().ToStdString(); }
    void Execute(CEventScope& scope) const override
    {
        s_asDone.push_back(scope.GetCountry().GetText().ToStdString() + "/" + std::to_string(scope.GetProvince()) +
                           ":" + _sValue);
    }
    CString GetHeaderText(CEventScope&) const override { return CString(("[" + _sValue + "]").c_str()); }

    static std::vector<std::string> s_asDone;

private:
    std::string _sValue;
};
inline std::vector<std::string> CProbeEffect::s_asDone;

class CEventTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        _oldTrigger = GetTriggerTable().Register(_KEYWORD_TAG_, &MakeProbeTrigger, false);
        _oldEffect = GetEffectTable().Register(_KEYWORD_TREASURY_, &MakeProbeEffect, false);
        CProbeTrigger::s_iTests = 0;
        CProbeEffect::s_asDone.clear();
        Give(1, "SWE");
        Give(2, "DAN");
        DestroyEventManager();
        GetGameState().GetPendingEvents().Clear();
    }

    void TearDown() override
    {
        GetGameState().GetPendingEvents().Clear();
        DestroyEventManager();
        GetTriggerTable().Register(_KEYWORD_TAG_, _oldTrigger._pMake, _oldTrigger._bBlock);
        GetEffectTable().Register(_KEYWORD_TREASURY_, _oldEffect._pMake, _oldEffect._bBlock);
        CSmallWorldTest::TearDown();
    }

    // The events of an events file of that text.
    void LoadEvents(const std::string& sText)
    {
        std::unique_ptr<CPersistentReader> pReader = Reader("events.txt", sText);
        GetEventManager().LoadFile(*pReader, pReader->GetFileName());
    }

    // A scope of the country (by tag letters, or none) and the province.
    static CEventScope Scope(const char* pTag, int iProvince = 0) { return MakeScope(pTag, iProvince); }

    // A computer player for the country, deleted with the game state's reset.
    static void MakeComputerLed(const char* pTag)
    {
        CAIPlayer* pPlayer = new CAIPlayer(Tag(pTag));
        Country(pTag).SetAI(pPlayer);
        GetGameState().AddComputerPlayer(pPlayer);
    }

private:
    static CTrigger* MakeProbeTrigger() { return new CProbeTrigger(); }
    static CEffectList* MakeProbeEffect() { return new CProbeEffect(); }

    CTriggerTable::SRow _oldTrigger;
    CEffectTable::SRow _oldEffect;
};
