// The province panel's town on the small world: the hovered building and its tooltip, the
// building information window with the year a building was built, the light mood of a
// province from its own generator and the town's share of houses.
#include "panelharness.h"

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "foundation/random.h"
#include "gui/textbox.h"
#include "render/light.h"

namespace
{
// Fixture for the town tests. Its constructor hands the localisation lines to the base and fills
// in the building script; googletest calls SetUp after construction, so both are in place before
// the base's SetUp runs.
class ProvincePanelTown : public paneltest::CPanelTest
{
protected:
    ProvincePanelTown() : CPanelTest("BUILDING_YEAR;built $DATE$;x\nBEFORE_START;always;x\n")
    {
        // The two tags the tests may look up. Building returns the result of Find unchecked and
        // the tests dereference it, so a new test building has to be added here first.
        _sBuildings = "temple = { cost = 100 time = 12 }\ncourthouse = { cost = 150 time = 12 }\n";
    }

    void SetUp() override
    {
        CPanelTest::SetUp();
    }

    void TearDown() override
    {
        CPanelTest::TearDown();
    }

    static const CBuilding* Building(const char* pTag) { return GetBuildingDatabase()->Find(pTag); }
    CWindow* Info() const { return _pPanel->GetWindow()->FindWindow(CString("building_info_window")); }
    // Info and the text box are dereferenced without a check, so a test asserts that Info is not
    // null before it reads a text.
    std::string InfoText(const char* pBox) const { return Info()->FindTextBox(CString(pBox))->GetText().ToStdString(); }

    // Derives each colour and direction component from one number, so that a mix of filled lights
    // can be bounded by their factors: 0.2 gives direction (0.2, -0.2, 0.4) and diffuse (0.2, 0.1,
    // 0.05). The alphas are the same for every factor.
    static void Fill(CLight& light, float f)
    {
        light.SetLightDirection(f, -f, 2.0f * f);
        light.SetDiffuse(f, f / 2.0f, f / 4.0f, 1.0f);
        light.SetAmbient(f / 8.0f, f, f, 0.5f);
    }
};

// Compares floats exactly, because a repeated mix has to give identical values, not close ones.
// Diffuse alpha and ambient green and blue are left out of the comparison.
bool SameLight(const CLight& a, const CLight& b)
{
    SLight x;
    SLight y;
    a.GetLight(&x);
    b.GetLight(&y);
    return x._direction.x == y._direction.x && x._direction.y == y._direction.y && x._direction.z == y._direction.z
           && x._diffuse.r == y._diffuse.r && x._diffuse.g == y._diffuse.g && x._diffuse.b == y._diffuse.b
           && x._ambient.r == y._ambient.r && x._ambient.a == y._ambient.a;
}
}

TEST_F(ProvincePanelTown, AHoveredBuildingExplainsItselfAndEmptyGroundOrAnUnknownTagDoesNot)
{
    EXPECT_TRUE(CProvincePanel::IsBuildingTag(CString("temple")));
    EXPECT_FALSE(CProvincePanel::IsBuildingTag(CString("generichouse")));
    _pPanel->SetHoveredBuilding(CString("temple"));
    ASSERT_TRUE(_pPanel->IsBuildingHovered());
    const CTooltip tooltip = _pPanel->GetBuildingTooltip();
    EXPECT_EQ(tooltip._sText, Building("temple")->GetName());
    EXPECT_EQ(tooltip._sDelayedText, Building("temple")->GetEffectText());
    _pPanel->ClearHoveredBuilding();
    EXPECT_FALSE(_pPanel->IsBuildingHovered());
    EXPECT_TRUE(_pPanel->GetBuildingTooltip()._sText.IsEmpty());
    // A tag that names no building keeps the tag with no building.
    _pPanel->SetHoveredBuilding(CString("generichouse"));
    // Hovering goes by the building found, not by the tag, so the kept tag alone does not count as
    // a hover.
    EXPECT_FALSE(_pPanel->IsBuildingHovered());
    EXPECT_EQ(_pPanel->GetHoveredTag(), CString("generichouse"));
}

TEST_F(ProvincePanelTown, ABuildingsInformationReplacesThePageAndTellsWhenItWasBuilt)
{
    // The courthouse goes in with false and is expected to read as always there. The temple goes
    // in with true after the date is set, and the year of that date, 1460, is expected in its
    // text.
    Province(1).AddBuilding(Building("courthouse"), false);
    GetGameState().SetDate(CDate("1460.3.1"));
    Province(1).AddBuilding(Building("temple"), true);
    Open(1);
    CWindow* pPage = _pPanel->GetWindow()->FindWindow(CString("province_info_window"));
    ASSERT_NE(Info(), nullptr);
    ASSERT_TRUE(pPage->IsShown());
    const struct
    {
        const char* pTag;
        const char* pYear;
    } aCases[] = {{"temple", "built 1460"}, {"courthouse", "always"}};
    // The courthouse is shown straight after the temple without a return to the main view, so the
    // change from one building to another is covered too.
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pTag);
        _pPanel->ShowBuildingInfo(CString(c.pTag));
        EXPECT_TRUE(Info()->IsShown());
        EXPECT_FALSE(pPage->IsShown());
        EXPECT_EQ(InfoText("name"), Building(c.pTag)->GetName().ToStdString());
        EXPECT_EQ(InfoText("effect"), Building(c.pTag)->GetEffectText().ToStdString());
        EXPECT_EQ(InfoText("build_year"), c.pYear);
    }
    // Back to the main view: the page returns, the information goes.
    _pPanel->ShowOverview();
    EXPECT_TRUE(pPage->IsShown());
    EXPECT_FALSE(Info()->IsShown());
    // An unknown tag hides the page and shows nothing.
    _pPanel->ShowBuildingInfo(CString("generichouse"));
    // The information was already hidden by ShowOverview; the unknown tag must not bring it back,
    // though it does take the page away.
    EXPECT_FALSE(Info()->IsShown());
    EXPECT_FALSE(pPage->IsShown());
}

TEST_F(ProvincePanelTown, AProvincesLightIsItsOwnEveryTimeAndDrawsNothingFromTheGame)
{
    CLight a;
    CLight b;
    CLight c;
    Fill(a, 0.2f);
    Fill(b, 0.6f);
    Fill(c, 1.0f);
    // Both are noted before the mixing: the count shows a draw from the game's generator, the
    // state shows a change to it that was not counted.
    const std::uint32_t iDraws = GetRandomCallCount();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    CLight first;
    CLight again;
    CLight other;
    CProvincePanel::MixCityLight(a, b, c, 17, first);
    CProvincePanel::MixCityLight(a, b, c, 17, again);
    // The same three lights with another province number have to differ, so the number takes part
    // in the mix.
    CProvincePanel::MixCityLight(a, b, c, 18, other);
    EXPECT_TRUE(SameLight(first, again));
    EXPECT_FALSE(SameLight(first, other));
    EXPECT_EQ(GetRandomCallCount(), iDraws);
    EXPECT_EQ(GetGlobalRandom().GetState(), iState);
    // Each component lies between the lights it mixes: 0.2 .. 1.0 for the diffuse red.
    SLight mixed;
    first.GetLight(&mixed);
    EXPECT_GE(mixed._diffuse.r, 0.2f);
    EXPECT_LE(mixed._diffuse.r, 1.0f);
    EXPECT_FLOAT_EQ(mixed._diffuse.a, 1.0f);
    // Three equal lights give that light whatever the province.
    CLight same;
    CProvincePanel::MixCityLight(b, b, b, 99, same);
    // The exact comparison holds here as well: mixing three equal values must not even bring in a
    // rounding difference.
    EXPECT_TRUE(SameLight(same, b));
}

TEST_F(ProvincePanelTown, TheTownGrowsWithTheCityUpToFortyThousand)
{
    const struct
    {
        // The factor is the size divided by 40000 and stops at one: 20000 gives 0.5, while 100000
        // would give 2.5 and stays at 1.
        int iSize;
        float fFactor;
    } aCases[] = {{0, 0.0f}, {20000, 0.5f}, {40000, 1.0f}, {100000, 1.0f}};
    for (const auto& c : aCases)
    {
        Province(1).SetCitySize(CFixedPoint(c.iSize), false, false);
        EXPECT_FLOAT_EQ(CProvincePanel::TownFactor(Province(1)), c.fFactor) << c.iSize;
    }
}
