// The scene pass (mesh parts batched by texture, translucent and on-top objects after) and
// the screen pass (the 2D trees, the hit list, the screen primitives) on the null device.
#include "rendertest.h"

#include "render/devicetexture.h"
#include "render/meshpart.h"
#include "render/objecttype.h"
#include "render/scene.h"

using namespace rendertest;

namespace
{
// Order is what these tests are about, so their helper classes write into one trace that each test
// owns and compares as a whole.
class GraphicsPassesTest : public GraphicsFixture
{
};

// A mesh part that writes what the pass does with it.
class CTracedPart : public CMeshPart
{
public:
    // Texture and effect key are fixed per part, as these are the values by which the scene pass
    // sorts its parts and decides when to set a technique. The trace is borrowed.
    CTracedPart(std::vector<std::string>* pTrace, std::string sName, std::int32_t iTexture, std::int32_t iEffect)
        : _pTrace(pTrace), _sName(std::move(sName)), _iTexture(iTexture), _iEffect(iEffect)
    {
    }
    std::int32_t GetTextureId() const override { return _iTexture; }
    std::int32_t GetEffectKey() const override { return _iEffect; }
    void ApplyTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*) override
    {
        _pTrace->push_back("technique " + _sName);
    }
    // Written differently from the plain technique, so that the trace shows which of the two ways
    // the pass took and with which name.
    void ApplyNamedTechnique(CRenderDevice&, CTextureHandler&, CMeshRenderParams*, const CString& sName) override
    {
        _pTrace->push_back("named " + sName.ToStdString() + " " + _sName);
    }
    // Reads the depth state at the moment of drawing. The suffix is how a test sees that a part
    // was drawn in the on-top step, as the same part can also be drawn with depth on.
    void Draw(CGraphics&, CRenderDevice& device, CTextureHandler&, CMeshRenderParams*, const CColor*, bool) override
    {
        _pTrace->push_back("draw " + _sName + (device.GetRenderState(_RS_ZENABLE_) == 0 ? " nodepth" : ""));
    }
    // The way used by RenderObjectsWithEffect, where the caller provides the effect; no technique
    // of the part's own is set.
    void DrawSubset(CRenderDevice&) override { _pTrace->push_back("subset " + _sName); }

private:
    std::vector<std::string>* _pTrace;
    std::string _sName;
    std::int32_t _iTexture;
    std::int32_t _iEffect;
};

// A type that hands its parts to the graphics object's list when it loads.
class CPartsType : public CObjectType
{
public:
    // Takes ownership of the parts and deletes them in its destructor. Mesh objects only borrow
    // them, so the type has to stay while such objects are drawn.
    explicit CPartsType(std::vector<CMeshPart*> aParts) : _aParts(std::move(aParts)) {}
    ~CPartsType() override
    {
        for (CMeshPart* pPart : _aParts)
            delete pPart;
    }
    // Called when the type is loaded, which RegisterObjectType does at once.
    void RegisterResources(std::vector<CMeshPart*>& aLoaded) override
    {
        for (CMeshPart* pPart : _aParts)
        {
            // The index is the part's place in the shared list, so it is taken before the part is
            // appended: the first part in an empty list gets 0. Taken after the append, each would
            // be one too high.
            pPart->SetIndex(static_cast<std::int32_t>(aLoaded.size()));
            aLoaded.push_back(pPart);
        }
    }

private:
    std::vector<CMeshPart*> _aParts;
};

// Describes itself to the pass through its list of parts and its flags, and has no Render of its
// own. The parts aren't deleted here, so several objects can use the same one.
class CMeshObject : public CTransformObject
{
public:
    // A null technique name becomes an empty one, and HasTechniqueName is false then, so the
    // part's plain technique is used.
    CMeshObject(CEffectList aParts, bool bTranslucent, bool bOnTop, const char* pTechnique = nullptr)
        : _aParts(std::move(aParts)), _bTranslucent(bTranslucent), _bOnTop(bOnTop),
          _sTechnique(pTechnique != nullptr ? pTechnique : "")
    {
        Show();
    }
    // Points into the object itself, so it is valid for as long as the object lives.
    CEffectList* GetEffectList() override { return &_aParts; }
    bool IsTranslucent() override { return _bTranslucent; }
    bool IsDrawnOnTop() override { return _bOnTop; }
    bool HasTechniqueName() override { return !_sTechnique.IsEmpty(); }
    const CString& GetTechniqueName() override { return _sTechnique; }

private:
    CEffectList _aParts;
    bool _bTranslucent;
    bool _bOnTop;
    CString _sTechnique;
};

// Draws itself: the depth and blend states it saw.
class CSelfDrawnObject : public CTransformObject
{
public:
    // Gives no list of parts, which makes the pass call Render on it.
    CSelfDrawnObject(std::vector<std::string>* pTrace, bool bOnTop) : _pTrace(pTrace), _bOnTop(bOnTop) { Show(); }
    bool IsDrawnOnTop() override { return _bOnTop; }
    void Render(CGraphics*, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t, std::int32_t) override
    {
        _pTrace->push_back("self z=" + std::to_string(pDevice->GetRenderState(_RS_ZENABLE_))
                           + " blend=" + std::to_string(pDevice->GetRenderState(_RS_ALPHABLENDENABLE_)));
    }

private:
    std::vector<std::string>* _pTrace;
    bool _bOnTop;
};

// A screen object with a rectangle of its own that may hide itself while drawn.
class CScreenBox : public CGroupObject
{
public:
    // Every box has a hit area of 100 by 100 on a 1024x768 screen and is visible from the start.
    CScreenBox(std::vector<std::string>* pTrace, std::string sName, bool bHidesItself)
        : CGroupObject(CPoint16Value{1024, 768}), _pTrace(pTrace), _sName(std::move(sName)), _bHides(bHidesItself)
    {
        SetHitSize(100, 100);
        Show();
    }
    void Render(CGraphics*, CRenderDevice*, const CMatrix4*, float, std::uint16_t, std::int32_t) override
    {
        _pTrace->push_back(_sName);
        // Hides after writing to the trace, so the box counts as drawn but is no longer visible
        // when the pass decides on its hit.
        if (_bHides)
            Hide();
    }

private:
    std::vector<std::string>* _pTrace;
    std::string _sName;
    bool _bHides;
};
}

TEST_F(GraphicsPassesTest, EmptyQueueChangesNothing)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    Device().ClearCalls();
    // With nothing queued the pass leaves before its first device call, and it doesn't leave the
    // view set as the current one either.
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    EXPECT_TRUE(Device().GetCalls().empty());
    EXPECT_EQ(graphics.GetCurrentView(), nullptr);
}

TEST_F(GraphicsPassesTest, AmbientNeedsEveryComponent)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    std::vector<std::string> trace;
    scene.AddObject(new CSelfDrawnObject(&trace, false));
    scene.QueueAllObjects();
    // Counts over the whole call log, which isn't cleared here, so the 0 expected first also
    // covers construction.
    const auto ambientCalls = [&]() {
        std::size_t iCount = 0;
        for (const auto& call : Device().GetCalls("SetRenderState"))
            if (call._aiArgs[0] == _RS_AMBIENT_)
                ++iCount;
        return iCount;
    };
    // One zero component, here the fourth, is enough for the ambient colour not to be set at all.
    graphics.SetAmbientColor(1, 1, 1, 0);
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    EXPECT_EQ(ambientCalls(), 0u);
    graphics.SetAmbientColor(1, 0.5f, 0.25f, 1);
    // The object was queued once and is still in the queue, so rendering doesn't empty it. An
    // empty queue would have set no state.
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    EXPECT_EQ(ambientCalls(), 1u);
    // Components are cut off and not rounded: 0.5 x 255 = 127.5 gives 0x7F and 0.25 x 255 = 63.75
    // gives 0x3F.
    EXPECT_EQ(Device().GetRenderState(_RS_AMBIENT_), 0xFFFF7F3Fu);
}

TEST_F(GraphicsPassesTest, SelfDrawnObjectOnTopRestoresDepthAndBlending)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    std::vector<std::string> trace;
    CSelfDrawnObject* pObject = new CSelfDrawnObject(&trace, true);
    scene.AddObject(pObject);
    scene.QueueObject(pObject);
    graphics.BeginFrame(false);
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    // An object on top is drawn with depth off and blending on. Depth has to be on again after the
    // pass, or whatever is drawn next would ignore it.
    EXPECT_EQ(trace, std::vector<std::string>{"self z=0 blend=1"});
    EXPECT_EQ(Device().GetRenderState(_RS_ZENABLE_), 1u);
    // The counter is static and so not tied to one graphics object; the 1 stands for this frame
    // alone.
    EXPECT_EQ(CGraphics::GetSceneObjectsDrawn(), 1u);
}

TEST_F(GraphicsPassesTest, MeshPartsAreBatchedByTextureThenBlendedThenOnTop)
{
    CGraphics& graphics = MakeGraphics();
    std::vector<std::string> trace;
    CTracedPart* pA = new CTracedPart(&trace, "a", 7, 5);
    CTracedPart* pB = new CTracedPart(&trace, "b", 7, 5);
    CTracedPart* pC = new CTracedPart(&trace, "c", 7, -1);
    CTracedPart* pD = new CTracedPart(&trace, "d", 7, 5);
    CTracedPart* pLow = new CTracedPart(&trace, "low", 2, -1);
    CTracedPart* pGlass = new CTracedPart(&trace, "glass", 1, 3);
    // Registering comes before rendering because it loads the type, and loading is what puts the
    // parts into the graphics object's list with their indices.
    graphics.RegisterObjectType("parts", new CPartsType({pA, pB, pC, pD, pLow, pGlass}));
    CScene scene;
    CMeshObject* pFirst = new CMeshObject({pA, pB}, false, false);
    CMeshObject* pSecond = new CMeshObject({pC, pD}, false, false);
    CMeshObject* pThird = new CMeshObject({pLow}, false, false);
    // Glass has the lowest texture number, 1, and would come first if it were batched with the
    // rest. Its place after texture 7 shows that translucent objects are kept out of the batches.
    CMeshObject* pBoth = new CMeshObject({pGlass}, true, true);
    // Shares its part with pThird, so low is drawn twice: once in the batches with depth on and
    // once on top with depth off.
    CMeshObject* pTop = new CMeshObject({pLow}, false, true);
    for (CGraphicsObject* pObject : std::vector<CGraphicsObject*>{pFirst, pSecond, pThird, pBoth, pTop})
    {
        scene.AddObject(pObject);
        scene.QueueObject(pObject);
    }
    graphics.BeginFrame(false);
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    // Texture 2 before texture 7; within 7 queue order, a technique at each change of key;
    // the translucent object that is also on top is blended only.
    const std::vector<std::string> expected = {"draw low",   "technique a", "draw a",     "draw b",
                                               "technique c", "draw c",     "technique d", "draw d",
                                               "technique glass", "draw glass", "technique low", "draw low nodepth"};
    EXPECT_EQ(trace, expected);
    // Objects are counted and not parts: 7 draws, but 5 objects. The one that is both translucent
    // and on top counts once.
    EXPECT_EQ(CGraphics::GetSceneObjectsDrawn(), 5u);

    trace.clear();
    // Runs over the queue still filled from above, in the same order as the normal pass.
    graphics.RenderObjectsWithEffect(&scene, pFirst->GetWorldMatrix(), pFirst->GetWorldMatrix(), nullptr, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"subset low", "subset a", "subset b", "subset c", "subset d",
                                               "subset glass", "subset low"}));
}

// Objects of one effect with techniques of their own (the city view's unlit sky among its lit
// houses): each is drawn with its own, not with the one of the object before it.
TEST_F(GraphicsPassesTest, ObjectsOfOneEffectAreDrawnEachWithItsOwnTechnique)
{
    CGraphics& graphics = MakeGraphics();
    std::vector<std::string> trace;
    CTracedPart* pSky = new CTracedPart(&trace, "sky", 4, 6);
    CTracedPart* pHouse = new CTracedPart(&trace, "house", 4, 6);
    graphics.RegisterObjectType("parts", new CPartsType({pSky, pHouse}));
    CScene scene;
    // All five parts have texture 4 and effect key 6, so neither value gives a reason to change
    // the technique. What differs is the name alone, and the fourth object has none.
    for (CGraphicsObject* pObject : std::vector<CGraphicsObject*>{
             new CMeshObject({pSky}, false, false, "NoLighting"), new CMeshObject({pHouse}, false, false, "NoGlow"),
             new CMeshObject({pHouse}, false, false, "NoGlow"), new CMeshObject({pHouse}, false, false),
             new CMeshObject({pHouse}, false, false, "TGlowAndTexture")})
        scene.AddObject(pObject);
    scene.QueueAllObjects();
    graphics.BeginFrame(false);
    graphics.RenderObjects(graphics.GetMainView(), &scene);
    // The second NoGlow house follows one with the same name and needs no new technique. The house
    // without a name sets the plain one again, as it would otherwise be drawn with NoGlow.
    const std::vector<std::string> expected = {"named NoLighting sky", "draw sky",         "named NoGlow house",
                                               "draw house",           "draw house",       "technique house",
                                               "draw house",           "named TGlowAndTexture house", "draw house"};
    EXPECT_EQ(trace, expected);
}

TEST_F(GraphicsPassesTest, ScreenHitsFollowDrawingOrderAndHiddenObjectsStayOut)
{
    CGraphics& graphics = MakeGraphics();
    std::vector<std::string> trace;
    CScreenBox* pParent = new CScreenBox(&trace, "parent", false);
    CScreenBox* pHider = new CScreenBox(&trace, "hider", true);
    CScreenBox* pChild = new CScreenBox(&trace, "child", false);
    CScreenBox* pOverlay = new CScreenBox(&trace, "overlay", false);
    CBasicGraphicsObject* pAlwaysThere = new CBasicGraphicsObject();
    pAlwaysThere->Show();
    pParent->AttachTo(&graphics.GetScreenRoot());
    pHider->AttachTo(&graphics.GetScreenRoot());
    pChild->AttachTo(pParent);
    pAlwaysThere->AttachTo(pParent);
    pOverlay->AttachTo(&graphics.GetOverlayRoot());
    // A group's hit test reads its world translation as the rectangle's corner: the centre
    // of the screen is (0, 0) there.
    pParent->SetPosition(CIntPair(512, 384));
    // Comes before the passes because they do the hit test while drawing, against the cursor
    // position given here. The position is kept for later passes.
    graphics.PickObjects(CVector2(10, 10));
    graphics.BeginFrame(false);
    graphics.RenderScreen(false);
    graphics.RenderOverlay(false);
    graphics.EndFrame();
    // Children are drawn right after their parent and before its next sibling, so child comes
    // before hider although it was attached later.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent", "child", "hider", "overlay"}));
    std::vector<CGraphicsObject*> aHits(graphics.GetScreenHits().begin(), graphics.GetScreenHits().end());
    // The base object answers -1 wherever the cursor is, which counts as a hit.
    EXPECT_EQ(aHits, (std::vector<CGraphicsObject*>{pParent, pChild, pAlwaysThere, pOverlay}));
    // The hider is included, as it was drawn before it hid itself, and so is the base object,
    // which writes nothing to the trace: 5 drawn, 4 hit.
    EXPECT_EQ(CGraphics::GetScreenObjectsDrawn(), 5u);
    // A new screen pass starts the list again.
    graphics.RenderScreen(true);
    // Parent, child and the base object. The hider is hidden by now, and the overlay entry is gone
    // because only the screen tree was drawn again.
    EXPECT_EQ(graphics.GetScreenHits().GetCount(), 3);
    // The screen pass must leave depth writes on, or the next scene would be drawn without filling
    // the depth buffer.
    EXPECT_EQ(Device().GetRenderState(_RS_ZWRITEENABLE_), 1u);
    // The test made these objects and attached them by hand, so it deletes them itself, the
    // children before their parent.
    for (CGraphicsObject* pObject : std::vector<CGraphicsObject*>{pChild, pAlwaysThere, pParent, pHider, pOverlay})
        delete pObject;
}

TEST_F(GraphicsPassesTest, ScreenPrimitivesNeedTwoVerticesAndGoWithTheirOwner)
{
    CGraphics& graphics = MakeGraphics();
    // Just the addresses matter: they are the keys by which primitives are removed, and the values
    // are never read.
    int iOwner = 0;
    int iOther = 0;
    graphics.AddScreenPrimitive({CVector3(0, 0, 0)}, &iOwner, CMatrix4());
    EXPECT_TRUE(graphics.GetScreenPrimitives().empty());
    graphics.AddScreenPrimitive({CVector3(0, 0, 0), CVector3(1, 0, 0)}, &iOwner, CMatrix4());
    graphics.AddScreenPrimitive({CVector3(0, 0, 0), CVector3(1, 0, 0), CVector3(0, 1, 0), CVector3(1, 1, 0)}, &iOther,
                                CMatrix4());
    ASSERT_EQ(graphics.GetScreenPrimitives().size(), 2u);
    // The fourth vertex's normal is the cross product of its neighbours' edges.
    const float* pFloats = reinterpret_cast<const float*>(
        graphics.GetScreenPrimitives()[1]->_pVertexBuffer->GetBytes() + 3 * 32 + 12);
    EXPECT_EQ(CVector3(pFloats[0], pFloats[1], pFloats[2]), CVector3(0, 0, 1));
    Device().ClearCalls();
    graphics.RenderScreen(true);
    const auto aDraws = Device().GetCalls("DrawPrimitive");
    ASSERT_EQ(aDraws.size(), 2u);
    // Argument 2 is the number of triangles, which is the number of vertices less 2: 2 vertices
    // give 0 and 4 give 2. The call is made even for 0.
    EXPECT_EQ(aDraws[0]._aiArgs[2], 0u);
    EXPECT_EQ(aDraws[1]._aiArgs[2], 2u);
    // Removes by owner, so the primitive of iOther stays.
    graphics.RemoveScreenPrimitives(&iOwner);
    EXPECT_EQ(graphics.GetScreenPrimitives().size(), 1u);

    // A device that cannot make the buffer gets no primitive.
    Device().SetCreationFails(true);
    // Three vertices are enough, so the failed buffer is the one reason why the list doesn't grow.
    graphics.AddScreenPrimitive({CVector3(0, 0, 0), CVector3(1, 0, 0), CVector3(0, 1, 0)}, &iOwner, CMatrix4());
    EXPECT_EQ(graphics.GetScreenPrimitives().size(), 1u);
}

TEST_F(GraphicsPassesTest, ScreenStatesAndTheHalfPixelProjection)
{
    CGraphics& graphics = MakeGraphics();
    // Sets up everything the 2D pass depends on in one call: no depth test, no lighting,
    // unfiltered textures and a projection and viewport as wide as the screen.
    graphics.SetScreenRenderStates();
    EXPECT_EQ(Device().GetRenderState(_RS_ZENABLE_), 0u);
    EXPECT_EQ(Device().GetRenderState(_RS_LIGHTING_), 0u);
    EXPECT_EQ(Device().GetSamplerState(0, _SAMP_MINFILTER_), static_cast<std::uint32_t>(_TEXF_POINT_));
    EXPECT_EQ(Device().GetTransform(_TS_PROJECTION_), CMatrix4::OrthoRH(1024, 768, 0, 1));
    EXPECT_EQ(Device().GetViewport()._iWidth, 1024u);
}

TEST_F(GraphicsPassesTest, RenderToTextureNeedsARenderTarget)
{
    CGraphics& graphics = MakeGraphics();
    CScene scene;
    graphics.GetTextureHandler().AddTexture(
        "plain", Device().CreateTexture(4, 4, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_), CIntPair(4, 4));
    graphics.GetTextureHandler().AddTexture(
        "target", Device().CreateTexture(4, 4, 1, _TEXTURE_RENDER_TARGET_, _FMT_A8R8G8B8_), CIntPair(4, 4));
    // Clears the log after the textures are made, so that the counts below start with the first
    // attempt to render.
    Device().ClearCalls();
    // An unknown name and a texture that isn't a render target are both passed over before the
    // device's target is touched.
    graphics.RenderToTexture(&scene, "missing", graphics.GetMainView());
    graphics.RenderToTexture(&scene, "plain", graphics.GetMainView());
    EXPECT_EQ(Device().CountCalls("SetRenderTarget"), 0u);
    graphics.RenderToTexture(&scene, "target", graphics.GetMainView());
    // One call to switch to the texture and one to switch back, made even though the scene is
    // empty.
    EXPECT_EQ(Device().CountCalls("SetRenderTarget"), 2u);
    // Each scene begun on the device has been ended, so the next frame can begin its own.
    EXPECT_EQ(Device().GetSceneDepth(), 0);
}
