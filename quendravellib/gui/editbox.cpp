/*
 * Holds the raw text and derives from it the wrapped lines that are shown. The cursor and the
 * selection's anchor are column and line in those shown lines, while edits work on raw indices:
 * IndexOf goes one way, SetCursorFromIndex the other. An edit therefore takes its raw index first,
 * changes the text, calls Changed to drop the cached lines, and only then places the cursor anew,
 * since the wrapping may have moved. GetDisplayLines rebuilds the lines when they are next asked
 * for. HandleKey turns key strokes into these edits and moves.
 */
#include "gui/editbox.h"

#include <algorithm>
#include <limits>

#include "gui/editboxlistener.h"
#include "render/materialinfo.h"
#include "shell/key.h"

namespace
{
const std::int32_t s_iLeftMargin = 3;
const std::uint16_t s_iDefaultWidth = 256;
const std::uint16_t s_iDefaultHeight = 64;

bool IsWordSeparator(char c) { return c == ' ' || c == '!'; }

// One hard line measured once: the running sums of what each character adds, and from each
// character on the largest sum at a blank, so that the width of any stretch is quick to find.
struct SMeasuredLine
{
    std::int32_t iStart = 0;              // raw index of the first character
    std::int32_t iEnd = 0;                // raw index of the line feed, or the text's end
    std::vector<std::int32_t> aiSum;      // aiSum[k]: what characters 0 .. k-1 add
    std::vector<std::int32_t> aiKerning;  // per character, toward the next
    std::vector<bool> abBlank;
    std::vector<std::int32_t> aiBlankMax; // from k on: the largest aiSum[j + 1] at a blank j
    bool bFitsFromHere = false;           // this line and every later one fit whole

    // The width of the line from character a to its end.
    std::int32_t WidthFrom(std::int32_t a) const
    {
        const std::int32_t iLength = iEnd - iStart;
        if (a >= iLength)
            return 0;
        // Kerning can pull the running sum back, so the width is held at 0 or more, and a blank
        // inside the line may reach further right than the line's end.
        const std::int32_t iWidth = std::max(0, aiSum[iLength] - aiSum[a]);
        // The smallest integer marks a stretch with no blank before its last character;
        // subtracting a sum from it could overflow, hence the test.
        return aiBlankMax[a] == std::numeric_limits<std::int32_t>::min() ? iWidth
                                                                          : std::max(iWidth, aiBlankMax[a] - aiSum[a]);
    }
};
}

// Both pointers are kept and used by later calls, so the clipboard and the font must outlive the
// box. Without a font the widths and the line height come from _Format; without a clipboard Copy
// does nothing and Paste inserts empty text.
CEditBox::CEditBox(CString* pClipboard, CMaterialInfo* pFont)
    : _bEnterInsertsNewline(false),
      _bUnlimited(true),
      _bAllowOverflow(true),
      _bSingleLine(false),
      _iPreferredColumn(0),
      _iLineCount(1),
      _iCurrentLineLength(0),
      _iAreaWidth(s_iDefaultWidth),
      _iAreaHeight(s_iDefaultHeight),
      _bInsertMode(true),
      _bSelecting(false),
      _pClipboard(pClipboard),
      _pFont(pFont),
      _bPixelValid(false),
      _bLinesValid(false)
{
}

CEditBox::~CEditBox() = default;

void CEditBox::AddListener(CEditBoxListener* pListener) { _Listeners.AddTail(pListener); }

bool CEditBox::RemoveListener(CEditBoxListener* pListener) { return _Listeners.Remove(_Listeners.Find(pListener)); }

void CEditBox::NotifyTextChanged()
{
    _Listeners.Walk([this](CList<CEditBoxListener*>::CNode* pNode) { pNode->GetValue()->OnTextChanged(*this); });
}

void CEditBox::NotifyEnter()
{
    _Listeners.Walk([this](CList<CEditBoxListener*>::CNode* pNode) { pNode->GetValue()->OnEnter(*this); });
}

void CEditBox::Changed()
{
    _bLinesValid = false;
    // A caret cached for this position may stand where the text no longer is.
    _bPixelValid = false;
}

CString CEditBox::Shown(const CString& sText) const
{
    if (_cMask == 0)
        return sText;
    std::string s = sText.ToStdString();
    // Line feeds stay, so a masked text keeps its hard lines, and one shown character still stands
    // for one raw character.
    for (char& c : s)
        if (c != '\n')
            c = _cMask;
    return CString(s);
}

std::int32_t CEditBox::MeasureWidth(const CString& sText) const
{
    const CString sShown = Shown(sText);
    return _pFont != nullptr ? _pFont->GetTextWidth(sShown) : _Format.GetTextWidth(sShown);
}

std::int32_t CEditBox::GetFontLineHeight() const
{
    return _pFont != nullptr ? _pFont->GetLineHeight() : _Format.GetCharWidth();
}

void CEditBox::MeasureLine(const CString& sRawLine, std::vector<SCharacterWidth>& aWidths) const
{
    const CString sLine = Shown(sRawLine);
    if (_pFont != nullptr)
    {
        _pFont->MeasureLine(sLine, aWidths);
        return;
    }
    // One entry per character, because SplitIntoLines reads the widths by character index up to
    // the line's length.
    aWidths.assign(sLine.Length(), SCharacterWidth());
    for (std::size_t i = 0; i < sLine.Length(); ++i)
    {
        aWidths[i].iAdvance = _Format.GetCharWidth();
        aWidths[i].bBlank = sLine.GetAt(i) == ' ';
    }
}

// Gives at least one line, for empty text too. Every line but the last ends in a line feed: a raw
// one, one in place of the space at a break, or one added inside a word, which alone sets the flag
// to true. At 10 per character, "hello world" in a width of 50 gives "hello" and "world"; in a
// width of 40 it gives "hell", "o", "worl" and "d".
std::vector<CEditLine> CEditBox::SplitIntoLines(const CString& sText) const
{
    std::vector<CEditLine> aLines;
    const std::string& s = sText.ToStdString();
    const std::int32_t iTotal = static_cast<std::int32_t>(s.size());
    // The rest of the text from a raw index, cut after every line feed.
    auto emitRest = [&](std::int32_t iFrom) {
        for (;;)
        {
            const std::size_t iBreak = s.find('\n', static_cast<std::size_t>(iFrom));
            if (iBreak == std::string::npos)
            {
                aLines.push_back(CEditLine{CString(s.substr(static_cast<std::size_t>(iFrom))), false});
                return;
            }
            aLines.push_back(CEditLine{CString(s.substr(static_cast<std::size_t>(iFrom), iBreak + 1 - iFrom)), false});
            iFrom = static_cast<std::int32_t>(iBreak) + 1;
        }
    };
    // Single line mode switches off only the wrapping: line feeds in the text still cut it.
    if (_bSingleLine)
    {
        emitRest(0);
        return aLines;
    }

    // Every hard line measured once, then which lines fit whole from each one on.
    const std::int32_t W = _iAreaWidth;
    std::vector<SMeasuredLine> aHard;
    std::vector<SCharacterWidth> aWidths;
    // A text that ends in a line feed gets an empty last hard line, so that the cursor has a line
    // to stand on after it.
    for (std::int32_t iStart = 0;;)
    {
        const std::size_t iBreak = s.find('\n', static_cast<std::size_t>(iStart));
        const std::int32_t iEnd = iBreak == std::string::npos ? iTotal : static_cast<std::int32_t>(iBreak);
        SMeasuredLine line;
        line.iStart = iStart;
        line.iEnd = iEnd;
        MeasureLine(CString(s.substr(static_cast<std::size_t>(iStart), static_cast<std::size_t>(iEnd - iStart))), aWidths);
        const std::int32_t iLength = iEnd - iStart;
        // One entry more than characters, so that aiSum[b] - aiSum[a] covers characters a to b -
        // 1, even when b is the line's length.
        line.aiSum.assign(static_cast<std::size_t>(iLength) + 1, 0);
        line.aiKerning.assign(static_cast<std::size_t>(iLength), 0);
        line.abBlank.assign(static_cast<std::size_t>(iLength), false);
        for (std::int32_t k = 0; k < iLength; ++k)
        {
            const SCharacterWidth& width = aWidths[static_cast<std::size_t>(k)];
            line.aiSum[k + 1] = line.aiSum[k] + width.iAdvance + width.iKerning;
            line.aiKerning[k] = width.iKerning;
            line.abBlank[k] = width.bBlank;
        }
        line.aiBlankMax.assign(static_cast<std::size_t>(iLength) + 1, std::numeric_limits<std::int32_t>::min());
        // Starts at the last character but one, as WidthFrom counts the line's end by itself. For
        // "a b" at 10 each, entries 0 and 1 become 20 and entry 2 keeps the mark for no blank.
        for (std::int32_t k = iLength - 2; k >= 0; --k)
        {
            line.aiBlankMax[k] = line.aiBlankMax[k + 1];
            if (line.abBlank[k])
                line.aiBlankMax[k] = std::max(line.aiBlankMax[k], line.aiSum[k + 1]);
        }
        aHard.push_back(std::move(line));
        if (iBreak == std::string::npos)
            break;
        iStart = iEnd + 1;
    }
    // From the last line back, so that each line takes over the answer of those after it: widths
    // of 30, 90 and 20 in an area of 50 give false, false, true. The cutting below can then emit a
    // fitting rest at once.
    bool bFits = true;
    for (std::size_t l = aHard.size(); l-- > 0;)
    {
        bFits = bFits && aHard[l].WidthFrom(0) <= W;
        aHard[l].bFitsFromHere = bFits;
    }

    std::vector<std::int32_t> aiPrefix;   // widths of the stretches of the line being cut
    std::size_t l = 0;
    std::int32_t a = 0;                   // the cut's start, within line l
    for (;;)
    {
        const SMeasuredLine& line = aHard[l];
        const std::int32_t iLength = line.iEnd - line.iStart;
        const bool bLineFits = line.WidthFrom(a) <= W;
        // The whole rest fits: it goes as it is.
        if (bLineFits && (l + 1 == aHard.size() || aHard[l + 1].bFitsFromHere))
        {
            emitRest(line.iStart + a);
            return aLines;
        }
        // The first line fits: it goes with its break.
        if (bLineFits)
        {
            // One character more than the rest of the line, to take its line feed along; there is
            // one, because the last hard line has already left through the case above.
            aLines.push_back(CEditLine{CString(s.substr(static_cast<std::size_t>(line.iStart + a),
                                                        static_cast<std::size_t>(iLength - a + 1))),
                                       false});
            ++l;
            a = 0;
            continue;
        }
        // The shortest stretch that reaches the width; at least one character, so that a width
        // of 0 still moves on. A stretch's width is the widest of its end and of its blanks
        // before its last character, whose kerning toward the next does not count.
        const std::vector<std::int32_t>& aiSum = line.aiSum;
        // Entry 0 is the empty stretch, so aiPrefix[k] is the width of the first k characters from
        // a.
        aiPrefix.assign(1, 0);
        std::int32_t iBlankWidest = 0;
        std::int32_t K = 1;
        for (;; ++K)
        {
            const std::int32_t iLast = a + K - 1;
            if (K >= 2 && line.abBlank[static_cast<std::size_t>(iLast - 1)])
                iBlankWidest = std::max(iBlankWidest, aiSum[iLast] - aiSum[a]);
            aiPrefix.push_back(std::max(iBlankWidest, aiSum[iLast + 1] - aiSum[a] - line.aiKerning[iLast]));
            if (aiPrefix.back() >= W || a + K == iLength)
                break;
        }
        // The last space up to there whose line fits becomes the break.
        std::int32_t iSpace = -1;
        // The character at K may itself be the space, as it takes no room on the line: for "hello
        // world" in a width of 50, K is 5 and the space at 5 ends a line of exactly 50. The bound
        // iLength - a - 1 keeps the search off the line feed and the end of the text.
        for (std::int32_t k = std::min(K, iLength - a - 1); k >= 0; --k)
            if (s[static_cast<std::size_t>(line.iStart + a + k)] == ' ' && aiPrefix[static_cast<std::size_t>(k)] <= W)
            {
                iSpace = k;
                break;
            }
        if (iSpace >= 0)
        {
            aLines.push_back(CEditLine{CString(s.substr(static_cast<std::size_t>(line.iStart + a),
                                                        static_cast<std::size_t>(iSpace)))
                                           + "\n",
                                       false});
            // The space is used up. The line feed took its place, so the line's text is as long as
            // the raw stretch it covers.
            a += iSpace + 1;
            continue;
        }
        // No space to break at, so the word itself is cut. The added line feed has no raw
        // character behind it, which the true flag records; the K-th character may cross the
        // width.
        aLines.push_back(
            CEditLine{CString(s.substr(static_cast<std::size_t>(line.iStart + a), static_cast<std::size_t>(K))) + "\n",
                      true});
        a += K;
    }
}

const std::vector<CEditLine>& CEditBox::GetDisplayLines() const
{
    // After Changed, the next call wraps the whole text again and replaces _Lines, so a reference
    // obtained earlier shows the new lines. _aiLineStart gets one entry more than there are lines,
    // the start of the line that would follow the last.
    if (!_bLinesValid)
    {
        _Lines = SplitIntoLines(_sText);
        _aiLineStart.assign(1, 0);
        for (const CEditLine& line : _Lines)
            _aiLineStart.push_back(_aiLineStart.back() + line.GetVisibleLength());
        _bLinesValid = true;
    }
    return _Lines;
}

std::int32_t CEditBox::LastLine() const { return static_cast<std::int32_t>(GetDisplayLines().size()) - 1; }

CString CEditBox::WrapText(CMaterialInfo& font, const CString& sText, std::int32_t iWidth, std::int32_t iHeight)
{
    CString sClipboard;
    CEditBox box(&sClipboard, &font);
    // The area is held in 16 bits: without the clamp a width of 70000 would become 4464. Overflow
    // stays allowed in this box, so the height takes no text away.
    box.SetAreaSize(static_cast<std::uint16_t>(std::clamp(iWidth, 0, 65535)),
                    static_cast<std::uint16_t>(std::clamp(iHeight, 0, 65535)));
    box.SetText(sText);
    return box.GetText();
}

// Not the raw text: the breaks made by the wrapping are in it, so "hello world" broken at its
// space comes back with a line feed for the space. The reserve leaves a sixteenth more room for
// added line feeds.
CString CEditBox::GetText() const
{
    std::string sText;
    sText.reserve(_sText.Length() + _sText.Length() / 16);
    for (const CEditLine& line : GetDisplayLines())
        sText += line.sText.ToStdString();
    return CString(sText);
}

CString CEditBox::GetShownText() const { return Shown(GetText()); }

void CEditBox::SetMask(char cMask)
{
    _cMask = cMask;
    // The mask character has a width of its own, so the text must be wrapped and the caret
    // measured again.
    Changed();
}

CString CEditBox::GetLines(std::int32_t iFirst, std::int32_t iLast) const
{
    const std::vector<CEditLine>& aLines = GetDisplayLines();
    std::string sText;
    // iLast is exclusive, and the range is cut to the lines there are. The line feeds stay in,
    // unlike in GetLine.
    for (std::int32_t i = std::max(0, iFirst); i < iLast && i < static_cast<std::int32_t>(aLines.size()); ++i)
        sText += aLines[static_cast<std::size_t>(i)].sText.ToStdString();
    return CString(sText);
}

CString CEditBox::GetLastLines(std::int32_t iCount) const
{
    const std::int32_t iLines = static_cast<std::int32_t>(GetDisplayLines().size());
    return GetLines(std::max(0, iLines - iCount), iLines);
}

CString CEditBox::GetLine(std::int32_t iLine) const
{
    const std::vector<CEditLine>& aLines = GetDisplayLines();
    // A lone line has no line feed to drop and is returned for any index, even one out of range;
    // with more lines such an index gives an empty string.
    if (aLines.size() == 1)
        return aLines[0].sText;
    if (iLine < 0 || iLine >= static_cast<std::int32_t>(aLines.size()))
        return CString();
    const CString& sLine = aLines[static_cast<std::size_t>(iLine)].sText;
    // The closing line feed is dropped, so a column equal to LineLength is the place just before
    // the break.
    return iLine + 1 < static_cast<std::int32_t>(aLines.size()) ? sLine.SubString(0, sLine.Length() - 1) : sLine;
}

std::int32_t CEditBox::LineLength(std::int32_t iLine) const { return static_cast<std::int32_t>(GetLine(iLine).Length()); }

char CEditBox::DisplayChar(std::int32_t iLine, std::int32_t iColumn) const
{
    const CString sLine = GetLine(iLine);
    // The break is not part of the line here. After "hello", broken at its space, column 5 gives a
    // null character, where GetCharAt reads the raw text and gives the space.
    if (iColumn < 0 || iColumn >= static_cast<std::int32_t>(sLine.Length()))
        return '\0';
    return sLine.GetAt(static_cast<std::size_t>(iColumn));
}

std::int32_t CEditBox::IndexOf(const CTextPosition& position) const
{
    GetDisplayLines();
    const std::int32_t iLine = std::clamp(position.iLine, 0, static_cast<std::int32_t>(_aiLineStart.size()) - 1);
    return _aiLineStart[static_cast<std::size_t>(iLine)] + position.iColumn;
}

char CEditBox::GetCharAt(const CTextPosition& position) const
{
    const std::int32_t i = IndexOf(position);
    return i >= 0 && i < static_cast<std::int32_t>(_sText.Length()) ? _sText.GetAt(static_cast<std::size_t>(i)) : '\0';
}

void CEditBox::SetCursorFromIndex(std::int32_t iIndex)
{
    iIndex = std::clamp(iIndex, 0, static_cast<std::int32_t>(_sText.Length()));
    if (iIndex == static_cast<std::int32_t>(_sText.Length()))
    {
        const std::vector<CEditLine>& aLines = GetDisplayLines();
        _Cursor = CTextPosition(static_cast<std::int32_t>(aLines.back().sText.Length()),
                                static_cast<std::int32_t>(aLines.size()) - 1);
        return;
    }
    // Only the text before the index is wrapped, and the cursor goes to the end of its last line.
    // An index just after a line feed thus lands at column 0, since the cut then ends in an empty
    // line. This measures that text anew on each call; the text's end, handled above, uses the
    // cached lines.
    const std::vector<CEditLine> aLines = SplitIntoLines(_sText.SubString(0, static_cast<std::size_t>(iIndex)));
    _Cursor = CTextPosition(static_cast<std::int32_t>(aLines.back().sText.Length()),
                            static_cast<std::int32_t>(aLines.size()) - 1);
}

std::uint32_t CEditBox::GetAreaSizePacked() const
{
    // Width in the low half, height in the high half: 256 by 64 packs to 4194560, and
    // SetAreaSizePacked takes it apart the same way.
    return static_cast<std::uint32_t>(_iAreaWidth) | (static_cast<std::uint32_t>(_iAreaHeight) << 16);
}

void CEditBox::SetAreaSizePacked(std::uint32_t iPacked)
{
    SetAreaSize(static_cast<std::uint16_t>(iPacked & 0xFFFF), static_cast<std::uint16_t>(iPacked >> 16));
}

void CEditBox::SetAreaSize(std::uint16_t iWidth, std::uint16_t iHeight)
{
    _iAreaWidth = iWidth;
    _iAreaHeight = iHeight;
    Changed();
}

void CEditBox::SetSingleLine(bool bOn)
{
    _bSingleLine = bOn;
    Changed();
}

CIntPair CEditBox::GetTextExtent() const
{
    const std::int32_t iCell = _Format.GetCharWidth();
    if (_bSingleLine)
        return CIntPair(static_cast<std::int32_t>(_sText.Length()) * iCell, 64);
    // The index of the last line equals the number of breaks. Up to three lines keep the fixed
    // height of 64; from four on the height grows by a cell per line, so five lines of 16 give 80.
    const std::int32_t iBreaks = LastLine();
    if (iBreaks < 3)
        return CIntPair(_iAreaWidth, 64);
    return CIntPair(_iAreaWidth, iCell * (iBreaks + 1));
}

CIntPair CEditBox::GetScrollOffset() const
{
    const std::int32_t iCell = _Format.GetCharWidth();
    if (_bSingleLine)
        return CIntPair(static_cast<std::int32_t>(_sText.Length()) * iCell - 256, 64);
    if (LastLine() <= 3)
        return CIntPair(0, 0);
    return CIntPair(0, (_Cursor.iLine - 3) * iCell);
}

CIntPair CEditBox::GetCursorPixel()
{
    // Measured again only when the cursor moved or Changed dropped the value. A column beyond the
    // line's end counts as its end, a negative one as 0.
    if (!_bPixelValid || _PixelPosition != _Cursor)
    {
        const CString sLine = GetLine(_Cursor.iLine);
        const std::int32_t iColumn = _Cursor.iColumn;
        const std::int32_t x = iColumn <= static_cast<std::int32_t>(sLine.Length())
                                   ? MeasureWidth(sLine.SubString(0, static_cast<std::size_t>(std::max(0, iColumn))))
                                   : MeasureWidth(sLine);
        _Pixel = CIntPair(x + s_iLeftMargin, GetFontLineHeight() * _Cursor.iLine);
        _PixelPosition = _Cursor;
        _bPixelValid = true;
    }
    return _Pixel;
}

// Removes raw characters iFrom up to but not including iTo. Both ends are clamped and a reversed
// range is empty, so overwriting near the end takes just what is there. An empty range leaves the
// caches alone. The cursor is not moved: callers place it afterwards.
void CEditBox::EraseRaw(std::int32_t iFrom, std::int32_t iTo)
{
    const std::int32_t iLength = static_cast<std::int32_t>(_sText.Length());
    iFrom = std::clamp(iFrom, 0, iLength);
    iTo = std::clamp(iTo, iFrom, iLength);
    if (iFrom == iTo)
        return;
    std::string sText = _sText.ToStdString();
    sText.erase(static_cast<std::size_t>(iFrom), static_cast<std::size_t>(iTo - iFrom));
    _sText = CString(sText);
    Changed();
}

void CEditBox::SetText(const CString& sText)
{
    // Emptied first, with the cursor at the start, so that InsertText appends in either insert
    // mode and applies the limits and the telling of listeners to the new text as well.
    _sText = CString();
    Changed();
    _Cursor = CTextPosition();
    InsertText(sText);
}

void CEditBox::InsertText(const CString& sInsert)
{
    const std::int32_t iAdded = static_cast<std::int32_t>(sInsert.Length());
    if (!_bInsertMode)
    {
        // Overwriting: the characters after the cursor give way to the typed ones.
        const std::int32_t i = IndexOf(_Cursor);
        EraseRaw(i, i + iAdded);
        SetCursorFromIndex(i);
    }
    // Column first, then line: equal only when the cursor is at the end of the last line. With an
    // empty text this is (0, 0), so that case appends and does not reach the test for the text's
    // start.
    const CTextPosition end(LineLength(_Cursor.iLine), LastLine());
    if (_Cursor == end)
    {
        // Taken before the text changes: afterwards the same column and line may name another raw
        // index.
        const std::int32_t i = IndexOf(_Cursor);
        _sText += sInsert;
        Changed();
        SetCursorFromIndex(i + iAdded);
        if (_bSingleLine)
            _Cursor.iLine = 0;
        _iCurrentLineLength = LineLength(_Cursor.iLine);
    }
    else if (_Cursor == CTextPosition())
    {
        _sText = sInsert + _sText;
        Changed();
        SetCursorFromIndex(iAdded);
    }
    else
    {
        const std::int32_t i = std::min(IndexOf(_Cursor), static_cast<std::int32_t>(_sText.Length()));
        std::string sText = _sText.ToStdString();
        sText.insert(static_cast<std::size_t>(i), sInsert.ToStdString());
        _sText = CString(sText);
        Changed();
        SetCursorFromIndex(i + iAdded);
    }
    if (!_bUnlimited && static_cast<std::int32_t>(_sText.Length()) > _Format.GetCharWidth())
    {
        // A limited box keeps the first _Format.GetCharWidth() characters. The cursor's index is
        // read while the old lines still hold; SetCursorFromIndex clamps it if its place was cut
        // off.
        const std::int32_t iIndex = IndexOf(_Cursor);
        _sText = _sText.SubString(0, static_cast<std::size_t>(_Format.GetCharWidth()));
        Changed();
        SetCursorFromIndex(iIndex);
    }
    _iLineCount = LastLine() + 1;
    const std::int32_t iLineHeight = GetFontLineHeight();
    // With an area of 64 and lines of 20 the quotient is 3.2: five lines (3.2 < 4) lose
    // characters, four (3.2 < 3 fails) stay. DeleteBackward refreshes _iLineCount, which ends the
    // loop, and tells the listeners itself, so they may hear several changes for one insertion.
    // The height tests keep a zero from dividing or from emptying the box.
    if (!_bAllowOverflow && _iAreaHeight != 0 && iLineHeight > 0)
    {
        // Newest characters go until the text fits; a pass that removes nothing ends it.
        while (static_cast<double>(_iAreaHeight) / static_cast<double>(iLineHeight) < _iLineCount - 1)
        {
            const std::size_t iBefore = _sText.Length();
            DeleteBackward();
            if (_sText.Length() == iBefore)
                break;
        }
    }
    NotifyTextChanged();
}

void CEditBox::HandleKey(const CKey& key)
{
    // The key tests are of key-down strokes: a character's code may equal a key's.
    const bool bKeyDown = key.GetMessage() == CKey::_MESSAGE_KEY_DOWN_;
    if (bKeyDown && key.IsHome())
    {
        _Cursor.iColumn = 0;
        return;
    }
    if (bKeyDown && key.IsEnd())
        _Cursor.iColumn = LineLength(_Cursor.iLine);
    if (key.IsCharacter())
    {
        const std::int32_t iCode = key.GetCode();
        if (iCode == 8)
        {
            // DeleteForward takes out a running selection whole, so code 8 serves for both cases.
            if (!_sSelectedText.IsEmpty())
                DeleteForward();
            else
                DeleteBackward();
        }
        else if (iCode == 13)
        {
            if (_sSelectedText.IsEmpty())
            {
                // The line feed goes in before OnEnter is sent, so listeners find it in the text.
                // With selected text code 13 does neither.
                if (_bEnterInsertsNewline)
                    InsertText(CString("\n"));
                NotifyEnter();
            }
        }
        else
            InsertText(key.GetText());
    }
    // From here on only key-down strokes count. The tests below are independent and run in this
    // order; an End stroke passes through them too, as it does not return above.
    if (!bKeyDown)
        return;
    if (key.IsDelete())
        DeleteForward();
    if (key.IsDownArrow())
        MoveDown();
    if (key.IsUpArrow())
        MoveUp();
    if (key.IsRightArrow())
        MoveRight();
    if (key.IsLeftArrow())
        MoveLeft();
    if (key.IsCtrlLeft())
        WordLeft();
    if (key.IsCtrlRight())
        WordRight();
    if (key.IsShiftLeft())
        SelectLeft();
    if (key.IsShiftRight())
        SelectRight();
    if (key.IsCopy())
        Copy();
    if (key.IsPaste())
        Paste();
}

void CEditBox::MoveLeft()
{
    if (_Cursor.iColumn > 0)
        --_Cursor.iColumn;
    else
    {
        const std::int32_t iLine = _Cursor.iLine;
        MoveUp();
        if (iLine != 0)
            MoveToLineEnd();
    }
    _iPreferredColumn = _Cursor.iColumn;
    _bSelecting = false;
    ClearSelectedText();
}

void CEditBox::MoveRight()
{
    if (_Cursor.iColumn == LineLength(_Cursor.iLine) && _Cursor.iLine == LastLine())
        return;
    // Goes by raw index, so a step from a line's end passes over the space or line feed there.
    // With "hello" and "world" in a width of 50 at 10 per character, index 5 becomes 6, which is
    // column 0 of the next line.
    SetCursorFromIndex(IndexOf(_Cursor) + 1);
    _iPreferredColumn = _Cursor.iColumn;
    _bSelecting = false;
    ClearSelectedText();
}

void CEditBox::MoveUp()
{
    ClearSelectedText();
    if (_Cursor.iLine == 0)
        return;
    if (LineLength(_Cursor.iLine - 1) < LineLength(_Cursor.iLine))
        _Cursor.iColumn = LineLength(_Cursor.iLine - 1);
    --_Cursor.iLine;
}

void CEditBox::MoveDown()
{
    ClearSelectedText();
    if (_Cursor.iLine >= LastLine())
        return;
    const std::int32_t iBelow = LineLength(_Cursor.iLine + 1);
    if (iBelow < LineLength(_Cursor.iLine) || _Cursor.iColumn > iBelow)
        _Cursor.iColumn = iBelow;
    ++_Cursor.iLine;
    // MoveToLineEnd leaves -1 as a mark that the cursor keeps to line ends. Calling it here sets
    // the mark again, so it lasts through repeated moves down.
    if (_iPreferredColumn == -1)
        MoveToLineEnd();
}

void CEditBox::MoveToLineEnd()
{
    ClearSelectedText();
    _Cursor.iColumn = LineLength(_Cursor.iLine);
    _iPreferredColumn = -1;
}

void CEditBox::MoveToLineStart()
{
    ClearSelectedText();
    _Cursor.iColumn = 0;
}

void CEditBox::MoveToTextEnd()
{
    // The line must be set first, since MoveToLineEnd takes the column from the cursor's line.
    _Cursor.iLine = LastLine();
    MoveToLineEnd();
}

void CEditBox::MoveToTextStart()
{
    ClearSelectedText();
    _Cursor = CTextPosition();
}

void CEditBox::WordRight()
{
    ClearSelectedText();
    const std::int32_t iLength = LineLength(_Cursor.iLine);
    const bool bLastLine = _Cursor.iLine == LastLine();
    if (_Cursor.iColumn >= iLength && bLastLine)
        return;
    const CString sLine = GetLine(_Cursor.iLine);
    // n is the column after the first separator at or behind the cursor: 6 from the start of
    // "hello world". It stays iLength when there is none or when the separator ends the line; the
    // cursor then goes to the next line, or to the end of the last one.
    std::int32_t n = iLength;
    for (std::int32_t i = std::max(0, _Cursor.iColumn); i < iLength; ++i)
        if (IsWordSeparator(sLine.GetAt(static_cast<std::size_t>(i))))
        {
            n = i + 1;
            break;
        }
    if (n == iLength)
    {
        if (bLastLine)
            _Cursor.iColumn = iLength;
        else
            _Cursor = CTextPosition(0, _Cursor.iLine + 1);
        return;
    }
    // The index less the column is the line's raw start, to which the new column is added.
    const std::int32_t iIndex = IndexOf(_Cursor) - _Cursor.iColumn + n;
    if (iIndex <= static_cast<std::int32_t>(_sText.Length()))
    {
        SetCursorFromIndex(iIndex);
        _iPreferredColumn = _Cursor.iColumn;
    }
}

void CEditBox::WordLeft()
{
    ClearSelectedText();
    if (_Cursor.iColumn == 0)
    {
        if (_Cursor.iLine == 0)
            return;
        --_Cursor.iLine;
        MoveToLineEnd();
        WordLeft();
        return;
    }
    // A '!' right before the cursor is a stop of its own and is stepped over alone.
    if (DisplayChar(_Cursor.iLine, _Cursor.iColumn - 1) == '!')
    {
        --_Cursor.iColumn;
        return;
    }
    std::int32_t p = 0;
    // Starts two characters back, so that the separator just before the cursor does not stop the
    // search: in "one two three" column 8 finds the space at 3 and goes to 4. Column 0 is not
    // tested, so p = 0 can mean none found.
    for (std::int32_t i = _Cursor.iColumn - 2; i >= 1; --i)
        if (IsWordSeparator(DisplayChar(_Cursor.iLine, i)))
        {
            p = i;
            break;
        }
    if (p != 0)
    {
        _Cursor.iColumn = p + 1;
        return;
    }
    if (_Cursor.iLine == 0)
    {
        _Cursor = CTextPosition();
        return;
    }
    const std::int32_t iLineStart = IndexOf(CTextPosition(0, _Cursor.iLine));
    if (iLineStart == 0)
        return;
    // The raw text is asked because the shown line above ends in a line feed either way. A
    // separator, line feed or tab means that the word starts on this line; anything else means
    // that the wrapping cut it.
    const char cBefore = _sText.GetAt(static_cast<std::size_t>(iLineStart - 1));
    if (IsWordSeparator(cBefore) || cBefore == '\n' || cBefore == '\t')
    {
        _Cursor.iColumn = 0;
        return;
    }
    // The word began on the line above.
    MoveUp();
    MoveToLineEnd();
    WordLeft();
}

void CEditBox::UpdateSelection()
{
    // Ordering the two indices makes the direction of selecting irrelevant. The text is taken raw,
    // so breaks made by the wrapping do not get into it.
    const std::int32_t iAnchor = IndexOf(_Anchor);
    const std::int32_t iCursor = IndexOf(_Cursor);
    _sSelectedText = _sText.SubString(static_cast<std::size_t>(std::max(0, std::min(iAnchor, iCursor))),
                                      static_cast<std::size_t>(std::max(0, std::max(iAnchor, iCursor))));
    _bSelecting = true;
}

void CEditBox::SelectLeft()
{
    // The anchor is set only when a selection starts. MoveLeft drops the flag and the selected
    // text on its way but leaves the anchor, so UpdateSelection must follow it to restore both.
    if (!_bSelecting)
        _Anchor = _Cursor;
    MoveLeft();
    UpdateSelection();
}

void CEditBox::SelectRight()
{
    if (!_bSelecting)
        _Anchor = _Cursor;
    MoveRight();
    UpdateSelection();
}

void CEditBox::SelectToTextStart()
{
    if (!_bSelecting)
        _Anchor = _Cursor;
    MoveToTextStart();
    UpdateSelection();
}

void CEditBox::DeleteSelection()
{
    // The cursor stays as it was, though the lines under it have changed. Callers that need the
    // start of the erased stretch read its raw index beforehand.
    if (_bSelecting)
    {
        const std::int32_t iAnchor = IndexOf(_Anchor);
        const std::int32_t iCursor = IndexOf(_Cursor);
        EraseRaw(std::min(iAnchor, iCursor), std::max(iAnchor, iCursor));
    }
    ClearSelectedText();
    _bSelecting = false;
}

void CEditBox::DeleteBackward()
{
    if (_bSelecting)
    {
        // Both positions are read while the old lines still hold; after the deletion they could
        // name other places.
        const std::int32_t iStart = std::min(IndexOf(_Anchor), IndexOf(_Cursor));
        DeleteSelection();
        SetCursorFromIndex(iStart);
        NotifyTextChanged();
        return;
    }
    if (_Cursor != CTextPosition())
    {
        const std::int32_t i = std::min(IndexOf(_Cursor), static_cast<std::int32_t>(_sText.Length()));
        EraseRaw(i - 1, i);
        // From the raw index: at a line's start, or where the lines wrap anew, the old
        // column would name another place.
        SetCursorFromIndex(i - 1);
        _iPreferredColumn = _Cursor.iColumn;
        _bSelecting = false;
    }
    _iLineCount = LastLine() + 1;
    if (_iLineCount < _Cursor.iLine + 1)
        MoveToTextEnd();
    // Reached at the text's start too, where nothing was erased, so listeners may be told without
    // a change.
    ClearSelectedText();
    NotifyTextChanged();
}

void CEditBox::DeleteForward()
{
    if (_bSelecting)
    {
        const CTextPosition anchor = _Anchor;
        DeleteSelection();
        // An anchor before the cursor is where the erased stretch began, so the cursor goes there;
        // otherwise it already stands at that start.
        if (anchor.iLine < _Cursor.iLine || (anchor.iLine == _Cursor.iLine && anchor.iColumn < _Cursor.iColumn))
            _Cursor = anchor;
        ClearSelectedText();
        return;
    }
    const std::int32_t i = IndexOf(_Cursor);
    if (i < static_cast<std::int32_t>(_sText.Length()))
        EraseRaw(i, i + 1);
    ClearSelectedText();
}

void CEditBox::Copy()
{
    // A password stays where it was typed.
    if (_pClipboard != nullptr && _cMask == 0)
        *_pClipboard = _sSelectedText;
}

void CEditBox::Cut()
{
    if (!_bSelecting || _cMask != 0)
        return;
    // Before DeleteSelection, which clears the selected text that Copy reads.
    Copy();
    const std::int32_t iStart = std::min(IndexOf(_Anchor), IndexOf(_Cursor));
    DeleteSelection();
    SetCursorFromIndex(iStart);
}

void CEditBox::Paste()
{
    // Dropped before the insertion: otherwise DeleteBackward, called by InsertText when the text
    // overflows, would erase the selected stretch instead of single characters.
    _bSelecting = false;
    InsertText(_pClipboard != nullptr ? *_pClipboard : CString());
}
