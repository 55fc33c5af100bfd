// The in-game tooltip dispatch: one chain of name tests in a fixed order, walked from the top;
// the first test that the element under the pointer passes decides, and its branch builds the
// record. Window sections hand the element to a window that explains its own contents (through
// the host); composed branches build their texts from the game. When no test passes, the
// common tooltips answer. Every record but the chat player's then goes through the placement:
// its anchor is moved by the element's position and hung below it, or raised in the lowest
// fifth of the screen.
//
// A test reads one of the element's two names, exactly and case-sensitively: its own name (the
// one the code that built it gave it; renaming a window renames everything in it) or its type
// name (the interface type it was built from, which renaming leaves alone). So a type-name test
// early in the chain wins over a window section below it.
//
// The builders only read the game; they post no command. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamestate/tooltips.h"

class CGuiElement;
class CTooltipHost;

enum class ETooltipTest : std::uint8_t
{
    _OWN_NAME_,             // the own name is the literal
    _TYPE_NAME_,            // the type name is the literal
    _TYPE_NAME_PREFIX_,     // the type name begins with the literal
    _TYPE_AND_OWN_NAME_,    // the type name is the literal and the own name the second one
    _WHILE_                 // the row's condition holds, whatever the element
};

// One test of the chain and the branch it leads to.
struct STooltipRow
{
    using FBranch = CTooltip (*)(CTooltipHost& host, CGuiElement& element);
    using FCondition = bool (*)(CTooltipHost& host);

    ETooltipTest _eTest;
    const char* _pLiteral;          // null for _WHILE_
    const char* _pOwnName;          // _TYPE_AND_OWN_NAME_ only
    FCondition _pCondition;         // _WHILE_; on a _TYPE_NAME_ row a further test, or null
    FBranch _pBranch;
    bool _bPlaced;                  // false: the branch's record goes out as it is
};

// The chain, first row first.
const STooltipRow* GetInGameTooltipRows(std::size_t& iCount);
// The first row the element passes; null when none does.
const STooltipRow* FindInGameTooltipRow(CTooltipHost& host, CGuiElement& element);
// The dispatch: the first row's branch, else the common tooltips, then the placement.
CTooltip BuildInGameTooltip(CTooltipHost& host, CGuiElement& element);
// The elements no row names that the game still explains (the empire and papacy buttons, the
// speed buttons on a multiplayer client, the leader statistic icons, the settings menu's
// difficulty); the default record for any other. Unplaced.
CTooltip BuildCommonTooltip(CTooltipHost& host, CGuiElement& element);
