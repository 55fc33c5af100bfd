#include "event/eventtest.h"

#include "event/meantimetohappen.h"

#include <cmath>

namespace
{
    class MeanTimeToHappen : public CEventTest
    {
    protected:
        // The block "<key> = { <lines> }" read into the object.
        void Read(CMeanTimeToHappen& object, const std::string& sLines)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("mtth.txt", "mean_time_to_happen = { " + sLines + " }");
            pReader->ReadStatement();
            pReader->ReadObject(object);
        }

        double Chance(const std::string& sLines, int iDays, const char* pCountry = "SWE")
        {
            CMeanTimeToHappen mtth;
            Read(mtth, sLines);
            CEventScope scope = Scope(pCountry);
            return mtth.GetChance(scope, iDays);
        }

        // 1 - (1 - q)^n with q the one-day chance of the mean time m, as the rule computes it.
        static double Expected(float fMean, int iDays)
        {
            const double fOneDay = 1.0 - std::pow(0.5, 1.0 / static_cast<double>(fMean));
            return 1.0 - std::pow(1.0 - fOneDay, iDays);
        }
    };
}

TEST_F(MeanTimeToHappen, BaseDaysFromEachUnit)
{
    const struct
    {
        const char* _pLines;
        std::int32_t _iDays;
    } aCases[] = {
        {"", 0},
        {"days = 30", 30},
        {"months = 12", 360},
        {"years = 1", 365},
        {"factor = 20", 20},
        {"days = 1.5", 1},
        {"years = 2 days = 7", 7},
    };
    for (const auto& c : aCases)
    {
        CMeanTimeToHappen mtth;
        Read(mtth, c._pLines);
        EXPECT_EQ(mtth.GetDays(), c._iDays) << c._pLines;
    }
    EXPECT_EQ(Logged(_LOG_ERROR_).find("MTTH"), std::string::npos) << Logged(_LOG_ERROR_);
}

TEST_F(MeanTimeToHappen, ChanceWithinDays)
{
    EXPECT_NEAR(Chance("days = 30", 2), 0.04516, 0.00001);
    EXPECT_DOUBLE_EQ(Chance("days = 1", 2), 0.75);
    EXPECT_DOUBLE_EQ(Chance("", 2), 1.0);
    EXPECT_DOUBLE_EQ(Chance("days = -5", 2), 1.0);
    EXPECT_DOUBLE_EQ(Chance("days = 10 modifier = { factor = 0 }", 2), 1.0);
    EXPECT_DOUBLE_EQ(Chance("days = 10 modifier = { factor = -1 }", 2), 1.0);
    // Within a few units in the last place of the C library's answer.
    EXPECT_NEAR(Chance("months = 120", 2), Expected(3600.0f, 2), 1e-15);
}

TEST_F(MeanTimeToHappen, ModifiersWhoseConditionsHoldApplyInFileOrder)
{
    // 100 * 0.5 applies, * 2 does not: 50 days.
    EXPECT_DOUBLE_EQ(Chance("days = 100 modifier = { factor = 0.5 tag = SWE } modifier = { factor = 2 tag = DAN }", 2),
                     Expected(50.0f, 2));
    // A modifier with only a factor always applies.
    EXPECT_DOUBLE_EQ(Chance("days = 100 modifier = { factor = 0.5 }", 2), Expected(50.0f, 2));
    // Stored as a 32-bit float after each factor.
    const float fMean = static_cast<float>(static_cast<float>(7.0 * 0.1) * 10.0);
    EXPECT_DOUBLE_EQ(Chance("days = 7 modifier = { factor = 0.1 } modifier = { factor = 10 }", 2),
                     Expected(fMean, 2));
}

TEST_F(MeanTimeToHappen, UnknownKeyIsLoggedAndLeavesTheBase)
{
    CMeanTimeToHappen mtth;
    Read(mtth, "days = 12 weeks = 3");
    EXPECT_EQ(mtth.GetDays(), 12);
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("unknown command 'weeks' for MTTH in file "), std::string::npos) << sError;
}

TEST_F(MeanTimeToHappen, AiWeightIsTheChanceOfOneDayTimesTheFactor)
{
    const struct
    {
        const char* _pLines;
        float _fWeight;
    } aCases[] = {
        {"", 1.0f},
        {"factor = 40", 40.0f},
        {"factor = 40 modifier = { factor = 0.5 }", 40.0f},
        {"factor = 40 days = 10", static_cast<float>(1.0 - std::pow(0.5, 0.1)) * 40.0f},
        {"factor = 0", 0.0f},
    };
    for (const auto& c : aCases)
    {
        CAiChance chance;
        Read(chance, c._pLines);
        CEventScope scope = Scope("SWE");
        EXPECT_FLOAT_EQ(chance.GetWeight(scope, 1), c._fWeight) << c._pLines;
    }
}

TEST_F(MeanTimeToHappen, OneObjectAskedAgainAnswersAsAFreshOne)
{
    // The last few chances are kept: a change of the mean (a modifier that now holds or not)
    // or of the days, and a chance asked again after more others than are kept, must give the
    // fresh answer.
    const std::string sLines = "days = 100 modifier = { factor = 0.5 tag = SWE }";
    CMeanTimeToHappen mtth;
    Read(mtth, sLines);
    const struct
    {
        const char* _pCountry;
        int _iDays;
    } aAsks[] = {{"SWE", 2}, {"SWE", 2}, {"DAN", 2}, {"SWE", 2}, {"SWE", 5}, {"DAN", 5}, {"DAN", 2},
                   {"SWE", 7}, {"DAN", 7}, {"SWE", 1}, {"SWE", 2}, {"DAN", 2}, {"SWE", 5}, {"DAN", 7}};
    for (const auto& ask : aAsks)
    {
        CEventScope scope = Scope(ask._pCountry);
        EXPECT_EQ(mtth.GetChance(scope, ask._iDays), Chance(sLines, ask._iDays, ask._pCountry))
            << ask._pCountry << " " << ask._iDays;
    }
}

// The event walk draws first and asks a scope's chance only for a draw below the bound: no
// scope's chance may lie above it, whichever modifiers hold there, and there is none where a
// modifier's test may draw or a factor or the base could end the mean at or below 0.
TEST_F(MeanTimeToHappen, NoScopesChanceLiesAboveTheBound)
{
    const struct
    {
        const char* _pLines;
        bool _bBounded;
    } aCases[] = {
        {"days = 30", true},
        {"months = 120 modifier = { factor = 0.5 owns = 1 } modifier = { factor = 2 owns = 2 }", true},
        {"days = 7 modifier = { factor = 0.1 } modifier = { factor = 10 owns = 1 }", true},
        {"years = 20 modifier = { factor = 3 owns = 1 } modifier = { factor = 0.3 owns = 2 }"
         " modifier = { factor = 0.7 war = no } modifier = { factor = 0.9 NOT = { owns = 1 } }", true},
        {"days = 1 modifier = { factor = 0.999 owns = 1 }", true},
        {"days = 3 modifier = { factor = 0.001 owns = 2 }", true},
        {"years = 100000 modifier = { factor = 0.01 owns = 1 }", true},
        {"years = 100000", false},
        {"days = 100 modifier = { factor = 0.5 ally = { war = no } }", false},
        // The fixture's tag test counts its tests: it is not pure.
        {"days = 100 modifier = { factor = 0.5 tag = SWE }", false},
        {"days = 100 modifier = { factor = 0 owns = 1 }", false},
        {"days = 100 modifier = { factor = -1 owns = 2 }", false},
        {"", false},
        {"days = -5", false},
    };
    for (const auto& c : aCases)
    {
        CMeanTimeToHappen mtth;
        Read(mtth, c._pLines);
        // The days asked in turn, a bound made for other days before each.
        for (const int iDays : {2, 1, 5, 2})
        {
            float fBound = 0.0f;
            ASSERT_EQ(mtth.GetChanceBound(iDays, fBound), c._bBounded) << c._pLines;
            if (!c._bBounded)
                continue;
            for (const char* pCountry : {"SWE", "DAN"})
            {
                CEventScope scope = Scope(pCountry);
                const float fChance = static_cast<float>(mtth.GetChance(scope, iDays));
                EXPECT_LE(fChance, fBound) << c._pLines << ", " << pCountry << ", " << iDays << " days";
            }
        }
    }
}
