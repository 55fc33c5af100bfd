// Types and objects through the graphics object: lookups, removal, creation, release,
// destruction, timed objects and the loading of types by category.
#include "rendertest.h"

#include "render/light.h"
#include "render/lighttype.h"
#include "render/materialinfo.h"
#include "render/objecttype.h"
#include "render/scene.h"

using namespace rendertest;

namespace
{
// Deletions are watched through a counter outside the objects, as a pointer can't be looked at any
// more once the object it names has been deleted.
class GraphicsObjectsTest : public GraphicsFixture
{
};

// Counts its deletions.
class CCountedObject : public CTransformObject
{
public:
    // The counter is borrowed and written to in the destructor, so it has to outlive the object.
    explicit CCountedObject(int* pDeleted) : _pDeleted(pDeleted) {}
    ~CCountedObject() override { ++*_pDeleted; }
    bool IsFinished() override { return _bFinished; }
    // The time starts at -1, which no elapsed time can be, so an object that was never updated can
    // be told from one updated at 0.
    void SetTime(float fTime) override { _fTime = fTime; }
    float GetTime() override { return _fTime; }

    // Public so that a test can decide when the object counts as finished.
    bool _bFinished = false;

private:
    int* _pDeleted;
    float _fTime = -1.0f;
};

// Makes counted objects; remembers its loads.
class CCountingType : public CObjectType
{
public:
    // Load type 0 is the default. The types made by these tests without a category of their own
    // all have it.
    explicit CCountingType(int* pDeleted, std::uint32_t iLoadType = 0) : _pDeleted(pDeleted) { SetLoadType(iLoadType); }
    // Both overloads make the same kind of object, so the counts don't depend on which one the
    // graphics object calls.
    CGraphicsObject* CreateInstance() override { return new CCountedObject(_pDeleted); }
    CGraphicsObject* CreateInstance(const CPoint16Value&) override { return new CCountedObject(_pDeleted); }
    // Counts calls, not successes, and then goes on to the base class so that the type is really
    // loaded. Without that call the count would go up but IsLoaded could not be relied on.
    void Load(CGraphics* pGraphics) override
    {
        ++_iLoads;
        CObjectType::Load(pGraphics);
    }

    int _iLoads = 0;

private:
    int* _pDeleted;
};

// The least a pick list entry needs. The tests use it to see that an object's entry disappears
// together with the object, so being hovered has no effect.
class CListener : public CPickListener
{
public:
    void SetMouseOver() override {}
    bool IsPickable() const override { return true; }
};
}

TEST_F(GraphicsObjectsTest, FontLookupPrefersFontsOverBitmapFonts)
{
    CGraphics& graphics = MakeGraphics();
    CMaterialInfo* pFont = new CMaterialInfo();
    CMaterialInfo* pBitmap = new CMaterialInfo();
    CMaterialInfo* pOnlyBitmap = new CMaterialInfo();
    graphics.AddFont("Main_14", pFont);
    graphics.AddBitmapFont("Main_14", pBitmap);
    graphics.AddBitmapFont("FPS_Font", pOnlyBitmap);
    EXPECT_EQ(graphics.GetFont("Main_14"), pFont);
    // Found among the bitmap fonts because no font has that name. Main_14 is in both lists and
    // gives the font, and main_14 differs in case alone and gives null, so names are compared
    // exactly.
    EXPECT_EQ(graphics.GetFont("FPS_Font"), pOnlyBitmap);
    EXPECT_EQ(graphics.GetFont("main_14"), nullptr);
}

TEST_F(GraphicsObjectsTest, RemovingATwiceRegisteredNameRemovesTheFirst)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    CCountingType* pFirst = new CCountingType(&iDeleted);
    CCountingType* pSecond = new CCountingType(&iDeleted);
    graphics.AddSpriteType("button", pFirst);
    graphics.AddSpriteType("button", pSecond);
    EXPECT_EQ(graphics.GetSpriteType("button"), pFirst);
    // Each name given removes one entry, not all entries of that name, and a name that isn't there
    // is passed over. The second button, hidden behind the first until now, is then what the
    // lookup finds.
    graphics.RemoveSpriteTypes({"button", "missing"});
    EXPECT_EQ(graphics.GetSpriteType("button"), pSecond);
    EXPECT_TRUE(graphics.HasSpriteType("button"));

    CCountingType* pObjectType = new CCountingType(&iDeleted);
    // Registering loads the type at once, which the count of 1 below shows. AddObjectType merely
    // lists it, as the test of the load categories relies on.
    graphics.RegisterObjectType("unit", pObjectType);
    graphics.RegisterObjectType("unit", new CCountingType(&iDeleted));
    EXPECT_EQ(pObjectType->_iLoads, 1);
    EXPECT_EQ(graphics.GetObjectType("unit"), pObjectType);
    // Both entries are kept and listed although they share a name; the lookup gives the earlier
    // one.
    EXPECT_EQ(graphics.GetObjectTypeNames(), (std::vector<CString>{"unit", "unit"}));
    graphics.RemoveObjectTypes({"unit"});
    EXPECT_EQ(graphics.GetObjectTypeNames().size(), 1u);
}

TEST_F(GraphicsObjectsTest, UnknownTypeNamesGiveNoObject)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    // A name without a type is answered with null and a line in the log, not with an exception, so
    // callers have to check the result. The scene must not be given an entry for the object that
    // wasn't made.
    EXPECT_EQ(graphics.CreateObject("nothing", &scene), nullptr);
    EXPECT_EQ(graphics.CreateGuiObject("nothing", nullptr, false, ""), nullptr);
    EXPECT_EQ(graphics.CreateLight("MapSetLight"), nullptr);
    // A text object of an unknown type name gets a type made for it.
    EXPECT_NE(graphics.CreateTextGuiObject("nothing", "", "", "", 0, 0, 0, 0, nullptr, 0, false), nullptr);
    EXPECT_TRUE(_pLog->Contains("No object type named \"nothing\"."));
    EXPECT_TRUE(scene.GetObjects().empty());
}

TEST_F(GraphicsObjectsTest, GuiObjectsGoUnderTheRightRoot)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    graphics.AddSpriteType("panel", new CCountingType(&iDeleted));
    CGraphicsObject* pOnScreen = graphics.CreateGuiObject("panel", nullptr, false, "");
    // The overlay flag wins over the parent: pOnScreen is passed as parent, yet the object ends up
    // under the overlay root. That is also why pChild, made after it, is the first child of
    // pOnScreen.
    CGraphicsObject* pOnOverlay = graphics.CreateGuiObject("panel", pOnScreen, true, "");
    CGraphicsObject* pChild = graphics.CreateGuiObject("panel", pOnScreen, false, "");
    EXPECT_EQ(graphics.GetScreenRoot().GetFirstChild(), pOnScreen);
    EXPECT_EQ(graphics.GetOverlayRoot().GetFirstChild(), pOnOverlay);
    EXPECT_EQ(pOnScreen->GetFirstChild(), pChild);
    EXPECT_EQ(graphics.GetGuiObjects().size(), 3u);
    CGraphicsObject* pChart = graphics.CreatePieChart(nullptr);
    // Without a parent the chart goes under the screen root too, behind the objects already there.
    EXPECT_EQ(pOnScreen->GetNextSibling(), pChart);
    graphics.ReleaseAllTypesAndObjects();
    // The parent and its child are both in the list of GUI objects, and exactly 3 deletions mean
    // that neither was deleted twice. The chart isn't a counted object and so doesn't add to the
    // number.
    EXPECT_EQ(iDeleted, 3);
    EXPECT_EQ(graphics.GetScreenRoot().GetFirstChild(), nullptr);
    EXPECT_FALSE(graphics.HasSpriteType("panel"));
}

TEST_F(GraphicsObjectsTest, DeferredReleaseWaitsForThePickPass)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    graphics.AddSpriteType("panel", new CCountingType(&iDeleted));
    CGraphicsObject* pObject = graphics.CreateGuiObject("panel", nullptr, false, "");
    CListener listener;
    graphics.AddScreenPickable(pObject, &listener);
    // Shown first, so that the hidden state checked below is the work of the release.
    pObject->Show();
    // With true the object is hidden and taken out of the pick list and the tree at once, but
    // deleted later. The pointer therefore stays valid until the next PickObjects, which empties
    // the release queue.
    graphics.ReleaseObject(pObject, true);
    EXPECT_FALSE(pObject->IsVisible());
    EXPECT_EQ(iDeleted, 0);
    EXPECT_TRUE(graphics.GetScreenPickables().IsEmpty());
    EXPECT_EQ(graphics.GetScreenRoot().GetFirstChild(), nullptr);
    graphics.PickObjects(CVector2(5, 5));
    EXPECT_EQ(iDeleted, 1);
    EXPECT_TRUE(graphics.GetReleaseQueue().IsEmpty());

    // An object the graphics object does not list is still hidden and deleted.
    CCountedObject* pStranger = new CCountedObject(&iDeleted);
    graphics.AddScreenPickable(pStranger, &listener);
    // With false the deletion happens within the call, and pStranger must not be used after it.
    graphics.ReleaseObject(pStranger, false);
    EXPECT_EQ(iDeleted, 2);
    EXPECT_TRUE(graphics.GetScreenPickables().IsEmpty());
}

TEST_F(GraphicsObjectsTest, DestroyObjectTakesItOutOfItsSceneOrTheGivenOne)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    graphics.AddObjectType("unit", new CCountingType(&iDeleted));
    CScene scene;
    CGraphicsObject* pObject = graphics.CreateObject("unit", &scene);
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetScene(), &scene);
    CListener listener;
    graphics.AddWorldPickable(pObject, &listener);
    // Puts the object into the render queue as well. If destruction left it there, the next pass
    // over the scene would follow a pointer to a deleted object.
    scene.QueueObject(pObject);
    // Without a scene given, the object's own scene is used, the one CreateObject put it in.
    graphics.DestroyObject(pObject, nullptr);
    EXPECT_EQ(iDeleted, 1);
    EXPECT_TRUE(scene.GetObjects().empty());
    EXPECT_TRUE(scene.GetRenderQueue().empty());
    EXPECT_TRUE(graphics.GetWorldPickables().IsEmpty());

    CCountedObject* pLoose = new CCountedObject(&iDeleted);
    // Attached to the root by hand and never added to the scene, so the scene is named in the call
    // below.
    pLoose->AttachTo(&scene.GetRoot());
    graphics.DestroyObject(pLoose, &scene);
    EXPECT_EQ(iDeleted, 2);
    EXPECT_EQ(scene.GetRoot().GetFirstChild(), nullptr);
}

TEST_F(GraphicsObjectsTest, TimedObjectsGetTheirOwnElapsedTimeAndGoWhenFinished)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    CScene scene;
    CCountedObject* pFirst = new CCountedObject(&iDeleted);
    CCountedObject* pDone = new CCountedObject(&iDeleted);
    scene.AddObject(pFirst);
    scene.AddObject(pDone);
    CTestFactory::s_fNow = 10.0;
    // The time of this call becomes the object's start time. With the clock at 10 here, at 12 for
    // pSecond and at 15 for the update, they are given 5 and 3 seconds.
    graphics.AddTimedObject(pFirst, &scene);
    CTestFactory::s_fNow = 12.0;
    CCountedObject* pSecond = new CCountedObject(&iDeleted);
    scene.AddObject(pSecond);
    graphics.AddTimedObject(pSecond, &scene);
    pDone->_bFinished = true;
    graphics.AddTimedObject(pDone, &scene);
    EXPECT_TRUE(pFirst->IsVisible());
    CTestFactory::s_fNow = 15.0;
    // A finished object is removed from the scene and deleted in the same update, which leaves 2
    // of the 3 scene objects and 2 of the 3 records.
    graphics.UpdateTimedObjects();
    EXPECT_EQ(pFirst->GetTime(), 5.0f);
    EXPECT_EQ(pSecond->GetTime(), 3.0f);
    EXPECT_EQ(iDeleted, 1);
    EXPECT_EQ(graphics.GetTimedObjectCount(), 2);
    EXPECT_EQ(scene.GetObjects().size(), 2u);
    // Destroyed by other means: the record leaves the list with it.
    graphics.DestroyObject(pSecond, &scene);
    EXPECT_EQ(graphics.GetTimedObjectCount(), 1);
    // Nothing is checked afterwards; the update just has to run without touching the object
    // destroyed above.
    graphics.UpdateTimedObjects();
}

TEST_F(GraphicsObjectsTest, TypesLoadByCategoryAndTheLoadingBarNeverStepsByZero)
{
    CGraphics& graphics = MakeGraphics();
    int iDeleted = 0;
    CCountingType* pAlways = new CCountingType(&iDeleted, 0);
    CCountingType* pFrontEnd = new CCountingType(&iDeleted, 1);
    CCountingType* pInGame = new CCountingType(&iDeleted, 2);
    graphics.AddSpriteType("always", pAlways);
    graphics.AddSpriteType("front", pFrontEnd);
    graphics.AddObjectType("game", pInGame);
    // Loads category 0 alone, despite its name. The other two stay unloaded until LoadTypes is
    // called with their number.
    graphics.LoadAllTypes();
    EXPECT_EQ(pAlways->_iLoads, 1);
    EXPECT_EQ(pFrontEnd->_iLoads, 0);
    EXPECT_EQ(pInGame->_iLoads, 0);
    // Nothing of category 2 is loaded yet, so this also covers unloading types that never were.
    graphics.UnloadTypes(2);
    graphics.LoadTypes(1);
    EXPECT_EQ(pFrontEnd->_iLoads, 1);
    EXPECT_TRUE(pFrontEnd->IsLoaded());
    // The change from one category to the other: the old one is unloaded before the new one is
    // loaded. Sprite types and object types are both covered, as front is one and game the other.
    graphics.UnloadTypes(1);
    graphics.LoadTypes(2);
    EXPECT_FALSE(pFrontEnd->IsLoaded());
    EXPECT_TRUE(pInGame->IsLoaded());
    // Loading must leave the scissor test off, or later drawing would be cut to the scissor
    // rectangle.
    EXPECT_EQ(Device().GetRenderState(_RS_SCISSORTESTENABLE_), 0u);
}

TEST_F(GraphicsObjectsTest, LightsAndRenderViewsBelongToTheGraphicsObject)
{
    CGraphics& graphics = MakeGraphics();
    CLightType* pType = new CLightType();
    graphics.AddLightType("CityLight0", pType);
    CScene scene;
    CLight* pLight = graphics.CreateLight("CityLight0", &scene);
    ASSERT_NE(pLight, nullptr);
    EXPECT_EQ(scene.GetLights().size(), 1u);
    // The second point of the rectangle is a size and not a corner: the height is 200, where a
    // corner at y = 200 would give 200 - 20 = 180.
    CRenderView* pView = graphics.CreateRenderView(CRect16(CPoint16(10, 20), CPoint16(300, 200)), CVector3(0, 0, -5),
                                                   CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.8f, 1.5f, 1.0f,
                                                   100.0f, false);
    EXPECT_EQ(pView->GetX(), 10u);
    EXPECT_EQ(pView->GetHeight(), 200u);
    EXPECT_FALSE(pView->IsActive());
    EXPECT_EQ(graphics.GetRenderViews().GetCount(), 1);
    graphics.DropListedObject(pView);
    EXPECT_TRUE(graphics.GetRenderViews().IsEmpty());
    // The scene drops its pointers before the graphics object deletes the lights, so it never
    // holds one to a deleted light.
    scene.ClearLights();
    graphics.DeleteAllLights();
}
