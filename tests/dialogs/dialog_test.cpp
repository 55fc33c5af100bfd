// The dialog base on the GUI harness: the buttons reach the derived handlers, the screen's
// poll asks IsValid before the closed flag and deletes what is done in the next poll, and a
// missing type or button is survived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/dialog.h"
#include "dialogtest.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/textbox.h"

namespace
{
// Counts the calls of its handlers and checks; IsValid answers as told and may close.
class CProbeDialog : public CDialog
{
public:
    CProbeDialog(CGameIdler* pIdler, const char* pType, std::vector<std::string>& asCalls)
        : CDialog(pIdler, CString(pType)), _asCalls(asCalls)
    {
    }
    ~CProbeDialog() override { _asCalls.push_back("deleted"); }
    void OnAgree() override
    {
        _asCalls.push_back("agree");
        Close();
    }
    void OnDecline() override
    {
        _asCalls.push_back("decline");
        Close();
    }
    bool IsValid() override
    {
        _asCalls.push_back(IsClosed() ? "valid?closed" : "valid?");
        if (_bCloseInValid)
            Close();
        return _bValid;
    }

    bool _bValid = true;
    bool _bCloseInValid = false;

private:
    std::vector<std::string>& _asCalls;
};

class DialogBaseTest : public ::testing::Test
{
protected:
    DialogBaseTest() : _Harness(nullptr, &dialogtest::MakeManager), _Screen(_Harness) {}

    void SetUp() override
    {
        ASSERT_TRUE(dialogtest::ReadDialogTypes(_Harness));
        _Harness.Frame();
    }

    // The frame's order in game: the GUI (clicks), then the dialogs' poll.
    void Frame()
    {
        _Harness.Frame();
        _Screen.Poll();
    }

    guiharness::CGuiHarness _Harness;
    dialogtest::CTestScreen _Screen;
};
}

TEST_F(DialogBaseTest, APlainNoticeClosesOnEitherButtonAndGoesInTheNextPoll)
{
    for (const char* pButton : {"AgreeButton", "DeclineButton"})
    {
        SCOPED_TRACE(pButton);
        auto* pNotice = new CDialog(&_Screen, CString("DefaultDialog"));
        ASSERT_TRUE(pNotice->HasWindow());
        CDialogWindow* pWindow = pNotice->GetWindow();
        EXPECT_TRUE(pWindow->IsShown());
        // The window keeps its type's position.
        EXPECT_EQ(pNotice->GetPosition(), CIntPair(100, 100));
        pNotice->SetTitle(CString("A notice"));
        EXPECT_EQ(pWindow->FindTextBox(CString("Title"))->GetText(), CString("A notice"));
        _Screen.AddDialog(pNotice);
        Frame();
        ASSERT_TRUE(_Screen.Holds(pNotice));

        dialogtest::ClickOn(_Harness, *pWindow->FindButton(CString(pButton)));
        EXPECT_TRUE(pNotice->IsClosed());
        // Still listed and on screen until the poll after the click.
        EXPECT_TRUE(_Screen.Holds(pNotice));
        EXPECT_FALSE(pWindow->IsClosed());
        _Screen.Poll();
        EXPECT_FALSE(_Screen.Holds(pNotice));
        // The window was closed with the dialog; the manager drops it in its next update.
        _Harness.Frame();
        EXPECT_FALSE(_Harness.Manager().HasObject(pWindow));
        EXPECT_TRUE(_Screen._apPosted.empty());
    }
}

TEST_F(DialogBaseTest, TheButtonsReachTheDerivedHandlersAndTwoDialogsStayApart)
{
    std::vector<std::string> asFirst;
    std::vector<std::string> asSecond;
    auto* pFirst = new CProbeDialog(&_Screen, "DefaultDialog", asFirst);
    auto* pSecond = new CProbeDialog(&_Screen, "DefaultDialog", asSecond);
    pSecond->SetPosition(CIntPair(500, 400));
    EXPECT_EQ(pSecond->GetPosition(), CIntPair(500, 400));
    _Screen.AddDialog(pFirst);
    _Screen.AddDialog(pSecond);
    Frame();
    asFirst.clear();
    asSecond.clear();

    dialogtest::ClickOn(_Harness, *pSecond->GetDeclineButton());
    _Screen.Poll();
    EXPECT_EQ(asSecond, (std::vector<std::string>{"decline", "valid?closed", "deleted"}));
    EXPECT_EQ(asFirst, (std::vector<std::string>{"valid?"}));
    EXPECT_TRUE(_Screen.Holds(pFirst));
    EXPECT_FALSE(pFirst->IsClosed());

    dialogtest::ClickOn(_Harness, *pFirst->GetAgreeButton());
    _Screen.Poll();
    EXPECT_EQ(asFirst, (std::vector<std::string>{"valid?", "agree", "valid?closed", "deleted"}));
    EXPECT_TRUE(_Screen._apDialogs.empty());
    // The probes write into this test's lists: none may outlive them.
    _Screen.DeleteDialogs();
}

TEST_F(DialogBaseTest, IsValidRunsBeforeTheClosedFlagIsRead)
{
    struct SCase
    {
        bool bValid;
        bool bCloseInValid;
        bool bKept;
    };
    const SCase aCases[] = {
        {true, false, true},    // nothing happened
        {true, true, false},    // a deadline closed it inside the check: gone in the same poll
        {false, false, false},  // the subject is gone: removed without a handler
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.bValid << c.bCloseInValid);
        std::vector<std::string> asCalls;
        auto* pDialog = new CProbeDialog(&_Screen, "DefaultDialog", asCalls);
        pDialog->_bValid = c.bValid;
        pDialog->_bCloseInValid = c.bCloseInValid;
        EXPECT_EQ(pDialog->Update(), c.bKept);
        EXPECT_EQ(asCalls, std::vector<std::string>{"valid?"});
        _Screen.AddDialog(pDialog);
        _Screen.Poll();
        EXPECT_EQ(_Screen.Holds(pDialog), c.bKept);
        _Screen.DeleteDialogs();
        // No handler ran: nothing was agreed or declined.
        for (const std::string& sCall : asCalls)
            EXPECT_TRUE(sCall != "agree" && sCall != "decline") << sCall;
    }
}

TEST_F(DialogBaseTest, AMissingTypeIsLoggedAndTheDialogEndsAtItsFirstPoll)
{
    std::vector<std::string> asCalls;
    auto* pDialog = new CProbeDialog(&_Screen, "NoSuchDialog", asCalls);
    EXPECT_FALSE(pDialog->HasWindow());
    EXPECT_TRUE(_Harness.Log().Contains(CString("NoSuchDialog")));
    EXPECT_EQ(pDialog->GetAgreeButton(), nullptr);
    // Every operation is harmless without a window.
    pDialog->SetTitle(CString("t"));
    pDialog->SetDescription(CString("d"));
    pDialog->SetPosition(CIntPair(1, 2));
    pDialog->Show();
    pDialog->Hide();
    pDialog->BringToFront();
    pDialog->MoveToTop();
    pDialog->SetLeftIcon(CString("dlg_icon"));
    _Screen.AddDialog(pDialog);
    _Screen.Poll();
    // IsValid still had its say first (a proposal declines there).
    EXPECT_EQ(asCalls, (std::vector<std::string>{"valid?", "deleted"}));
}

TEST_F(DialogBaseTest, ATypeWithoutButtonsIsAcceptedAndLeavesThemUnbound)
{
    auto* pDialog = new CDialog(&_Screen, CString("ButtonlessDialog"));
    ASSERT_TRUE(pDialog->HasWindow());
    EXPECT_EQ(pDialog->GetAgreeButton(), nullptr);
    EXPECT_EQ(pDialog->GetDeclineButton(), nullptr);
    _Screen.AddDialog(pDialog);
    Frame();
    EXPECT_TRUE(_Screen.Holds(pDialog));
    CDialogWindow* pWindow = pDialog->GetWindow();
    _Screen.DeleteDialogs();
    EXPECT_TRUE(pWindow->IsClosed());
}

TEST_F(DialogBaseTest, AnIconTakesAShieldsPlaceAndHideShowReachTheWholeWindow)
{
    auto* pDialog = new CDialog(&_Screen, CString("DefaultDialog"));
    CDialogWindow* pWindow = pDialog->GetWindow();
    ASSERT_NE(pWindow, nullptr);
    pDialog->SetRightIcon(CString("dlg_icon"));
    ASSERT_NE(pWindow->GetRightIcon(), nullptr);
    EXPECT_TRUE(pWindow->GetRightIcon()->IsShown());
    CIcon* pShield = pWindow->FindShield(CString("RightShield"));
    ASSERT_NE(pShield, nullptr);
    EXPECT_FALSE(pShield->IsShown());
    pDialog->Hide();
    EXPECT_FALSE(pWindow->IsShown());
    EXPECT_FALSE(pWindow->FindShield(CString("LeftShield"))->IsShown());
    pDialog->Show();
    pDialog->BringToFront();
    EXPECT_TRUE(pWindow->IsShown());
    _Screen.AddDialog(pDialog);
}
