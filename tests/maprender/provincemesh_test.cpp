// The picking mesh of a land province: its cells on the drawn terrain with the water fringe,
// its bounding sphere, the ray test and the view test.
#include "maprendertest.h"

#include "maprender/provincemesh.h"
#include "render/plane.h"

namespace
{
// A flat corner grid of a map of the width, one height everywhere.
std::vector<float> FlatGrid(int iWidth, int iHeight, float fHeight)
{
    return std::vector<float>(static_cast<std::size_t>((iWidth + 1) * (iHeight + 1)), fHeight);
}

class CProvinceMeshTest : public CMapRenderFixture
{
protected:
    // An 8 x 6 map of the ids the function gives: land 1 and 2, sea 3.
    void UseMap(const std::function<int(int, int)>& id)
    {
        _iWidth = 8;
        _iHeight = 6;
        _iMaxProvinces = 4;
        _iSeaStarts = 3;
        _aGrid.clear();
        for (int y = 0; y < _iHeight; ++y)
            for (int x = 0; x < _iWidth; ++x)
                _aGrid.push_back(id(x, y));
        _sDefinitions = DefaultDefinitions();
        _sContinents = "europe = { 1 2 }\n";
        Load();
    }

    // The cells' centres, in mesh order (every sixth vertex is a cell's corner -x -z).
    static std::vector<CIntPoint> CellsOf(const CProvinceMesh& mesh)
    {
        std::vector<CIntPoint> aCells;
        const std::vector<CVector3> aVertices = mesh.GetTriangleVertices();
        for (std::size_t i = 0; i < aVertices.size(); i += 6)
            aCells.emplace_back(static_cast<int>(aVertices[i].x + 0.5f), static_cast<int>(aVertices[i].z + 0.5f));
        return aCells;
    }
};
}

TEST(CProvinceMeshCellTest, OnePixelIsTwoTrianglesOnItsFourCornersWithTheSphereAtTheirMean)
{
    // The grid of a 4 x 3 map; the pixel (2, 1) has its corners at points (1, 0) (2, 0) (1, 1) (2, 1).
    std::vector<float> aHeights = FlatGrid(4, 3, 0.0f);
    aHeights[0 * 5 + 1] = 1.0f;   // A
    aHeights[0 * 5 + 2] = 2.0f;   // B
    aHeights[1 * 5 + 1] = 3.0f;   // C
    aHeights[1 * 5 + 2] = 4.0f;   // D
    CProvinceMesh mesh(nullptr, nullptr, {CIntPoint(0, 0)}, CIntPoint(2, 1), aHeights, 5, 7, 0);
    EXPECT_EQ(1, mesh.GetCellCount());
    const std::vector<CVector3> aVertices = mesh.GetTriangleVertices();
    const std::vector<CVector3> aExpected = {{-0.5f, 1.0f, -0.5f}, {0.5f, 2.0f, -0.5f}, {-0.5f, 3.0f, 0.5f},
                                             {0.5f, 2.0f, -0.5f},  {0.5f, 4.0f, 0.5f},  {-0.5f, 3.0f, 0.5f}};
    EXPECT_EQ(aExpected, aVertices);
    const CVector3& centre = mesh.GetBoundingCentre();
    EXPECT_FLOAT_EQ(0.0f, centre.x);
    EXPECT_FLOAT_EQ((1.0f + 2 * 2.0f + 2 * 3.0f + 4.0f) / 6.0f, centre.y);
    EXPECT_FLOAT_EQ(0.0f, centre.z);
    // The object stands at its origin pixel.
    EXPECT_EQ(CVector3(2.0f, 0.0f, 1.0f), mesh.GetWorldMatrix()->GetTranslation());
    EXPECT_EQ(7, mesh.GetProvinceId());
    EXPECT_TRUE(mesh.HasMesh());
}

TEST(CProvinceMeshCellTest, TheRayAnswersTheNearestHitInUnitsOfItsDirection)
{
    // Two pixels side by side, 1 and 3 high: a ray down through the second.
    std::vector<float> aHeights(5 * 3, 1.0f);
    CProvinceMesh mesh(nullptr, nullptr, {CIntPoint(0, 0), CIntPoint(1, 0)}, CIntPoint(1, 1), aHeights, 5, 1, 0);
    struct SCase
    {
        CVector3 origin, direction;
        float fDistance;
    };
    for (const SCase& test : {SCase{{1.0f, 10.0f, 0.2f}, {0.0f, -1.0f, 0.0f}, 9.0f},
                              SCase{{1.0f, 10.0f, 0.2f}, {0.0f, -2.0f, 0.0f}, 4.5f},
                              SCase{{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.0f},
                              SCase{{3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, -1.0f},
                              SCase{{0.0f, 0.5f, 0.0f}, {0.0f, -1.0f, 0.0f}, -1.0f},
                              SCase{{0.0f, 10.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, -1.0f}})
        EXPECT_EQ(test.fDistance, mesh.RayPick(test.origin, test.direction))
            << test.origin.x << " " << test.origin.y << " " << test.direction.y;
}

TEST(CProvinceMeshCellTest, ACulledMeshIsNeverHit)
{
    CProvinceMesh mesh(nullptr, nullptr, {CIntPoint(0, 0)}, CIntPoint(2, 1), FlatGrid(4, 3, 0.0f), 5, 1, 0);
    // Camera space: the eye 10 above the pixel, looking down.
    const CMatrix4 view = CMatrix4::LookAtLH(CVector3(2.0f, 10.0f, 1.0f), CVector3(2.0f, 0.0f, 1.001f), CVector3(0, 0, 1));
    mesh.SetInView(true);
    EXPECT_NEAR(10.0f, mesh.Pick(view, CVector3(0.0f, 0.0f, 1.0f)), 1e-3f);
    mesh.SetInView(false);
    EXPECT_EQ(-1.0f, mesh.Pick(view, CVector3(0.0f, 0.0f, 1.0f)));
}

TEST(CProvinceMeshCellTest, TheViewTestKeepsItsAnswerAsTheInViewFlag)
{
    CProvinceMesh mesh(nullptr, nullptr, {CIntPoint(0, 0)}, CIntPoint(2, 1), FlatGrid(4, 3, 0.0f), 5, 1, 0);
    CPlane aPlanes[6];
    for (CPlane& plane : aPlanes)
        plane = CPlane(0.0f, 1.0f, 0.0f, 100.0f);
    const CMatrix4 view = CMatrix4::LookAtLH(CVector3(2.0f, 10.0f, 1.0f), CVector3(2.0f, 0.0f, 1.001f), CVector3(0, 0, 1));
    mesh.SetInView(false);
    EXPECT_TRUE(mesh.UpdateVisibility(aPlanes));
    EXPECT_LT(0.0f, mesh.Pick(view, CVector3(0.0f, 0.0f, 1.0f)));
    // The sphere's radius (about 0.71) keeps a centre 0.5 behind the plane x = 2 inside it.
    aPlanes[3] = CPlane(-1.0f, 0.0f, 0.0f, 1.5f);
    EXPECT_TRUE(mesh.UpdateVisibility(aPlanes));
    aPlanes[3] = CPlane(-1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(mesh.UpdateVisibility(aPlanes));
    EXPECT_EQ(-1.0f, mesh.Pick(view, CVector3(0.0f, 0.0f, 1.0f)));
}

TEST_F(CProvinceMeshTest, TheWaterNextToTheCoastComesFirstOncePerCellItBorders)
{
    // Province 1 is x 1..5, y 1..3 in a frame of province 2 (the map's edges are water to the
    // mesh) with the sea right of it and below: its cell (5, 3) borders (6, 3), (5, 4), (6, 4).
    UseMap([](int x, int y) { return x >= 6 || y >= 4 ? 3 : x == 0 || y == 0 ? 2 : 1; });
    CGraphicalMap& map = BuildOnLoadedMap();
    const CProvinceMesh* pMesh = dynamic_cast<const CProvinceMesh*>(map.GetProvinceGfx(1)->GetProvinceObject());
    ASSERT_NE(nullptr, pMesh);
    const CProvinceTemplate& province = *map.GetProvinceGfx(1)->GetTemplate();
    const CIntPoint origin = pMesh->GetOrigin();
    EXPECT_EQ(province.GetCentre(), origin);
    std::vector<CIntPoint> aCells;
    for (const CIntPoint& cell : CellsOf(*pMesh))
        aCells.push_back(cell + origin);
    const std::size_t iOwn = province.GetPixels().size();
    ASSERT_EQ(15u, iOwn);
    // The land's own pixels last, in their order.
    for (std::size_t i = 0; i < iOwn; ++i)
        EXPECT_EQ(province.GetPixels()[i] + province.GetCentroid(), aCells[aCells.size() - iOwn + i]);
    // The corner cell's fringe: right, below, then the diagonal between them.
    const std::vector<CIntPoint> aFringe(aCells.begin(), aCells.end() - static_cast<long>(iOwn));
    const std::vector<CIntPoint> aCorner = {CIntPoint(6, 3), CIntPoint(5, 4), CIntPoint(6, 4)};
    EXPECT_NE(aFringe.end(), std::search(aFringe.begin(), aFringe.end(), aCorner.begin(), aCorner.end()));
    // (6, 3) lies beside (5, 3) only, (5, 4) below (5, 3) only; the pixel (4, 4) borders one cell.
    EXPECT_EQ(1, std::count(aFringe.begin(), aFringe.end(), CIntPoint(6, 3)));
    EXPECT_EQ(1, std::count(aFringe.begin(), aFringe.end(), CIntPoint(4, 4)));
    // Three cells of the last column, five of the last row, and the corner's diagonal.
    EXPECT_EQ(3u + 5u + 1u, aFringe.size());
}

TEST_F(CProvinceMeshTest, AWaterPixelInABayIsAddedForEachCellAroundIt)
{
    // One sea pixel at (3, 2) with land on three sides and another sea pixel below it.
    UseMap([](int x, int y) { return x == 3 && (y == 2 || y == 3) ? 3 : x == 0 || y == 0 || x == 7 || y == 5 ? 2 : 1; });
    CGraphicalMap& map = BuildOnLoadedMap();
    const CProvinceMesh* pMesh = dynamic_cast<const CProvinceMesh*>(map.GetProvinceGfx(1)->GetProvinceObject());
    ASSERT_NE(nullptr, pMesh);
    std::vector<CIntPoint> aCells;
    for (const CIntPoint& cell : CellsOf(*pMesh))
        aCells.push_back(cell + pMesh->GetOrigin());
    // (3, 2) borders (2, 2), (4, 2) and (3, 1): three times.
    EXPECT_EQ(3, std::count(aCells.begin(), aCells.end(), CIntPoint(3, 2)));
}
