// The map widget: fitting a rectangle, the painted colours (rows off the map, the wrap at the
// right edge, ids beyond the colour table), repaints, and the province under a screen point.
#include "maprendertest.h"

#include "map/provincetemplate.h"
#include "maprender/mapwidget.h"
#include "render/devicetexture.h"

namespace
{
class CMapWidgetTest : public CMapRenderFixture
{
protected:
    // The fixture map of 6 x 4: land 1, 2, 3, sea 4 and 5.
    std::unique_ptr<CMapWidget> Make(std::int32_t iWidth, std::int32_t iHeight, std::int32_t iOffsetX,
                                     std::int32_t iOffsetY, const std::vector<std::uint32_t>& aColors)
    {
        return std::make_unique<CMapWidget>(*_pGraphics, *GetMapLogic(), 100, 200, iWidth, iHeight, iOffsetX, iOffsetY,
                                            aColors);
    }
    const std::vector<std::uint32_t> _aColors{0x000000, 0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x00101010, 0x00202020};
};
}

TEST_F(CMapWidgetTest, FitRectCentresTheRectangleAndPicksTheZoom)
{
    struct SCase
    {
        const char* _pName;
        std::int32_t iW, iH;            // the widget
        std::int32_t x, y, w, h;        // the rectangle
        std::int32_t iOffsetX, iOffsetY;
        float fZoom;
    };
    const SCase aCases[] = {
        {"10 x 10 in 100 x 50", 100, 50, 200, 300, 10, 10, 200 - 45, 300 + 19, 4.95f},
        {"as wide as the widget", 100, 50, 200, 300, 100, 10, 200, 300 + 20, 1.0f},
        {"taller than the widget", 100, 50, 200, 300, 10, 80, 200 - 45, 300, 1.0f},
        {"larger both ways", 100, 50, 200, 300, 300, 80, 200, 300, 1.0f},
        {"the zoom never below 1", 100, 50, 200, 300, 99, 49, 200, 300 - 1, 1.0f},
    };
    Load();
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        const std::unique_ptr<CMapWidget> pWidget = Make(test.iW, test.iH, 0, 0, _aColors);
        pWidget->FitRect(test.x, test.y, test.w, test.h);
        EXPECT_EQ(test.iOffsetX, pWidget->GetOffsetX());
        EXPECT_EQ(test.iOffsetY, pWidget->GetOffsetY());
        EXPECT_FLOAT_EQ(test.fZoom, pWidget->GetZoom());
    }
}

TEST_F(CMapWidgetTest, PaintsProvinceColoursWrapsAtTheRightEdgeAndRowsOffTheMapBlue)
{
    Load();
    // Columns 4 .. 11 (the map is 6 wide), rows 5 down to -2 (the map is 4 high).
    std::vector<std::uint32_t> aShort(_aColors.begin(), _aColors.begin() + 5);
    const std::unique_ptr<CMapWidget> pWidget = Make(8, 8, 4, 5, aShort);
    const std::uint32_t iSea = CMapWidget::_SEA_COLOR_;
    // Rows 5 and 4 are off the map; row 3 is the map's last.
    EXPECT_EQ(iSea, pWidget->ColorAt(2, 0));
    EXPECT_EQ(iSea, pWidget->ColorAt(2, 1));
    // Column 4 + 2 = 6 wraps to column 0: province 3 in row 3.
    EXPECT_EQ(0xFFFFFF00u, pWidget->ColorAt(2, 2));
    // Column 4 of row 0 is sea zone 4; column 5 of row 2 is sea zone 5, beyond the table.
    EXPECT_EQ(0xFF101010u, pWidget->ColorAt(0, 5));
    EXPECT_EQ(iSea, pWidget->ColorAt(1, 3));
    // Row -1 is off the map.
    EXPECT_EQ(iSea, pWidget->ColorAt(3, 6));
    // The texture holds the widget's pixels stretched over 256 x 256.
    ASSERT_NE(nullptr, pWidget->GetTexture());
    EXPECT_EQ(0xFFFFFF00u, pWidget->GetTexture()->GetTexels()[2 * 32 * 256 + 2 * 32 + 5]);
}

TEST_F(CMapWidgetTest, RepaintsOnlyWhenSomethingShownChanged)
{
    Load();
    const std::unique_ptr<CMapWidget> pWidget = Make(8, 8, 0, 3, _aColors);
    const std::int32_t iPaints = pWidget->GetPaintCount();
    pWidget->SetOffset(0, 3);
    pWidget->SetZoom(3.0f);
    pWidget->SetPosition(10, 10);
    EXPECT_EQ(iPaints, pWidget->GetPaintCount());
    pWidget->SetOffset(1, 3);
    EXPECT_EQ(iPaints + 1, pWidget->GetPaintCount());
    pWidget->SetProvinceColors(_aColors);
    EXPECT_EQ(iPaints + 2, pWidget->GetPaintCount());
    pWidget->OnLostDevice();
    EXPECT_EQ(nullptr, pWidget->GetTexture());
    pWidget->OnResetDevice();
    EXPECT_NE(nullptr, pWidget->GetTexture());
    EXPECT_EQ(iPaints + 3, pWidget->GetPaintCount());
}

TEST_F(CMapWidgetTest, TheProvinceUnderAPointIsTheOneShown)
{
    Load();
    // Widget at screen x 100, top edge at screen y 200; 6 x 4 over the whole map, row 3 at the top.
    const std::unique_ptr<CMapWidget> pWidget = Make(6, 4, 0, 3, _aColors);
    pWidget->SetZoom(1.0f);
    struct SCase
    {
        std::int32_t x, y;
        std::int32_t iId;       // 0: none
    };
    const SCase aCases[] = {
        {100, 200, 3}, {105, 200, 5}, {100, 203, 1}, {103, 203, 2}, {99, 200, 0}, {106, 200, 0}, {100, 204, 0}};
    for (const SCase& test : aCases)
    {
        const CProvinceTemplate* pTemplate = pWidget->GetProvinceAt(test.x, test.y);
        EXPECT_EQ(test.iId, pTemplate != nullptr ? pTemplate->GetId() : 0) << test.x << "," << test.y;
        // What is painted there is that province's colour.
        if (test.iId != 0 && test.iId < 6)
        {
            EXPECT_EQ(_aColors[static_cast<std::size_t>(test.iId)] | 0xFF000000u,
                      pWidget->ColorAt(test.x - 100, test.y - 200));
        }
    }
    // Zoomed in, the centre stays and the corners move inwards; an offset above the map is off it.
    EXPECT_EQ(4, pWidget->GetProvinceAt(104, 203)->GetId());
    pWidget->SetZoom(2.0f);
    EXPECT_EQ(2, pWidget->GetProvinceAt(104, 203)->GetId());
    EXPECT_EQ(3, pWidget->GetProvinceAt(100, 200)->GetId());
    EXPECT_EQ(2, pWidget->GetProvinceAt(103, 202)->GetId());
    pWidget->SetOffset(0, 9);
    EXPECT_EQ(nullptr, pWidget->GetProvinceAt(100, 200));
}
