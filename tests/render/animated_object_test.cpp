// The animated objects of an animated type on the null device: phases from the type's own
// generator, the clock's time once a graphics frame, textures held only while shown, the
// colour mask's name, the play-once removal, and the effects at locators: placed, started
// and restarted on the effect start frame, and destroyed with their object.
#include <gtest/gtest.h>

#include "animatedtest.h"
#include "foundation/random.h"
#include "render/animatedobject.h"
#include "render/basicgraphicsobject.h"
#include "render/flareobject.h"
#include "render/flaretype.h"
#include "render/scene.h"
#include "render/texturehandler.h"

using namespace animatedtest;
using namespace rendertest;

namespace
{
using AnimatedObjectTest = AnimatedFixture;

// An object that counts how often its effect is started again.
class CRestartCounter : public CTransformObject
{
public:
    // Counts the calls and restarts nothing, so the number of effect start frames reached can be
    // read off directly.
    void RespawnDead() override { ++_iRestarts; }
    int _iRestarts = 0;
};

// The last row of the matrix is the translation: the locator sits at (0, 3, 0), three above the
// origin of the object.
const std::string LOCATOR = "locatorname = \"muzzle\" locatormatrix = { 1 0 0 0 0 1 0 0 0 0 1 0 0 3 0 1 }\n";
}

TEST_F(AnimatedObjectTest, PhasesComeFromTheTypesOwnGeneratorSeededWith42)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    // A second generator with the same seed foretells the phases. The comparison is exact, so each
    // object must take one number, in the order of creation; an additional draw by the type would
    // shift the phases after it.
    CRandom expected;
    expected.Seed(42);
    for (int i = 0; i < 3; ++i)
    {
        CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(pType->CreateInstance());
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->GetPhase(), expected.NextFloat() * 5.0f) << i;
        delete pObject;
    }
    EXPECT_EQ(CAnimatedObject::GetLiveCount(), 0);
}

TEST_F(AnimatedObjectTest, TheClockGivesTheTimeOnceAGraphicsFrameAndAnUpdateLastsUntilTheNext)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(pType->CreateInstance());
    pObject->Show();
    // Presenting begins a new graphics frame, and the first Animate in it takes the clock's time.
    // The 5 set below is therefore overwritten by 100 plus the phase.
    _pGraphics->Present();
    CTestFactory::s_fNow = 100.0;
    pObject->SetTime(5.0f);
    pObject->Animate();
    EXPECT_EQ(pObject->GetTime(), 100.0f + pObject->GetPhase());
    // Still the same graphics frame: the clock has been read already, so the time set by hand
    // stays until the next Present.
    pObject->SetTime(5.0f);
    pObject->Animate();
    EXPECT_EQ(pObject->GetTime(), 5.0f);
    _pGraphics->Present();
    pObject->Animate();
    EXPECT_EQ(pObject->GetTime(), 100.0f + pObject->GetPhase());
    delete pObject;
}

// The expected names fit two steps: each ".tga" becomes "_col", then "or.tga" is added at the end.
// "a.tga.tga" turns into "a_col_col" and then "a_col_color.tga"; a name without ".tga" merely gets
// the ending.
TEST_F(AnimatedObjectTest, TheMaskOfATextureReplacesEveryTga)
{
    struct SCase
    {
        const char* pTexture;
        const char* pMask;
    };
    for (const SCase& test : {SCase{"unit.tga", "unit_color.tga"}, SCase{"a.tga.tga", "a_col_color.tga"},
                              SCase{"gfx/anims/skin.dds", "gfx/anims/skin.ddsor.tga"}})
        EXPECT_EQ(CAnimatedObject::MaskName(test.pTexture), CString(test.pMask)) << test.pTexture;
}

TEST_F(AnimatedObjectTest, ThePlainTextureIsHeldOnlyWhileShownAndSetNameTakesNone)
{
    _pGame->Write("game/gfx/skin.tga", MakeTga32(2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}));
    _pGame->Write("game/gfx/other.tga", MakeTga32(2, 2, {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00}));
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    // This load is the test's own reference to the second texture. It keeps the texture loaded,
    // and the counts further down include it.
    const std::int32_t iOther = textures.LoadTexture("gfx/other.tga", true);
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(pType->CreateInstance());
    EXPECT_EQ(pObject->GetTextureName(), CString("gfx/skin.tga"));
    EXPECT_EQ(pObject->GetTexture(), nullptr);
    pObject->Show();
    ASSERT_NE(pObject->GetTexture(), nullptr);
    const std::int32_t iSkin = textures.GetTextureId("gfx/skin.tga");
    EXPECT_EQ(textures.GetRefCount(iSkin), 1);

    EXPECT_FALSE(pObject->SetName(""));
    EXPECT_EQ(pObject->GetTextureName(), CString("gfx/skin.tga"));
    // A name not loaded: drawn without a texture; a loaded one: used, without a reference.
    EXPECT_TRUE(pObject->SetName("gfx/none.tga"));
    EXPECT_EQ(pObject->GetTexture(), nullptr);
    // The object held the only reference to the old texture, so changing the name while shown
    // unloads it.
    EXPECT_EQ(textures.GetTextureId("gfx/skin.tga"), -1);
    EXPECT_TRUE(pObject->SetName("gfx/other.tga"));
    EXPECT_EQ(pObject->GetTexture(), textures.GetTexture(iOther));
    // SetName took no reference, so Hide must not give one back: the count stays at the test's 1.
    // Releasing here would unload a texture the test still holds.
    pObject->Hide();
    EXPECT_EQ(textures.GetRefCount(iOther), 1);
    // Showing again takes a reference of the object's own, which makes 2; deleting the object
    // while it is shown returns it.
    pObject->Show();
    EXPECT_EQ(textures.GetRefCount(iOther), 2);
    delete pObject;
    EXPECT_EQ(textures.GetRefCount(iOther), 1);
}

TEST_F(AnimatedObjectTest, TheColouredWayLoadsTheBaseAndItsMaskAndDrawsWithTheColours)
{
    _pGame->Write("game/gfx/unit.tga", MakeTga32(2, 2, {0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080}));
    _pGame->Write("game/gfx/unit_color.tga", MakeTga32(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000}));
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0, "", "gfx/unit.tga"));
    CAnimatedType* pType = MakeType("two", "gfx/two.zyva");
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(pType->CreateInstance());
    // The alphas passed in are dropped: 0.5 and 0 both come back as 1 in the stored colours. The
    // return value is the third colour.
    const CColor third = pObject->SetColors(CColor(1, 0, 0, 0.5f), CColor(0, 1, 0, 0.2f), CColor(0, 0, 1, 0));
    EXPECT_EQ(third.GetBlue(), 1.0f);
    EXPECT_TRUE(pObject->IsColored());
    EXPECT_EQ(pObject->GetColor1(), CVector4(1, 0, 0, 1));
    EXPECT_EQ(pObject->GetColor3(), CVector4(0, 0, 1, 1));
    pObject->Show();
    EXPECT_NE(pObject->GetBaseTexture(), nullptr);
    EXPECT_NE(pObject->GetMaskTexture(), nullptr);
    CTextureHandler& textures = _pGraphics->GetTextureHandler();
    EXPECT_EQ(textures.GetRefCount(textures.GetTextureId("gfx/unit_color.tga")), 1);
    pObject->Hide();
    // Both textures are gone after Hide, so the coloured way holds its two references only while
    // shown, like the plain one.
    EXPECT_EQ(textures.GetTextureId("gfx/unit.tga"), -1);
    EXPECT_EQ(textures.GetTextureId("gfx/unit_color.tga"), -1);
    delete pObject;
}

TEST_F(AnimatedObjectTest, APlayOnceObjectLeavesItsSceneOnTheLastFrameAndIsThenDeleted)
{
    WriteGame("gfx/two.zyva", ZyvaText(2, 3, 10.0f, 0));
    MakeType("two", "gfx/two.zyva");
    CScene scene;
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(_pGraphics->CreateObject("two", &scene));
    ASSERT_NE(pObject, nullptr);
    pObject->SetPlayOnce();
    // Hands the object to the graphics, which deletes it once it has finished; the test must not
    // delete it itself.
    _pGraphics->AddTimedObject(pObject, &scene);
    // Frame 0 keeps it; the last frame takes it out.
    pObject->SetTime(0.05f);
    pObject->Animate();
    EXPECT_EQ(scene.GetObjects().count(pObject), 1u);
    EXPECT_FALSE(pObject->IsFinished());
    // At 10 frames a second 0.15 is frame 1, the last of two. No Present comes in between, so the
    // clock does not replace the times set here.
    pObject->SetTime(0.15f);
    pObject->Animate();
    EXPECT_EQ(scene.GetObjects().count(pObject), 0u);
    EXPECT_FALSE(pObject->IsVisible());
    EXPECT_TRUE(pObject->IsFinished());
    // Only this call deletes the object. Until then the pointer is valid, which the checks above
    // rely on; after it the pointer dangles.
    _pGraphics->UpdateTimedObjects();
    EXPECT_EQ(CAnimatedObject::GetLiveCount(), 0);
    EXPECT_EQ(_pGraphics->GetTimedObjectCount(), 0);
}

TEST_F(AnimatedObjectTest, EffectsAtLocatorsFollowThemStartByKindAndRestartOnTheEffectFrame)
{
    WriteGame("gfx/gun.zyva", ZyvaText(3, 3, 10.0f, 1, LOCATOR));
    MakeType("gun", "gfx/gun.zyva");
    ReadGfxText(*_pGraphics, "objectTypes = { flareType = { name = \"smoke\" } }");
    CScene scene;
    CAnimatedObject* pObject = dynamic_cast<CAnimatedObject*>(_pGraphics->CreateObject("gun", &scene));
    pObject->Show();
    pObject->SetLocalMatrix(CMatrix4::Translation(10, 0, 0));
    scene.UpdateTransforms();

    // No such locator: nothing happens to the effect.
    CGraphicsObject* pStray = _pGraphics->CreateObject("smoke", &scene);
    pObject->AttachAtLocator("barrel", pStray, 0);
    EXPECT_EQ(pObject->GetAttached("barrel"), nullptr);
    EXPECT_EQ(scene.GetObjects().count(pStray), 1u);
    EXPECT_EQ(pStray->GetUserValue(), -1);

    struct SCase
    {
        std::int32_t iKind;
        std::uint32_t iEmitted;
        std::size_t iParticles;
    };
    // The number passed to AttachAtLocator is not the kind the flare ends up with: 0 gives 1, 1
    // gives 2, 4 gives 6 and 5 stays 5. With 3 the flare gets kind 0 and no particles, yet it is
    // still attached.
    for (const SCase& test : {SCase{0, 1, 72}, SCase{1, 2, 72}, SCase{4, 6, 3}, SCase{5, 5, 48}, SCase{3, 0, 0}})
    {
        SCOPED_TRACE(test.iKind);
        CFlareObject* pFlare = dynamic_cast<CFlareObject*>(_pGraphics->CreateObject("smoke", &scene));
        ASSERT_NE(pFlare, nullptr);
        pObject->AttachAtLocator("muzzle", pFlare, test.iKind);
        EXPECT_EQ(pFlare->GetKind(), test.iEmitted);
        EXPECT_EQ(pFlare->GetParticles().size(), test.iParticles);
        EXPECT_TRUE(pFlare->IsTranslucent());
        EXPECT_EQ(pFlare->GetUserValue(), 2);
        // The flare's local matrix is the locator's place carried through the object's: (0, 3, 0)
        // moved by (10, 0, 0).
        EXPECT_EQ(pFlare->GetLocalMatrix()->GetTranslation(), CVector3(10, 3, 0));
        // Owned by the animated object now: out of the scene's objects.
        EXPECT_EQ(scene.GetObjects().count(pFlare), 0u);
    }
    // Made outside the scene and handed over by the attachment: the animated object deletes it, so
    // the test does not.
    CRestartCounter* pCounter = new CRestartCounter();
    pObject->AttachAtLocator("muzzle", pCounter, 7);
    ASSERT_EQ(pObject->GetAttached("muzzle")->GetUserValue(), 2);
    // Switched off so that the check after the loop shows Animate switching it on again.
    pCounter->SetInView(false);
    pObject->SetLocalMatrix(CMatrix4::Translation(0, 0, 7));
    scene.UpdateTransforms();
    // Three frames at 10 a second last 0.3, so the times select frames 0, 1, 2 and, in the second
    // round, 1 again. The effect start frame is 1.
    for (float fTime : {0.05f, 0.15f, 0.25f, 0.45f})
    {
        pObject->SetTime(fTime);
        pObject->Animate();
    }
    // Frame 1 came twice (0.15 and 0.45): two restarts.
    EXPECT_EQ(pCounter->_iRestarts, 2);
    EXPECT_TRUE(pCounter->IsInView(nullptr));
    EXPECT_EQ(pCounter->GetWorldMatrix()->GetTranslation(), CVector3(0, 3, 7));

    // Counted before the destruction: the seven are the object, five flares and the counter. The
    // stray was never attached, so it outlives them and is destroyed on its own.
    const std::int32_t iBefore = CBasicGraphicsObject::GetInstanceCount();
    _pGraphics->DestroyObject(pObject, &scene);
    // The object and its six effects.
    EXPECT_EQ(CBasicGraphicsObject::GetInstanceCount(), iBefore - 7);
    _pGraphics->DestroyObject(pStray, &scene);
}
