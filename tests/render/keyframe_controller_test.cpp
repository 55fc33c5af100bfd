// The key-frame controller: keys sampled and blended onto the registered frame matrices,
// the cross-fade between two tracks at t, t + 0.5 and t + 1, the bounds of its tables, the
// growth when sets are merged, and the animation cache loading controllers from X files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "render/animationcontroller.h"
#include "render/animationhandler.h"
#include "render/animationloader.h"
#include "render/keyframeset.h"
#include "render/matrix4.h"
#include "render/xfile.h"
#include "rendertest.h"

namespace
{
// A set named sName that turns "Arm" about z from 0 to fAngle over one second (100 ticks).
std::shared_ptr<const CKeyframedAnimationSet> TurnSet(const char* pName, float fAngle)
{
    SXAnimationSet set;
    set._sName = pName;
    SXAnimation animation;
    animation._sFrame = "Arm";
    SXAnimationKeys keys;
    keys._eType = SXAnimationKeys::_ROTATION_;
    // Times are in ticks, and the constructor's 100 ticks a second make this one second.
    keys._aTimes = {0, 100};
    // Two quaternions, four values per key with w first. They use half the angle: a quarter turn
    // is stored as cos and sin of an eighth, about 0.707 each.
    keys._aValues = {1.0f, 0.0f, 0.0f, 0.0f, std::cos(fAngle / 2), 0.0f, 0.0f, std::sin(fAngle / 2)};
    animation._aKeys.push_back(keys);
    // A single position key holds for the whole period, so (1, 0, 0) shows up as the translation
    // in each expected matrix.
    SXAnimationKeys position;
    position._eType = SXAnimationKeys::_POSITION_;
    position._aTimes = {0};
    position._aValues = {1.0f, 0.0f, 0.0f};
    animation._aKeys.push_back(position);
    set._aAnimations.push_back(animation);
    return std::make_shared<const CKeyframedAnimationSet>(set, 100);
}

void ExpectMatrixNear(const CMatrix4& expected, const CMatrix4& actual)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], 1e-5f) << "row " << i << " column " << j;
}

constexpr float _PI_ = 3.14159265358979f;

std::vector<std::uint8_t> Bytes(const std::string& sText) { return std::vector<std::uint8_t>(sText.begin(), sText.end()); }
}

TEST(KeyframeControllerTest, SamplesKeysOntoTheOutputAndLoops)
{
    CAnimationController controller;
    CMatrix4 arm;
    // The controller writes through this pointer whenever time advances, so the matrix has to live
    // as long as the controller is used.
    ASSERT_TRUE(controller.RegisterAnimationOutput("Arm", &arm));
    EXPECT_FALSE(controller.RegisterAnimationOutput("Arm", &arm)) << "one output a name";
    const auto pSet = TurnSet("Turn", _PI_ / 2);
    // The last key is at 100 ticks and a second has 100, so the period is 1.
    EXPECT_DOUBLE_EQ(pSet->GetPeriod(), 1.0);
    ASSERT_TRUE(controller.RegisterAnimationSet(pSet));
    EXPECT_FALSE(controller.RegisterAnimationSet(pSet));
    controller.SetTrackAnimationSet(0, pSet);
    // A track needs both a set and the enable flag before it moves an output.
    controller.SetTrackEnable(0, true);
    // Halfway between the keys the quarter turn has reached an eighth, PI / 4.
    controller.AdvanceTime(0.5);
    CMatrix4 expected = CMatrix4::RotationZ(_PI_ / 4);
    expected.SetTranslation(CVector3(1.0f, 0.0f, 0.0f));
    ExpectMatrixNear(expected, arm);
    // 1.25 s is a quarter into the second period.
    controller.AdvanceTime(0.75);
    expected = CMatrix4::RotationZ(_PI_ / 8);
    expected.SetTranslation(CVector3(1.0f, 0.0f, 0.0f));
    ExpectMatrixNear(expected, arm);
    // The controller's own clock runs on and does not wrap; the looping happens when the set is
    // sampled.
    EXPECT_DOUBLE_EQ(controller.GetTime(), 1.25);
}

TEST(KeyframeControllerTest, BlendsTracksByWeight)
{
    CAnimationController controller;
    CMatrix4 arm;
    controller.RegisterAnimationOutput("Arm", &arm);
    controller.SetTrackAnimationSet(0, TurnSet("A", _PI_ / 2));
    controller.SetTrackAnimationSet(1, TurnSet("B", 0.0f));
    controller.SetTrackEnable(0, true);
    controller.SetTrackEnable(1, true);
    // Stops just short of the period, since at exactly 1 s the sets would loop to their first key.
    // Track 0 stands at PI / 2 and track 1 at 0, and equal weights give PI / 4.
    controller.AdvanceTime(1.0 - 1e-9);
    CMatrix4 expected = CMatrix4::RotationZ(_PI_ / 4);
    expected.SetTranslation(CVector3(1.0f, 0.0f, 0.0f));
    ExpectMatrixNear(expected, arm);
    // A track of weight 0 takes no part.
    controller.SetTrackWeight(1, 0.0f);
    // A step of 0 still samples and blends again, which is how the changed weight reaches the
    // matrix.
    controller.AdvanceTime(0.0);
    expected = CMatrix4::RotationZ(_PI_ / 2);
    expected.SetTranslation(CVector3(1.0f, 0.0f, 0.0f));
    ExpectMatrixNear(expected, arm);
}

TEST(KeyframeControllerTest, CrossFadeOverOneSecond)
{
    CAnimationController controller;
    // No output is registered, as this test looks at the tracks' weights and speeds and not at
    // matrices.
    controller.RegisterAnimationSet(TurnSet("A", 1.0f));
    controller.RegisterAnimationSet(TurnSet("B", 2.0f));
    std::uint32_t iTrack = 0;
    controller.SetTrackAnimationSet(0, controller.GetAnimationSet(0));
    controller.SetTrackEnable(0, true);
    // iTrack goes in as the track now playing and comes back as the one that took over: 0 becomes
    // 1.
    ASSERT_TRUE(controller.PlayAnimationSet(1, iTrack));
    EXPECT_EQ(iTrack, 1u);
    // Longer than the one-second fade, so the events of the first change have run out before the
    // second begins.
    controller.AdvanceTime(2.0);
    // Back to set 0 on track 0, whose speed and weight have fallen to 0.
    ASSERT_TRUE(controller.PlayAnimationSet(0, iTrack));
    EXPECT_EQ(iTrack, 0u);
    EXPECT_EQ(controller.GetTrack(0)->_pSet, controller.GetAnimationSet(0));
    struct SAt
    {
        // Steps are added up, not absolute: 0, 0.5 and 0.5 look at the fade at its start, middle
        // and end.
        double _fStep;
        float _fOld;            // speed and weight of the old track (1)
        float _fNew;            // of the new track (0)
        bool _bOldEnabled;
    };
    const SAt aSteps[] = {{0.0, 1.0f, 0.0f, true}, {0.5, 0.5f, 0.5f, true}, {0.5, 0.0f, 1.0f, false}};
    for (const SAt& at : aSteps)
    {
        // The old and new weights add up to 1 at each of the three steps, and speed follows
        // weight. The old track is switched off when the fade ends.
        controller.AdvanceTime(at._fStep);
        EXPECT_NEAR(controller.GetTrack(1)->_fWeight, at._fOld, 1e-6f) << controller.GetTime();
        EXPECT_NEAR(controller.GetTrack(1)->_fSpeed, at._fOld, 1e-6f) << controller.GetTime();
        EXPECT_NEAR(controller.GetTrack(0)->_fWeight, at._fNew, 1e-6f) << controller.GetTime();
        EXPECT_NEAR(controller.GetTrack(0)->_fSpeed, at._fNew, 1e-6f) << controller.GetTime();
        EXPECT_EQ(controller.GetTrack(1)->_bEnabled, at._bOldEnabled) << controller.GetTime();
        EXPECT_TRUE(controller.GetTrack(0)->_bEnabled);
    }
    // Events leave the table once they are done. If they stayed, repeated changes would fill it.
    EXPECT_EQ(controller.GetNumPendingEvents(), 0u);
    // An index equal to the number of sets changes nothing.
    EXPECT_FALSE(controller.PlayAnimationSet(2, iTrack));
    // A refused call leaves the caller's track number as it was.
    EXPECT_EQ(iTrack, 0u);
    EXPECT_EQ(controller.GetNumPendingEvents(), 0u);
}

TEST(KeyframeControllerTest, TablesStopAtTheirMaxima)
{
    // The limits are, in order, outputs, sets, tracks and events, so a single output and a single
    // set already fill their tables.
    CAnimationController controller(1, 1, 2, 2);
    CMatrix4 a;
    CMatrix4 b;
    EXPECT_TRUE(controller.RegisterAnimationOutput("A", &a));
    EXPECT_FALSE(controller.RegisterAnimationOutput("B", &b));
    EXPECT_TRUE(controller.RegisterAnimationSet(TurnSet("A", 1.0f)));
    EXPECT_FALSE(controller.RegisterAnimationSet(TurnSet("B", 1.0f)));
    EXPECT_FALSE(controller.RegisterAnimationSet(nullptr));
    EXPECT_TRUE(controller.KeyTrackEnable(0, true, 1.0));
    // With two tracks the valid numbers are 0 and 1.
    EXPECT_FALSE(controller.KeyTrackEnable(2, true, 1.0)) << "no third track";
    // This second event fills the table, so the next call fails for lack of room although its
    // track exists.
    EXPECT_TRUE(controller.KeyTrackSpeed(1, 2.0f, 0.0, 1.0));
    EXPECT_FALSE(controller.KeyTrackWeight(1, 2.0f, 0.0, 1.0)) << "the event table is full";
    EXPECT_FALSE(controller.SetTrackEnable(2, true));
    EXPECT_EQ(controller.GetTrack(2), nullptr);
    EXPECT_EQ(controller.GetAnimationSet(1), nullptr);
    // Clones keep what is held and never fall below it.
    EXPECT_EQ(controller.Clone(0, 1, 2, 2), nullptr);
    // This call and the next each lower one limit below what is held, one set and two events, so
    // no clone is made.
    EXPECT_EQ(controller.Clone(1, 0, 2, 2), nullptr);
    EXPECT_EQ(controller.Clone(1, 1, 2, 1), nullptr);
    // Track 1 has a pending speed event, which a clone with track 0 alone could not carry.
    EXPECT_EQ(controller.Clone(1, 1, 1, 2), nullptr) << "an event of track 1";
    // Stops in the middle of the speed change and before the enable event at 1 s, so both are
    // still pending when the clone is taken.
    controller.AdvanceTime(0.25);
    // The clone is returned as a plain pointer that the caller must free, hence the unique_ptr.
    std::unique_ptr<CAnimationController> pClone(controller.Clone(4, 5, 3, 6));
    ASSERT_NE(pClone, nullptr);
    EXPECT_EQ(pClone->GetMaxNumAnimationOutputs(), 4u);
    EXPECT_EQ(pClone->GetMaxNumAnimationSets(), 5u);
    EXPECT_EQ(pClone->GetMaxNumTracks(), 3u);
    EXPECT_EQ(pClone->GetMaxNumEvents(), 6u);
    // Sets are shared between the two controllers: the same pointer comes back, not a copy.
    EXPECT_EQ(pClone->GetAnimationSet(0), controller.GetAnimationSet(0));
    EXPECT_EQ(pClone->GetNumPendingEvents(), 2u);
    EXPECT_DOUBLE_EQ(pClone->GetTime(), 0.25);
    EXPECT_NEAR(pClone->GetTrack(1)->_fSpeed, controller.GetTrack(1)->_fSpeed, 1e-6f);
}

TEST(KeyframeControllerTest, MergingGrowsToExactlyTheSetsHeld)
{
    auto pController = std::make_unique<CAnimationController>(8, 1, 2, 32);
    pController->RegisterAnimationSet(TurnSet("Own", 1.0f));
    CAnimationController other(8, 3, 2, 32);
    other.RegisterAnimationSet(TurnSet("X", 1.0f));
    other.RegisterAnimationSet(TurnSet("Y", 1.0f));
    CAnimationController* pBefore = pController.get();
    // The unique_ptr is passed by reference, as the merge may replace the controller. After that,
    // plain pointers to the old one, such as pBefore, are good for comparing but not for use.
    ASSERT_TRUE(CAnimationController::AddAnimationSets(pController, other));
    EXPECT_NE(pController.get(), pBefore);
    // One set of its own plus two from the other give 3, and the new limit is the same, with no
    // spare room. The other limits are kept.
    EXPECT_EQ(pController->GetNumAnimationSets(), 3u);
    EXPECT_EQ(pController->GetMaxNumAnimationSets(), 3u);
    EXPECT_EQ(pController->GetMaxNumTracks(), 2u);
    EXPECT_EQ(pController->GetMaxNumAnimationOutputs(), 8u);
    EXPECT_EQ(pController->GetAnimationSetByName("Y"), other.GetAnimationSet(1));
    // Room enough: no clone; the same sets twice: refused.
    auto pRoomy = std::make_unique<CAnimationController>(8, 4, 2, 32);
    pBefore = pRoomy.get();
    ASSERT_TRUE(CAnimationController::AddAnimationSets(pRoomy, other));
    EXPECT_EQ(pRoomy.get(), pBefore);
    // Two sets are held and the limit is 4, so two more would fit: the refusal is due to the
    // repeated sets and not to lack of room.
    EXPECT_FALSE(CAnimationController::AddAnimationSets(pRoomy, other));
}

TEST(KeyframeControllerTest, MatrixKeysPlayAsTheirParts)
{
    SXAnimationSet set;
    SXAnimation animation;
    animation._sFrame = "Arm";
    SXAnimationKeys keys;
    keys._eType = SXAnimationKeys::_MATRIX_;
    keys._aTimes = {0};
    // Scale, then rotation, then translation, with the same scale on each axis, so the matrix can
    // be taken apart and put together again without loss.
    CMatrix4 pose = CMatrix4::Scaling(2.0f, 2.0f, 2.0f) * CMatrix4::RotationY(0.5f) * CMatrix4::Translation(3, 4, 5);
    // Values are stored row by row: entry 12 is m[3][0], the x of the translation.
    for (int i = 0; i < 16; ++i)
        keys._aValues.push_back(pose.m[i / 4][i % 4]);
    animation._aKeys.push_back(keys);
    set._aAnimations.push_back(animation);
    CAnimationController controller;
    CMatrix4 arm;
    controller.RegisterAnimationOutput("Arm", &arm);
    // With a single key at tick 0 there is nothing to interpolate, so the pose is the same at 0.1
    // s as at the start.
    controller.SetTrackAnimationSet(0, std::make_shared<const CKeyframedAnimationSet>(set, 4800));
    controller.SetTrackEnable(0, true);
    controller.AdvanceTime(0.1);
    ExpectMatrixNear(pose, arm);
}

class AnimationCacheTest : public rendertest::GraphicsFixture
{
};

TEST_F(AnimationCacheTest, LoadsXFilesAndLogsRefusals)
{
    rendertest::CScratchFolder folder;
    // The path is relative to the working directory the test is started from. The ASSERT below
    // stops the test if the file isn't found there.
    std::ifstream seed("../fuzz/corpus/x/figure.x", std::ios::binary);
    const std::string sFigure((std::istreambuf_iterator<char>(seed)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(sFigure.empty());
    folder.Write("wave.x", std::vector<std::uint8_t>(sFigure.begin(), sFigure.end()));
    // The unknown block stands on the third line, which is the line number the log has to name.
    const std::string sBad = "xof 0303txt 0032\nFrame {\nBogus { }\n}\n";
    folder.Write("bad.x", std::vector<std::uint8_t>(sBad.begin(), sBad.end()));
    // Too large to be read at all (a sparse file: no disc is used).
    folder.Write("huge.x", Bytes("xof 0303txt 0032\n"));
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(folder.Path("huge.x"), CXFile::_MAX_FILE_SIZE_ + 1);
    CAnimationHandler handler;
    handler.LoadAnimations(folder.Path("").c_str(), {});
    // Three files are in the folder and one loads: a refused file is logged and does not stop the
    // others.
    EXPECT_EQ(handler.GetAnimationCount(), 1);
    // The key is the file name with its ending, while the set's name, "Wave", comes from inside
    // the file.
    CAnimationController* pController = handler.GetAnimationByKey("wave.x");
    ASSERT_NE(pController, nullptr);
    ASSERT_EQ(pController->GetNumAnimationSets(), 1u);
    EXPECT_EQ(pController->GetAnimationSet(0)->GetName(), CString("Wave"));
    EXPECT_EQ(pController->GetMaxNumTracks(), 2u);
    // Loading leaves the first set on track 0 and enabled, so the controller can play without
    // further setup.
    EXPECT_EQ(pController->GetTrack(0)->_pSet, pController->GetAnimationSet(0));
    EXPECT_TRUE(pController->GetTrack(0)->_bEnabled);
    EXPECT_TRUE(_pLog->Contains("bad.x: line 3: unknown block 'Bogus'"));
    EXPECT_TRUE(_pLog->Contains("huge.x: the file is too large"));
}
