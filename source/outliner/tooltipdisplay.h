// CTooltipDisplay: the per-frame display of a screen's tooltip in the screen's one tooltip box
// (a text box of the "ToolTip" type). Each frame the screen hands it the record of what the
// pointer rests on, the pointer, its clock's time in seconds and the screen's size; the
// display
// - adds the delayed text, under a line of 14 hyphens, once the pointer has not moved for more
//   than a second since the whole second at which it last moved (so between one and two
//   seconds after it stopped);
// - lays the box out only when the text it shows changes: word-wrapped to the box's maximum
//   width less three borders, as high as its lines; an empty text hides the box;
// - places the box at the anchor every frame, raised by its height when the record does not
//   hang below, then pushed back inside the screen on the right and at the bottom.
//
// It keeps the text shown, the pointer last seen and the second of its last move; a new
// display counts the first pointer it sees as a move. It never writes game state. The box is
// the screen's (its GUI manager's); the display only uses it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "gamestate/tooltips.h"

class CTextBox;

class CTooltipDisplay
{
public:
    // The separator between the two texts.
    static constexpr const char* _SEPARATOR_ = "\n--------------\n";

    // The text shown for the record, with or without the delayed part.
    static CString ComposeText(const CTooltip& tooltip, bool bRested);

    // One frame. Nothing happens without a box.
    void Update(CTextBox* pBox, const CTooltip& tooltip, const CIntPair& pointer, double fNow, const CIntPair& screen);
    // Forgets what it showed and saw, for a box made anew.
    void Reset();

    const CString& GetShownText() const { return _sShown; }

private:
    // Shows the text, laid out anew, or hides the box for an empty text.
    void Show(CTextBox& box, const CString& sText);

    CString _sShown;                        // the box's text
    std::optional<CIntPair> _LastPointer;   // none before the first frame
    std::int64_t _iLastMoveSecond = 0;      // the clock's whole second of the last move
};
