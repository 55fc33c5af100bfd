// The names of new armies, navies, regiments and ships, made from texts of the game's own
// localisation in one fixed language.
#include "gamestate/smallworld.h"

#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"

#include <string>

namespace
{
    class CountryUnitNamesTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("SWE = { ship_names = { Kronan Svardet Mars } leader_names = { Baner } }\nDAN = { }\n", 3);
            InstallTexts("$NUM$$ORDER$ Army", "$LEADER$'s $NUM$$ORDER$ $TYPE$");
            Give(1, "SWE");
            Give(2, "SWE");
        }

        void TearDown() override
        {
            SetTextDatabase(nullptr);
            CSmallWorldTest::TearDown();
        }

        // A fresh text database with the name texts, the army's and the mercenary's as given.
        void InstallTexts(const char* pArmy, const char* pMercenary)
        {
            _pTexts = new CTextDatabase();
            SetTextDatabase(_pTexts);
            Define("ARMY_NAME", pArmy);
            Define("NAVY_NAME", "$NUM$$ORDER$ Fleet");
            Define("REGIMENT_NAME", "$NUM$$ORDER$ $HOME$ Regiment");
            Define("MERCENARY_NAME", pMercenary);
            Define("MERC_INF", "Foot");
            Define("MERC_CAV", "Horse");
            Define("ST", "st");
            Define("ND", "nd");
            Define("RD", "rd");
            Define("TH", "th");
            for (int i = 1; i <= 120; ++i)
                Define(CString(i), CString(i));
        }

        void Define(const CString& sKey, const CString& sMarkup)
        {
            _pTexts->GetOrAdd(sKey)->AddVariants(sMarkup, CTextForm::_LANGUAGE_ENGLISH_);
        }

        CUnitType* Type(const char* pName, const char* pCategory)
        {
            CUnitType* pType = new CUnitType(pName, 10 + static_cast<int>(_apTypes.size()));
            pType->Read(*Reader(std::string(pName) + ".txt", std::string("type = ") + pCategory + "\n"));
            _apTypes.emplace_back(pType);
            return pType;
        }

        template <typename TUnit>
        TUnit* Raise(const CString& sName)
        {
            TUnit* pUnit = new TUnit();
            pUnit->SetName(sName);
            Country("SWE").AddUnit(pUnit);
            return pUnit;
        }

        static void AddSubUnit(CUnit& unit, const CString& sName)
        {
            CSubUnit* pSubUnit = unit.IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetName(sName);
            unit.AddSubUnit(pSubUnit);
        }

        CTextDatabase* _pTexts = nullptr;       // installed, owned by the holder
        std::vector<std::unique_ptr<CUnitType>> _apTypes;
    };
}

TEST_F(CountryUnitNamesTest, ArmiesTakeTheFirstFreeNumberWithItsOrdinal)
{
    for (int i = 1; i <= 11; ++i)
        Raise<CArmy>(Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("12th Army"), Country("SWE").GetArmyName(false));
    for (int i = 12; i <= 21; ++i)
        Raise<CArmy>(Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("22nd Army"), Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("1st Fleet"), Country("SWE").GetArmyName(true));
    // Names come from the texts installed now, not from those the earlier names came from.
    InstallTexts("$NUM$$ORDER$ Host", "");
    EXPECT_EQ(CString("1st Host"), Country("SWE").GetArmyName(false));
}

// The names are made once for a database's texts: another database, or a text that gains a
// variant, makes them anew.
TEST_F(CountryUnitNamesTest, ArmyNamesFollowTheirTextsWhenTheTextsChange)
{
    Raise<CArmy>(Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("2nd Army"), Country("SWE").GetArmyName(false));
    InstallTexts("$NUM$$ORDER$ Host", "");
    EXPECT_EQ(CString("1st Host"), Country("SWE").GetArmyName(false));
    // An empty text gives the entry no variant: the name is empty until it has one.
    InstallTexts("", "");
    EXPECT_EQ(CString(), Country("SWE").GetArmyName(false));
    Define("ARMY_NAME", "$NUM$$ORDER$ Troop");
    EXPECT_EQ(CString("1st Troop"), Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("1st Fleet"), Country("SWE").GetArmyName(true));
}

TEST_F(CountryUnitNamesTest, ATextWithoutANumberEndsWithANumberedName)
{
    InstallTexts("Royal Army", "");
    Raise<CArmy>(Country("SWE").GetArmyName(false));
    EXPECT_EQ(CString("Royal Army"), Country("SWE").GetUnits().GetHead()->GetValue()->GetName());
    EXPECT_EQ(CString("Royal Army 2"), Country("SWE").GetArmyName(false));
    Raise<CArmy>("Royal Army 2");
    EXPECT_EQ(CString("Royal Army 3"), Country("SWE").GetArmyName(false));
}

TEST_F(CountryUnitNamesTest, RegimentsAreNamedAfterTheirHomeAndMercenariesAfterALeader)
{
    CUnitType* pPikes = Type("pikes", "infantry");
    CUnitType* pKnights = Type("knights", "cavalry");
    CArmy* pArmy = Raise<CArmy>("1st Army");
    const CString sFirst = Country("SWE").GetSubUnitName(pPikes, Province(1), false);
    EXPECT_EQ(CString("1st ") + Province(1).GetName() + " Regiment", sFirst);
    AddSubUnit(*pArmy, sFirst);
    EXPECT_EQ(CString("2nd ") + Province(1).GetName() + " Regiment", Country("SWE").GetSubUnitName(pPikes, Province(1), false));

    const std::uint32_t iCalls = GetRandomCallCount();
    EXPECT_EQ(CString("Baner's 1st Horse"), Country("SWE").GetSubUnitName(pKnights, Province(1), true));
    EXPECT_EQ(iCalls + 1, GetRandomCallCount());
    // A mercenary text without a number: the draws stop at the fixed number of tries.
    InstallTexts("", "Free Company");
    AddSubUnit(*pArmy, "Free Company");
    EXPECT_EQ(CString("Free Company 2"), Country("SWE").GetSubUnitName(pPikes, Province(1), true));
    EXPECT_EQ(iCalls + 201, GetRandomCallCount());
}

TEST_F(CountryUnitNamesTest, ShipsTakeShipNamesThenProvinceNamesThenTheirCategory)
{
    CUnitType* pGalleon = Type("galleon", "big_ship");
    CNavy* pNavy = Raise<CNavy>("1st Fleet");
    for (const char* pName : { "Kronan", "Svardet", "Mars" })
        AddSubUnit(*pNavy, pName);
    // Three names: three draws, then the list in order, then the provinces.
    const std::uint32_t iCalls = GetRandomCallCount();
    EXPECT_EQ(Province(1).GetName(), Country("SWE").GetSubUnitName(pGalleon, Province(1), false));
    EXPECT_EQ(iCalls + 3, GetRandomCallCount());
    AddSubUnit(*pNavy, Province(1).GetName());
    AddSubUnit(*pNavy, Province(2).GetName());
    EXPECT_EQ(pGalleon->GetCategoryName(), Country("SWE").GetSubUnitName(pGalleon, Province(1), false));
}
