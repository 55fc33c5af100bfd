// The pick pass: the nearest world record over the views that hold the cursor, the areas,
// the screen objects drawn under the cursor from the top down, the order listeners are
// told in, and the ray picks, view lookups and record removals around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/basicgraphicsobject.h"
#include "render/camera.h"
#include "rendertest.h"

namespace
{
std::vector<std::string>& Told()
{
    static std::vector<std::string> s_asTold;
    return s_asTold;
}

class CListener : public CPickListener
{
public:
    CListener(const char* pName, bool bPickable = true, bool bContains = false)
        : _sName(pName), _bPickable(bPickable), _bContains(bContains)
    {
    }
    void SetMouseOver() override { Told().push_back(_sName); }
    bool IsPickable() const override { return _bPickable; }
    bool ContainsPoint(const CVector2&) const override { return _bContains; }

private:
    std::string _sName;
    bool _bPickable;
    bool _bContains;
};

// A world object at a fixed distance along every ray; counts its hit tests.
class CWorldObject : public CBasicGraphicsObject
{
public:
    explicit CWorldObject(float fDistance) : _fDistance(fDistance) { Show(); }
    float HitTest(float, float, const CMatrix4*, float, float, float, CVector3*, std::int32_t) override
    {
        ++iTests;
        return _fDistance;
    }
    int iTests = 0;

private:
    float _fDistance;
};

// A screen object the screen pass finds under the cursor wherever it is.
class CScreenObject : public CBasicGraphicsObject
{
public:
    CScreenObject() { Show(); }
    float HitTest(float, float, const CMatrix4*, float, float, float, CVector3*, std::int32_t) override { return 1.0f; }
};

// A screen object that covers the square from 10 to 20 on both axes.
class CSquareObject : public CBasicGraphicsObject
{
public:
    CSquareObject() { Show(); }
    float HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t) override
    {
        return fX >= 10.0f && fX <= 20.0f && fY >= 10.0f && fY <= 20.0f ? 1.0f : 0.0f;
    }
};

class PickingTest : public rendertest::GraphicsFixture
{
protected:
    CRenderView* AddView(std::uint16_t iX, std::uint16_t iY, std::uint16_t iWidth, std::uint16_t iHeight)
    {
        CRenderView* pView = _pGraphics->CreateRenderView(
            CRect16(CPoint16(iX, iY), CPoint16(iWidth, iHeight)), CVector3(0, 0, -10), CVector3(0, 0, 0),
            CVector3(0, 1, 0), false, 0.8f, 1.0f, 1.0f, 1000.0f, true);
        pView->GetCamera()->Show();
        return pView;
    }

    std::vector<const SPickRecord*> Pick(float fX, float fY)
    {
        Told().clear();
        std::vector<const SPickRecord*> aRecords;
        for (SPickRecord* pRecord : _pGraphics->PickObjects(CVector2(fX, fY)))
            aRecords.push_back(pRecord);
        return aRecords;
    }
};
}

TEST_F(PickingTest, NothingIsPickedWithoutARenderView)
{
    MakeGraphics();
    CScreenObject object;
    object.AttachTo(&_pGraphics->GetScreenRoot());
    CListener listener("button");
    _pGraphics->AddScreenPickable(&object, &listener);
    _pGraphics->AddAreaPickable(&listener);
    Pick(5, 5);
    _pGraphics->RenderScreen(false);
    EXPECT_TRUE(Pick(5, 5).empty());
    EXPECT_TRUE(Told().empty());
    object.Detach();
}

TEST_F(PickingTest, ViewportEdgesAreInsideAndTheNearestIsKeptAcrossViews)
{
    MakeGraphics();
    AddView(0, 0, 100, 100);
    CWorldObject nearObject(5.0f);
    CWorldObject farObject(50.0f);
    CListener nearListener("near");
    CListener farListener("far");
    _pGraphics->AddWorldPickable(&farObject, &farListener);
    _pGraphics->AddWorldPickable(&nearObject, &nearListener);
    std::vector<const SPickRecord*> aPicked = Pick(100, 100);
    ASSERT_EQ(aPicked.size(), 1u);
    EXPECT_EQ(aPicked[0]->_pObject, &nearObject);
    EXPECT_TRUE(Pick(100.5f, 50).empty());

    // A second view over the first that finds nothing nearer appends the best again.
    AddView(50, 50, 100, 100);
    aPicked = Pick(60, 60);
    ASSERT_EQ(aPicked.size(), 2u);
    EXPECT_EQ(aPicked[0], aPicked[1]);
    EXPECT_EQ(Told(), (std::vector<std::string>{"near", "near"}));
}

TEST_F(PickingTest, ADistanceOfOneIsNoHitAndHiddenOrOutOfViewObjectsAreNotTested)
{
    MakeGraphics();
    AddView(0, 0, 100, 100);
    CWorldObject atOne(1.0f);
    CWorldObject justPast(1.0001f);
    CListener listener("object");
    _pGraphics->AddWorldPickable(&atOne, &listener);
    EXPECT_TRUE(Pick(10, 10).empty());
    _pGraphics->AddWorldPickable(&justPast, &listener);
    ASSERT_EQ(Pick(10, 10).size(), 1u);
    justPast.Hide();
    EXPECT_TRUE(Pick(10, 10).empty());
    justPast.Show();
    justPast.SetInView(false);
    const int iTests = justPast.iTests;
    EXPECT_TRUE(Pick(10, 10).empty());
    EXPECT_EQ(justPast.iTests, iTests);
}

TEST_F(PickingTest, WorldAreasAndScreenObjectsInOrderToldLastToFirst)
{
    MakeGraphics();
    AddView(0, 0, 1024, 768);
    CWorldObject world(20.0f);
    CListener worldListener("world");
    _pGraphics->AddWorldPickable(&world, &worldListener);
    CListener area("area", true, true);
    CListener areaElsewhere("elsewhere", true, false);
    _pGraphics->AddAreaPickable(&areaElsewhere);
    _pGraphics->AddAreaPickable(&area);
    CScreenObject below;
    CScreenObject above;
    below.AttachTo(&_pGraphics->GetScreenRoot());
    above.AttachTo(&_pGraphics->GetScreenRoot());
    CListener hidden("hidden", false);
    CListener belowListener("below");
    CListener aboveListener("above");
    _pGraphics->AddScreenPickable(&below, &belowListener);
    // Registered twice, the first listener not pickable: the second answers.
    _pGraphics->AddScreenPickable(&above, &hidden);
    _pGraphics->AddScreenPickable(&above, &aboveListener);
    Pick(30, 30);
    _pGraphics->RenderScreen(false);
    const std::vector<const SPickRecord*> aPicked = Pick(30, 30);
    ASSERT_EQ(aPicked.size(), 4u);
    EXPECT_EQ(aPicked[0]->_pListener, &worldListener);
    EXPECT_EQ(aPicked[1]->_pListener, &area);
    EXPECT_EQ(aPicked[2]->_pListener, &aboveListener);
    EXPECT_EQ(aPicked[3]->_pListener, &belowListener);
    EXPECT_EQ(Told(), (std::vector<std::string>{"below", "above", "area", "world"}));

    _pGraphics->RemoveAreaPickable(&area);
    _pGraphics->ClearScreenPickables();
    EXPECT_EQ(_pGraphics->GetScreenPickables().GetCount(), 0);
    EXPECT_EQ(Pick(30, 30).size(), 1u);
    _pGraphics->ClearWorldPickables();
    EXPECT_TRUE(Pick(30, 30).empty());
    below.Detach();
    above.Detach();
}

// A pointer that moves onto a button and presses in the same frame finds the button: the
// screen objects are tested where the pointer is now, not where the last draw saw it.
TEST_F(PickingTest, AScreenObjectIsFoundWhereThePointerIsNowNotWhereTheLastDrawSawIt)
{
    MakeGraphics();
    AddView(0, 0, 1024, 768);
    CSquareObject button;
    button.AttachTo(&_pGraphics->GetScreenRoot());
    CListener listener("button");
    _pGraphics->AddScreenPickable(&button, &listener);
    Pick(100, 100);
    _pGraphics->RenderScreen(false);
    const std::vector<const SPickRecord*> aOver = Pick(15, 15);
    ASSERT_EQ(aOver.size(), 1u);
    EXPECT_EQ(aOver[0]->_pListener, &listener);
    // And left behind the moment it leaves.
    _pGraphics->RenderScreen(false);
    EXPECT_TRUE(Pick(100, 100).empty());
    button.Detach();
}

TEST_F(PickingTest, RayPicksViewLookupsDroppedViewsAndDeferredReleases)
{
    MakeGraphics();
    EXPECT_EQ(_pGraphics->FindViewAt(10, 10), nullptr);
    CRenderView* pFirst = AddView(0, 0, 100, 100);
    CRenderView* pSecond = AddView(50, 0, 100, 100);
    EXPECT_EQ(_pGraphics->FindViewAt(100, 100), pFirst);
    EXPECT_EQ(_pGraphics->FindViewAt(120, 10), pSecond);
    EXPECT_EQ(_pGraphics->FindViewAt(151, 10), nullptr);

    // The plain ray pick tests nothing else: a hidden object at 0.5 answers 0.5.
    CWorldObject hidden(0.5f);
    hidden.Hide();
    EXPECT_FLOAT_EQ(_pGraphics->PickInView(&hidden, CVector2(500, 500), pFirst), 0.5f);

    CRenderView stranger;
    _pGraphics->DropListedObject(&stranger);
    EXPECT_EQ(_pGraphics->GetRenderViews().GetCount(), 2);
    _pGraphics->DropListedObject(pSecond);
    EXPECT_EQ(_pGraphics->GetRenderViews().GetCount(), 1);

    const std::int32_t iBefore = CBasicGraphicsObject::GetInstanceCount();
    _pGraphics->ReleaseObject(new CScreenObject(), true);
    EXPECT_EQ(CBasicGraphicsObject::GetInstanceCount(), iBefore + 1);
    Pick(0, 0);
    EXPECT_EQ(CBasicGraphicsObject::GetInstanceCount(), iBefore);
}
