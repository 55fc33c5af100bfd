// The first screen's test seam QEV_MAP_VIEW: five values, a mask in any base, and nothing
// malformed taken.
#include <gtest/gtest.h>

#include "emptyscreen.h"

TEST(EmptyScreenMapViewTest, FiveValuesSetTheViewAndAMalformedTextLeavesIt)
{
    CQevEmptyScreen::SMapView view;
    ASSERT_TRUE(CQevEmptyScreen::ParseMapView("0,0xffff,790.5,330,40", view));
    EXPECT_EQ(0, view._iColoring);
    EXPECT_EQ(0xffffu, view._iLayerMask);
    EXPECT_FLOAT_EQ(790.5f, view._fX);
    EXPECT_FLOAT_EQ(330.0f, view._fZ);
    EXPECT_FLOAT_EQ(40.0f, view._fHeight);
    for (const char* pText : {"", "2,0xffbe,1000,600", "2,0xffbe,1000,600,187,1", "2;0xffbe;1000;600;187",
                              "x,0xffbe,1000,600,187", "2,0xffbe,1000,600,0"})
    {
        CQevEmptyScreen::SMapView kept = view;
        EXPECT_FALSE(CQevEmptyScreen::ParseMapView(pText, kept)) << pText;
        EXPECT_FLOAT_EQ(40.0f, kept._fHeight) << pText;
    }
    // The front end's view by default: political, its mask, (1000, 600) from 187.
    const CQevEmptyScreen::SMapView front;
    EXPECT_EQ(2, front._iColoring);
    EXPECT_EQ(0xffbeu, front._iLayerMask);
    EXPECT_FLOAT_EQ(187.0f, front._fHeight);
}
