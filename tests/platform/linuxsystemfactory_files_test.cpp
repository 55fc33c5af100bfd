// The platform factory of this system: files, listings, thread variables, locks and devices.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "../foundation/tempfolder.h"
#include "foundation/hostpath.h"
#include "platform/linuxsystemfactory.h"
#include "platform/relativemouse.h"
#include "platform/windowkeyboard.h"
#include "platform/windowmouse.h"
#include "shell/clock.h"
#include "shell/criticalsection.h"
#include "shell/driveinfo.h"
#include "shell/key.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"

namespace
{
// Gives each test a small game folder, an empty user folder and a fresh factory. The folder
// setting and path cache of CHostPath are static and outlast a test, so they are cleared on both
// sides.
class LinuxFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHostPath::ClearCache();
        _pFactory = std::make_unique<CLinuxSystemFactory>();
        _game.Put("gfx/b.dds", "b");
        // The upper-case suffix, the file named just "dds" and the two subfolders are there to
        // catch loose matching in the listing tests.
        _game.Put("gfx/A.DDS", "A");
        _game.Put("gfx/c.dds", "c");
        _game.Put("gfx/dds", "short");
        _game.Put("gfx/sub/x.txt", "x");
        _game.Put("gfx/Other/y.txt", "y");
        CHostPath::SetGameFolder(_game.Path().c_str());
    }
    void TearDown() override
    {
        _pFactory.reset();
        CHostPath::SetGameFolder("");
        CHostPath::ClearCache();
    }

    CTempFolder _game;
    CTempFolder _user;
    // Declared after _user because it uses that folder's path. Members are destroyed in reverse,
    // so the variable goes before the folder does.
    CScopedEnvironment _userDir{"QEV_USER_DIR", _user.Path().c_str()};
    std::unique_ptr<CLinuxSystemFactory> _pFactory;
};

using CNames = std::vector<CString>;
}

TEST_F(LinuxFactoryTest, FilesBySuffixSortedWithoutFolders)
{
    // The suffix is compared with its case, so A.DDS is left out. It is a plain text ending, not
    // an extension: "dds" also matches the file named dds, and an empty suffix matches every file.
    EXPECT_EQ(_pFactory->GetFiles("gfx", ".dds"), (CNames{"b.dds", "c.dds"}));
    EXPECT_EQ(_pFactory->GetFiles("gfx", "dds"), (CNames{"b.dds", "c.dds", "dds"}));
    EXPECT_EQ(_pFactory->GetFiles("gfx", ""), (CNames{"A.DDS", "b.dds", "c.dds", "dds"}));
    EXPECT_EQ(_pFactory->GetFiles("gfx", ".DDS"), (CNames{"A.DDS"}));
    EXPECT_TRUE(_pFactory->GetFiles("nowhere", "").empty());
}

TEST_F(LinuxFactoryTest, FolderPathsAsTheGameWritesThem)
{
    EXPECT_EQ(_pFactory->GetDirectories("gfx"), (CNames{"Other", "sub"}));
    // Case, backslashes and a trailing separator in the folder path are all forgiven, unlike case
    // in the suffix.
    EXPECT_EQ(_pFactory->GetFiles("GFX\\SUB\\", ".txt"), (CNames{"x.txt"}));
    EXPECT_TRUE(_pFactory->GetDirectories("nowhere").empty());
}

TEST_F(LinuxFactoryTest, FilesNotInLeavesOutTheNamedOnes)
{
    EXPECT_EQ(_pFactory->GetFilesNotIn("gfx", {"b.dds", "B.DDS"}, ".dds"), (CNames{"c.dds"}));
}

TEST_F(LinuxFactoryTest, UserFolderCopiesMergeIntoListings)
{
    _user.Put("gfx/d.dds", "d");
    _user.Put("gfx/b.dds", "user b");
    // b.dds is in both folders but is listed once, and d.dds comes from the user folder alone.
    EXPECT_EQ(_pFactory->GetFiles("gfx", ".dds"), (CNames{"b.dds", "c.dds", "d.dds"}));
}

TEST_F(LinuxFactoryTest, ExistsRemoveAndMakeWritable)
{
    EXPECT_TRUE(_pFactory->FileExists("gfx\\b.dds"));
    EXPECT_FALSE(_pFactory->FileExists("gfx\\none.dds"));
    EXPECT_FALSE(_pFactory->FileExists("gfx\\sub\\nothing"));

    // Removing touches the user's copy only; the game folder is read-only.
    _user.Put("interface/messagetypes_custom.txt", "custom");
    _game.Put("interface/messagetypes_custom.txt", "shipped");
    _pFactory->RemoveFile("interface\\messagetypes_custom.txt");
    EXPECT_FALSE(_user.Has("interface/messagetypes_custom.txt"));
    EXPECT_TRUE(_game.Has("interface/messagetypes_custom.txt"));
    // The user's copy is gone by now, so this second removal must pass quietly.
    _pFactory->RemoveFile("interface\\messagetypes_custom.txt");

    _user.Put("settings.txt", "x");
    // Takes the write permission from everyone, so the owner's bit seen below can only come from
    // MakeWritable.
    chmod(_user.Join("settings.txt").c_str(), 0444);
    _pFactory->MakeWritable("settings.txt");
    struct stat status;
    ASSERT_EQ(stat(_user.Join("settings.txt").c_str(), &status), 0);
    EXPECT_NE(status.st_mode & S_IWUSR, 0u);
    // A missing file must be tolerated.
    _pFactory->MakeWritable("missing.txt");
}

TEST_F(LinuxFactoryTest, ThreadVariablesBelongToTheirThread)
{
    // Keeps a reference, not a copy, so the later checks see the stored value itself.
    CString& sValue = _pFactory->GetThreadVariable("name");
    EXPECT_TRUE(sValue.IsEmpty());
    _pFactory->SetThreadVariable("name", "main");
    EXPECT_EQ(sValue, CString("main"));
    CString sSeen;
    std::thread other([&] {
        sSeen = _pFactory->GetThreadVariable("name");
        _pFactory->SetThreadVariable("name", "other");
        // Makes the storage grow by 100 names. Storage that moved its values when growing, or was
        // shared between threads, could break the reference the main thread holds.
        for (int i = 0; i < 100; ++i)
            _pFactory->SetThreadVariable(CString(i), "filler");
    });
    other.join();
    // Read only after the join, so sSeen needs no lock. It is empty because the other thread never
    // sees "main".
    EXPECT_TRUE(sSeen.IsEmpty());
    // The reference taken before stays valid and keeps this thread's value.
    EXPECT_EQ(sValue, CString("main"));
}

TEST_F(LinuxFactoryTest, DriveInfoIsMadeOnce)
{
    CDriveInfo* pFirst = _pFactory->GetDriveInfo();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(_pFactory->GetDriveInfo(), pFirst);
}

TEST_F(LinuxFactoryTest, CriticalSectionsOfOneNameExcludeEachOther)
{
    std::unique_ptr<CCriticalSection> pA(_pFactory->CreateCriticalSection("QUEUE"));
    // A separate object with the same name, which must share its lock with the first.
    std::unique_ptr<CCriticalSection> pB(_pFactory->CreateCriticalSection("QUEUE"));
    std::unique_ptr<CCriticalSection> pOther(_pFactory->CreateCriticalSection("OTHER"));
    pA->Enter();
    std::atomic<int> iResults{0};
    // The tries are made from another thread, since a lock that its holder may enter again would
    // not refuse the holding thread.
    std::thread other([&] {
        if (!pB->TryEnter(0))
            iResults += 1;
        if (pOther->TryEnter(0))
        {
            iResults += 10;
            pOther->Leave();
        }
    });
    other.join();
    pA->Leave();
    // 1 for the refused QUEUE plus 10 for the entered OTHER; any other sum shows which of the two
    // went wrong.
    EXPECT_EQ(iResults, 11);
}

TEST_F(LinuxFactoryTest, DevicesWorkFromWindowMessages)
{
    std::unique_ptr<CKeyboard> pKeyboard(_pFactory->CreateKeyboard());
    std::unique_ptr<CMouse> pMouse(_pFactory->CreateMouse(nullptr, false));
    ASSERT_NE(dynamic_cast<CWindowKeyboard*>(pKeyboard.get()), nullptr);
    ASSERT_NE(dynamic_cast<CWindowMouse*>(pMouse.get()), nullptr);

    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_LCTRL;
    std::vector<CWindowMessage> messages;
    // Turns the SDL event into window messages, which the test then hands to the keyboard itself,
    // as no message loop runs here.
    _pFactory->GetInputHost().TranslateEvent(event, messages);
    // Must stop the test on failure, because messages[0] is read next.
    ASSERT_EQ(messages.size(), 1u);
    pKeyboard->HandleMessage(messages[0].GetMessage(), messages[0].GetWordParam(), messages[0].GetLongParam());
    EXPECT_TRUE(pKeyboard->IsControlDown());
    // The modifier tests of keys read the same state.
    EXPECT_TRUE(CKey(0x25, 0x100).IsCtrlLeft());

    // Kind 1 is the relative mouse; without a display it holds no device and its polls fail.
    SetMouseKind(1);
    std::unique_ptr<CMouse> pRelative(_pFactory->CreateMouse(nullptr, true));
    // The kind is a global setting, so it is put back before the assertion below can leave the
    // test early.
    SetMouseKind(0);
    ASSERT_NE(dynamic_cast<CRelativeMouse*>(pRelative.get()), nullptr);
    EXPECT_EQ(100, pRelative->GetWheelFactor());
    EXPECT_FALSE(pRelative->Update());
}

TEST_F(LinuxFactoryTest, ClocksRunAndTheKeyQueryEndsWithTheFactory)
{
    std::unique_ptr<CClock> pClock(_pFactory->CreateClock());
    ASSERT_NE(pClock, nullptr);
    pClock->Start();
    EXPECT_TRUE(pClock->IsRunning());
    // The clock is still alive here and is destroyed after its factory, so it must not depend on
    // it. TearDown resets the empty pointer again, which does nothing.
    _pFactory.reset();
    EXPECT_EQ(CKey::GetHeldKeyQuery(), nullptr);
}
