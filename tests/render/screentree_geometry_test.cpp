// The graphics object's placement of objects in the 2D trees (to the front, to the back,
// out of the interface objects) and the vertex buffers it builds from point lists.
#include <cstring>

#include "render/primitivebuffer.h"
#include "render/transformobject.h"
#include "sceneobjectstest.h"

using namespace rendertest;

namespace
{
// Adds helpers that read and check sibling lists, and four objects to place in them. The objects
// are members, so they outlive the graphics object that TearDown deletes; tests therefore unlink
// them before they end.
class ScreenTreeTest : public SceneObjectsFixture
{
protected:
    // The children of the parent in drawing order.
    static std::vector<CGraphicsObject*> Children(CGraphicsObject& parent)
    {
        std::vector<CGraphicsObject*> aChildren;
        for (CGraphicsObject* pChild = parent.GetFirstChild(); pChild != nullptr; pChild = pChild->GetNextSibling())
            aChildren.push_back(pChild);
        return aChildren;
    }

    // Every child's previous link is its previous sibling, or the parent for the first.
    static void ExpectLinked(CGraphicsObject& parent)
    {
        // Starts at the parent because a first child's previous link points there, not to null.
        // SendToBack and AttachToScreen relink in the middle of lists, where a wrong back link
        // would not show in Children().
        CGraphicsObject* pPrevious = &parent;
        for (CGraphicsObject* pChild = parent.GetFirstChild(); pChild != nullptr; pChild = pChild->GetNextSibling())
        {
            EXPECT_EQ(pChild->GetPrevious(), pPrevious);
            pPrevious = pChild;
        }
    }

    // Owned by the fixture and never to be deleted by a tree. The tests attach and detach them
    // freely.
    CTransformObject o, a, b, c;
};

// The floats of a vertex from the byte offset on.
std::vector<float> FloatsAt(const CDeviceBuffer& buffer, std::size_t iOffset, std::size_t iCount)
{
    // Copies the bytes instead of casting the pointer, so alignment does not matter. The range is
    // not checked, so callers compare the buffer's size first.
    std::vector<float> afValues(iCount);
    std::memcpy(afValues.data(), buffer.GetBytes() + iOffset, iCount * sizeof(float));
    return afValues;
}

// Reads a colour as raw bits, since some colours, such as 0xFFFFFFFF, are not numbers when read as
// floats and would never compare equal.
std::uint32_t WordAt(const CDeviceBuffer& buffer, std::size_t iOffset)
{
    std::uint32_t iValue = 0;
    std::memcpy(&iValue, buffer.GetBytes() + iOffset, sizeof(iValue));
    return iValue;
}
}

TEST_F(ScreenTreeTest, AttachToScreenMovesARootChildToTheEnd)
{
    CGraphics& graphics = MakeGraphics();
    graphics.AttachToScreenRoot(&o);
    graphics.AttachToScreenRoot(&a);
    graphics.AttachToScreenRoot(&b);
    // With no parent given, the screen root is used, and attaching again moves o from first to
    // last: o, a, b becomes a, b, o.
    graphics.AttachToScreen(&o, nullptr);
    EXPECT_EQ(Children(graphics.GetScreenRoot()), (std::vector<CGraphicsObject*>{&a, &b, &o}));
    ExpectLinked(graphics.GetScreenRoot());
    // A parent given as second argument takes the object as its child, which removes a from the
    // root's list.
    graphics.AttachToScreen(&a, &b);
    EXPECT_EQ(Children(b), std::vector<CGraphicsObject*>{&a});
    // An object is in one tree at a time, so attaching b to the overlay takes it out of the screen
    // tree, leaving just o there.
    graphics.AttachToOverlayRoot(&b);
    EXPECT_EQ(Children(graphics.GetScreenRoot()), std::vector<CGraphicsObject*>{&o});
    EXPECT_EQ(Children(graphics.GetOverlayRoot()), std::vector<CGraphicsObject*>{&b});
    graphics.DetachObject(&b);
    EXPECT_EQ(graphics.GetOverlayRoot().GetFirstChild(), nullptr);
    // The fixture's objects must be out of the trees before TearDown deletes the graphics object
    // and its roots.
    graphics.DetachObject(&o);
    graphics.DetachObject(&a);
}

TEST_F(ScreenTreeTest, SendToBackPutsTheObjectBehindAllButTheFirstChild)
{
    CGraphics& graphics = MakeGraphics();
    CTransformObject parent;
    graphics.AttachToScreenRoot(&parent);
    a.AttachTo(&parent);
    b.AttachTo(&parent);
    o.AttachTo(&parent);
    // The children are a, b, o in drawing order. The first child keeps its place as the rearmost,
    // and o goes in before the second: a, o, b.
    graphics.SendToBack(&o, &parent);
    EXPECT_EQ(Children(parent), (std::vector<CGraphicsObject*>{&a, &o, &b}));
    ExpectLinked(parent);
    // Without a reference the screen root is the parent.
    graphics.AttachToScreenRoot(&c);
    // o is still a child of parent here, so the call must also unlink it there. The root holds
    // parent and c, and o lands between them.
    graphics.SendToBack(&o, nullptr);
    EXPECT_EQ(Children(graphics.GetScreenRoot()), (std::vector<CGraphicsObject*>{&parent, &o, &c}));
    ExpectLinked(graphics.GetScreenRoot());
    // The local parent ends with this function, before the fixture's objects do, so a link left
    // between them would point to a dead object.
    for (CTransformObject* pObject : {&o, &a, &b, &c, &parent})
        pObject->Detach();
}

TEST_F(ScreenTreeTest, SendToBackWithoutASiblingPlaceMakesTheObjectAFirstChild)
{
    CGraphics& graphics = MakeGraphics();
    // A parent left with one child: no second child to stand before.
    CTransformObject parent;
    a.AttachTo(&parent);
    o.AttachTo(&parent);
    // o itself is one of the two children. Once it is taken out just a remains, so there is no
    // second child to go before and o becomes the first.
    graphics.SendToBack(&o, &parent);
    EXPECT_EQ(Children(parent), (std::vector<CGraphicsObject*>{&o, &a}));
    ExpectLinked(parent);
    // A reference without children or siblings.
    CTransformObject lone;
    // With nothing to stand beside, o becomes the child of the reference, and leaves its old
    // parent with a alone.
    graphics.SendToBack(&o, &lone);
    EXPECT_EQ(Children(lone), std::vector<CGraphicsObject*>{&o});
    EXPECT_EQ(Children(parent), std::vector<CGraphicsObject*>{&a});
    ExpectLinked(lone);
    // A reference that is its parent's first child: the object goes before it.
    b.AttachTo(&parent);
    // a has no children but does have a sibling, so it serves as a place in the list and not as a
    // parent. Going before the first child also means changing the parent's first-child link.
    graphics.SendToBack(&o, &a);
    EXPECT_EQ(Children(parent), (std::vector<CGraphicsObject*>{&o, &a, &b}));
    ExpectLinked(parent);
    // A reference between siblings: just before it.
    graphics.SendToBack(&o, &b);
    EXPECT_EQ(Children(parent), (std::vector<CGraphicsObject*>{&a, &o, &b}));
    ExpectLinked(parent);
    // parent and lone are locals that end before these members, so the links must be cut here.
    for (CTransformObject* pObject : {&o, &a, &b})
        pObject->Detach();
}

TEST_F(ScreenTreeTest, RemoveGuiObjectTakesItOutOfTheTreeAndTheListWithoutDeletingIt)
{
    CGraphics& graphics = MakeGraphics();
    // Creating a line object enters it in two places, the list of interface objects and the screen
    // root's children. Removal has to undo both.
    CGraphicsObject* pFirst = graphics.CreateLineObject(nullptr);
    CGraphicsObject* pObject = graphics.CreateLineObject(nullptr);
    // Gives the object a child, to check what becomes of the child's link when its parent is
    // removed.
    a.AttachTo(pObject);
    graphics.RemoveGuiObject(pObject);
    EXPECT_EQ(graphics.GetGuiObjects(), std::vector<CGraphicsObject*>{pFirst});
    EXPECT_EQ(Children(graphics.GetScreenRoot()), std::vector<CGraphicsObject*>{pFirst});
    EXPECT_EQ(a.GetPrevious(), nullptr);
    // Not in the list: nothing changes.
    graphics.RemoveGuiObject(pObject);
    EXPECT_EQ(graphics.GetGuiObjects().size(), 1u);
    // The child's link back is already cut, but the object's own link down is cleared by hand, so
    // that nothing leads to the fixture's a when the object is deleted.
    pObject->SetFirstChild(nullptr);
    // Removal hands the object over to the test, while pFirst stays with the graphics object.
    delete pObject;
}

TEST_F(ScreenTreeTest, VertexStripLayoutsFollowTheListsGiven)
{
    CGraphics& graphics = MakeGraphics();
    const std::vector<CVector3> aPositions = {CVector3(1, 2, 3), CVector3(4, 5, 6)};
    const std::vector<CVector2> aTexCoords = {CVector2(0.25f, 0.75f), CVector2(1, 0)};
    const std::vector<std::uint32_t> aColors = {0xFF102030u, 0x80405060u};
    struct SCase
    {
        bool bColors;
        bool bTexture;
        std::uint32_t iFormat;
        std::uint16_t iStride;
    };
    // An empty list leaves its part out of the vertex. Position and normal take 24 bytes, a colour
    // 4 and a texture coordinate 8, so the strides are 24 + 4 + 8 = 36, 24 + 4 = 28 and 24 + 8 =
    // 32.
    for (const SCase& test : {SCase{true, true, 0x152, 36}, SCase{true, false, 0x52, 28}, SCase{false, true, 0x112, 32}})
    {
        CVertexStrip* pStrip = graphics.CreateVertexStrip(aPositions, test.bTexture ? aTexCoords : std::vector<CVector2>(),
                                                          CMatrix4::Translation(1, 0, 0),
                                                          test.bColors ? aColors : std::vector<std::uint32_t>());
        ASSERT_NE(pStrip, nullptr);
        EXPECT_EQ(pStrip->_iFormat, test.iFormat);
        EXPECT_EQ(pStrip->_iStride, test.iStride);
        EXPECT_EQ(pStrip->_iVertexCount, 2);
        // The matrix is stored beside the vertices and not applied to them: below, the second
        // position still reads 4, 5, 6 and not 5, 5, 6.
        EXPECT_EQ(pStrip->_transform, CMatrix4::Translation(1, 0, 0));
        EXPECT_EQ(pStrip->_pDevice, graphics.GetDevice());
        const CDeviceBuffer& buffer = *pStrip->_pVertexBuffer;
        EXPECT_EQ(buffer.GetSize(), 2u * test.iStride);
        // Reads the second vertex, which also proves the stride. A strip is given no normals, so
        // three ones fill their place.
        EXPECT_EQ(FloatsAt(buffer, test.iStride, 6), (std::vector<float>{4, 5, 6, 1, 1, 1}));
        // Moves past the second vertex's position and normal, then past the colour if there is
        // one. With both parts the colour is at 36 + 24 = 60 and the texture coordinate at 64.
        std::size_t iOffset = test.iStride + 24;
        if (test.bColors)
        {
            EXPECT_EQ(WordAt(buffer, iOffset), 0x80405060u);
            iOffset += 4;
        }
        if (test.bTexture)
        {
            EXPECT_EQ(FloatsAt(buffer, iOffset, 2), (std::vector<float>{1, 0}));
        }
        delete pStrip;
    }
}

TEST_F(ScreenTreeTest, PrimitiveLayoutsTakeTheFirstMatchingRow)
{
    CGraphics& graphics = MakeGraphics();
    CTextureHandler& textures = graphics.GetTextureHandler();
    // Loaded beforehand so that the table can name the ids the primitives should end up with.
    const std::int32_t iFirst = textures.LoadTexture("gfx/white.tga", true);
    const std::int32_t iSecond = textures.LoadTexture("gfx/bar.tga", true);
    const std::vector<CVector3> aPositions = {CVector3(1, 2, 3), CVector3(4, 5, 6), CVector3(7, 8, 9)};
    const std::vector<CVector3> aNormals = {CVector3(0, 0, -1), CVector3(0, 0, 1), CVector3(1, 0, 0)};
    // Four numbers for each vertex: the first pair belongs to the first texture, the second pair
    // to the second.
    const std::vector<std::vector<float>> aTexCoords = {{0.5f, 0.25f, 3, 4}, {1, 0, 5, 6}, {0, 1, 7, 8}};
    struct SCase
    {
        const char* pFirst;
        const char* pSecond;
        std::uint32_t iColor;
        std::uint32_t iFormat;
        std::uint32_t iStride;
        std::int32_t iTextureId;
        std::int32_t iSecondId;
        // The coloured layouts expect 0, 1, 0 here although the normal passed in is 0, 0, 1, so
        // they write a fixed normal. The textured ones carry the given normal and then the
        // coordinates.
        std::vector<float> afSecondVertex;   // its floats after the position
    };
    // In the first row a colour and a lone second name give one texture, which moves into the
    // first place and leaves -1 in the second. The last row has stride 24 + 16 = 40 for two
    // coordinate pairs while its format value stays that of one.
    const SCase aCases[] = {
        {"", "gfx/bar.tga", 0xFF0000FFu, 0x152, 36, iSecond, -1, {0, 1, 0}},
        // Colour 0 fails the first row: the coloured layout, the second name kept second.
        {"", "gfx/bar.tga", 0, 0x52, 28, -1, iSecond, {0, 1, 0}},
        {"gfx/white.tga", "", 0, 0x112, 32, iFirst, -1, {0, 0, 1, 1, 0}},
        {"gfx/white.tga", "gfx/bar.tga", 0, 0x112, 40, iFirst, iSecond, {0, 0, 1, 1, 0, 5, 6}},
    };
    for (const SCase& test : aCases)
    {
        // The four strides differ, so the number in a failure message tells which row it came
        // from.
        SCOPED_TRACE(test.iStride);
        CPrimitiveBuffer* pPrimitive = graphics.CreatePrimitiveObject(aPositions, aNormals, CMatrix4(), test.iColor,
                                                                      test.pFirst, test.pSecond, aTexCoords);
        ASSERT_NE(pPrimitive, nullptr);
        EXPECT_EQ(pPrimitive->_iFormat, test.iFormat);
        EXPECT_EQ(pPrimitive->_iStride, test.iStride);
        EXPECT_EQ(pPrimitive->_iVertexCount, 3u);
        EXPECT_EQ(pPrimitive->_iTextureId, test.iTextureId);
        EXPECT_EQ(pPrimitive->_iSecondTextureId, test.iSecondId);
        const CDeviceBuffer& buffer = *pPrimitive->_pVertexBuffer;
        // Stops the test on a wrong size, because the reads below copy from the buffer without a
        // range check.
        ASSERT_EQ(buffer.GetSize(), 3u * test.iStride);
        EXPECT_EQ(FloatsAt(buffer, test.iStride, 3), (std::vector<float>{4, 5, 6}));
        // Starts 12 bytes in, after the position, and compares as many floats as the row lists.
        EXPECT_EQ(FloatsAt(buffer, test.iStride + 12, test.afSecondVertex.size()), test.afSecondVertex);
        // The colour follows position and normal, at byte 24 of the vertex.
        if (test.iFormat & _FVF_DIFFUSE_)
        {
            EXPECT_EQ(WordAt(buffer, test.iStride + 24), test.iColor);
        }
        // The one layout with both a colour and coordinates: these come after the colour, at 24 +
        // 4 = 28, and use the first pair of the second vertex.
        if (test.iFormat == 0x152)
        {
            EXPECT_EQ(FloatsAt(buffer, test.iStride + 28, 2), (std::vector<float>{1, 0}));
        }
        delete pPrimitive;
    }
}

TEST_F(ScreenTreeTest, ListsThatCannotFeedEveryVertexBuildNothing)
{
    CGraphics& graphics = MakeGraphics();
    const std::vector<CVector3> aPositions = {CVector3(1, 2, 3), CVector3(4, 5, 6)};
    const std::vector<CVector3> aOneNormal = {CVector3(0, 1, 0)};
    const std::vector<std::vector<float>> aShortCoords = {{0, 0}, {1, 1}};
    // Two positions with neither colours nor coordinates match no layout. The next calls give one
    // entry for two vertices, and then no positions at all; a null result stands for a refusal in
    // each case.
    EXPECT_EQ(graphics.CreateVertexStrip(aPositions, {}, CMatrix4(), {}), nullptr);
    EXPECT_EQ(graphics.CreateVertexStrip(aPositions, {CVector2(0, 0)}, CMatrix4(), {}), nullptr);
    EXPECT_EQ(graphics.CreateVertexStrip(aPositions, {}, CMatrix4(), {1u}), nullptr);
    EXPECT_EQ(graphics.CreateVertexStrip({}, {}, CMatrix4(), {1u}), nullptr);
    // The coordinates would do for one texture, so it is the single normal for two positions that
    // stops this one.
    EXPECT_EQ(graphics.CreatePrimitiveObject(aPositions, aOneNormal, CMatrix4(), 0, "a.tga", "", aShortCoords), nullptr);
    // Two texture names take four texture numbers a vertex.
    EXPECT_EQ(graphics.CreatePrimitiveObject(aPositions, {CVector3(), CVector3()}, CMatrix4(), 0, "a.tga", "b.tga",
                                             aShortCoords),
              nullptr);
    EXPECT_TRUE(_pLog->Contains("nothing is built"));
    // The coloured layout needs neither normals nor texture coordinates.
    CPrimitiveBuffer* pColored = graphics.CreatePrimitiveObject(aPositions, {}, CMatrix4(), 0xFFFFFFFFu, "", "", {});
    ASSERT_NE(pColored, nullptr);
    EXPECT_EQ(pColored->_iStride, 28u);
    delete pColored;
    // Set after the other cases, so that their null results come from the lists. The next call has
    // two colours for two positions and would succeed, which leaves the device as the cause, and
    // the log gives a different message.
    Device().SetCreationFails(true);
    EXPECT_EQ(graphics.CreateVertexStrip(aPositions, {}, CMatrix4(), {1u, 2u}), nullptr);
    EXPECT_TRUE(_pLog->Contains("the device made no vertex buffer"));
}

TEST_F(ScreenTreeTest, TextureWithSizeTakesAReferenceAndAnswersTheSize)
{
    CGraphics& graphics = MakeGraphics();
    std::int32_t aiSize[2] = {0, 0};
    // Fills in the size of the 2 by 2 file that the fixture wrote, and takes the first reference
    // on the texture.
    EXPECT_NE(graphics.GetTextureWithSize("gfx/white.tga", aiSize), nullptr);
    EXPECT_EQ(aiSize[0], 2);
    EXPECT_EQ(aiSize[1], 2);
    graphics.LoadTextureByName("gfx/white.tga");
    // One reference from GetTextureWithSize and one from LoadTextureByName. Both names lead to the
    // same cache entry, so the count is 2 and the file is not held twice.
    EXPECT_EQ(RefsOf("gfx/white.tga"), 2);
}
