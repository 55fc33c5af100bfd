// Writes interface/tutorial.gui: the cheat console's types ("console_edit", "console_list" and
// its row text "ChatMemberText") and the tutorial's windows: "tutorial_window", the text
// window of a page with the texts "Text1" to "Text3" and its "NextButton"; and the three
// windows of a page the player works through: the task ("tutorial_task": "Text1",
// "NextButton", "HintButton"), the hint ("tutorial_hint": "Text1", "CloseButton") and the
// completion ("tutorial_done": "Text1", "NextButton").
#pragma once

#include <filesystem>

class CTutorialInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
