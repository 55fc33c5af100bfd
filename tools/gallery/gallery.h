// CGallery: the bundled windows one by one. It reads the world's graphics files and interface
// files as the program does (the *.gfx files of interface/ in listing order into the game's
// graphics object, then the *.gui files into the game's GUI manager, the types resolved),
// makes each top-level `windowType` and `qevdialogtype` in name order, shows it, draws the
// screen and saves the frame as gallery-<name>.bmp in the output folder, then closes it. A
// loading screen is drawn and saved as well.
//
// A window fails when nothing is lit inside its rectangle, or when making and drawing it
// logged an error or an "Illegal object boundaries" line; each failure is written to
// stderr. Runs in the game folder, with a GL window of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CGraphics;
class CGuiManager;
class CMemoryLogTarget;

class CGallery
{
public:
    CGallery(CGraphics& graphics, CGuiManager& manager, CMemoryLogTarget& log, std::string sOutput);

    // The interface files read; false when one could not be.
    bool ReadInterface();
    // Every window drawn and saved; the number of failures.
    int DrawAll();
    // The loading screen with a text, saved; false when nothing was lit.
    bool DrawLoadingScreen();

    const std::vector<std::string>& GetDrawn() const { return _asDrawn; }

private:
    // Lit pixels of the frame inside the rectangle.
    int CountLit(int iX, int iY, int iWidth, int iHeight) const;
    // The frame read back and saved; false when it could not be read.
    bool Save(const std::string& sName);
    // Lines logged from the entry on that an error shows in.
    std::vector<std::string> ErrorsSince(std::size_t iFirst) const;

    CGraphics& _Graphics;
    CGuiManager& _Manager;
    CMemoryLogTarget& _Log;
    std::string _sOutput;
    std::vector<std::uint32_t> _aPixels;    // the last frame, rows from the top
    int _iWidth = 0;
    int _iHeight = 0;
    std::vector<std::string> _asDrawn;
};
