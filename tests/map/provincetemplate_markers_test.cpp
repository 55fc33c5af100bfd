/*
 * Checks what a province template keeps for display: the marker anchors, computed from the centre
 * and unit position with a height taken from the map, and the visibility state, which lasts until
 * the game data is cleared.
 */
#include <gtest/gtest.h>

#include "mapfixture.h"

namespace
{
    class CProvinceMarkersTest : public CMapFixture
    {
    protected:
        void SetUp() override
        {
            CMapFixture::SetUp();
            // Rising heights let a wrong pixel show up. They stay distinct up to index 26, where
            // 20 + 26 * 9 = 254 still fits the byte.
            for (int i = 0; i < _iWidth * _iHeight; ++i)
                _aHeights.push_back(static_cast<std::uint8_t>(20 + i * 9));
        }
    };
}

TEST_F(CProvinceMarkersTest, AnchorsStandAroundTheUnitAtTheHeightOfTheirPixel)
{
    const CMapLogic& map = Load();
    CProvinceTemplate& land = *map.GetProvinceTemplate(1);
    ASSERT_EQ(CIntPoint(1, 1), land.GetCentre());
    // The position is set before the anchors are computed, so that they are built around it.
    land._unitPosition = CIntPoint(2, 2);
    land.ComputeMarkerAnchors();
    struct SCase
    {
        float fX, fZ;           // offset from the centre
        CIntPoint pixel;        // under the anchor
    };
    // Centre plus offset, truncated, gives the pixel: (1 + 2.2, 1 - 0.2) = (3.2, 0.8) lies in (3,
    // 0).
    const SCase aCases[] = {{2.2f, -0.2f, CIntPoint(3, 0)}, {1.0f, 1.0f, CIntPoint(2, 2)}, {0.2f, 0.2f, CIntPoint(1, 1)}, {1.8f, 1.8f, CIntPoint(2, 2)}};
    for (std::int32_t iKind = 0; iKind < CProvinceTemplate::_MARKER_KINDS_; ++iKind)
    {
        const SCase& test = aCases[iKind];
        const CProvinceTemplate::SMarkerAnchor anchor = land.GetMarkerAnchor(iKind);
        EXPECT_FLOAT_EQ(test.fX, anchor.x) << iKind;
        EXPECT_FLOAT_EQ(test.fZ, anchor.z) << iKind;
        EXPECT_EQ(map.GetAltitudeAt(test.pixel), anchor.height) << iKind;
        EXPECT_GT(anchor.height, 0.0f) << iKind;
    }

    CProvinceTemplate& sea = *map.GetProvinceTemplate(4);
    sea.ComputeMarkerAnchors();
    for (std::int32_t iKind = 0; iKind < CProvinceTemplate::_MARKER_KINDS_; ++iKind)
        EXPECT_EQ(0.0f, sea.GetMarkerAnchor(iKind).height) << "a sea zone's markers float at 0";
    // The land's first anchor had 2.2, which is this 1.2 plus the unit's offset of 1.
    EXPECT_FLOAT_EQ(1.2f, sea.GetMarkerAnchor(0).x);
}

TEST_F(CProvinceMarkersTest, VisibilityIsKeptForTheMapAndClearedForANewGame)
{
    const CMapLogic& map = Load();
    CProvinceTemplate& province = *map.GetProvinceTemplate(2);
    EXPECT_EQ(CProvinceTemplate::_VISIBILITY_SEEN_, province.GetVisibility());
    province.SetVisibility(CProvinceTemplate::_VISIBILITY_UNDISCOVERED_);
    EXPECT_EQ(2, province.GetVisibility());
    province.SetVisibility(CProvinceTemplate::_VISIBILITY_FOG_);
    EXPECT_EQ(1, province.GetVisibility());
    // Clearing turns the fog set above back into 0.
    province.ClearGameData();
    EXPECT_EQ(0, province.GetVisibility());
}
