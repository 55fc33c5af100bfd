/*
 * Scrolls the lines of a text file up the screen on 35 slots, each with a height and perhaps a
 * text box. Enter closes what the last visit left, reads the file, fills the slots and opens the
 * window; Update then moves the slots by the clock and hands a slot that has left the top the next
 * unread line. _afY and _apBoxes share one index, and _iNextLine is the first line not yet given
 * to a slot. OnBack hides the boxes, but they stay open until the next Enter or the destructor.
 */
#include "frontend/creditsview.h"

#include <fstream>

#include "foundation/hostpath.h"
#include "frontend/frontend.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "shell/clock.h"
#include "shell/systemfactory.h"

const char* const CCreditsView::CREDITS_FILE = "interface\\credits.txt";

namespace
{
    // Puts x in the low word and y in the high word, both cut to whole numbers as signed 16-bit
    // values. The step through uint16 keeps a negative x from spreading its sign over y; (0, -86)
    // becomes 0xFFAA0000.
    std::uint32_t Pack(float fX, float fY)
    {
        const auto iX = static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<int>(fX)));
        const auto iY = static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<int>(fY)));
        return static_cast<std::uint32_t>(iX) | (static_cast<std::uint32_t>(iY) << 16);
    }

    constexpr unsigned char BOLD_MARK = 0xA7;
}

CCreditsView::CCreditsView(CFrontEnd* pOwner, CGuiManager* pGuiManager, CGraphics* pGraphics, CScene* pScene)
    : CFrontEndView(pOwner),
      _pGuiManager(pGuiManager),
      _pGraphics(pGraphics),
      _pScene(pScene),
      _BackDelegate(this, &CCreditsView::OnBack),
      _sFile(CREDITS_FILE)
{
}

CCreditsView::~CCreditsView() { CloseAll(); }

std::vector<CCreditsView::SCreditLine> CCreditsView::ReadLines(const CString& sPath)
{
    std::vector<SCreditLine> aLines;
    std::ifstream file(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
    std::string sLine;
    while (file && std::getline(file, sLine))
    {
        // Binary mode leaves the carriage return of a Windows line end in place, so it is taken
        // off here.
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        // The cut comes before the mark is looked at, so a bold line keeps at most 125 visible
        // characters.
        if (sLine.size() > MAX_LINE)
            sLine.resize(MAX_LINE);
        SCreditLine line;
        // Where char is signed, 0xA7 reads as -89 and would not match without the cast.
        line._bBold = !sLine.empty() && static_cast<unsigned char>(sLine[0]) == BOLD_MARK;
        line._sText = CString(line._bBold ? sLine.substr(1).c_str() : sLine.c_str());
        aLines.push_back(line);
    }
    return aLines;
}

CTextBox* CCreditsView::MakeBox(const SCreditLine& line)
{
    if (_pGuiManager == nullptr)
        return nullptr;
    const char* pStyle = line._bBold ? "CreditsTextBold" : "CreditsText";
    if (_pGuiManager->FindType(pStyle) == nullptr)
        return nullptr;
    CTextBox* pBox = _pGuiManager->CreateTextBox(pStyle);
    if (pBox != nullptr)
    {
        pBox->SetText(line._sText);
        // Shown only inside the band.
        pBox->Hide();
    }
    return pBox;
}

void CCreditsView::CloseAll()
{
    for (CTextBox*& pBox : _apBoxes)
    {
        if (pBox != nullptr)
            pBox->Close();
        pBox = nullptr;
    }
    if (_pWindow != nullptr)
    {
        if (CEngineButton* pBack = _pWindow->FindButton("back_button"))
            pBack->RemoveListener(&_BackDelegate);
        _pWindow->Close();
        _pWindow = nullptr;
    }
}

void CCreditsView::Enter()
{
    _pClock.reset(GetSystemFactory()->CreateClock());
    _pClock->Start();
    _fLastTime = static_cast<float>(_pClock->Now());

    // 3, 4: every visit from the first line again.
    CloseAll();
    _aLines = ReadLines(_sFile);
    _iNextLine = 0;

    // 5: a box for each line there is, up to 35.
    float fY = static_cast<float>(FIRST_LINE_Y);
    for (int i = 0; i < BOX_COUNT; ++i, fY += LINE_STEP)
    {
        _afY[static_cast<std::size_t>(i)] = fY;
        if (_iNextLine >= _aLines.size())
            continue;
        CTextBox* pBox = MakeBox(_aLines[_iNextLine]);
        if (pBox != nullptr)
            pBox->SetPosition(Pack(0.0f, fY));
        _apBoxes[static_cast<std::size_t>(i)] = pBox;
        ++_iNextLine;
    }

    if (_pGuiManager != nullptr && _pGuiManager->FindType("CreditsWindow") != nullptr)
        _pWindow = _pGuiManager->CreateWindow("CreditsWindow", _pScene);
    if (_pWindow != nullptr)
    {
        if (CEngineButton* pBack = _pWindow->FindButton("back_button"))
            pBack->AddListener(&_BackDelegate);
        _pWindow->Show();
    }
}

void CCreditsView::Hide()
{
    if (_pWindow != nullptr)
        if (CEngineButton* pBack = _pWindow->FindButton("back_button"))
            pBack->RemoveListener(&_BackDelegate);
}

void CCreditsView::Update()
{
    if (_aLines.empty() || !_pClock)
        return;
    const float fNow = static_cast<float>(_pClock->Now());
    const float fElapsed = fNow - _fLastTime;
    _fLastTime = fNow;
    for (int i = 0; i < BOX_COUNT; ++i)
    {
        CTextBox*& pBox = _apBoxes[static_cast<std::size_t>(i)];
        float& fY = _afY[static_cast<std::size_t>(i)];
        fY -= fElapsed * SPEED;
        if (pBox != nullptr)
        {
            pBox->SetPosition(Pack(0.0f, fY));
            // A box still below the band, at 220 or more, is left as MakeBox made it: hidden.
            if (fY >= BAND_TOP && fY < BAND_BOTTOM)
                pBox->Show();
            else if (fY < BAND_TOP)
                pBox->Hide();
        }
        // Adding 35 * 20 = 700 puts the slot one step below the lowest: when slot 0 reaches -86,
        // slot 34 is at 594, and slot 0 goes to 614. Once the lines run out a slot is held at
        // -186, so its height cannot run out of Pack's 16 bits.
        if (fY < BAND_TOP && _iNextLine < _aLines.size())
        {
            // Used again for the next line, below the last one.
            fY += static_cast<float>(BOX_COUNT * LINE_STEP);
            if (pBox != nullptr)
                pBox->Close();
            // The new box gets its position on the next Update and is hidden until then. A null
            // box still uses up its line.
            pBox = MakeBox(_aLines[_iNextLine]);
            ++_iNextLine;
        }
        else if (fY < BAND_TOP - 100)
            fY = static_cast<float>(BAND_TOP - 100);
    }
    if (_pWindow != nullptr)
        _pWindow->BringToFront();
}

void CCreditsView::OnBack()
{
    if (_pWindow != nullptr)
        _pWindow->Hide();
    for (CTextBox* pBox : _apBoxes)
        if (pBox != nullptr)
            pBox->Hide();
    GetOwner()->ShowPanel(CFrontEnd::_PANEL_MAIN_MENU_);
}
