// The bundled interface files hold every dialog type the game opens, each with the children
// the dialogs bind, and the message settings window with its six children.
#include <gtest/gtest.h>

#include <string>

#include "dialogtest.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "windowcontract.h"

// Loads the game's own interface files through a harness whose manager is built by
// dialogtest::MakeManager, then creates each listed type by name and looks up its children. Child
// lookups use EXPECT, so one run reports each missing child, while a file that fails to load or a
// type that yields no window ends the test at once. The message settings window is checked last,
// through a list of child kinds and names.
TEST(DialogInterface, EveryDialogTypeAndTheMessageSettingWindowHaveTheirChildren)
{
    guiharness::CGuiHarness harness(nullptr, &dialogtest::MakeManager);
    for (const char* pFile : {"/interface/dialogs.gui", "/interface/ingame.gui"})
        ASSERT_TRUE(harness.ReadGuiFile((std::string(QEV_GAME_DIR) + pFile).c_str())) << pFile;
    // The downcast holds because MakeManager, given to the harness above, returns a
    // CQevGuiManager; another factory would make it undefined behaviour.
    auto& manager = static_cast<CQevGuiManager&>(harness.Manager());
    for (const char* pType : {"DefaultDialog", "DefaultConfirm", "DefaultDiplomacyDialog", "ShieldedInformationDialog",
                              "DefaultPopup", "DefaultSpyDialog", "SellProvDialog", "WarSubsidyDialog",
                              "OfferLoanDialog", "DefaultInfoDialog"})
    {
        // Adds the type's name to failures in this pass, since the checks below are the same for
        // each type.
        SCOPED_TRACE(pType);
        CDialogWindow* pWindow = manager.CreateDialogWindow(CString(pType), &harness.Scene());
        // Must stay an ASSERT: the lines below dereference pWindow.
        ASSERT_NE(pWindow, nullptr);
        EXPECT_NE(pWindow->FindTextBox(CString("Title")), nullptr);
        EXPECT_NE(pWindow->FindTextBox(CString("Description")), nullptr);
        EXPECT_NE(pWindow->FindButton(CString("AgreeButton")), nullptr);
        // A notice has one button and no shields.
        if (std::string(pType) != "DefaultInfoDialog")
        {
            EXPECT_NE(pWindow->FindButton(CString("DeclineButton")), nullptr);
            EXPECT_NE(pWindow->FindShield(CString("LeftShield")), nullptr);
            EXPECT_NE(pWindow->FindShield(CString("RightShield")), nullptr);
        }
        pWindow->Close();
    }
    using guiharness::EWindowChild;
    std::string sProblems;
    // The returned window is ignored; the verdict rests on sProblems, which starts empty and must
    // still be empty afterwards.
    guiharness::MakeWindow(manager, "MessageSettingWindow",
                           {{EWindowChild::_BUTTON_, "ok_button"},
                            {EWindowChild::_BUTTON_, "cancel_button"},
                            {EWindowChild::_INSTANT_TEXT_BOX_, "title_text"},
                            {EWindowChild::_CHECK_BOX_, "log_button"},
                            {EWindowChild::_CHECK_BOX_, "popup_button"},
                            {EWindowChild::_CHECK_BOX_, "onmap_button"}},
                           sProblems, &harness.Scene());
    EXPECT_TRUE(sProblems.empty()) << sProblems;
}
