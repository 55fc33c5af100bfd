// The province's texts for the interface: the map tooltip by map mode and the panel's supply
// and revolt-risk explanations, from the localisation keys with their arguments; reading them
// changes nothing and draws nothing.
#include "province/constructionworld.h"

#include "foundation/random.h"
#include "gamestate/nullgameidler.h"
#include "province/centeroftrade.h"
#include "province/cotmanager.h"

#include <string>

namespace
{
    class CMapScreen : public CNullGameIdler
    {
    public:
        int GetMapMode() const override { return _iMode; }
        int _iMode = 0;
    };

    class ProvinceTooltips : public CConstructionWorldTest
    {
    protected:
        void SetUp() override
        {
            CConstructionWorldTest::SetUp();
            for (const char* pKey : { "TERRA_INCOGNITA", "TI_DESC", "FORT_LEVEL", "none", "BASE", "SUPPLY_OWNER",
                                      "SUPPLY_CONTROLLER", "NEUTRAL", "ATWARWITHUS" })
                Define(pKey, pKey);
            Give(1, "AAA", 3);
            Give(2, "AAA", 3);
            GetGameState().SetPlayerTag(Tag("BBB"));
            GetGameState().SetScreen(&_map);
        }

        std::string Tip(int iProvince, int iMode)
        {
            _map._iMode = iMode;
            return Province(iProvince).GetTooltip(&Province(iProvince))._sText.ToStdString();
        }

        CMapScreen _map;
    };
}

TEST_F(ProvinceTooltips, AnUnknownProvinceIsTerraIncognitaInEveryMode)
{
    for (int iMode = 0; iMode <= 5; ++iMode)
    {
        _map._iMode = iMode;
        const CTooltip tooltip = Province(1).GetTooltip(&Province(1));
        EXPECT_EQ("TERRA_INCOGNITA", tooltip._sText.ToStdString()) << iMode;
        EXPECT_EQ("TI_DESC", tooltip._sDelayedText.ToStdString()) << iMode;
    }
}

TEST_F(ProvinceTooltips, TheMapModesShowTheOwnersTheFortAndTheRelation)
{
    Province(1).SetDiscoveredBy(Tag("BBB"), true);
    Province(3).SetDiscoveredBy(Tag("BBB"), true);
    const std::string sName = Province(1).GetName().ToStdString() + " (" + Tag("AAA").GetName().ToStdString() + ")";
    EXPECT_EQ(sName + " - (@AAA)\nFORT_LEVEL: none", Tip(1, 1));
    Province(1).SetController(Tag("BBB"), GetGameState().GetDate(), false);
    EXPECT_EQ(sName + " - (@AAA/@BBB)\nFORT_LEVEL: none", Tip(1, 1));
    // Nobody's province has no flag; the diplomatic mode names the owner's relation with us.
    EXPECT_EQ(Province(3).GetName().ToStdString() + "\nFORT_LEVEL: none", Tip(3, 1));
    EXPECT_EQ(sName + "\n " + Tag("AAA").GetName().ToStdString() + ": NEUTRAL\nFORT_LEVEL: none", Tip(1, 5));
    StartWar("War", { "AAA" }, { "BBB" });
    EXPECT_EQ(sName + "\n " + Tag("AAA").GetName().ToStdString() + ": ATWARWITHUS\nFORT_LEVEL: none", Tip(1, 5));
}

TEST_F(ProvinceTooltips, TheSupplyAndRevoltTextsReadTheGameAndChangeNothing)
{
    const std::uint32_t iDraws = GetRandomCallCount();
    EXPECT_EQ("BASE 1\nSUPPLY_OWNER x5\n", Province(1).GetSupplyTooltip(Tag("AAA")).ToStdString());
    // A country that neither controls it nor is allied with or let in by the controller.
    EXPECT_EQ("BASE 1\n", Province(1).GetSupplyTooltip(Tag("BBB")).ToStdString());
    Province(2).SetController(Tag("BBB"), GetGameState().GetDate(), false);
    EXPECT_EQ("BASE 1\nSUPPLY_CONTROLLER x3\n", Province(2).GetSupplyTooltip(Tag("BBB")).ToStdString());
    // Without base revolt risk or nationalism: the two breakdowns alone.
    EXPECT_EQ("\n", Province(1).GetRevoltRiskTooltip().ToStdString());
    Province(1).GetTaxTooltip();
    Province(1).GetMaxAttritionText();
    EXPECT_EQ(iDraws, GetRandomCallCount());
    EXPECT_EQ(Tag("AAA"), Province(1).GetControllerTag());
    EXPECT_TRUE(Province(1).GetConstructions().IsEmpty());
}

TEST_F(ProvinceTooltips, TheTradeModeShowsThePlayersMerchantsTheirShareAndThoseOnTheWay)
{
    Define("PROVIRO_COT", "COT");
    Define("OL_COT_DESC", "worth $TOTAL$, ours $NUM$, share $VALUE$");
    Define("OL_ENROUTE_COT_DESC", "$NUM$ coming, the first on $DATE$");
    Province(2).SetDiscoveredBy(Tag("BBB"), true);
    CCenterOfTrade* pCentre = GetGameState().GetCotManager().CreateCenter(Province(1), false);
    pCentre->AddProvince(&Province(2));
    Province(2).SetCenterOfTrade(pCentre);
    const auto delayed = [this]() {
        _map._iMode = 4;
        return Province(2).GetTooltip(&Province(2))._sDelayedText.ToStdString();
    };
    EXPECT_EQ("worth 0.00, ours 0, share 0.00", delayed());

    // Another country's merchants are not ours; ours are counted with their share, and the
    // first sent names the day of the ones on the way.
    pCentre->GetMerchants(Tag("AAA"))->SetLevel(5);
    CCotMerchants& ours = *pCentre->GetMerchants(Tag("BBB"));
    ours.SetLevel(3);
    ours.AddShare(CFixedPoint(1.25));
    EXPECT_EQ("worth 0.00, ours 3, share 1.25", delayed());
    ours.AddEnRoute(CDate("1460.3.1"));
    ours.AddEnRoute(CDate("1460.2.1"));
    const std::uint32_t iDraws = GetRandomCallCount();
    EXPECT_EQ("worth 0.00, ours 3, share 1.25\n2 coming, the first on " + CDate("1460.3.1").ToLocalizedString().ToStdString(),
              delayed());
    EXPECT_EQ(iDraws, GetRandomCallCount());
    EXPECT_EQ(3, ours.GetLevel());
    EXPECT_EQ(2, ours.GetEnRouteCount());
    GetGameState().GetCotManager().Reset();
}
