// The province panel's windows about a foreign country, for ingame.gui: the window
// "diplomacy" beside the panel (the owner's name, relation, ruler, advisors, technology, ideas,
// the status lines, the action list and the spy button) and the window "spies" in the place of
// the information page (the title, the owner's flag, the mission list and the back button),
// with the types they make at run time: the rows of the lists, the idea icon and the positions
// of the ten idea icons. Placed for a 1024 x 768 screen, in the look of the panel.
#pragma once

#include <string>

namespace DiplomacyInterface
{
// The two windows as children of the province panel's window, indented by the depth.
std::string PanelWindows(int iDepth);
// The row templates, icon and position types, at the top level of the file.
std::string Types(int iDepth);
}
