// The chat logs of the set-up and of the in-game lobby: one row per line, made from a row
// template whose instant text "messagelogtext" shows the line. A line longer than
// MAX_CHAT_ROW_LENGTH characters is cut (the lines come from peers); past the limit the oldest
// row goes. Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "foundation/string.h"

class CGuiManager;
class CListBox;
class CScene;

constexpr std::size_t MAX_CHAT_ROW_LENGTH = 500;

// Appends the row; with bLayout the list places its rows again, else it only refreshes them.
// The row's instant text is pTextName.
void AppendChatRow(CGuiManager* pManager, CScene* pRoot, CListBox* pList, const char* pTemplate, const CString& sText,
                   std::size_t iLimit, bool bLayout, const char* pTextName = "messagelogtext");
// The texts of the rows, oldest first.
std::vector<CString> ChatRowTexts(const CListBox* pList, const char* pTextName = "messagelogtext");
// At most iLimit characters of a text from a peer.
CString CutPeerText(const CString& sText, std::size_t iLimit);
