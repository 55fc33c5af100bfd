#include "bundledgamefixture.h"
#include "smallworld.h"

#include "country/relation.h"
#include "foundation/exception.h"
#include "military/war.h"

#include <string>

// The bundled world's wars at its first start date: every pair of enemies is at war in both
// relation records, and the wars keep their sides, names and scores through a save and load.
namespace
{
    class BundledWarsSaveTest : public CBundledGameTest
    {
    protected:
        // "name: attackers / defenders; score of each attacker against each defender" for
        // every active war, and whether every such pair is at war both ways.
        std::string Describe() const
        {
            std::string sText;
            for (const CWar* pWar : GetGameState().GetActiveWars())
            {
                sText += pWar->GetName().ToStdString() + ":";
                for (const CCountryTag& tag : pWar->GetAttackers())
                    sText += " " + tag.GetText().ToStdString();
                sText += " /";
                for (const CCountryTag& tag : pWar->GetDefenders())
                    sText += " " + tag.GetText().ToStdString();
                for (const CCountryTag& attacker : pWar->GetAttackers())
                {
                    for (const CCountryTag& defender : pWar->GetDefenders())
                    {
                        sText.append(" ").append(std::to_string(pWar->CalcWarScore(attacker, defender)));
                        const bool bAtWar = Country(attacker.GetLetters()).IsAtWarWith(defender)
                                            && Country(defender.GetLetters()).IsAtWarWith(attacker)
                                            && Country(attacker.GetLetters()).GetRelation(defender.GetIndex())->GetWar() == pWar;
                        sText += bAtWar ? "" : " (not at war)";
                    }
                }
                sText += "\n";
            }
            return sText;
        }
    };
}

TEST_F(BundledWarsSaveTest, TheWarsAtTheFirstStartKeepSidesNamesAndScoresThroughASave)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    try
    {
        StartNewGame(CDate("1453.5.30"));
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    CGameState& state = GetGameState();
    ASSERT_GT(state.GetActiveWars().GetCount(), 0);
    const std::string sBefore = Describe();
    EXPECT_EQ(std::string::npos, sBefore.find("(not at war)")) << sBefore;
    EXPECT_NE(std::string::npos, sBefore.find("FRA / ENG")) << sBefore;

    _pLog->Clear();
    ASSERT_TRUE(state.SaveGame("wars"));
    ASSERT_TRUE(state.LoadGame("wars"));
    EXPECT_EQ(sBefore, Describe());
    // This fixture leaves some databases unloaded, whose reports are not the war's: nothing
    // of the wars may be reported.
    for (const std::string& sLine : Lines(_LOG_ERROR_))
    {
        EXPECT_EQ(std::string::npos, sLine.find("Illegal")) << sLine;
        EXPECT_EQ(std::string::npos, sLine.find(" in war")) << sLine;
    }
#endif
}
