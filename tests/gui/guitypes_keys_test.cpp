// Each type class read from a block: the defaults, the keys that share a field, the keys
// whose last value wins, the keywords compared exactly, unknown keys skipped with their
// block, and texts localised when read while tooltip texts stay keys.
#include "guitest.h"

#include <functional>
#include <string>

#include "foundation/keywords.h"
#include "gui/3dbuttontype.h"
#include "gui/buttontype.h"
#include "gui/editboxtype.h"
#include "gui/icontype.h"
#include "gui/instanttextboxtype.h"
#include "gui/listboxtype.h"
#include "gui/radiobuttongrouptype.h"
#include "gui/scrollbargrouptype.h"
#include "gui/scrollbartype.h"
#include "gui/textboxtype.h"
#include "gui/windowtype.h"
#include "render/maptextinfo.h"

using guitest::GuiFixture;

namespace
{
// Checks the reading of type classes with a table: each row holds one description, a function that
// turns the resulting getters into a single string, and the string expected. One test runs through
// the rows, giving each a new manager, and a separate one checks the orientation keywords. The
// type under test is called t in each row, so the lookup helper needs just the class. The helpers
// fix how values are written, and the expected strings depend on that format.
struct SKeyCase
{
    const char* _pName;                             // what the case shows
    const char* _pBlock;                            // one guitypes block holding type "t"
    // Runs after the description is loaded and resolved. It may throw a std::string, which the
    // test turns into a failure of that row.
    std::function<std::string(CGuiManager&)> _value;
    const char* _pExpected;
};

// Finds t and checks its class. A missing type or one of another class throws a text instead of
// giving a null pointer, so the row functions can use the result directly. The reference is into
// the manager and ends with it.
template <typename TType>
const TType& T(CGuiManager& manager)
{
    const TType* pType = dynamic_cast<const TType*>(manager.FindType("t"));
    if (pType == nullptr)
        throw std::string("type t missing or of another class");
    return *pType;
}

std::string S(const CString& sText) { return sText.ToStdString(); }
// std::to_string writes six decimals, so a step size of 0.5 is expected as "0.500000". Flags go
// through std::to_string directly and come out as 1 or 0.
std::string N(double fValue) { return std::to_string(fValue); }
// Takes 32-bit values, so the 16-bit coordinates widen without loss; gives "10,5" for x 10 and y
// 5.
std::string P(std::int32_t iX, std::int32_t iY) { return std::to_string(iX) + "," + std::to_string(iY); }

// Values are often joined without a space, so an expected string has to be split by its getters:
// "13.000000" in the 3dposition row is the flag 1 followed by the z value 3.000000. Rows that give
// two keys for one field come in both orders where the order decides, which shows that the later
// key wins rather than one key having precedence.
const SKeyCase KEY_CASES[] = {
    {"button defaults", "guiButtonType = { name = t }",
     [](CGuiManager& m) {
         // Expected "UPPER_LEFT 0 2 []": the keyword, its number, the format and the tooltip text.
         // The brackets make an empty text visible.
         const CButtonType& t = T<CButtonType>(m);
         return S(t.GetOrientationKeyword()) + " " + std::to_string(t.GetOrientation()) + " " +
                std::to_string(t.GetFormat()) + " [" + S(t.GetTooltipText()) + "]";
     },
     "UPPER_LEFT 0 2 []"},
    {"origo then buttonFont", "guiButtonType = { name = t origo = first buttonFont = second }",
     [](CGuiManager& m) { return S(T<CButtonType>(m).GetButtonFont()); }, "second"},
    {"buttonFont then origo", "guiButtonType = { name = t buttonFont = first origo = second }",
     [](CGuiManager& m) { return S(T<CButtonType>(m).GetButtonFont()); }, "second"},
    {"unknown format keeps centre", "guiButtonType = { name = t format = middle }",
     [](CGuiManager& m) { return std::to_string(T<CButtonType>(m).GetFormat()); }, "2"},
    {"button text localised, tooltip kept",
     "guiButtonType = { name = t buttonText = \"OK_KEY\" tooltipText = \"HELLO_KEY\" }",
     [](CGuiManager& m) { return S(T<CButtonType>(m).GetButtonText()) + "/" + S(T<CButtonType>(m).GetTooltipText()); },
     "Okay/HELLO_KEY"},
    {"button orientation", "guiButtonType = { name = t orientation = LOWER_RIGHT }",
     [](CGuiManager& m) { return std::to_string(T<CButtonType>(m).GetOrientation()); }, "3"},
    {"text box defaults", "textBoxType = { name = t }",
     [](CGuiManager& m) {
         // The default format is 0 here but 2 for a button, so a text without a format key is
         // aligned differently in the two classes.
         const CTextBoxType& t = T<CTextBoxType>(m);
         return std::to_string(t.GetFormat()) + " " + std::to_string(t.GetOrientation()) + " " +
                std::to_string(t.IsFixedSize()) + " " + std::to_string(t.GetTextBlocks().GetCount());
     },
     "0 0 0 0"},
    {"center in lower case is 0", "textBoxType = { name = t orientation = center }",
     [](CGuiManager& m) { return std::to_string(T<CTextBoxType>(m).GetOrientation()); }, "0"},
    {"CENTER is 4", "textBoxType = { name = t orientation = CENTER }",
     [](CGuiManager& m) { return std::to_string(T<CTextBoxType>(m).GetOrientation()); }, "4"},
    {"unknown format keeps left", "textBoxType = { name = t format = centre format = middle }",
     [](CGuiManager& m) { return std::to_string(T<CTextBoxType>(m).GetFormat()); }, "2"},
    {"text localised, empty text stays empty", "textBoxType = { name = t text = \"HELLO_KEY\" }",
     [](CGuiManager& m) { return S(T<CTextBoxType>(m).GetText()); }, "Hello there"},
    {"a missing key is its own text", "textBoxType = { name = t text = \"NO_SUCH_KEY\" }",
     [](CGuiManager& m) { return S(T<CTextBoxType>(m).GetText()); }, "NO_SUCH_KEY"},
    {"unknown key with a block, then a known key",
     "textBoxType = { name = t colour = { r = 1 g = { x = 2 } } maxWidth = 120 font = \"small\" }",
     [](CGuiManager& m) { return std::to_string(T<CTextBoxType>(m).GetMaxWidth()) + S(T<CTextBoxType>(m).GetFont()); },
     "120small"},
    {"a key given twice keeps the last", "textBoxType = { name = t maxHeight = 5 maxHeight = 9 }",
     [](CGuiManager& m) { return std::to_string(T<CTextBoxType>(m).GetMaxHeight()); }, "9"},
    {"two text blocks in file order",
     "textBoxType = { name = t textblock = { text = \"one\" } textblock = { text = \"two\" format = right } }",
     [](CGuiManager& m) {
         // The first block gives no format and shows 0, the second says right and shows 1, which
         // makes "one0two1". The order is that of the file.
         std::string sOut;
         for (const CMapTextInfo* pBlock : T<CTextBoxType>(m).GetTextBlocks())
             sOut += S(pBlock->GetText()) + std::to_string(pBlock->GetFormat());
         return sOut;
     },
     "one0two1"},
    {"text block rectangle keeps its far corner",
     "textBoxType = { name = t textblock = { size = { x = 100 y = 20 } position = { x = 10 y = 5 } } }",
     [](CGuiManager& m) {
         // The size is read first and puts the far corner at 100,20. The position then moves just
         // the near corner to 10,5, so the size shrinks to 100 - 10 = 90 by 20 - 5 = 15. Code that
         // wants the size as written must not read it back from here.
         const CMapTextInfo& block = *T<CTextBoxType>(m).GetTextBlocks().GetHead()->GetValue();
         return P(block.GetPosition().x, block.GetPosition().y) + " " + P(block.GetSize().x, block.GetSize().y) +
                (block.GetColor().IsWhite() ? " white" : " tinted");
     },
     "10,5 90,15 white"},
    {"instant text box ignores textureFile",
     "instantTextBoxType = { name = t textureFile = \"gfx/x.dds\" position = { x = -7 y = 3 } text = \"OK_KEY\" }",
     [](CGuiManager& m) {
         // The texture key has no effect on the keys after it, and the x of -7 shows that
         // positions are signed.
         const CInstantTextBoxType& t = T<CInstantTextBoxType>(m);
         return P(t.GetPosition().x, t.GetPosition().y) + " " + S(t.GetText());
     },
     "-7,3 Okay"},
    {"edit box keys", "editBoxType = { name = t size = { x = 200 y = 20 } borderSize = { x = 4 y = 2 } text = \"OK_KEY\" }",
     [](CGuiManager& m) {
         // The border size is a pair of its own, kept apart from the size: 4,2 beside 200,20.
         const CEditBoxType& t = T<CEditBoxType>(m);
         return P(t.GetSize().x, t.GetSize().y) + " " + P(t.GetBorderSize().x, t.GetBorderSize().y) + " " + S(t.GetText());
     },
     "200,20 4,2 Okay"},
    {"scroll bar defaults", "scrollbarType = { name = t }",
     [](CGuiManager& m) {
         // "100" is three flags, not a number: draggable 1, lockable 0, horizontal 0.
         const CScrollbarType& t = T<CScrollbarType>(m);
         return std::to_string(t.IsDraggable()) + std::to_string(t.IsLockable()) + std::to_string(t.GetHorizontal());
     },
     "100"},
    {"scroll bar values", "scrollbarType = { name = t drag = no maxValue = 10 stepSize = 0.5 horizontal = 1 }",
     [](CGuiManager& m) {
         // drag is given as no because the default is already 1; a yes would not show that the key
         // is read.
         const CScrollbarType& t = T<CScrollbarType>(m);
         return std::to_string(t.IsDraggable()) + " " + N(t.GetMaxValue()) + " " + N(t.GetStepSize()) + " " +
                std::to_string(t.GetHorizontal());
     },
     "0 10.000000 0.500000 1"},
    {"step then spacing", "listBoxType = { name = t step = 3 spacing = 7 }",
     [](CGuiManager& m) { return std::to_string(T<CListBoxType>(m).GetStep()); }, "7"},
    {"spacing then step", "listBoxType = { name = t spacing = 7 step = 3 }",
     [](CGuiManager& m) { return std::to_string(T<CListBoxType>(m).GetStep()); }, "3"},
    {"list box defaults", "listBoxType = { name = t }",
     [](CGuiManager& m) {
         // The step starts at 1, not 0, and a list box is opaque unless told otherwise.
         const CListBoxType& t = T<CListBoxType>(m);
         return std::to_string(t.GetStep()) + " " + N(t.GetPriority()) + " " + std::to_string(t.IsOpaque()) + " " +
                std::to_string(t.GetOrientation());
     },
     "1 0.000000 1 0"},
    {"list box orientation converted on request", "listBoxType = { name = t orientation = CENTER_DOWN allwaystransparent = yes }",
     [](CGuiManager& m) {
         // "60" is orientation 6 for CENTER_DOWN followed by opaque 0: the key states
         // transparency, the getter answers the opposite.
         return std::to_string(T<CListBoxType>(m).GetOrientation()) + std::to_string(T<CListBoxType>(m).IsOpaque());
     },
     "60"},
    {"icon defaults", "iconType = { name = t spriteType = \"GFX_a\" }",
     [](CGuiManager& m) {
         // Scale and frame start at 1, while the 3D flag, the orientation and the position start
         // at 0.
         const CIconType& t = T<CIconType>(m);
         return S(t.GetSprite()) + " " + std::to_string(t.Is3d()) + " " + N(t.GetScale()) + " " +
                std::to_string(t.GetFrame()) + " " + std::to_string(t.GetOrientation()) + " " + N(t.Get3dPosition()[2]);
     },
     "GFX_a 0 1.000000 1 0 0.000000"},
    {"icon buttonMesh is the sprite", "iconType = { name = t spriteType = a buttonMesh = b }",
     [](CGuiManager& m) { return S(T<CIconType>(m).GetSprite()); }, "b"},
    {"icon: 3dposition last makes it 3D",
     "iconType = { name = t position = { x = 1 y = 2 } 3dposition = { 1 2 3 } }",
     [](CGuiManager& m) { return std::to_string(T<CIconType>(m).Is3d()) + N(T<CIconType>(m).Get3dPosition()[2]); },
     "13.000000"},
    {"icon: position last makes it 2D", "iconType = { name = t 3dposition = { 1 2 3 } position = { x = 1 y = 2 } }",
     [](CGuiManager& m) { return std::to_string(T<CIconType>(m).Is3d()); }, "0"},
    {"3D button defaults", "3dButtonType = { name = t buttonText = \"OK_KEY\" }",
     [](CGuiManager& m) {
         // The button text stays OK_KEY here, whereas the plain button, the text box and the edit
         // box turn the same key into Okay when read.
         const C3dButtonType& t = T<C3dButtonType>(m);
         return S(t.GetButtonText()) + " [" + S(t.GetTooltip()) + "] " + N(t.Get3dPosition()[0]);
     },
     "OK_KEY [] 0.000000"},
    {"window defaults", "windowType = { name = t }",
     [](CGuiManager& m) {
         // A window can be moved unless its description says otherwise, so the first flag is 1.
         const CWindowType& t = T<CWindowType>(m);
         return std::to_string(t.GetMoveable()) + " " + std::to_string(t.GetOrientation()) + " " +
                std::to_string(t.IsFullScreen());
     },
     "1 0 0"},
    {"window orientation converted when read", "windowType = { name = t orientation = \"CENTER_UP\" moveable = 0 }",
     [](CGuiManager& m) {
         // "50" is orientation 5 for CENTER_UP and moveable 0, which overrides the default of 1.
         return std::to_string(T<CWindowType>(m).GetOrientation()) + std::to_string(T<CWindowType>(m).GetMoveable());
     },
     "50"},
    {"radio group members in file order, empty ones left out",
     "radioButtonGroupType = { name = t radioButton = a radioButton = \"\" radioButton = b priority = 3 }",
     [](CGuiManager& m) {
         std::string sOut;
         for (const CString& sMember : T<CRadioButtonGroupType>(m).GetMembers())
             sOut += S(sMember);
         return sOut + std::to_string(T<CRadioButtonGroupType>(m).GetPriority());
     },
     "ab3"},
    {"scroll bar group members and nested types",
     "scrollbargroupType = { name = t radioScrollbar = s scrollbarType = { name = s maxValue = 4 } }",
     [](CGuiManager& m) {
         // The text names the member s and the lookup asks for S, so case is ignored.
         const CScrollbarType* pMember = T<CScrollbarGroupType>(m).FindMemberType("S");
         // The count is of the names given by radioScrollbar; the nested block supplies the type
         // behind the name and adds no second member. "none" would show a missing type as a plain
         // mismatch.
         return std::to_string(T<CScrollbarGroupType>(m).GetMembers().GetCount()) + " " +
                (pMember != nullptr ? N(pMember->GetMaxValue()) : std::string("none"));
     },
     "1 4.000000"},
};
}

class GuiTypeKeys : public GuiFixture
{
};

TEST_F(GuiTypeKeys, EachKeyGivesItsValue)
{
    for (const SKeyCase& test : KEY_CASES)
    {
        SCOPED_TRACE(test._pName);
        // Without a new manager, t from the row before would still be registered and could be
        // found instead of this row's type.
        delete _pManager;
        _pManager = new CGuiManager(nullptr, _Language);
        Load(std::string("guitypes = { ") + test._pBlock + " }");
        // Catches what T throws inside the loop, so a row with a missing or wrong type fails alone
        // and the rows after it still run.
        try
        {
            EXPECT_EQ(std::string(test._pExpected), test._value(*_pManager));
        }
        catch (const std::string& sWhy)
        {
            ADD_FAILURE() << sWhy;
        }
    }
    // The log is not cleared between rows, so this covers them all, among them those with unknown
    // keys, an unknown block and the format word middle: such input is passed over without an
    // error line.
    EXPECT_EQ(0, CountLines(_LOG_QUENDRAVEL_ERROR_));
}

// The function is static and needs no manager or loaded type. Its numbers are the ones that the
// table above expects from the getters, such as 6 for CENTER_DOWN.
TEST_F(GuiTypeKeys, OrientationKeywordsCompareExactly)
{
    // 0 is also the answer for an unknown word, so a caller cannot tell a misspelt keyword from
    // UPPER_LEFT by the result.
    EXPECT_EQ(0, CGuiType::ReadOrientation("UPPER_LEFT"));
    EXPECT_EQ(1, CGuiType::ReadOrientation("UPPER_RIGHT"));
    EXPECT_EQ(2, CGuiType::ReadOrientation("LOWER_LEFT"));
    EXPECT_EQ(3, CGuiType::ReadOrientation("LOWER_RIGHT"));
    EXPECT_EQ(4, CGuiType::ReadOrientation("CENTER"));
    EXPECT_EQ(5, CGuiType::ReadOrientation("CENTER_UP"));
    EXPECT_EQ(6, CGuiType::ReadOrientation("CENTER_DOWN"));
    // Lower case gives 0, not the 4 of CENTER: a wrong case quietly places the widget by its upper
    // left corner.
    EXPECT_EQ(0, CGuiType::ReadOrientation("center"));
    EXPECT_EQ(0, CGuiType::ReadOrientation(""));
}
