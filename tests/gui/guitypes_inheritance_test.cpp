// Inheritance along parent chains: plain chains copy what is unset, own values win, and the
// walk ends on every chain: a cycle back to the type or past it, a missing parent, a
// parent of another class, a list box type (whose step never counts as set) and a 3D button
// whose chain never sets its mesh. Every stop but the plain one warns once, naming the type.
#include "guitest.h"

#include "gui/3dbuttontype.h"
#include "gui/buttontype.h"
#include "gui/listboxtype.h"
#include "gui/radiobuttongrouptype.h"
#include "gui/scrollbartype.h"
#include "gui/windowtype.h"

using guitest::GuiFixture;

// Loads small type descriptions through the shared fixture, which reads the whole text and then
// resolves parents, and checks what each type ended up with. Warnings about parents go to one log
// channel and are counted by type name, so a test can tell a chain that ended normally from one
// that was cut short. The types belong to the fixture's manager, and pointers to them hold only as
// long as that manager does. The rules differ by class, so a field's behaviour in one class says
// nothing about another.
class GuiTypeInheritance : public GuiFixture
{
protected:
    // The name stands between "GUI type " and ": parent", so asking for "a" does not count lines
    // about other types.
    int Warnings(const char* pType) const
    {
        return CountLines(_LOG_KERNEL_RELEASE_, (std::string("GUI type ") + pType + ": parent").c_str());
    }
};

TEST_F(GuiTypeInheritance, AButtonTakesWhatItsChainSetsAndKeepsItsOwn)
{
    // a misses the sprite and the delayed text; b has neither, so the walk goes on to c for both.
    // The tooltip is already set in a, so FROM_B is passed over.
    Load("guitypes = {"
         " guiButtonType = { name = a parent = b tooltipText = OWN position = { x = 3 y = 4 } }"
         " guiButtonType = { name = b parent = c tooltipText = FROM_B position = { x = 9 y = 9 } }"
         " guiButtonType = { name = c quadTextureSprite = GFX_c delayedTooltipText = DELAYED_C }"
         "}");
    const CButtonType* pA = Get<CButtonType>("a");
    ASSERT_NE(nullptr, pA);
    EXPECT_EQ(CString("OWN"), pA->GetTooltipText());
    EXPECT_EQ(CString("GFX_c"), pA->GetQuadTextureSprite());
    EXPECT_EQ(CString("DELAYED_C"), pA->GetDelayedTooltipText());
    // Position is never inherited.
    EXPECT_EQ(CPoint16(3, 4), pA->GetPosition());
    EXPECT_EQ(0, CountLines(_LOG_KERNEL_RELEASE_));
}

TEST_F(GuiTypeInheritance, AButtonWhoseChainEndsGetsTheFallbackTextsOnlyWithAParent)
{
    // child names a parent that comes later in the text. That works because parents are looked up
    // after the whole file has been read.
    Load("guitypes = {"
         " guiButtonType = { name = child parent = base }"
         " guiButtonType = { name = base quadTextureSprite = GFX_base }"
         " guiButtonType = { name = alone }"
         "}");
    const CButtonType* pChild = Get<CButtonType>("child");
    const CButtonType* pAlone = Get<CButtonType>("alone");
    ASSERT_NE(nullptr, pChild);
    ASSERT_NE(nullptr, pAlone);
    // No type in this chain sets a tooltip text, so the fallback fills it once the walk is over.
    // alone has no parent and stays empty.
    EXPECT_EQ(CString("Please add Text"), pChild->GetTooltipText());
    EXPECT_EQ(CString("Please add Text To the delayTooltip"), pChild->GetDelayedTooltipText());
    EXPECT_EQ(CString("GFX_base"), pChild->GetQuadTextureSprite());
    EXPECT_TRUE(pAlone->GetTooltipText().IsEmpty());
    EXPECT_TRUE(pAlone->GetDelayedTooltipText().IsEmpty());
    EXPECT_EQ(0, Warnings("child"));
}

// Each chain ends; what the chain supplied stays, and the warnings name the type.
TEST_F(GuiTypeInheritance, EveryChainEnds)
{
    struct SCase
    {
        const char* _pName;
        // Goes between the braces of one guitypes block, so it can hold several types.
        const char* _pTypes;
        const char* _pType;     // the window type looked at
        std::int32_t _iSizeX;   // its size afterwards
        // An empty text means that no type in the chain gave a background.
        const char* _pBackground;
        // Counts the lines that name _pType; a line about another type of the same cycle is not
        // included.
        int _iWarnings;
    };
    // In "A to B to A" a takes bg_b from b before the walk comes back to a, so the cut costs
    // nothing already collected. In "A to B to C to B" it takes 40 by 50 from c, two steps up, and
    // stops when b comes round again. A size of 0 by 300 counts as unset because x is 0, so 640
    // comes from the parent, without a warning.
    const SCase aCases[] = {
        {"plain chain", "windowType = { name = a parent = b } windowType = { name = b parent = c background = bg_b }"
                        " windowType = { name = c size = { x = 300 y = 200 } }",
         "a", 300, "bg_b", 0},
        {"A to B to A", "windowType = { name = a parent = b } windowType = { name = b parent = a background = bg_b }",
         "a", 0, "bg_b", 1},
        {"A to B to C to B", "windowType = { name = a parent = b } windowType = { name = b parent = c }"
                             " windowType = { name = c parent = b size = { x = 40 y = 50 } }",
         "a", 40, "", 1},
        {"a missing parent", "windowType = { name = a parent = nowhere }", "a", 0, "", 1},
        {"a parent of another class", "windowType = { name = a parent = b } guiButtonType = { name = b }", "a", 0, "", 1},
        {"a size with x 0 is unset", "windowType = { name = a parent = b size = { x = 0 y = 300 } }"
                                     " windowType = { name = b size = { x = 640 y = 480 } }",
         "a", 640, "", 0},
        {"the own parent name in other case", "windowType = { name = a parent = A size = { x = 0 y = 1 } }", "a", 0, "", 1},
    };
    for (const SCase& test : aCases)
    {
        SCOPED_TRACE(test._pName);
        // Each row gets a new manager, since the rows reuse the names a, b and c. The member is
        // set again at once, as TearDown deletes whatever it points to.
        delete _pManager;
        _pManager = new CGuiManager(nullptr, _Language);
        // The log outlives the manager, so warnings of earlier rows would otherwise be added to
        // this row's count.
        _pLog->Clear();
        Load(std::string("guitypes = { ") + test._pTypes + " }");
        const CWindowType* pType = Get<CWindowType>(test._pType);
        // Ends the whole test, not just this row, as the next lines use the pointer.
        ASSERT_NE(nullptr, pType);
        EXPECT_EQ(test._iSizeX, pType->GetSize().x);
        EXPECT_EQ(CString(test._pBackground), pType->GetBackground());
        EXPECT_EQ(test._iWarnings, Warnings(test._pType));
    }
}

TEST_F(GuiTypeInheritance, AListBoxTypeWithAParentEndsAndTakesTheLastStepReached)
{
    // The step of list goes from 5, set by its spacing, to 2 from middle and then to 9 from root.
    // The size comes from root, two steps up, and the background from middle, one step up.
    Load("guitypes = {"
         " listBoxType = { name = list parent = middle spacing = 5 }"
         " listBoxType = { name = middle parent = root background = bg_middle step = 2 }"
         " listBoxType = { name = root size = { x = 100 y = 50 } step = 9 orientation = CENTER }"
         "}");
    const CListBoxType* pList = Get<CListBoxType>("list");
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(CPoint16(100, 50), pList->GetSize());
    EXPECT_EQ(CString("bg_middle"), pList->GetBackground());
    // Step never counts as set: every ancestor's is taken in turn.
    EXPECT_EQ(9, pList->GetStep());
    // Orientation always counts as set: never inherited.
    EXPECT_EQ(0, pList->GetOrientation());
    EXPECT_EQ(0, CountLines(_LOG_KERNEL_RELEASE_));
}

TEST_F(GuiTypeInheritance, A3dButtonWithoutAMeshAnywhereEndsWithTheFallbacks)
{
    Load("guitypes = {"
         " 3dButtonType = { name = b3 parent = base }"
         " 3dButtonType = { name = base buttonFont = small tooltip = OwnTip }"
         " 3dButtonType = { name = single }"
         "}");
    const C3dButtonType* pButton = Get<C3dButtonType>("b3");
    const C3dButtonType* pSingle = Get<C3dButtonType>("single");
    ASSERT_NE(nullptr, pButton);
    ASSERT_NE(nullptr, pSingle);
    // The mesh stays empty to the end of the chain, and the walk must stop there all the same.
    EXPECT_TRUE(pButton->GetButtonMesh().IsEmpty());
    EXPECT_EQ(CString("small"), pButton->GetButtonFont());
    // Tooltip and tooltip text are separate fields: base sets the first, which is inherited, while
    // the second gets the fallback.
    EXPECT_EQ(CString("OwnTip"), pButton->GetTooltip());
    EXPECT_EQ(CString("Please add Text"), pButton->GetTooltipText());
    EXPECT_EQ(CString("Please add Text To the delayTooltip"), pButton->GetDelayedTooltipText());
    // Without a parent no fallback is filled in, the same as for plain buttons.
    EXPECT_TRUE(pSingle->GetTooltip().IsEmpty());
    EXPECT_TRUE(pSingle->GetTooltipText().IsEmpty());
}

TEST_F(GuiTypeInheritance, A3dButtonInACycleWarnsAndGetsNOTOOLTIP)
{
    Load("guitypes = { 3dButtonType = { name = x parent = y } 3dButtonType = { name = y parent = x } }");
    const C3dButtonType* pButton = Get<C3dButtonType>("x");
    ASSERT_NE(nullptr, pButton);
    // Neither type sets a tooltip, so this fallback shows; in the test above base supplied one.
    EXPECT_EQ(CString("NOTOOLTIP"), pButton->GetTooltip());
    EXPECT_EQ(1, Warnings("x"));
    // Each type walks its own chain, x to y to x and y to x to y, so one cycle gives a warning for
    // each of its two members.
    EXPECT_EQ(1, Warnings("y"));
}

TEST_F(GuiTypeInheritance, AScrollBarTakesAnUnsetSizeButNeverHorizontal)
{
    Load("guitypes = {"
         " scrollbarType = { name = bar parent = base size = { x = 0 y = 5 } maxValue = 3 }"
         " scrollbarType = { name = base size = { x = 16 y = 200 } horizontal = 1 maxValue = 8 slider = knob }"
         "}");
    const CScrollbarType* pBar = Get<CScrollbarType>("bar");
    ASSERT_NE(nullptr, pBar);
    // The x of 0 makes the whole size unset: the y of 5 is replaced by 200 too, not kept beside
    // the inherited 16.
    EXPECT_EQ(CPoint16(16, 200), pBar->GetSize());
    // base sets 1, but bar keeps its default of 0, so a vertical bar can take its other values
    // from a horizontal one.
    EXPECT_EQ(0, pBar->GetHorizontal());
    EXPECT_EQ(3.0f, pBar->GetMaxValue());
    EXPECT_EQ(CString("knob"), pBar->GetSlider());
}

TEST_F(GuiTypeInheritance, AGroupTakesThePriorityOfItsDirectParentOnly)
{
    Load("guitypes = {"
         " radioButtonGroupType = { name = g parent = p }"
         " radioButtonGroupType = { name = p parent = gp }"
         " radioButtonGroupType = { name = gp priority = 7 }"
         " radioButtonGroupType = { name = h parent = q }"
         " radioButtonGroupType = { name = q priority = 4 }"
         "}");
    ASSERT_NE(nullptr, Get<CRadioButtonGroupType>("g"));
    ASSERT_NE(nullptr, Get<CRadioButtonGroupType>("h"));
    // p sets no priority itself, and the 7 of gp, two steps up, does not reach g. h gets 4 because
    // q, its direct parent, sets it.
    EXPECT_EQ(0, Get<CRadioButtonGroupType>("g")->GetPriority());
    EXPECT_EQ(4, Get<CRadioButtonGroupType>("h")->GetPriority());
    // The parent's name is cleared by resolving, so it cannot be read back afterwards.
    EXPECT_TRUE(Get<CRadioButtonGroupType>("g")->GetParent().IsEmpty());
}

TEST_F(GuiTypeInheritance, NestedTypesResolveAgainstTheirOwnRegistry)
{
    Load("guitypes = {"
         " scrollbarType = { name = bar"
         "   guiButtonType = { name = up parent = arrow }"
         "   guiButtonType = { name = arrow quadTextureSprite = GFX_arrow } }"
         " guiButtonType = { name = arrow quadTextureSprite = GFX_top }"
         "}");
    const CScrollbarType* pBar = Get<CScrollbarType>("bar");
    ASSERT_NE(nullptr, pBar);
    // The part is called up in the text, so this lookup ignores case.
    const CButtonType* pUp = pBar->FindPartType("UP");
    ASSERT_NE(nullptr, pUp);
    // Two types are called arrow. The one inside the scroll bar is taken, not the top-level one
    // with GFX_top.
    EXPECT_EQ(CString("GFX_arrow"), pUp->GetQuadTextureSprite());
}
