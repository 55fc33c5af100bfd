// A game loaded from its save and started is the game that was saved: what the save holds of
// a country's former rulers and of timed modifiers past their day comes back, and the game
// saved again at once gives the same bytes.
#include "gamestate/smallworld.h"

#include "country/monarch.h"
#include "database/staticmodifierdatabase.h"
#include "database/timedmodifier.h"
#include "foundation/keywords.h"

#include <string>
#include <vector>

namespace
{
    class SavedGameReloadsWhole : public CSmallWorldTest
    {
    protected:
        std::string Save(const char* pName)
        {
            EXPECT_TRUE(GetGameState().SaveGame(pName));
            return _user.Get(std::string("save games/") + pName + ".qev");
        }

        // The save loaded and started as a loaded game is, then saved again.
        std::string ReloadAndSave(const char* pName)
        {
            EXPECT_TRUE(GetGameState().LoadGame(pName));
            GetGameState().StartGame();
            return Save((std::string(pName) + "_again").c_str());
        }

        // A ruler of the country from today, registered under the number; the ruler entry of
        // the country's history owns him, as the succession leaves one.
        static CMonarch* Crown(const char* pCountry, std::uint32_t iNumber, const char* pName)
        {
            CMonarch* pRuler = new CMonarch();
            pRuler->Register(CId(CPersonIds::_ID_TYPE_MONARCH_, iNumber), CString());
            pRuler->SetName(pName);
            Country(pCountry).SetMonarch(pRuler, true);
            return pRuler;
        }

        static std::vector<std::uint32_t> PreviousRulerNumbers(const char* pCountry)
        {
            std::vector<std::uint32_t> aiNumbers;
            for (const CMonarch* pRuler : Country(pCountry).GetPreviousMonarchs())
                aiNumbers.push_back(pRuler->GetId().GetNumber());
            return aiNumbers;
        }
    };
}

// A ruler shared in a union is registered by the history of the country that crowned him,
// which the save may write after the block of the country that lists him as a former ruler.
TEST_F(SavedGameReloadsWhole, AFormerRulerRegisteredByALaterCountrysHistoryStaysInItsPlace)
{
    GetGameState().SetDate(CDate("1480.3.1"));
    Crown("SWE", 4, "Own Former");
    GetGameState().SetDate(CDate("1490.3.1"));
    CMonarch* pShared = Crown("DAN", 5, "Shared");
    GetGameState().SetDate(CDate("1500.3.1"));
    CMonarch* pOwn = Country("SWE").GetMonarch();
    Crown("SWE", 6, "Today's");
    Country("SWE").AddPreviousMonarch(pShared);
    Country("SWE").AddPreviousMonarch(pOwn);
    ASSERT_EQ((std::vector<std::uint32_t>{5, 4}), PreviousRulerNumbers("SWE"));

    const std::string sFirst = Save("rulers");
    // The former ruler's block comes with the later country.
    ASSERT_LT(sFirst.find("previous_monarch="), sFirst.find("name=\"Shared\"")) << sFirst;

    const std::string sSecond = ReloadAndSave("rulers");
    EXPECT_EQ((std::vector<std::uint32_t>{5, 4}), PreviousRulerNumbers("SWE"));
    EXPECT_EQ(CString("Shared"), Country("SWE").GetPreviousMonarchs()[0]->GetName());
    EXPECT_EQ(sFirst, sSecond);
}

// A timed modifier past its day stays in its owner's list until the owner's next rebuild; a
// save made before that rebuild holds it, and so must the game loaded from it.
TEST_F(SavedGameReloadsWhole, ATimedModifierPastItsDayIsHeldUntilTheFirstRebuildOfALaterDay)
{
    LoadStaticModifiers("pirate_raids = { local_tax_modifier = -0.2 }\nwar_taxes = { global_tax_modifier = 0.1 }\n");
    Give(1, "SWE");
    GetGameState().SetDate(CDate("1753.4.1"));
    Province(1).AddTimedModifier("pirate_raids", 9);
    Country("SWE").AddTimedModifier("war_taxes", 9);
    // Past both days; no rebuild since.
    GetGameState().SetDate(CDate("1753.5.30"));

    const std::string sFirst = Save("expired");
    ASSERT_NE(std::string::npos, sFirst.find("modifier=\"pirate_raids\"")) << sFirst;
    ASSERT_NE(std::string::npos, sFirst.find("modifier=\"war_taxes\"")) << sFirst;

    const std::string sSecond = ReloadAndSave("expired");
    EXPECT_EQ(sFirst, sSecond);
    // Held, but no longer applying.
    EXPECT_TRUE(Province(1).HasTimedModifier(GetStaticModifierDatabase()->Find("pirate_raids")));
    EXPECT_EQ(CFixedPoint(0), Province(1).GetModifier(_KEYWORD_LOCAL_TAX_MODIFIER_));
    EXPECT_TRUE(Country("SWE").HasTimedModifier(GetStaticModifierDatabase()->Find("war_taxes")));

    // The first rebuilds of the next day take them out.
    GetGameState().SetDate(CDate("1753.5.31"));
    Province(1).Recalculate();
    Country("SWE").UpdateModifiers();
    EXPECT_EQ(0, Province(1).GetTimedModifiers().GetCount());
    EXPECT_TRUE(Country("SWE").GetTimedModifiers().empty());
}
