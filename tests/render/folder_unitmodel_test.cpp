// The folder type builder over a scratch game folder (the generated *.gfx text to the
// byte, file names it skips, the texture record and the singleton holder) and the animated
// unit model built on the types it makes (fall-backs, states, skins, bones and picking).
#include <gtest/gtest.h>

#include "animatedtest.h"
#include "foundation/bytebuffer.h"
#include "render/3dobject.h"
#include "render/3dobjecttype.h"
#include "render/animatedobject.h"
#include "render/animatedunitmodelbase.h"
#include "render/basicgraphicsobject.h"
#include "render/foldertypebuilder.h"
#include "render/scene.h"

using namespace animatedtest;
using namespace rendertest;

namespace
{
using FolderTypeBuilderTest = AnimatedFixture;
using AnimatedUnitModelTest = AnimatedFixture;

// Built from pointer and length, so the buffer needs no closing zero and a comparison covers its
// whole content.
CString Text(const CByteBuffer& buffer)
{
    return CString(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

// Counts deletions through an int that belongs to the test, which must outlive every builder
// pointing at it. The count lets the holder test see exactly when a builder it handed over is
// destroyed.
class CCountedBuilder : public CFolderTypeBuilder
{
public:
    explicit CCountedBuilder(int* pDeleted) : _pDeleted(pDeleted) {}
    ~CCountedBuilder() override { ++*_pDeleted; }

private:
    int* _pDeleted;
};

// An object that keeps what is hung on its bones.
class CBoneObject : public C3DObject
{
public:
    using C3DObject::C3DObject;
    // Remembers only the latest bone and object, as a bare pointer that is not deleted here. The
    // flag is ignored.
    void AttachToBone(const CString& sBone, CGraphicsObject* pObject, bool) override
    {
        _sBone = sBone;
        _pAttached = pObject;
    }
    bool HasBone(const CString& sBone) override { return sBone == "hand"; }
    // Answers nullptr for every name until something is attached, and afterwards for every bone
    // but the latest.
    CGraphicsObject* GetAttachedObject(const CString& sBone) override { return sBone == _sBone ? _pAttached : nullptr; }
    CString _sBone;
    CGraphicsObject* _pAttached = nullptr;
};

// Hands itself to the object as its type. Registered under a model's state names, it makes the
// model's state objects CBoneObjects, which is what the casts in the bone test rely on.
class CBoneType : public C3DObjectType
{
public:
    CGraphicsObject* CreateInstance() override { return new CBoneObject(this); }
};
}

TEST_F(FolderTypeBuilderTest, TheAnimationTypesTextIsWrittenCharacterForCharacter)
{
    WriteGame("gfx/anims/soldier.zyva", ZyvaText(2, 3, 10.0f, 0));
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    ASSERT_NE(builder.GetScriptBuffer(), nullptr);
    // With the C++ escapes resolved, xfile reads gfx\anims\\soldier.zyva: a single separator
    // between the folders and two before the file name, although the folder passed in ends with
    // only one.
    EXPECT_EQ(Text(*builder.GetScriptBuffer()),
              CString("\nobjectTypes = {\n\nanimatedType ={ \n\nname = \"soldier\"\nxfile = \"gfx\\anims\\\\soldier.zyva\"\n}\n\n}\n"));
    // The doubled separator reads as one: the type is made and its animation loaded.
    CAnimatedType* pType = dynamic_cast<CAnimatedType*>(_pGraphics->GetObjectType("soldier"));
    // The cast also gives nullptr for a type of another class, so this check has to stop the test
    // before the pointer is used.
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->GetAnimation().GetFrames().size(), 2u);

    // A folder without animations: the wrapping lines only.
    builder.BuildAnimationTypes("gfx\\none\\", _pGraphics);
    // The same builder runs a second time, so the exact match also shows that the soldier text was
    // replaced and not added to.
    EXPECT_EQ(Text(*builder.GetScriptBuffer()), CString("\nobjectTypes = {\n\n}\n"));
}

TEST_F(FolderTypeBuilderTest, NamesThatWouldBreakTheTextAreSkippedAndLogged)
{
    // A quote would end the quoted name early, a line break would split it, and ".zyva" leaves no
    // name once the extension is gone. The last file is the control that must still get through.
    // POSIX file systems accept such names, Windows does not.
    for (const char* pName : {"quo\"te.zyva", "line\nbreak.zyva", ".zyva", "good.zyva"})
        WriteGame(std::string("gfx/anims/") + pName, ZyvaText(1, 3, 1.0f, 0));
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx/anims", _pGraphics);
    const CString sText = Text(*builder.GetScriptBuffer());
    // The usable file has to survive its skipped neighbours. The next checks look for the mere
    // beginnings "quo" and "line", so a name cut off at the bad character would fail them too.
    EXPECT_NE(sText.Find(CString("name = \"good\"")), std::string::npos);
    EXPECT_EQ(sText.Find(CString("quo")), std::string::npos);
    EXPECT_EQ(sText.Find(CString("line")), std::string::npos);
    EXPECT_EQ(_pGraphics->GetObjectTypeNames().size(), 1u);
    // The message gives the folder as it was passed in, here with a forward slash and no closing
    // separator, and the next one shows the quote inside the name unescaped.
    EXPECT_TRUE(_pLog->Contains("Animation file \".zyva\" of gfx/anims skipped"));
    EXPECT_TRUE(_pLog->Contains("Animation file \"quo\"te.zyva\" of gfx/anims skipped"));
}

TEST_F(FolderTypeBuilderTest, TexturesAreRecordedByBareNameAndTwoScansLeaveTheSameRecord)
{
    // One byte is no DDS image, so the record can only come from the file names.
    WriteGame("gfx/anims/skin.dds", "x");
    WriteGame("gfx/anims/coat.dds", "x");
    // An animation in the same folder must not turn up in the texture record.
    WriteGame("gfx/anims/walk.zyva", ZyvaText(1, 3, 1.0f, 0));
    CFolderTypeBuilder builder;
    builder.BuildTextureTypes("gfx\\anims\\", _pGraphics);
    // A copy, not a reference: the second scan is compared with a snapshot and not with the map it
    // has just changed.
    const std::map<CString, CString> first = builder.GetTexturePaths();
    // The key is the file name without its extension, the value is the folder plus the whole file
    // name.
    EXPECT_EQ(first, (std::map<CString, CString>{{"coat", "gfx\\anims\\coat.dds"}, {"skin", "gfx\\anims\\skin.dds"}}));
    builder.BuildTextureTypes("gfx\\anims\\", _pGraphics);
    EXPECT_EQ(builder.GetTexturePaths(), first);
    EXPECT_EQ(builder.GetGraphics(), _pGraphics);
    // Without the closing separator one is put in.
    CFolderTypeBuilder other;
    // No graphics object is passed, so recording texture paths must work without one.
    other.BuildTextureTypes("gfx\\anims", nullptr);
    EXPECT_EQ(other.GetTexturePath("skin"), CString("gfx\\anims\\skin.dds"));
    // An unknown name gets an empty entry.
    EXPECT_EQ(builder.GetTexturePath("unknown"), CString());
    // Three entries are coat, skin and the "unknown" the lookup has just added. Asking for a name
    // changes the map, so the comparison of the two scans has to come before it.
    EXPECT_EQ(builder.GetTexturePaths().size(), 3u);
}

TEST_F(FolderTypeBuilderTest, TheHolderOwnsWhatItIsGivenAndKeepsTheCurrentOne)
{
    WriteGame("gfx/anims/walk.zyva", ZyvaText(1, 3, 1.0f, 0));
    // The holder is static and shared by all tests of the process. Emptying it makes GetInstance
    // supply its default and not a builder left by an earlier test.
    CFolderTypeBuilder::DestroyInstance();
    // The engine's own builder does nothing.
    CFolderTypeBuilder* pDefault = CFolderTypeBuilder::GetInstance();
    pDefault->BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    // The folder does hold walk.zyva, so a working builder would have written a script and
    // registered a type by now.
    EXPECT_EQ(pDefault->GetScriptBuffer(), nullptr);
    EXPECT_FALSE(_pGraphics->HasObjectTypes());

    int iDeleted = 0;
    CCountedBuilder* pFirst = new CCountedBuilder(&iDeleted);
    // From here the holder owns the builder; the test never deletes it.
    CFolderTypeBuilder::SetInstance(pFirst);
    EXPECT_EQ(CFolderTypeBuilder::GetInstance(), pFirst);
    // Setting the current builder again must not delete it, or the holder would be left with a
    // dangling pointer.
    CFolderTypeBuilder::SetInstance(pFirst);
    EXPECT_EQ(iDeleted, 0);
    // Replacing deletes the previous builder, and setting nullptr below deletes this one, which
    // takes the count from 0 to 1 to 2.
    CFolderTypeBuilder::SetInstance(new CCountedBuilder(&iDeleted));
    EXPECT_EQ(iDeleted, 1);
    CFolderTypeBuilder::SetInstance(nullptr);
    EXPECT_EQ(iDeleted, 2);
    // After nullptr the holder still answers with a builder, so callers need no null check. The
    // last call removes it again for the tests that follow.
    EXPECT_NE(CFolderTypeBuilder::GetInstance(), nullptr);
    CFolderTypeBuilder::DestroyInstance();
}

TEST_F(AnimatedUnitModelTest, StatesWithoutTypesUseTheFallBackModel)
{
    // The knight has only an idle type of its own; the second file supplies the type that its walk
    // and fire fall back to.
    WriteGame("gfx/anims/knight_idle.zyva", ZyvaText(1, 3, 1.0f, 0));
    WriteGame("gfx/anims/dozirori_1_walk.zyva", ZyvaText(2, 3, 1.0f, 0));
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    CScene scene;
    // Taken before the model is made, so the checks measure differences and do not depend on
    // objects alive elsewhere.
    const std::int32_t iBefore = CAnimatedObject::GetLiveCount();
    CAnimatedUnitModelBase* pModel = _pGraphics->CreateUnitModel("knight", &scene, 7);
    EXPECT_EQ(pModel->GetOwnerValue(), 7u);
    // One object for each of idle, walk and fire. Walk and fire share a type but not an object.
    EXPECT_EQ(CAnimatedObject::GetLiveCount(), iBefore + 3);
    const auto typeOf = [&](const char* pState) {
        return dynamic_cast<CAnimatedObject*>(pModel->GetStateObject(pState))->GetAnimatedType()->GetName();
    };
    EXPECT_EQ(typeOf("idle"), CString("knight_idle"));
    EXPECT_EQ(typeOf("walk"), CString("dozirori_1_walk"));
    // No fire type exists under either name, so the walk type is the fall-back here as well.
    EXPECT_EQ(typeOf("fire"), CString("dozirori_1_walk"));
    // Idle is current from the start, without a call of SetAnimation.
    EXPECT_EQ(pModel->GetCurrentObject(), pModel->GetStateObject("idle"));
    // The states follow the model and belong to it, not to the scene.
    for (const char* pState : {"idle", "walk", "fire"})
    {
        EXPECT_EQ(CBasicGraphicsObject::FindParent(pModel->GetStateObject(pState)), pModel);
        EXPECT_EQ(scene.GetObjects().count(pModel->GetStateObject(pState)), 0u);
        EXPECT_FALSE(pModel->GetStateObject(pState)->IsVisible());
    }
    // The test deletes the model itself, and the live count shows that the three state objects go
    // with it.
    delete pModel;
    EXPECT_EQ(CAnimatedObject::GetLiveCount(), iBefore);
}

TEST_F(AnimatedUnitModelTest, TheCurrentStateIsShownOnlyWhileTheModelIs)
{
    WriteGame("gfx/anims/dozirori_1_walk.zyva", ZyvaText(2, 3, 1.0f, 0));
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    CScene scene;
    // No type bears this name, so all three states are made from the walk fall-back and yet remain
    // separate objects.
    CAnimatedUnitModelBase* pModel = _pGraphics->CreateUnitModel("nobody", &scene, 0);
    CGraphicsObject* pWalk = pModel->GetStateObject("walk");
    // Changing the state succeeds on a hidden model but shows nothing; the new object appears only
    // with Show.
    EXPECT_TRUE(pModel->SetAnimation("walk", 0));
    EXPECT_EQ(pModel->GetCurrentObject(), pWalk);
    EXPECT_FALSE(pWalk->IsVisible());
    pModel->Show();
    EXPECT_TRUE(pWalk->IsVisible());
    EXPECT_FALSE(pModel->GetStateObject("idle")->IsVisible());
    // For an unknown state the call fails, yet the name is taken over. The walk object stays
    // current but is hidden, so the model shows nothing.
    EXPECT_FALSE(pModel->SetAnimation("run", 0));
    EXPECT_EQ(pModel->GetStateName(), CString("run"));
    EXPECT_EQ(pModel->GetCurrentObject(), pWalk);
    for (const char* pState : {"idle", "walk", "fire"})
        EXPECT_FALSE(pModel->GetStateObject(pState)->IsVisible()) << pState;
    // The model itself still counts as shown, so a known state appears at once without another
    // Show.
    EXPECT_TRUE(pModel->SetAnimation("fire", 0));
    EXPECT_TRUE(pModel->GetStateObject("fire")->IsVisible());
    pModel->Hide();
    EXPECT_FALSE(pModel->GetStateObject("fire")->IsVisible());
    // The value reaches all the state objects, not just the current one.
    pModel->SetUserValue(3);
    for (const char* pState : {"idle", "walk", "fire"})
        EXPECT_EQ(pModel->GetStateObject(pState)->GetUserValue(), 3);
    delete pModel;
}

TEST_F(AnimatedUnitModelTest, ASkinIsGivenByTheNameTheBuilderRecorded)
{
    WriteGame("gfx/anims/dozirori_1_walk.zyva", ZyvaText(2, 3, 1.0f, 0));
    WriteGame("gfx/anims/blue.dds", "x");
    CFolderTypeBuilder* pBuilder = new CFolderTypeBuilder();
    // A skin name is resolved through the holder's builder, so a local one would not be found. The
    // holder owns it from here, and DestroyInstance at the end deletes it.
    CFolderTypeBuilder::SetInstance(pBuilder);
    pBuilder->BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    pBuilder->BuildTextureTypes("gfx\\anims\\", _pGraphics);
    CScene scene;
    CAnimatedUnitModelBase* pModel = _pGraphics->CreateUnitModel("nobody", &scene, 0);
    // A name the builder has not recorded is refused and must leave the texture of the states as
    // it was.
    EXPECT_FALSE(pModel->SetName("red"));
    EXPECT_EQ(dynamic_cast<CAnimatedObject*>(pModel->GetStateObject("fire"))->GetTextureName(), CString("gfx/skin.tga"));
    // The skin goes to every state object, so a later change of state keeps it.
    EXPECT_TRUE(pModel->SetName("blue"));
    for (const char* pState : {"idle", "walk", "fire"})
        EXPECT_EQ(dynamic_cast<CAnimatedObject*>(pModel->GetStateObject(pState))->GetTextureName(),
                  CString("gfx\\anims\\blue.dds"));
    delete pModel;
    CFolderTypeBuilder::DestroyInstance();
}

TEST_F(AnimatedUnitModelTest, BonesAreTheStatesAndPickingAsksTheIdleType)
{
    CBoneType* pType = new CBoneType();
    // Type names are the model's name, an underscore and the state. All three are registered, so
    // no fall-back comes into play.
    _pGraphics->RegisterObjectType("rider_idle", pType);
    _pGraphics->RegisterObjectType("rider_walk", new CBoneType());
    _pGraphics->RegisterObjectType("rider_fire", new CBoneType());
    CScene scene;
    CAnimatedUnitModelBase* pModel = _pGraphics->CreateUnitModel("rider", &scene, 0);
    // The banner lives on the stack, so those who hold it may only borrow it; deleting the model
    // must leave it alone.
    CTransformObject banner;
    pModel->AttachToBone("hand", &banner, "fire", true);
    EXPECT_EQ(dynamic_cast<CBoneObject*>(pModel->GetStateObject("fire"))->_pAttached, &banner);
    // The object hangs on the fire state alone: the same bone of walk is empty, and a state that
    // does not exist answers nullptr.
    EXPECT_EQ(pModel->GetAttachedObject("hand", "fire"), &banner);
    EXPECT_EQ(pModel->GetAttachedObject("hand", "walk"), nullptr);
    EXPECT_EQ(pModel->GetAttachedObject("hand", "swim"), nullptr);
    // Attaching to an unknown state is dropped; it must not land on the idle object, which is
    // current.
    pModel->AttachToBone("hand", &banner, "swim", true);
    EXPECT_EQ(dynamic_cast<CBoneObject*>(pModel->GetStateObject("idle"))->_pAttached, nullptr);
    EXPECT_TRUE(pModel->HasBone("hand"));
    EXPECT_FALSE(pModel->HasBone("foot"));
    delete pModel;

    // The animated types' picking: a ray through the model's box, wherever the model stands.
    WriteGame("gfx/anims/dozirori_1_walk.zyva",
              "zyva = { frame = { indices = { 0 1 1 } vertices = { 1 0 1 0 0 0 0 0 0 -1 2 -1 0 0 0 0 0 0 } } }");
    CFolderTypeBuilder builder;
    builder.BuildAnimationTypes("gfx\\anims\\", _pGraphics);
    pModel = _pGraphics->CreateUnitModel("nobody", &scene, 0);
    pModel->Show();
    const CMatrix4 view = CMatrix4::Translation(0, 0, 10);
    // The frame's two vertices lie at (1, 0, 1) and (-1, 2, -1), so the box spans -1 to 1 in x and
    // z and 0 to 2 in y. The shift moves its x range to 19 to 21. The single triangle 0 1 1 has no
    // area, so a hit can only come from the box.
    pModel->SetWorldMatrix(CMatrix4::Translation(20, 0, 0));
    // The eye at (0, 0, -10): along x it passes above the box, aimed at it it hits.
    EXPECT_EQ(pModel->HitTest(0, 0, &view, 1, 0, 0, nullptr, 1), -1.0f);
    // Ten steps of (2, 0.1, 1) from the eye lead to (20, 1, 0), the middle of the moved box. With
    // the box left at the origin this ray would miss, so the hit depends on the world matrix.
    EXPECT_EQ(pModel->HitTest(0, 0, &view, 2, 0.1f, 1, nullptr, 1), 1.0f);
    delete pModel;
}
