// A game loaded from its save and started is the game that was saved: what the save holds of
// a country's former rulers comes back, and the game saved again at once gives the same
// bytes.
#include "gamestate/smallworld.h"

#include "country/monarch.h"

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
