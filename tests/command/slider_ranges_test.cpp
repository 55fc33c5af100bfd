// Every slider and share an order carries is tested against its range where the host relays
// the order and where every machine executes it: a maintenance level below 0 would turn the
// army's cost into an income, a tolerance of 1000 would outweigh every other term. Values on
// the edges of each range pass, values just outside are refused and change nothing.
#include "command/countryorders.h"

#include "command/changeinvestmentcommand.h"
#include "command/changemaintenancecommand.h"
#include "command/changepoliciescommand.h"
#include "command/changetolerancecommand.h"
#include "country/country.h"
#include "database/policysetting.h"

#include <memory>
#include <sstream>
#include <string>

namespace
{
    class SliderRanges : public CCountryOrderTest
    {
    protected:
        // What a machine keeps of Denmark's sliders, to see that a refused order changed nothing.
        static std::string Sliders()
        {
            const CCountry& denmark = Country("DAN");
            std::ostringstream text;
            text << denmark.GetLandMaintenance() << ' ' << denmark.GetNavalMaintenance();
            for (CFixedPoint fShare : denmark.GetDistributionShares())
                text << ' ' << fShare;
            for (CFixedPoint fTolerance : denmark.GetToleranceList())
                text << ' ' << fTolerance;
            for (const CPolicySetting* pSetting : denmark.GetPolicySettings())
                text << ' ' << pSetting->GetValue();
            return text.str();
        }
    };

    // The order's text for Denmark with the fields given, and whether the range allows it.
    struct SCase
    {
        const char* pKeyword;
        std::string sFields;
        bool bInRange;
    };

    // The tolerance list has one entry per religion: every entry the value given.
    std::string Tolerances(const char* pValue)
    {
        std::string sData = "data = {";
        for (int i = 0; i < GetReligionDatabase()->GetReligionCount(); ++i)
            sData += std::string(" ") + pValue;
        return sData + " }";
    }
}

TEST_F(SliderRanges, EachSliderOrderIsRefusedOutsideItsRangeAndChangesNothing)
{
    const std::vector<SCase> aCases = {
        {"change_maintenance", "land_maintenance = 0 naval_maintenance = 1", true},
        {"change_maintenance", "land_maintenance = -50 naval_maintenance = 0.5", false},
        {"change_maintenance", "land_maintenance = 0.5 naval_maintenance = 1.001", false},
        {"change_maintenance", "land_maintenance = -0.001 naval_maintenance = 0", false},
        {"change_investment", "data = { 0 1 }", true},
        {"change_investment", "data = { 0.2 -0.001 }", false},
        // One share for each setting (the treasury and stability), no fewer and no more.
        {"change_investment", "data = { 0.5 }", false},
        {"change_investment", "data = { 0 1 0.5 }", false},
        {"change_investment", "data = { 1.001 }", false},
        {"changetolerance", Tolerances("5"), true},
        {"changetolerance", Tolerances("-5"), true},
        {"changetolerance", Tolerances("1000"), false},
        {"changetolerance", Tolerances("-1000"), false},
        {"changetolerance", Tolerances("5.001"), false},
        {"changepolicies", "data = { 5 }", true},
        {"changepolicies", "data = { -5 }", true},
        {"changepolicies", "data = { 6 }", false},
        {"changepolicies", "data = { -2147483648 }", false},
    };
    for (const SCase& order : aCases)
    {
        const std::string sText = std::string(order.pKeyword) + " = { country = \"DAN\" " + order.sFields + " }\n";
        std::unique_ptr<CCommand> pOrder = ReadText(sText);
        ASSERT_NE(nullptr, pOrder) << sText;
        // The host's test of a client's order for its own country.
        EXPECT_TRUE(SentByDanesMachine(*pOrder)) << sText;
        Country("DAN").SetLastPolicyChange(GetGameState().GetDate());
        const std::string sBefore = Sliders();
        EXPECT_EQ(order.bInRange, Run(*pOrder)) << sText;
        if (!order.bInRange)
        {
            EXPECT_EQ(sBefore, Sliders()) << sText;
        }
    }
}
