// A battle result as the war history keeps it: a side's losses in a history file are a share
// of the strengths read before them, in a save the count itself; only strengths above 0 are
// written, the losses last; "yes" and "win" both mean the war's attackers won; the war's
// history entry owns the result.
#include "historytest.h"

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "history/battleresult.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"

#include <string>

TEST_F(CHistoryTest, HistoryLossesAreAShareOfTheStrengthsReadBeforeThem)
{
    // The same keys give different counts depending on the flag and on their order. With the flag
    // set, 25 on an infantry of 10000 becomes 10000 * 25 / 100 = 2500; without it the 25 stays as
    // it is.
    struct SCase
    {
        const char* _pSide;
        // True takes the losses as a percentage, as a history file gives them; false takes them as
        // a count of men and ships, as a save does.
        bool _bPercent;
        int _iLosses;
    };
    // In the third case nothing has been read yet when the losses come, so their share is taken of
    // 0 and stays 0; the infantry that follows does not correct it. The last case sums across
    // arms: 300 + 100 = 400, of which 50 percent is 200.
    const SCase aCases[] = {
        {"infantry = 10000 losses = 25", true, 2500},
        {"infantry = 10000 losses = 25", false, 25},
        {"losses = 25 infantry = 10000", true, 0},
        {"cavalry = 300 galley = 100 losses = 50", true, 200},
    };
    for (const SCase& c : aCases)
    {
        CBattleSideResult side(c._bPercent);
        CHistoryTextReader reader(c._pSide);
        reader->ReadObject(side);
        EXPECT_EQ(c._iLosses, side._iLosses) << c._pSide << " " << c._bPercent;
    }
    // A side without strengths has the fraction 0 rather than a division by zero, and its losses
    // are written even when they are 0.
    CBattleSideResult empty;
    EXPECT_EQ(CFixedPoint(0), empty.GetLossFraction());
    EXPECT_EQ("losses=0\n}\n", WriteText(empty));
}

TEST_F(CHistoryTest, ABattleResultWritesItsKeysInOrderAndReadsThemBack)
{
    // The input differs on purpose from what is written back: infantry stands before artillery,
    // the result is the word win, and the odd key must be logged without spoiling the rest.
    CHistoryTextReader reader("name = \"Ford\" location = 12 result = win attacker = { infantry = 3 artillery = 1 losses = 2 }"
                              " defender = { big_ship = 4 losses = 1 } odd = 1");
    CBattleResult battle;
    reader->ReadObject(battle);
    EXPECT_TRUE(battle.GetAttackerWon());
    EXPECT_EQ(12, battle.GetLocation());
    EXPECT_EQ(std::vector<std::string>{"Unknown statement odd in battleresult."}, Logged(_LOG_ERROR_));
    EXPECT_EQ("name=\"Ford\"\nlocation=12\nresult=yes\nattacker={\n    artillery=1\n    infantry=3\n    losses=2\n}\n"
              "defender={\n    big_ship=4\n    losses=1\n}\n}\n",
              WriteText(battle));

    // Swapping exchanges the two sides and turns the result round with them, so the same side
    // remains the winner. The 4 big ships of the defender move to the attacker, and a second swap
    // gives back the first state.
    battle.SwapSides();
    EXPECT_FALSE(battle.GetAttackerWon());
    EXPECT_EQ(4, battle.GetAttacker()._iBigShip);
    EXPECT_EQ(3, battle.GetDefender()._iInfantry);
    battle.SwapSides();
    EXPECT_TRUE(battle.GetAttackerWon());
    EXPECT_EQ(2, battle.GetAttacker()._iLosses);

    // A word that is neither yes nor win, here maybe, reads as a defeat of the attackers.
    const struct { const char* _pText; bool _bWon; } aResults[] = {
        {"result = yes", true}, {"result = win", true}, {"result = no", false}, {"result = maybe", false}};
    for (const auto& c : aResults)
    {
        CHistoryTextReader other(c._pText);
        CBattleResult read;
        other->ReadObject(read);
        EXPECT_EQ(c._bWon, read.GetAttackerWon()) << c._pText;
    }
}

TEST_F(CHistoryTest, AnUnknownKeyOfASideIsLoggedAndSkippedWithItsBlock)
{
    // The skipped block holds a key that is valid for a side: were its infantry = 9 read, the 5
    // would be overwritten. The losses after it and the whole defender show that reading goes on
    // behind the right closing brace.
    CHistoryTextReader reader("attacker = { infantry = 5 banners = { 1 2 infantry = 9 } losses = 1 } defender = { cavalry = 2 }");
    CBattleResult battle;
    reader->ReadObject(battle);
    EXPECT_EQ(std::vector<std::string>{"Unknown statement banners in battleresult."}, Logged(_LOG_ERROR_));
    EXPECT_EQ(5, battle.GetAttacker()._iInfantry);
    EXPECT_EQ(1, battle.GetAttacker()._iLosses);
    EXPECT_EQ(2, battle.GetDefender()._iCavalry);
}

TEST_F(CHistoryTest, LossFractionsOfTheStrengthsAlsoFromASavesExtremeValues)
{
    // Fractions are compared as raw fixed-point values, in thousandths: 250 of 600 + 400 is 0.250,
    // so 250, and 1 of 3 is cut to 333.
    const struct { const char* _pSide; std::int32_t _iFraction; } aCases[] = {
        {"infantry = 600 cavalry = 400 losses = 250", 250},
        {"transport = 3 losses = 1", 333},
        {"infantry = -5 losses = 3", 0},                               // a sum below 1: no division
        {"infantry = 2147483647 cavalry = 2147483647 losses = 1", 0},  // the sum wraps to -2
    };
    for (const auto& c : aCases)
    {
        CBattleSideResult side;
        CHistoryTextReader reader(c._pSide);
        reader->ReadObject(side);
        EXPECT_EQ(c._iFraction, side.GetLossFraction().GetRaw()) << c._pSide;
    }
}

TEST_F(CHistoryTest, ABattleResultTravelsInTheBinaryForm)
{
    CHistoryTextReader reader("name = \"Ford\" location = 12 result = yes attacker = { galley = 3 losses = 2 }"
                              " defender = { light_ship = 4 losses = 1 }");
    CBattleResult battle;
    reader->ReadObject(battle);
    CByteBuffer buffer;
    {
        // The inner scope ends the writer before the same buffer is opened for reading, so
        // whatever its destructor still does is done by then.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
        battle.WriteMembers(writer);
    }
    CPersistentReader binary(new CBinaryLexer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_)), CString("net"));
    CBattleResult copy;
    copy.Read(binary);
    EXPECT_TRUE(binary.HasNoErrors());
    EXPECT_TRUE(copy.GetAttackerWon());
    // Comparing the texts covers the name, the location and both sides at once; the losses must
    // come back as the counts 2 and 1, not be scaled a second time.
    EXPECT_EQ(WriteText(battle), WriteText(copy));
}

TEST_F(CHistoryTest, AWarHistoryBattleIsOwnedByItsEntryAndListedWhileApplied)
{
    // The war's target is tied to the global block: the entries are read into the war's own
    // history, but the dates are run through the global one.
    CWarHistoryBlock global(nullptr, nullptr);
    CWarHistoryTarget war(&global);
    CHistoryTextReader reader("1476.3.2 = { battle = { name = \"Grandson\" location = 5 attacker = { infantry = 200 losses = 10 } } }\n"
                              "1476.4.2 = { battle = { name = \"Nowhere\" } }\n");
    reader->ReadObject(war.GetHistory());
    // A missing location is logged but does not drop the battle, which is why two are listed
    // below.
    EXPECT_EQ(std::vector<std::string>{"Battleresult missing location for Nowhere"}, Logged(_LOG_ERROR_));
    global.ExecuteRange(DATE_BEGINNING, CDate("1477.1.1"));
    ASSERT_EQ(2u, war.GetBattles().size());
    EXPECT_EQ(CString("Grandson"), war.GetBattles()[0]->GetName());
    // A history file's losses are in percent.
    EXPECT_EQ(20, war.GetBattles()[0]->GetAttacker()._iLosses);
    // A range whose end lies before its start undoes the entries, which takes both battles off the
    // war's list again.
    global.ExecuteRange(CDate("1477.1.1"), DATE_BEGINNING);
    EXPECT_TRUE(war.GetBattles().empty());
}
