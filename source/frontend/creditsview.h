// CCreditsView: the front end's panel 7. Each visit reads "interface\credits.txt" (plain
// 8-bit text; a first byte 0xA7 marks a bold line, and is not shown) and scrolls its lines
// upwards through a band of the screen, one text box per line on 35 boxes that are used
// again as lines leave the band, under the window "CreditsWindow" with its back button.
//
// - a file shorter than 35 lines makes boxes only for the lines it has;
// - a line longer than 126 characters is cut at 126;
// - every visit starts again from the first line: the boxes and the window of the last one
//   are closed and the list is read anew;
// - a missing file gives the window with its back button only.
// Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/string.h"
#include "frontend/frontendview.h"
#include "gui/guiownerdelegate.h"

class CClock;
class CGraphics;
class CGuiManager;
class CScene;
class CTextBox;
class CWindow;

class CCreditsView : public CFrontEndView
{
public:
    using CDelegate = CGuiOwnerDelegate<CCreditsView>;

    struct SCreditLine
    {
        CString _sText;
        bool _bBold = false;
    };
    static constexpr int BOX_COUNT = 35;
    static constexpr int LINE_STEP = 20;
    static constexpr int FIRST_LINE_Y = 260;
    static constexpr int BAND_TOP = -86;
    static constexpr int BAND_BOTTOM = 220;
    static constexpr float SPEED = 20.0f;
    static constexpr std::size_t MAX_LINE = 126;
    static const char* const CREDITS_FILE;

    CCreditsView(CFrontEnd* pOwner, CGuiManager* pGuiManager, CGraphics* pGraphics, CScene* pScene);
    ~CCreditsView() override;

    // Reads the file and builds the boxes and the window anew.
    void Enter() override;
    void Show() override {}
    void Hide() override;
    // Scrolls by the clock's time since the last frame.
    void Update() override;

    void OnBack();

    // The lines of a file as the credits read them; none for a missing file.
    static std::vector<SCreditLine> ReadLines(const CString& sPath);

    // The file the next Enter reads (the bundled credits by default).
    void SetFile(const CString& sPath) { _sFile = sPath; }
    const std::vector<SCreditLine>& GetLines() const { return _aLines; }
    std::size_t GetNextLine() const { return _iNextLine; }
    CTextBox* GetBox(int i) const { return _apBoxes[static_cast<std::size_t>(i)]; }
    float GetBoxY(int i) const { return _afY[static_cast<std::size_t>(i)]; }
    CWindow* GetWindow() const { return _pWindow; }

private:
    CTextBox* MakeBox(const SCreditLine& line);
    void CloseAll();

    CGuiManager* _pGuiManager;   // not owned
    CGraphics* _pGraphics;       // not owned
    CScene* _pScene;             // not owned
    CDelegate _BackDelegate;
    std::unique_ptr<CClock> _pClock;
    float _fLastTime = 0.0f;
    std::vector<SCreditLine> _aLines;
    std::size_t _iNextLine = 0;
    std::array<CTextBox*, BOX_COUNT> _apBoxes{};   // the GUI manager's
    std::array<float, BOX_COUNT> _afY{};
    CWindow* _pWindow = nullptr;   // the GUI manager's
    CString _sFile;
};
