// CEditBox: the engine's text editing model: one 8-bit text (line breaks are code 10) with a
// cursor, a selection, word wrapping to a pixel width, the editing keys, a clipboard shared
// by all edit controls, and listeners told of changes and of Return. It draws nothing; the
// edit box widget and other owners draw what it reports.
//
// The raw text is wrapped into display lines (SplitIntoLines): a line that is too wide
// breaks at its last space that fits (the space becomes the break) or, in a word wider than
// the area, where the width is reached (an added break, not in the raw text). The cursor is
// a (column, line) position in display lines; IndexOf maps it to the raw text.
//
// Promises beyond the plain editing rules:
// - widths are the measuring font's (its advance and kerning rule), summed per character along
//   each line, so wrapping a text costs time in proportion to its length; without a font
//   the format's 16-pixel cells measure, 16 pixels a line;
// - every wrap cuts at least one character, so a zero width still ends;
// - the overflow cut (allow overflow off) stops when a pass removes nothing;
// - the cursor is always set from the raw index after an insertion or a backspace, and the
//   cursor's pixel position is measured anew after every change of the text.
// No character is filtered: typed bytes are kept as they are (code page 1252 in the game).
// A masked control (a password's) keeps its text as typed but measures and shows every
// character as the mask, and copies or cuts nothing to the clipboard.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gui/textformat.h"

class CEditBoxListener;
class CKey;
class CMaterialInfo;
struct SCharacterWidth;

// A place in the display lines.
struct CTextPosition
{
    std::int32_t iColumn = 0;
    std::int32_t iLine = 0;

    CTextPosition() = default;
    CTextPosition(std::int32_t column, std::int32_t line) : iColumn(column), iLine(line) {}
    bool operator==(const CTextPosition& other) const { return iColumn == other.iColumn && iLine == other.iLine; }
    bool operator!=(const CTextPosition& other) const { return !(*this == other); }
};

// One display line with its break: a hard line's own break, a space that became the break
// (added break off), or a break cut into a word (added break on, not in the raw text).
struct CEditLine
{
    CString sText;
    bool bAddedBreak = false;

    // The characters that stand in the raw text.
    std::int32_t GetVisibleLength() const
    {
        return static_cast<std::int32_t>(sText.Length()) - (bAddedBreak ? 1 : 0);
    }
};

class CEditBox
{
public:
    // Neither is owned; the clipboard must outlive the control. The area starts 256 by 64.
    CEditBox(CString* pClipboard, CMaterialInfo* pFont);
    virtual ~CEditBox();
    CEditBox(const CEditBox&) = delete;
    CEditBox& operator=(const CEditBox&) = delete;

    // Listeners are told in the order they were added; one may remove any while told.
    void AddListener(CEditBoxListener* pListener);
    bool RemoveListener(CEditBoxListener* pListener);

    // The lines as the last insertion or backspace counted them.
    std::int32_t GetLineCount() const { return _iLineCount; }
    // The cursor line's length after the last insertion at the end of the text.
    std::int32_t GetCurrentLineLength() const { return _iCurrentLineLength; }
    bool IsInsertMode() const { return _bInsertMode; }
    bool IsUnlimited() const { return _bUnlimited; }
    bool AllowsOverflow() const { return _bAllowOverflow; }
    bool IsSingleLine() const { return _bSingleLine; }
    bool IsSelecting() const { return _bSelecting; }
    const CTextPosition& GetCursor() const { return _Cursor; }
    const CTextPosition& GetAnchor() const { return _Anchor; }
    std::int32_t GetPreferredColumn() const { return _iPreferredColumn; }
    // The cursor's top-left in pixels from the area's top-left (a margin of 3 on the left).
    CIntPair GetCursorPixel();
    CIntPair GetAreaSize() const { return CIntPair(_iAreaWidth, _iAreaHeight); }
    // Width in the low 16 bits, height in the high.
    std::uint32_t GetAreaSizePacked() const;
    void SetAreaSizePacked(std::uint32_t iPacked);
    // The wrap width and the height that limits the lines.
    void SetAreaSize(std::uint16_t iWidth, std::uint16_t iHeight);
    // The extent and scroll offset in the format's cells.
    CIntPair GetTextExtent() const;
    CIntPair GetScrollOffset() const;
    const CTextFormat& GetFormat() const { return _Format; }

    // Empties the text, the cursor to (0, 0), then inserts the text.
    void SetText(const CString& sText);
    // At the cursor (see InsertText's rules); the listeners are told.
    void InsertText(const CString& sText);
    // One key or character (Home, End, characters with 8 and 13, Delete, the arrows with
    // Ctrl and Shift, Ctrl+Insert, Shift+Insert); Ctrl and Shift are read as it is handled.
    void HandleKey(const CKey& key);

    const CString& GetRawText() const { return _sText; }
    // The display text: the display lines joined, added breaks included.
    CString GetText() const;
    // What the control shows: the display text, each character but the breaks as the mask.
    CString GetShownText() const;
    // A mask character (0: none) stands for every character shown and measured.
    void SetMask(char cMask);
    char GetMask() const { return _cMask; }
    CString GetLastLines(std::int32_t iCount) const;
    // Display lines iFirst to iLast - 1 joined.
    CString GetLines(std::int32_t iFirst, std::int32_t iLast) const;
    const std::vector<CEditLine>& GetDisplayLines() const;
    // The raw character at the position; 0 past the end.
    char GetCharAt(const CTextPosition& position) const;
    // A display line without its break; the whole display text when it has no break.
    CString GetLine(std::int32_t iLine) const;
    std::int32_t LineLength(std::int32_t iLine) const;
    // The raw index of a display position.
    std::int32_t IndexOf(const CTextPosition& position) const;
    // The cursor where the raw prefix of that length ends when wrapped alone.
    void SetCursorFromIndex(std::int32_t iIndex);

    // Cursor moves; each clears the selected text, and the horizontal ones the selecting
    // flag. The Select forms extend the selection from its anchor.
    void MoveLeft();
    void MoveRight();
    void MoveUp();
    void MoveDown();
    void MoveToLineEnd();
    void MoveToLineStart();
    void MoveToTextEnd();
    void MoveToTextStart();
    void WordLeft();
    void WordRight();
    void SelectLeft();
    void SelectRight();
    void SelectToTextStart();

    // Backspace: the selection, else the character before the cursor; the listeners are
    // told even when nothing was removed.
    void DeleteBackward();
    // Delete: the selection, else the character at the cursor; nobody is told.
    void DeleteForward();
    // Removes the selected range when selecting; the selection ends; the cursor stays.
    void DeleteSelection();
    const CString& GetSelectedText() const { return _sSelectedText; }
    void Copy();
    // Copies the selection, removes it and leaves the cursor at its lower end.
    void Cut();
    void Paste();

    void SetInsertMode(bool bOn) { _bInsertMode = bOn; }
    void SetUnlimited(bool bOn) { _bUnlimited = bOn; }
    void SetAllowOverflow(bool bOn) { _bAllowOverflow = bOn; }
    void SetSingleLine(bool bOn);
    void SetEnterInsertsNewline(bool bOn) { _bEnterInsertsNewline = bOn; }
    CMaterialInfo* GetFont() const { return _pFont; }

    // The display lines of a text at the area's width.
    std::vector<CEditLine> SplitIntoLines(const CString& sText) const;
    // The text as an edit box of that area in the font shows it, line feeds at the breaks:
    // how a face font wraps a text it renders into a texture.
    static CString WrapText(CMaterialInfo& font, const CString& sText, std::int32_t iWidth, std::int32_t iHeight);

private:
    void Changed();
    void NotifyTextChanged();
    void NotifyEnter();
    // The width of a text and the height of a line, by the font or the format.
    std::int32_t MeasureWidth(const CString& sText) const;
    std::int32_t GetFontLineHeight() const;
    void MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths) const;
    // The text as it is measured and shown: masked when there is a mask.
    CString Shown(const CString& sText) const;
    // The display character at a column of a line; 0 outside.
    char DisplayChar(std::int32_t iLine, std::int32_t iColumn) const;
    std::int32_t LastLine() const;
    void UpdateSelection();
    void ClearSelectedText() { _sSelectedText = CString(); }
    void EraseRaw(std::int32_t iFrom, std::int32_t iTo);

    CList<CEditBoxListener*> _Listeners;   // not owned
    bool _bEnterInsertsNewline;
    bool _bUnlimited;
    bool _bAllowOverflow;
    bool _bSingleLine;
    CString _sText;                       // raw; line breaks are code 10
    std::int32_t _iPreferredColumn;       // -1 after a move to a line's end
    CTextPosition _Cursor;
    CTextFormat _Format;
    std::int32_t _iLineCount;
    std::int32_t _iCurrentLineLength;
    std::uint16_t _iAreaWidth;
    std::uint16_t _iAreaHeight;
    bool _bInsertMode;
    CString _sSelectedText;
    bool _bSelecting;
    CTextPosition _Anchor;                // where the selection started
    CString* _pClipboard;                 // not owned
    CMaterialInfo* _pFont;                // not owned; may be null
    char _cMask = 0;                      // 0: the text shows as typed
    bool _bPixelValid;                    // the cached cursor pixel is of the current text
    CTextPosition _PixelPosition;
    CIntPair _Pixel;
    // The display lines of the raw text and the raw index each starts at (one more entry
    // for the end); made again after every change.
    mutable std::vector<CEditLine> _Lines;
    mutable std::vector<std::int32_t> _aiLineStart;
    mutable bool _bLinesValid;
};
