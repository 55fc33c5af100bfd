// Writes interface/outliner.gui of the game folder: the outliner beside the map with its list
// and the strip under it, the rows of its list (the category headers, the province and colony
// row, the siege row, the battle row, the rows of work under way, of centres of trade and of
// armies and navies, sixteen pixels high each) and the configuration
// window with its check box rows. Placed for a 1024 x 768 screen: the outliner down the right
// edge below the top bar, the configuration in the middle.
#pragma once

#include <filesystem>

class COutlinerInterfaceBuilder
{
public:
    void Write(const std::filesystem::path& gameDir) const;
};
