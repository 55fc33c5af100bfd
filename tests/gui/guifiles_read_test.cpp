// Reading whole interface description files: which of two types of one name wins (in one
// block, also by letter case, and across files), what a broken text block leaves, values a
// mod could make unsafe, window children, and the bundled core.gui.
#include "guitest.h"

#include <fstream>
#include <sstream>

#include "gui/buttontype.h"
#include "gui/icontype.h"
#include "gui/instanttextboxtype.h"
#include "gui/listboxtype.h"
#include "gui/scrollbartype.h"
#include "gui/textboxtype.h"
#include "gui/windowtype.h"
#include "render/maptextinfo.h"

using guitest::GuiFixture;

// Feeds interface description text to the manager, then looks up the resulting types by name and
// class and counts what was logged. A text is read under a file name, interface/test.gui where a
// test gives none, and that name returns in the messages. The log channel matters: replaced types
// are counted in the kernel release log, a broken text block in the kernel debug log, and the
// other faults in the error log. Type names match without regard to letter case, which several
// tests rely on.
class GuiFiles : public GuiFixture
{
};

TEST_F(GuiFiles, OfTwoTypesOfANameInOneBlockTheBalancedOrderDecides)
{
    Read("guitypes = {"
         " textBoxType = { name = \"same\" font = first }"
         " textBoxType = { name = \"same\" font = second }"
         " textBoxType = { name = \"foo\" font = lower }"
         " textBoxType = { name = \"Foo\" font = upper }"
         "}");
    // Four pending in byte order: Foo, foo, same, same; entered 2, 1, 3, 0.
    ASSERT_NE(nullptr, Get<CTextBoxType>("SAME"));
    // Entry 2 is the first "same" and entry 3 the second, so second is entered later and stays.
    // Entry 1 is foo and entry 0 is Foo, so upper stays; entering them in plain byte order would
    // have left lower.
    EXPECT_EQ(CString("second"), Get<CTextBoxType>("same")->GetFont());
    EXPECT_EQ(CString("upper"), Get<CTextBoxType>("foo")->GetFont());
    // One line for each name that was entered twice.
    EXPECT_EQ(2, CountLines(_LOG_KERNEL_RELEASE_, "replaced by a later type of that name in file interface/test.gui"));
}

TEST_F(GuiFiles, ALaterFileReplacesATypeAndTheWarningNamesTypeAndFile)
{
    Read("guitypes = { guiButtonType = { name = okButton quadTextureSprite = GFX_base } }", "interface/core.gui");
    Read("guitypes = { guiButtonType = { name = OKBUTTON quadTextureSprite = GFX_mod } }", "mod/x/interface/mine.gui");
    // Called once, after both files are in, as the replacement works across files.
    _pManager->ResolveTypes();
    ASSERT_NE(nullptr, Get<CButtonType>("okbutton"));
    EXPECT_EQ(CString("GFX_mod"), Get<CButtonType>("okbutton")->GetQuadTextureSprite());
    // The message spells the type as the earlier file did, okButton, but names the later file.
    EXPECT_EQ(1, CountLines(_LOG_KERNEL_RELEASE_, "GUI type okButton replaced by a later type of that name in file "
                                                  "mod/x/interface/mine.gui"));
    EXPECT_EQ(0, CountLines(_LOG_QUENDRAVEL_ERROR_));
}

TEST_F(GuiFiles, ABrokenTextBlockIsDroppedAndTheOnesBeforeItStay)
{
    // The z inside size breaks the second block. Its text comes after the fault and is dropped
    // with it, while reading picks up again at font, which still belongs to the text box.
    Load("guitypes = { textBoxType = { name = t"
         " textblock = { text = \"kept\" }"
         " textblock = { size = { x = 1 z = 2 } text = \"dropped\" }"
         " font = after } }");
    const CTextBoxType* pType = Get<CTextBoxType>("t");
    ASSERT_NE(nullptr, pType);
    ASSERT_EQ(1, pType->GetTextBlocks().GetCount());
    EXPECT_EQ(CString("kept"), pType->GetTextBlocks().GetHead()->GetValue()->GetText());
    EXPECT_EQ(CString("after"), pType->GetFont());
    EXPECT_EQ(1, CountLines(_LOG_KERNEL_DEBUG_, "Error reading textblock in file interface/test.gui"));
}

TEST_F(GuiFiles, ATypeWithoutANameIsDroppedAndLogged)
{
    // Two types lack a name, one at the top level and one inside a window. The window itself is
    // kept, only without that child.
    Load("guitypes = { textBoxType = { font = small } windowType = { name = w guiButtonType = { font = x } } }");
    EXPECT_EQ(2, CountLines(_LOG_QUENDRAVEL_ERROR_, "GUI type without a name in file interface/test.gui"));
    ASSERT_NE(nullptr, Get<CWindowType>("w"));
    EXPECT_EQ(0, Get<CWindowType>("w")->GetOrderedChildren().GetCount());
}

TEST_F(GuiFiles, SixteenBitValuesAreClampedAndUnsafeTextureNamesCleared)
{
    // Three values lie outside -32768 to 32767 and are cut to the nearer end: 40000 and 70000
    // become 32767, -40000 becomes -32768. The 12 fits and is not reported, hence three range
    // messages.
    Load("guitypes = {"
         " instantTextBoxType = { name = i position = { x = 40000 y = -40000 } }"
         " iconType = { name = icon position = { x = 12 y = 70000 } }"
         " textBoxType = { name = up textureFile = \"gfx/../../secret.dds\" }"
         " textBoxType = { name = abs textureFile = \"/etc/passwd\" }"
         " textBoxType = { name = ok textureFile = \"gfx/interface/box.dds\" }"
         "}");
    ASSERT_NE(nullptr, Get<CInstantTextBoxType>("i"));
    EXPECT_EQ(32767, Get<CInstantTextBoxType>("i")->GetPosition().x);
    EXPECT_EQ(-32768, Get<CInstantTextBoxType>("i")->GetPosition().y);
    EXPECT_EQ(32767, Get<CIconType>("icon")->GetPosition().y);
    // Only the texture name is emptied; the type stays and can be found. One name climbs out with
    // its parent steps, the other starts at the root, which makes the two messages counted below.
    EXPECT_TRUE(Get<CTextBoxType>("up")->GetTextureFile().IsEmpty());
    EXPECT_TRUE(Get<CTextBoxType>("abs")->GetTextureFile().IsEmpty());
    EXPECT_EQ(CString("gfx/interface/box.dds"), Get<CTextBoxType>("ok")->GetTextureFile());
    EXPECT_EQ(3, CountLines(_LOG_QUENDRAVEL_ERROR_, "out of range in file interface/test.gui"));
    EXPECT_EQ(2, CountLines(_LOG_QUENDRAVEL_ERROR_, "outside the game's folders"));
}

TEST_F(GuiFiles, WindowChildrenGoToTheirListsAndTheLaterOfANameStays)
{
    Load("guitypes = { windowType = { name = w background = bg"
         " guiButtonType = { name = bg quadTextureSprite = GFX_bg }"
         " textBoxType = { name = bg }"
         " multiSpriteButtonType = { name = arrows }"
         " checkboxType = { name = box }"
         " guiButtonType = { name = ok quadTextureSprite = GFX_first }"
         " iconType = { name = pic }"
         " guiButtonType = { name = OK quadTextureSprite = GFX_second }"
         " instantTextBoxType = { name = line }"
         " listBoxType = { name = list }"
         " windowType = { name = inner }"
         " threeDguiType = { name = view }"
         " } }");
    const CWindowType* pWindow = Get<CWindowType>("w");
    ASSERT_NE(nullptr, pWindow);
    // Puts a space after every name, the last included, so the expected texts end in one.
    auto names = [](const CList<CString>& list) {
        std::string sOut;
        for (const CString& sName : list)
            sOut += sName.ToStdString() + " ";
        return sOut;
    };
    // Names stand in file order and as written, so ok and OK both remain although the later type
    // replaced the earlier. The sprite button arrows is missing here and appears in its own list
    // below; bg stands once although two children carry it.
    EXPECT_EQ("bg box ok pic OK line list inner view ", names(pWindow->GetOrderedChildren()));
    EXPECT_EQ("view ", names(pWindow->GetChildNames(CWindowType::_CHILD_3D_GUI_)));
    EXPECT_EQ("ok OK ", names(pWindow->GetChildNames(CWindowType::_CHILD_BUTTON_)));
    EXPECT_EQ("arrows ", names(pWindow->GetChildNames(CWindowType::_CHILD_SPRITE_BUTTON_)));
    EXPECT_EQ("bg ", names(pWindow->GetChildNames(CWindowType::_CHILD_TEXT_BOX_)));
    // Asked for as ok, the lookup finds the type written as OK, since that one came later.
    const CButtonType* pOk = pWindow->FindChildType<CButtonType>("ok", CWindowType::_CHILD_BUTTON_);
    ASSERT_NE(nullptr, pOk);
    EXPECT_EQ(CString("GFX_second"), pOk->GetQuadTextureSprite());
    // The text box replaced the background button of the same name.
    EXPECT_EQ(nullptr, pWindow->FindChildType<CButtonType>("bg", CWindowType::_CHILD_BUTTON_));
    EXPECT_NE(nullptr, pWindow->FindChildType<CTextBoxType>("bg", CWindowType::_CHILD_TEXT_BOX_));
}

TEST_F(GuiFiles, ChildLookupFallsBackToTheParentWindowTypeOfTheRightClass)
{
    // derived has no children of its own, so whatever it finds comes from base. wrong names a
    // parent that is not a window type and is defined only after it.
    Load("guitypes = {"
         " windowType = { name = base scrollbarType = { name = Scroll } instantTextBoxType = { name = line } }"
         " windowType = { name = derived parent = base }"
         " windowType = { name = wrong parent = button }"
         " guiButtonType = { name = button }"
         "}");
    const CWindowType* pDerived = Get<CWindowType>("derived");
    ASSERT_NE(nullptr, pDerived);
    EXPECT_NE(nullptr, pDerived->FindChildType<CScrollbarType>("scroll", CWindowType::_CHILD_SCROLL_BAR_));
    // The name exists in base, but as a scroll bar; a lookup for another class gives null instead
    // of a wrongly typed pointer.
    EXPECT_EQ(nullptr, pDerived->FindChildType<CButtonType>("scroll", CWindowType::_CHILD_BUTTON_));
    // The fallback does not cover this kind of child: base has line, yet it is not found through
    // derived.
    EXPECT_EQ(nullptr, pDerived->FindChildType<CInstantTextBoxType>("line", CWindowType::_CHILD_INSTANT_TEXT_BOX_));
    // With a button type as parent there is no window to search, and the answer is null.
    EXPECT_EQ(nullptr, Get<CWindowType>("wrong")->FindChildType<CScrollbarType>("Scroll", CWindowType::_CHILD_SCROLL_BAR_));
}

TEST_F(GuiFiles, AFullScreenWindowWithoutAScreenHasTheNullSize)
{
    // The size of 300 by 200 is given to show that fullScreen overrides it.
    Load("guitypes = { windowType = { name = w fullScreen = yes size = { x = 300 y = 200 } } }");
    ASSERT_NE(nullptr, Get<CWindowType>("w"));
    EXPECT_EQ(CIntPair(0, 0), Get<CWindowType>("w")->GetSize());
}

TEST_F(GuiFiles, OtherTopLevelKeysAreIgnoredAndUnknownTypeKeywordsReported)
{
    Read("spriteTypes = { spriteType = { name = x } } guitypes = { checkboxType = { name = c } textBoxType = { name = t } }");
    EXPECT_NE(nullptr, Get<CTextBoxType>("t"));
    EXPECT_EQ(nullptr, _pManager->FindType("c"));
    // The one report is for checkboxType, which is taken inside a window but not at this level;
    // the spriteTypes block passes in silence.
    EXPECT_EQ(1, CountLines(_LOG_QUENDRAVEL_ERROR_, "Unexpected"));
}

TEST_F(GuiFiles, TheBundledCoreFileReadsWithoutAnError)
{
    std::ifstream file(QEV_DATA_DIR "/interface/core.gui", std::ios::binary);
    // Without this stop a missing file would be read as empty text, and the zero counts below
    // would hold for nothing.
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    Read(text.str(), "interface/core.gui");
    _pManager->ResolveTypes();
    EXPECT_EQ(0, CountLines(_LOG_QUENDRAVEL_ERROR_));
    EXPECT_EQ(0, CountLines(_LOG_KERNEL_RELEASE_));
    EXPECT_EQ(0, CountLines(_LOG_KERNEL_DEBUG_, "Error"));
    EXPECT_NE(nullptr, Get<CTextBoxType>("defaultTextBox"));
    EXPECT_NE(nullptr, Get<CListBoxType>("standardListBox"));
    const CScrollbarType* pBar = Get<CScrollbarType>("standardScrollbar");
    ASSERT_NE(nullptr, pBar);
    // The scroll bar type refers to its parts by name, so each name must lead to a type.
    for (const CString& sPart : {pBar->GetSlider(), pBar->GetTrack(), pBar->GetLeftButton(), pBar->GetRightButton()})
        EXPECT_NE(nullptr, pBar->FindPartType(sPart)) << sPart;
    const CWindowType* pScrolling = Get<CWindowType>("scrollingWindow");
    ASSERT_NE(nullptr, pScrolling);
    EXPECT_NE(nullptr, pScrolling->FindChildType<CScrollbarType>("Scroll", CWindowType::_CHILD_SCROLL_BAR_));
    EXPECT_NE(nullptr, pScrolling->FindChildType<CScrollbarType>("Scroll2", CWindowType::_CHILD_SCROLL_BAR_));
}

TEST_F(GuiFiles, WindowTypesNestedTooDeepAreSkippedAndReadingGoesOn)
{
    // The outer window and 40 more make 41 levels, each opening brace matched by a closing one
    // below.
    std::string sText = "guitypes = { windowType = { name = outer ";
    for (int i = 0; i < 40; ++i)
        sText += "windowType = { name = w" + std::to_string(i) + " ";
    for (int i = 0; i < 40; ++i)
        sText += "} ";
    sText += "} textBoxType = { name = after } }";
    Load(sText);
    // One message only: skipping w32 takes w33 to w39 along with it.
    EXPECT_EQ(1, CountLines(_LOG_QUENDRAVEL_ERROR_, "Window types nested deeper than 32"));
    // Found only if the skip ended at the right brace; otherwise the rest of the text would be
    // read at the wrong level.
    EXPECT_NE(nullptr, Get<CTextBoxType>("after"));
    const CWindowType* pWindow = Get<CWindowType>("outer");
    int iDepth = 0;
    while (pWindow != nullptr)
    {
        ++iDepth;
        // Goes down by the first child window of each level, and ends at a window without one.
        const CList<CString>& children = pWindow->GetChildNames(CWindowType::_CHILD_WINDOW_);
        pWindow = children.IsEmpty() ? nullptr
                                     : dynamic_cast<const CWindowType*>(pWindow->GetChildType(children.GetHead()->GetValue()));
    }
    // The outer window and the 32 levels allowed inside it, w0 to w31.
    EXPECT_EQ(33, iDepth);
}

TEST_F(GuiFiles, AVeryLongNameIsStoredAndFreed)
{
    // Longer than a sixteen-bit length can count, and looked up by its full text, so a shortened
    // name would not be found.
    const std::string sName(200000, 'n');
    Load("guitypes = { textBoxType = { name = \"" + sName + "\" } }");
    EXPECT_NE(nullptr, Get<CTextBoxType>(sName.c_str()));
}
