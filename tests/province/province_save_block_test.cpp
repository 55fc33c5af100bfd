/*
 * Saves small worlds and inspects the province blocks as text, then loads them and checks the
 * state that comes back. Save() returns the whole file, Block() cuts out one province, and Keys()
 * reduces that to the order of its statements. Two tests save again after loading and demand
 * identical text, which catches values lost or reordered on the way. Another feeds in a
 * handwritten file with unknown names and odd values. The history world is tied to the current
 * provinces, so it is dropped before they are remade and built again afterwards.
 */
#include "gamestate/smallworld.h"

#include "database/buildingdatabase.h"
#include "database/staticmodifierdatabase.h"
#include "gamestate/gamehistoryworld.h"
#include "map/provincetemplate.h"

// The province block of a save game: what it writes, in which order, and what reading a
// block from outside takes and refuses.
namespace
{
    // The world has four provinces and the countries AAA and BBB. A test that needs buildings or
    // static modifiers loads them itself.
    class ProvinceSaveBlockTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { } BBB = { }", 4);
            GetGameState().SetDate(CDate("1460.1.1"));
            // History entries name countries through the history world, as in the game.
            _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
        }

        // The history world was built on the game state, so it goes before the base class takes
        // the world down. The databases are released last, since provinces are given building
        // pointers that come from them.
        void TearDown() override
        {
            _pWorld.reset();
            CSmallWorldTest::TearDown();
            ReleaseStaticModifierDatabase();
            ReleaseBuildingDatabase();
        }

        // Empty for a moment in the buildings test, between dropping the old provinces and making
        // the new ones.
        std::unique_ptr<CGameHistoryWorld> _pWorld;

        // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. After a
        // failed save the test therefore goes on with whatever text is found.
        std::string Save(const char* pName)
        {
            EXPECT_TRUE(GetGameState().SaveGame(pName));
            return _user.Get(std::string("save games/") + pName + ".qev");
        }

        // The block of province iId in a save text, from "id={" to its closing brace.
        static std::string Block(const std::string& sText, int iId)
        {
            // The leading line break ties the match to the start of a line. Looking for province 1
            // thus finds neither "11={" nor an indented key that ends in 1.
            const std::string sStart = "\n" + std::to_string(iId) + "={";
            const std::size_t iStart = sText.find(sStart);
            if (iStart == std::string::npos)
                return std::string();
            int iDepth = 0;
            // Starts on the opening brace itself, so the depth is 1 after the first character and
            // returns to 0 at the matching brace. Starting one character earlier would end the
            // search at once with depth 0.
            for (std::size_t i = iStart + sStart.size() - 1; i < sText.size(); ++i)
            {
                iDepth += sText[i] == '{' ? 1 : (sText[i] == '}' ? -1 : 0);
                // The + 1 drops the line break that was part of the match; the length i - iStart
                // still takes in the closing brace.
                if (iDepth == 0)
                    return sText.substr(iStart + 1, i - iStart);
            }
            // Reached when the braces never balance. The result is empty, the same as for a
            // province that is not in the text.
            return std::string();
        }

        // The keys of a block's own statements, in order.
        static std::vector<std::string> Keys(const std::string& sBlock)
        {
            // The text is read line by line, and iDepth holds the nesting at the start of the
            // current line.
            std::vector<std::string> aKeys;
            int iDepth = 0;
            std::size_t iLineStart = 0;
            while (iLineStart < sBlock.size())
            {
                std::size_t iEnd = sBlock.find('\n', iLineStart);
                // The last line may lack a line break. Its end is then the end of the text, and
                // the step past it finishes the loop.
                if (iEnd == std::string::npos)
                    iEnd = sBlock.size();
                std::string sLine = sBlock.substr(iLineStart, iEnd - iLineStart);
                const std::size_t iFirst = sLine.find_first_not_of(" \t\r");
                // A blank line needs its own case, because substr with npos as its start would
                // throw.
                sLine = iFirst == std::string::npos ? std::string() : sLine.substr(iFirst);
                // Tested before this line's own braces are counted. The opening "1={" is still at
                // depth 0 and is skipped, "flags={" at depth 1 is taken, and the statements inside
                // it at depth 2 are not.
                if (iDepth == 1 && sLine.find('=') != std::string::npos)
                    aKeys.push_back(sLine.substr(0, sLine.find('=')));
                for (char c : sLine)
                    iDepth += c == '{' ? 1 : (c == '}' ? -1 : 0);
                iLineStart = iEnd + 1;
            }
            return aKeys;
        }
    };
}

// The setters are called in a different order from the one expected in the file, so the sequence
// found comes from the writer and not from the calls.
TEST_F(ProvinceSaveBlockTest, TheKeysComeInTheirOrderAndEmptyValuesAreLeftOut)
{
    CProvince& province = Province(1);
    province.SetNativeSize(CFixedPoint(300), false);
    province.SetNativeFerocity(2, false);
    province.SetNativeHostileness(5, false);
    province.SetManpower(CFixedPoint(2), false);
    province.SetBaseTax(CFixedPoint(5), false);
    province.SetCitySize(CFixedPoint(4000), false, false);
    province.SetCapital("Town", false);
    province.AddCore(Tag("BBB"), false);
    province.AddCore(Tag("AAA"), false);
    province.SetOwner(Tag("AAA"), CDate(), false, false);
    // Has to follow SetOwner, which also makes the new owner the controller.
    province.SetController(Tag("BBB"), CDate(), false);
    // The false value is the one that gets written: province 2, where it was never set, has no hre
    // key.
    province.SetHre(false);
    province.Discover(Tag("BBB"), CDate("1400.1.1"), false, false);

    const std::string sText = Save("order");
    const std::string sBlock = Block(sText, 1);
    // Two cores give two core statements, not one list.
    EXPECT_EQ((std::vector<std::string>{"flags", "owner", "controller", "core", "core", "capital", "citysize",
                                        "base_tax", "manpower", "hre", "discovered_by", "native_size",
                                        "native_hostileness", "native_ferocity"}),
              Keys(sBlock))
        << sBlock;
    EXPECT_NE(std::string::npos, sBlock.find("owner=\"AAA\"")) << sBlock;
    EXPECT_NE(std::string::npos, sBlock.find("controller=\"BBB\"")) << sBlock;
    EXPECT_NE(std::string::npos, sBlock.find("BBB")) << sBlock;

    // A province nobody owns or found still says so, with an empty list.
    const std::string sEmpty = Block(sText, 2);
    // The discovered_by key is written even without a discoverer, while owner, controller and the
    // zero values are left out.
    EXPECT_EQ((std::vector<std::string>{"flags", "discovered_by"}), Keys(sEmpty)) << sEmpty;
}

// The search covers the whole block, nested statements included, so the placeholder may not turn
// up under another key either.
TEST_F(ProvinceSaveBlockTest, ThePlaceholderIsNeverWrittenAsOwner)
{
    Province(3).SetOwner(GetCountryDatabase()->FindTag("XXX"), CDate(), false, false);
    const std::string sBlock = Block(Save("placeholder"), 3);
    EXPECT_EQ(std::string::npos, sBlock.find("owner")) << sBlock;
    EXPECT_EQ(std::string::npos, sBlock.find("XXX")) << sBlock;
}

// Values with a fraction, a discovery date and history entries are all included, since these are
// easily changed by writing and reading.
TEST_F(ProvinceSaveBlockTest, SavingLoadingAndSavingAgainGivesTheSameBytes)
{
    CProvince& province = Province(2);
    province.SetOwner(Tag("BBB"), CDate(), false, false);
    province.AddCore(Tag("BBB"), false);
    province.SetBaseTax(CFixedPoint::FromRaw(4250), false);
    province.SetRevoltRisk(CFixedPoint(1), false);
    province.SetNativeSize(CFixedPoint(55), false);
    province.Discover(Tag("AAA"), CDate("1430.2.3"), false, false);
    Province(1).SetCitySize(CFixedPoint(700), false, false);
    // Entries the setters write with the history flag are part of the block.
    Province(1).SetBaseTax(CFixedPoint(3), true);
    Province(1).SetOwner(Tag("AAA"), GetGameState().GetDate(), true, false);

    const std::string sFirst = Save("round");
    // Makes sure that the history is really in the file; otherwise the comparison at the end would
    // say nothing about it.
    EXPECT_NE(std::string::npos, Block(sFirst, 1).find("history=")) << Block(sFirst, 1);

    ASSERT_TRUE(GetGameState().LoadGame("round"));
    EXPECT_EQ(Tag("BBB"), Province(2).GetOwnerTag());
    // No controller was set by hand here; it came with the owner.
    EXPECT_EQ(Tag("BBB"), Province(2).GetControllerTag());
    EXPECT_TRUE(Province(2).IsCore(Tag("BBB")));
    EXPECT_EQ(CFixedPoint::FromRaw(4250), Province(2).GetBaseTax());
    EXPECT_EQ(CFixedPoint(55), Province(2).GetNativeSize());
    EXPECT_TRUE(Province(2).IsDiscoveredBy(Tag("AAA")));
    EXPECT_EQ(CFixedPoint(700), Province(1).GetCitySize());
    EXPECT_TRUE(Province(1).HasHistory());
    // The owners' lists are rebuilt from the blocks.
    EXPECT_EQ(std::vector<int>({1}), Owned("AAA"));
    EXPECT_EQ(std::vector<int>({2}), Owned("BBB"));

    // Compares the complete files, so a difference outside the province blocks fails the test too.
    EXPECT_EQ(sFirst, Save("round2"));
}

// Unknown names are dropped one at a time and the rest of the block is kept: QQQ is lost as a
// core, but AAA stays. Neither the unknown culture, the unknown key fortress, the fourth date for
// three discoverers nor the extra closing brace at the end makes the load fail.
TEST_F(ProvinceSaveBlockTest, ABlockFromOutsideIsChecked)
{
    _user.Put("save games/odd.qev",
              "date=\"1470.1.1\"\n"
              "1={\n    owner=\"QQQ\"\n    core=\"QQQ\"\n    core=\"AAA\"\n    culture=nowhere\n"
              "    discovered_by={ BBB QQQ --- }\n    discovery_dates={ 1400.1.1 1400.1.1 1400.1.1 1400.1.1 }\n"
              "    native_size=2.5\n    native_ferocity=3\n    hre=no\n    fortress=yes\n    base_tax=-2\n"
              "    last_control_change=\"1460.1.1\"\n}\n"
              "2={\n    controller=\"AAA\"\n}\n}\n");
    ASSERT_TRUE(GetGameState().LoadGame("odd"));
    CProvince& province = Province(1);
    EXPECT_TRUE(province.GetOwnerTag().IsNull());
    ASSERT_EQ(1u, province.GetCores().size());
    EXPECT_EQ(Tag("AAA"), province.GetCores()[0]);
    EXPECT_TRUE(province.IsDiscoveredBy(Tag("BBB")));
    // The --- entry stands for no country, and it does not count as a discoverer.
    EXPECT_FALSE(province.IsDiscoveredBy(CCountryTag()));
    // Read back as the fixed-point number it is written as.
    EXPECT_EQ(CFixedPoint::FromRaw(2500), province.GetNativeSize());
    EXPECT_EQ(3, province.GetNativeFerocity());
    EXPECT_FALSE(province.IsInEmpire());
    // Read as it stands; only the setters clamp.
    EXPECT_EQ(CFixedPoint(-2), province.GetBaseTax());
    // A controller read into an unowned province makes it the owner, lists and all.
    EXPECT_EQ(Tag("AAA"), Province(2).GetOwnerTag());
    EXPECT_EQ(std::vector<int>({2}), Owned("AAA"));

    int iUnknown = 0;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        iUnknown += sLine.find("Unknown country tag 'QQQ'") != std::string::npos ? 1 : 0;
    // One message each for the owner, the core and the discoverer.
    EXPECT_EQ(3, iUnknown);
}

// Buildings come out in database order, temple before fort1, although they were added the other
// way round.
TEST_F(ProvinceSaveBlockTest, BuildingsWinterLootingAndTimedModifiersComeBackInTheirOrder)
{
    // The provinces and their history world are made again after the buildings, for their slots.
    _pWorld.reset();
    GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", "plague = { local_tax_modifier = -0.25 }\n"
                                                                      "good_harvest = { local_tax_modifier = 0.25 }\n"));
    GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 time = 12 }\n"
                                                         "fort1 = { cost = 100 time = 12 fort_level = 1 }\n"));
    MakeProvinces(4);
    _pWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
    CProvinceTemplate cold(1, 0u, 4);
    cold._iWinter = 3;
    // Taken after MakeProvinces(), as a reference from before it would point to the old set.
    CProvince& province = Province(1);
    // The template is a local object, so the province has to let go of it before the test ends.
    province.SetTemplate(&cold);
    province.SetOwner(Tag("AAA"), CDate(), false, false);
    province.AddBuilding(GetBuildingDatabase()->Find("fort1"), false);
    province.AddBuilding(GetBuildingDatabase()->Find("temple"), false);
    province.IncreaseWinter();
    province.SetLooted();
    province.AddTimedModifier("plague", 10);
    province.AddTimedModifier("good_harvest", 20);

    const std::string sFirst = Save("kept");
    const std::string sBlock = Block(sFirst, 1);
    EXPECT_EQ((std::vector<std::string>{"flags", "owner", "controller", "temple", "fort1", "discovered_by", "looted",
                                        "winter", "modifier", "modifier"}),
              Keys(sBlock))
        << sBlock;

    // An EXPECT here, because leaving the test early would skip the SetTemplate(nullptr) at its
    // end.
    EXPECT_TRUE(GetGameState().LoadGame("kept"));
    EXPECT_TRUE(province.HasBuilding(GetBuildingDatabase()->Find("temple")));
    EXPECT_TRUE(province.HasBuilding(GetBuildingDatabase()->Find("fort1")));
    EXPECT_EQ(1, province.GetWinter());
    EXPECT_TRUE(province.IsLooted());
    EXPECT_EQ(2, province.GetTimedModifiers().GetCount());
    EXPECT_TRUE(province.HasTimedModifier(GetStaticModifierDatabase()->Find("plague")));
    EXPECT_EQ(sFirst, Save("kept2"));

    // 180 days on the looting is over and no longer written.
    GetGameState().SetDate(CDate("1460.6.30"));
    // The date alone ends the looting; no Recalculate is needed. With a February of 28 days, 30
    // June is exactly 180 days after 1 January, so the last looted day is the one before.
    EXPECT_FALSE(province.IsLooted());
    EXPECT_EQ(std::string::npos, Block(Save("later"), 1).find("looted")) << Block(Save("later"), 1);
    province.SetTemplate(nullptr);
}
