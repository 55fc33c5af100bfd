/*
 * Checks how a block of script effects is read, executed and described. Script text becomes a
 * CEffectList, which runs against a CEventScope, and the treasury lines stand in for real effects
 * by appending "country/province:value" to the static list CProbeEffect::s_asDone. That list keeps
 * growing across executions, so a second check within one test has to clear it first.
 */
#include "event/eventtest.h"

namespace
{
    class EffectFramework : public CEventTest
    {
    protected:
        // The block "option = { <lines> }" read as an effect block.
        std::unique_ptr<CEffectList> Read(const std::string& sLines)
        {
            return ReadEffectBlock(*Reader("actions.txt", "option = { " + sLines + " }"));
        }
    };
}

TEST_F(EffectFramework, LinesRunAndDescribeThemselvesInFileOrder)
{
    const std::unique_ptr<CEffectList> pBlock = Read("treasury = 10 treasury = 0.05");
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    EXPECT_EQ(CProbeEffect::s_asDone, (std::vector<std::string>{"SWE/0:10", "SWE/0:0.05"}));
    EXPECT_EQ(pBlock->GetTooltip(scope).ToStdString(), "[10][0.05]");

    const std::unique_ptr<CEffectList> pEmpty = Read("");
    CProbeEffect::s_asDone.clear();
    pEmpty->Execute(scope);
    EXPECT_TRUE(CProbeEffect::s_asDone.empty());
    EXPECT_EQ(pEmpty->GetTooltip(scope).ToStdString(), "");
}

TEST_F(EffectFramework, ScopeBlocksRunTheirLinesInTheScopeTheyName)
{
    const std::unique_ptr<CEffectList> pBlock =
        Read("DAN = { treasury = a } 2 = { treasury = b owner = { treasury = c this = { treasury = d } } }");
    CEventScope scope = Scope("SWE", 1);
    pBlock->Execute(scope);
    // The start is SWE/1. DAN swaps the country and keeps province 1; 2 swaps the province and
    // drops the country, shown as "---"; owner gives province 2's owner with province 0; this
    // returns to the starting SWE/1, however deep the nesting.
    EXPECT_EQ(CProbeEffect::s_asDone,
              (std::vector<std::string>{"DAN/1:a", "---/2:b", "DAN/0:c", "SWE/1:d"}));
    EXPECT_EQ(Logged(_LOG_ERROR_).find("effect"), std::string::npos) << Logged(_LOG_ERROR_);
}

TEST_F(EffectFramework, UnknownKeysAreLoggedOrBecomeBlocksThatNeverRun)
{
    const std::unique_ptr<CEffectList> pPlain = Read("frobnicate = 3 treasury = 1");
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("Unknown effect-type 'frobnicate' in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("actions.txt"), std::string::npos) << sError;
    // The unknown line is dropped, leaving treasury as the sole child.
    EXPECT_EQ(pPlain->GetChildren().GetCount(), 1);

    // Followed by a block it is a scope block whose target does not resolve: skipped.
    const std::unique_ptr<CEffectList> pBlock = Read("frobnicate = { treasury = 5 } treasury = 6");
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    EXPECT_EQ(CProbeEffect::s_asDone, (std::vector<std::string>{"SWE/0:6"}));
}

TEST_F(EffectFramework, ExecutingDrawsNothingFromTheGlobalGenerator)
{
    const std::unique_ptr<CEffectList> pBlock = Read("treasury = 1 DAN = { treasury = 2 }");
    // Counted after reading, so the comparison covers execution and the tooltip but not parsing.
    const std::uint32_t iDraws = GetRandomCallCount();
    CEventScope scope = Scope("SWE");
    pBlock->Execute(scope);
    pBlock->GetTooltip(scope);
    EXPECT_EQ(GetRandomCallCount(), iDraws);
}
