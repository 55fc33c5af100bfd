// The edit control's keys and edits: the key tests in their order with Ctrl and Shift as
// held when the key is handled, cursor moves over lines of other lengths, words, the
// selection with the shared clipboard, deletion, the listeners, the overflow cut, the open
// points (overwriting, the unlimited flag, Cut) and the places the cursor is set from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gui/editbox.h"
#include "gui/editboxlistener.h"
#include "guiharness.h"
#include "render/bitmapfonttype.h"
#include "shell/heldkeyquery.h"
#include "shell/key.h"

namespace
{
using guiharness::CFakeFont;

enum
{
    VK_BACK = 8,
    VK_RETURN = 13,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E
};

class CHeld : public CHeldKeyQuery
{
public:
    bool IsKeyHeld(int iKey) const override { return _aiKeys.count(iKey) != 0; }
    std::set<int> _aiKeys;
};

class CRecorder : public CEditBoxListener
{
public:
    void OnTextChanged(CEditBox& source) override { _asChanged.push_back(source.GetRawText().ToStdString()); }
    void OnEnter(CEditBox& source) override { _asEntered.push_back(source.GetRawText().ToStdString()); }
    std::vector<std::string> _asChanged;
    std::vector<std::string> _asEntered;
};

CKey Down(int iKey) { return CKey(iKey, CKey::_MESSAGE_KEY_DOWN_); }
CKey Char(int c) { return CKey(c, CKey::_MESSAGE_CHARACTER_); }

class EditBoxKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CKey::SetHeldKeyQuery(&_Held);
        _Box.AddListener(&_Recorder);
    }
    void TearDown() override { CKey::SetHeldKeyQuery(nullptr); }

    // A key with modifiers held while it is handled.
    void Press(const CKey& key, std::set<int> aiHeld = {})
    {
        _Held._aiKeys = aiHeld;
        _Box.HandleKey(key);
        _Held._aiKeys.clear();
    }
    void Type(const std::string& sText)
    {
        for (const char c : sText)
            Press(Char(static_cast<unsigned char>(c)));
    }
    std::string Raw() const { return _Box.GetRawText().ToStdString(); }

    CHeld _Held;
    CFakeFont _Font;
    CString _sClipboard;
    CEditBox _Box{&_sClipboard, &_Font};
    CRecorder _Recorder;
};
}

TEST_F(EditBoxKeysTest, TheKeysInTheirOrder)
{
    struct SCase
    {
        const char* pName;
        std::string sText;              // set first, the cursor then at its end
        CTextPosition start;
        CKey key;
        std::set<int> aiHeld;
        std::string sRaw;
        CTextPosition cursor;
    };
    const std::set<int> none;
    const std::set<int> ctrl = {VK_CONTROL};
    const std::set<int> shift = {VK_SHIFT};
    const std::set<int> both = {VK_CONTROL, VK_SHIFT};
    const SCase aCases[] = {
        {"Home", "abc", {2, 0}, Down(VK_HOME), none, "abc", {0, 0}},
        {"End", "abc", {1, 0}, Down(VK_END), none, "abc", {3, 0}},
        {"a character", "abc", {1, 0}, Char('x'), none, "axbc", {2, 0}},
        // Characters whose codes are those of keys are characters.
        {"the dollar is no Home", "abc", {2, 0}, Char('$'), none, "ab$c", {3, 0}},
        {"the full stop is no Delete", "abc", {1, 0}, Char('.'), none, "a.bc", {2, 0}},
        {"Backspace", "abc", {2, 0}, Char(VK_BACK), none, "ac", {1, 0}},
        {"Delete", "abc", {1, 0}, Down(VK_DELETE), none, "ac", {1, 0}},
        {"Shift+Delete does nothing", "abc", {1, 0}, Down(VK_DELETE), shift, "abc", {1, 0}},
        {"Left", "abc", {2, 0}, Down(VK_LEFT), none, "abc", {1, 0}},
        {"Right", "abc", {1, 0}, Down(VK_RIGHT), none, "abc", {2, 0}},
        {"Ctrl+Left", "one two", {7, 0}, Down(VK_LEFT), ctrl, "one two", {4, 0}},
        {"Ctrl+Right", "one two", {0, 0}, Down(VK_RIGHT), ctrl, "one two", {4, 0}},
        {"Shift+Left", "abc", {2, 0}, Down(VK_LEFT), shift, "abc", {1, 0}},
        // WordLeft, then SelectLeft one further.
        {"Ctrl+Shift+Left", "one two", {7, 0}, Down(VK_LEFT), both, "one two", {3, 0}},
        {"Down on a last line", "abc", {1, 0}, Down(VK_DOWN), none, "abc", {1, 0}},
        {"Up on line 0", "abc", {1, 0}, Down(VK_UP), none, "abc", {1, 0}},
        {"Right at the very end", "abc", {3, 0}, Down(VK_RIGHT), none, "abc", {3, 0}},
        {"Left at the start", "abc", {0, 0}, Down(VK_LEFT), none, "abc", {0, 0}},
        {"a key up is nothing", "abc", {1, 0}, CKey(VK_DELETE, 0x101), none, "abc", {1, 0}},
    };
    for (const SCase& c : aCases)
    {
        _Box.SetText(CString(c.sText));
        _Box.MoveToTextStart();
        for (int i = 0; i < c.start.iColumn; ++i)
            _Box.MoveRight();
        ASSERT_EQ(_Box.GetCursor(), c.start) << c.pName;
        Press(c.key, c.aiHeld);
        EXPECT_EQ(Raw(), c.sRaw) << c.pName;
        EXPECT_EQ(_Box.GetCursor(), c.cursor) << c.pName;
    }
}

TEST_F(EditBoxKeysTest, ReturnReportsOnlyWithoutASelection)
{
    _Box.SetText(CString("abc"));
    Press(Char(VK_RETURN));
    EXPECT_EQ(_Recorder._asEntered, std::vector<std::string>{"abc"});
    EXPECT_EQ(Raw(), "abc");

    // Enter that inserts: the break first, then the report.
    _Box.SetEnterInsertsNewline(true);
    Press(Char(VK_RETURN));
    EXPECT_EQ(Raw(), "abc\n");
    EXPECT_EQ(_Recorder._asEntered.back(), "abc\n");

    Press(Down(VK_LEFT), {VK_SHIFT});
    ASSERT_EQ(_Box.GetSelectedText(), CString("\n"));
    Press(Char(VK_RETURN));
    EXPECT_EQ(_Recorder._asEntered.size(), 2u);
    EXPECT_EQ(Raw(), "abc\n");
}

TEST_F(EditBoxKeysTest, WhoIsToldOfChanges)
{
    _Box.SetText(CString("ab"));
    ASSERT_EQ(_Recorder._asChanged, std::vector<std::string>{"ab"});
    // Backspace at (0, 0) removes nothing and still tells.
    _Box.MoveToTextStart();
    Press(Char(VK_BACK));
    EXPECT_EQ(Raw(), "ab");
    EXPECT_EQ(_Recorder._asChanged.size(), 2u);
    // Delete does not tell.
    Press(Down(VK_DELETE));
    EXPECT_EQ(Raw(), "b");
    EXPECT_EQ(_Recorder._asChanged.size(), 2u);

    // A listener that leaves while told, and one that goes with it.
    struct CLeaver : CEditBoxListener
    {
        void OnTextChanged(CEditBox& source) override
        {
            ++iTold;
            source.RemoveListener(this);
            source.RemoveListener(pOther);
        }
        CEditBoxListener* pOther = nullptr;
        int iTold = 0;
    } leaver;
    CRecorder after;
    leaver.pOther = &after;
    _Box.AddListener(&leaver);
    _Box.AddListener(&after);
    Type("x");
    EXPECT_EQ(leaver.iTold, 1);
    EXPECT_TRUE(after._asChanged.empty());
    Type("y");
    EXPECT_EQ(leaver.iTold, 1);
}

TEST_F(EditBoxKeysTest, UpAndDownOverLinesOfOtherLengths)
{
    struct SCase
    {
        const char* pName;
        std::string sText;
        bool bDown;
        CTextPosition start;
        CTextPosition end;
    };
    const std::string s20(20, 'a');
    const std::string s10(10, 'b');
    const SCase aCases[] = {
        {"down onto a shorter line", s20 + "\n" + s10, true, {0, 0}, {10, 1}},
        {"down onto a longer line", s10 + "\n" + s20, true, {4, 0}, {4, 1}},
        {"up onto a shorter line", s10 + "\n" + s20, false, {0, 1}, {10, 0}},
        {"up onto a longer line", s20 + "\n" + s10, false, {4, 1}, {4, 0}},
    };
    for (const SCase& c : aCases)
    {
        _Box.SetText(CString(c.sText));
        _Box.SetCursorFromIndex(_Box.IndexOf(c.start));
        ASSERT_EQ(_Box.GetCursor(), c.start) << c.pName;
        if (c.bDown)
            _Box.MoveDown();
        else
            _Box.MoveUp();
        EXPECT_EQ(_Box.GetCursor(), c.end) << c.pName;
    }
    // After a move to a line's end, Down goes to the end of the next line.
    _Box.SetText(CString(s10 + "\n" + s20));
    _Box.MoveToTextStart();
    _Box.MoveToLineEnd();
    _Box.MoveDown();
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(20, 1));
}

TEST_F(EditBoxKeysTest, WordMoves)
{
    struct SCase
    {
        std::string sText;
        std::int32_t iFrom;         // raw index
        bool bRight;
        std::int32_t iTo;
    };
    const SCase aCases[] = {
        {"one two three", 0, true, 4},
        {"one two three", 4, true, 8},
        {"one two three", 9, true, 13},
        {"one two three", 13, false, 8},
        {"one two three", 10, false, 8},
        {"one two three", 8, false, 4},
        {"one two three", 4, false, 0},
        {"hey!you", 4, false, 3},           // right after "!" it is one step
        {"hey!you", 0, true, 4},
        // Over a hard break: to the start of the next line, and back to the word before it.
        {"ab\ncd", 0, true, 3},
        {"ab\ncd", 3, false, 0},
    };
    for (const SCase& c : aCases)
    {
        _Box.SetText(CString(c.sText));
        _Box.SetCursorFromIndex(c.iFrom);
        if (c.bRight)
            _Box.WordRight();
        else
            _Box.WordLeft();
        EXPECT_EQ(_Box.IndexOf(_Box.GetCursor()), c.iTo) << c.sText << " from " << c.iFrom;
    }
    // A word cut over two lines starts on the line above.
    _Box.SetAreaSize(64, 64);
    _Box.SetText(CString("ab " + std::string(12, 'w')));
    ASSERT_EQ(_Box.GetText(), CString("ab\n" + std::string(8, 'w') + "\n" + std::string(4, 'w')));
    _Box.WordLeft();
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(0, 1));
}

TEST_F(EditBoxKeysTest, SelectionCopyAndPaste)
{
    _Box.SetText(CString("abcdef"));
    Press(Down(VK_LEFT), {VK_SHIFT});
    Press(Down(VK_LEFT), {VK_SHIFT});
    EXPECT_TRUE(_Box.IsSelecting());
    EXPECT_EQ(_Box.GetSelectedText(), CString("ef"));
    Press(Down(VK_INSERT), {VK_CONTROL});
    EXPECT_EQ(_sClipboard, CString("ef"));
    // A plain move ends the selection.
    Press(Down(VK_HOME));
    Press(Down(VK_RIGHT));
    EXPECT_FALSE(_Box.IsSelecting());
    Press(Down(VK_INSERT), {VK_SHIFT});
    EXPECT_EQ(Raw(), "aefbcdef");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(3, 0));
    // Ctrl+Insert with nothing selected empties the clipboard.
    Press(Down(VK_INSERT), {VK_CONTROL});
    EXPECT_TRUE(_sClipboard.IsEmpty());
}

TEST_F(EditBoxKeysTest, DeletingASelection)
{
    // Backspace with a selection deletes the selection and leaves the cursor at its start.
    _Box.SetText(CString("abcdef"));
    _Box.SelectLeft();
    _Box.SelectLeft();
    _Box.SelectLeft();
    Press(Char(VK_BACK));
    EXPECT_EQ(Raw(), "abc");
    EXPECT_FALSE(_Box.IsSelecting());
    EXPECT_TRUE(_Box.GetSelectedText().IsEmpty());

    // Delete with a rightward selection takes the cursor back to the anchor.
    _Box.SetText(CString("abcdef"));
    _Box.MoveToTextStart();
    _Box.MoveRight();
    _Box.SelectRight();
    _Box.SelectRight();
    _Box.DeleteForward();
    EXPECT_EQ(Raw(), "adef");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(1, 0));
    _Box.InsertText(CString("X"));
    EXPECT_EQ(Raw(), "aXdef");
}

TEST_F(EditBoxKeysTest, CutLeavesTheCursorAtTheLowerEnd)
{
    _Box.SetText(CString("abcdef"));
    _Box.SelectLeft();
    _Box.SelectLeft();
    _Box.Cut();
    EXPECT_EQ(_sClipboard, CString("ef"));
    EXPECT_EQ(Raw(), "abcd");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(4, 0));
    EXPECT_FALSE(_Box.IsSelecting());
    // Rightward the same.
    _Box.MoveToTextStart();
    _Box.SelectRight();
    _Box.Cut();
    EXPECT_EQ(Raw(), "bcd");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(0, 0));
}

TEST_F(EditBoxKeysTest, TheCursorFollowsTheRawText)
{
    // An insertion at (0, 0) of a text with a break ends after it, not at its length's column.
    _Box.SetText(CString("tail"));
    _Box.MoveToTextStart();
    _Box.InsertText(CString("ab\ncd"));
    EXPECT_EQ(Raw(), "ab\ncdtail");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(2, 1));
    Type("!");
    EXPECT_EQ(Raw(), "ab\ncd!tail");

    // Backspace at a line's start joins the lines and stays at the join.
    _Box.SetText(CString("ab\ncd"));
    _Box.SetCursorFromIndex(3);
    ASSERT_EQ(_Box.GetCursor(), CTextPosition(0, 1));
    Press(Char(VK_BACK));
    EXPECT_EQ(Raw(), "abcd");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(2, 0));

    // Backspace where the lines wrap anew: "hello world" in 80 pixels fits once the d goes.
    _Box.SetAreaSize(80, 64);
    _Box.SetText(CString("hello world"));
    ASSERT_EQ(_Box.GetText(), CString("hello\nworld"));
    _Box.MoveToTextEnd();
    _Box.MoveLeft();
    _Box.MoveLeft();
    ASSERT_EQ(_Box.GetCursor(), CTextPosition(3, 1));
    Press(Char(VK_BACK));
    EXPECT_EQ(_Box.GetText(), CString("hello wold"));
    EXPECT_EQ(_Box.IndexOf(_Box.GetCursor()), 8);
}

TEST_F(EditBoxKeysTest, TheOverflowCut)
{
    // 64 pixels of 16-pixel lines hold at most four breaks: a paste loses its last characters.
    _Box.SetAllowOverflow(false);
    _sClipboard = CString("a\nb\nc\nd\ne\nf\ng");
    _Box.Paste();
    EXPECT_EQ(Raw(), "a\nb\nc\nd\ne");
    EXPECT_EQ(_Box.GetLineCount(), 5);

    // A text already too tall, an insertion at its start: the cut removes what was typed and
    // ends when the next pass removes nothing.
    _Box.SetAllowOverflow(true);
    _Box.SetText(CString("a\nb\nc\nd\ne\nf\ng"));
    _Box.SetAllowOverflow(false);
    _Box.MoveToTextStart();
    _Box.InsertText(CString("x"));
    EXPECT_EQ(Raw(), "a\nb\nc\nd\ne\nf\ng");
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(0, 0));
}

TEST_F(EditBoxKeysTest, OverwritingAndTheUnlimitedFlag)
{
    _Box.SetText(CString("abcd"));
    _Box.SetInsertMode(false);
    _Box.SetCursorFromIndex(1);
    Type("XY");
    EXPECT_EQ(Raw(), "aXYd");
    Type("ZW");
    EXPECT_EQ(Raw(), "aXYZW");

    // Without the unlimited flag the raw text is cut to the format's 16 characters.
    _Box.SetInsertMode(true);
    _Box.SetUnlimited(false);
    _Box.SetText(CString(std::string(20, 'q')));
    EXPECT_EQ(Raw(), std::string(16, 'q'));
    EXPECT_EQ(_Box.GetCursor(), CTextPosition(16, 0));
}

TEST_F(EditBoxKeysTest, TheCaretIsMeasuredAfterEveryChange)
{
    CBitmapFontType font(nullptr);
    const std::string sFnt = "info face=\"Caret\" size=8 bold=0 italic=0 charset=0 stretchH=100 smooth=1 aa=1 "
                             "padding=0,0,0,0 spacing=1,1\n"
                             "common lineHeight=12 base=9 scaleW=64 scaleH=64 pages=1\n"
                             "char id=97 x=0 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=5 page=0\n"
                             "char id=87 x=4 y=0 width=18 height=8 xoffset=0 yoffset=0 xadvance=20 page=0\n";
    CBitmapFontType::ReadDescriptor(sFnt.data(), sFnt.size(), font.GetGlyphs());
    CEditBox box(&_sClipboard, &font);
    box.SetText(CString("a"));
    EXPECT_EQ(box.GetCursorPixel(), CIntPair(3 + 5, 0));
    // The same position, another character before it.
    box.SetText(CString("W"));
    EXPECT_EQ(box.GetCursor(), CTextPosition(1, 0));
    EXPECT_EQ(box.GetCursorPixel(), CIntPair(3 + 20, 0));
    box.SetText(CString("W\na"));
    EXPECT_EQ(box.GetCursorPixel(), CIntPair(3 + 5, 12));
}

TEST_F(EditBoxKeysTest, Extents)
{
    _Box.SetText(CString("a\nb"));
    EXPECT_EQ(_Box.GetTextExtent(), CIntPair(256, 64));
    EXPECT_EQ(_Box.GetScrollOffset(), CIntPair(0, 0));
    _Box.SetText(CString("a\nb\nc\nd\ne"));
    EXPECT_EQ(_Box.GetTextExtent(), CIntPair(256, 16 * 5));
    EXPECT_EQ(_Box.GetScrollOffset(), CIntPair(0, (4 - 3) * 16));
    _Box.SetSingleLine(true);
    _Box.SetText(CString(std::string(20, 'a')));
    EXPECT_EQ(_Box.GetTextExtent(), CIntPair(20 * 16, 64));
    EXPECT_EQ(_Box.GetScrollOffset(), CIntPair(20 * 16 - 256, 64));
    // One line: the cursor stays on line 0.
    EXPECT_EQ(_Box.GetCursor().iLine, 0);
}
