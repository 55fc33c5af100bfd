// Scenes own their objects, propagate transforms, keep a render queue and set lights.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "render/light.h"
#include "render/nullrenderdevice.h"
#include "render/scene.h"

namespace
{
// Counts its deletions.
class CCountedObject : public CTransformObject
{
public:
    // The counter belongs to the test and must outlive the object, because the destructor writes
    // to it.
    explicit CCountedObject(int* pDeleted) : _pDeleted(pDeleted) {}
    ~CCountedObject() override { ++*_pDeleted; }

private:
    int* _pDeleted;
};
}

TEST(SceneTest, DestroyingTheSceneDeletesItsObjectsButNotRemovedOnes)
{
    int iDeleted = 0;
    CCountedObject* pKept = new CCountedObject(&iDeleted);
    {
        // The inner block ends the scene's life early, so the deletions can be counted afterwards.
        CScene scene;
        for (int i = 0; i < 3; ++i)
            scene.AddObject(new CCountedObject(&iDeleted));
        scene.AddObject(pKept);
        // Queued first, so that RemoveObject has a queue entry to take out as well as a place in
        // the tree.
        scene.QueueObject(pKept);
        scene.RemoveObject(pKept);
        // Removal leaves the object's scene pointer as it was; what it clears is the queue entry
        // and the previous link.
        EXPECT_EQ(pKept->GetScene(), &scene);
        EXPECT_TRUE(scene.GetRenderQueue().empty());
        EXPECT_EQ(pKept->GetPrevious(), nullptr);
    }
    // The three unnamed objects. A fourth count would mean the scene had deleted pKept too, and
    // the delete below would be a second one.
    EXPECT_EQ(iDeleted, 3);
    delete pKept;
}

// In the order added, whatever the objects' addresses, so that a frame draws what shares a
// depth the same way on every run; an object added twice is queued once, a removed one not.
TEST(SceneTest, QueueAllObjectsQueuesEachOnceInTheOrderAdded)
{
    CScene scene;
    std::vector<CGraphicsObject*> apMade;
    for (int i = 0; i < 5; ++i)
        apMade.push_back(new CTransformObject());
    // Added from the highest address down, so that address order is the reverse.
    std::vector<CGraphicsObject*> apAdded = apMade;
    std::sort(apAdded.begin(), apAdded.end(), std::greater<>());
    for (CGraphicsObject* pObject : apAdded)
        scene.AddObject(pObject);
    // Adding again must neither move the object nor list it twice.
    scene.AddObject(apAdded[1]);
    scene.RemoveObject(apAdded[3]);
    // Already queued when QueueAllObjects runs, so it must not appear a second time. With number 3
    // removed, 0, 1, 2 and 4 remain.
    scene.QueueObject(apAdded[0]);
    scene.QueueAllObjects();
    const auto& queue = scene.GetRenderQueue();
    EXPECT_EQ(std::vector<CGraphicsObject*>(queue.begin(), queue.end()),
              (std::vector<CGraphicsObject*>{apAdded[0], apAdded[1], apAdded[2], apAdded[4]}));
    // No longer the scene's to delete once removed.
    delete apAdded[3];
}

TEST(SceneTest, UpdateTransformsMovesEveryObjectWithTheRoot)
{
    CScene scene;
    CTransformObject* pParent = new CTransformObject();
    CTransformObject* pChild = new CTransformObject();
    scene.AddObject(pParent);
    // The child hangs below the parent without being added to the scene, so its position shows
    // that the update walks down the tree.
    pChild->AttachTo(pParent);
    scene.GetRoot().SetLocalMatrix(CMatrix4::Translation(1, 0, 0));
    pParent->SetLocalMatrix(CMatrix4::Translation(0, 2, 0));
    pChild->SetLocalMatrix(CMatrix4::Translation(0, 0, 3));
    // World matrices are read after this call. The three translations lie on different axes, so
    // the sum (1, 2, 3) shows that root, parent and child each took part.
    scene.UpdateTransforms();
    EXPECT_EQ(pChild->GetWorldMatrix()->GetTranslation(), CVector3(1, 2, 3));
    // The scene never received the child, so the test deletes it, and unlinks it first so that the
    // parent holds no pointer to it.
    pChild->Detach();
    delete pChild;
}

TEST(SceneTest, HiddenLightsTakeNoIndex)
{
    CScene scene;
    CLight a;
    CLight b;
    CLight c;
    // Only a and c are shown; b keeps the state it was made with, which counts as hidden.
    a.Show();
    c.Show();
    a.SetLightDirection(1, 0, 0);
    c.SetLightDirection(0, 0, 1);
    scene.AddLight(&a);
    scene.AddLight(&b);
    scene.AddLight(&c);
    CNullRenderDevice device;
    EXPECT_EQ(scene.ApplyLights(device), 2);
    std::vector<std::vector<std::uint32_t>> aCalls;
    for (const auto& call : device.GetCalls())
    {
        std::vector<std::uint32_t> aCall = call._aiArgs;
        // Puts a number for the call's name before its arguments: 100 for SetLight, 200 for the
        // rest. {200, 1, 0} is then the second kind of call with index 1 and value 0.
        aCall.insert(aCall.begin(), call._sName == "SetLight" ? 100u : 200u);
        aCalls.push_back(aCall);
    }
    // Light a takes index 0 and c takes index 1, with no gap for b between them. Indices 2 to 7
    // are then switched off, so no light from an earlier frame stays on.
    const std::vector<std::vector<std::uint32_t>> aExpected = {
        {100, 0}, {200, 0, 1}, {200, 1, 0}, {100, 1}, {200, 1, 1}, {200, 2, 0}, {200, 3, 0},
        {200, 4, 0}, {200, 5, 0}, {200, 6, 0}, {200, 7, 0}};
    EXPECT_EQ(aCalls, aExpected);
    EXPECT_EQ(device.GetLight(1)->_direction, CVector3(0, 0, 1));
    // Hidden lights are passed over when applied but stay in the scene's list.
    EXPECT_EQ(scene.GetLights().size(), 3u);
}
