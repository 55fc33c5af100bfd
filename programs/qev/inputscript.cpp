/*
 * Turns a text file into a list of steps and plays them from inside the main window's message
 * reading, at most one step a pass. Installing the script reads the file and registers a window
 * creator; the window made by it calls Advance on its first look at the queue in each pass.
 * Advance logs the current step and hands it to RunStep, whose false answer means the same step is
 * tried again in the next pass. Steps find their targets through the GUI manager and act either by
 * firing a button's listeners or by pushing SDL events. The position in the script and the
 * progress of a step that spans several passes live in file-level variables, so one script runs at
 * a time.
 */
#include "inputscript.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/textrequest.h"
#include "frontend/networkports.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "gui/textbox.h"
#include "platform/sdlmainwindow.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/picklistener.h"
#include "shell/application.h"
#include "shell/qevsettings.h"

namespace
{
struct SStep
{
    int _iLine = 0;
    std::vector<std::string> _asWords;   // the verb first
    std::string _sRest;                  // everything after the third word (typed text)
    std::string _sAfterVerb;             // everything after the verb
};

void Log(const std::string& sText) { CLogStream(__FILE__, __LINE__, _LOG_KERNEL_RELEASE_) << sText << std::endl; }

std::vector<SStep> ReadScript(const char* pFile)
{
    // A file that cannot be opened gives an empty list; Advance then returns at once and the run
    // goes on without a script and without quitting.
    std::vector<SStep> aSteps;
    std::ifstream in(pFile);
    if (!in)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "Input script " << pFile << " not found" << std::endl;
        return aSteps;
    }
    std::string sLine;
    // Blank lines and comments are counted too, so the logged number is the line's number in the
    // file.
    for (int iLine = 1; std::getline(in, sLine); ++iLine)
    {
        // A file with CRLF line ends would otherwise leave the carriage return at the end of typed
        // text and file names.
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        std::istringstream words(sLine);
        SStep step;
        step._iLine = iLine;
        for (std::string sWord; words >> sWord;)
            step._asWords.push_back(sWord);
        if (step._asWords.empty() || step._asWords[0][0] == '#')
            continue;
        // Works on the raw line, because splitting into words loses the spacing. For "type A B x
        // y", after(3) steps over three words to index 8, finds the next text at 9 and returns "x
        // y" with both blanks.
        const auto after = [&sLine](int iWords) {
            std::size_t iAt = 0;
            for (int i = 0; i < iWords; ++i)
            {
                iAt = sLine.find_first_not_of(" \t", iAt);
                iAt = sLine.find_first_of(" \t", iAt);
                // The line ends within or right after the counted words, so nothing follows them.
                if (iAt == std::string::npos)
                    return std::string();
            }
            const std::size_t iStart = sLine.find_first_not_of(" \t", iAt);
            return iStart == std::string::npos ? std::string() : sLine.substr(iStart);
        };
        step._sAfterVerb = after(1);
        step._sRest = after(3);
        aSteps.push_back(step);
    }
    return aSteps;
}

bool IsShownWindow(CGuiElement* pElement, CWindow*& rWindow)
{
    // Written even when the answer is false: null for a null element or one that is no window.
    rWindow = dynamic_cast<CWindow*>(pElement);
    return rWindow != nullptr && !rWindow->IsClosed() && rWindow->IsShown();
}

// The shown windows of the name, as their type or as a child of another window, without
// repeats, in the order they were made (the manager keeps the newest first).
std::vector<CWindow*> FindWindows(const std::string& sName)
{
    std::vector<CWindow*> apFound;
    CGuiManager* pManager = CGuiManager::GetInstance();
    if (pManager == nullptr)
        return apFound;
    const CString sWanted(sName.c_str());
    // A window can turn up both by its own type and as another window's child; counting it twice
    // would shift the N of a step.
    const auto add = [&apFound](CWindow* pWindow) {
        for (CWindow* pKnown : apFound)
            if (pKnown == pWindow)
                return;
        apFound.push_back(pWindow);
    };
    for (CGuiElement* pElement : pManager->GetObjects())
    {
        CWindow* pWindow = nullptr;
        // Closed windows are skipped, but a hidden one is still searched below: its child counts
        // if the child itself is shown.
        if (dynamic_cast<CWindow*>(pElement) == nullptr || pElement->IsClosed())
            continue;
        if (IsShownWindow(pElement, pWindow) && pWindow->GetTypeName() == sWanted)
            add(pWindow);
        CWindow* pChild = nullptr;
        if (IsShownWindow(static_cast<CWindow*>(pElement)->FindChild(sWanted), pChild))
            add(pChild);
    }
    return std::vector<CWindow*>(apFound.rbegin(), apFound.rend());
}

// Takes null, so the result of a search can be passed in unchecked.
bool IsUsable(const CGuiElement* pElement) { return pElement != nullptr && !pElement->IsClosed() && pElement->IsShown(); }

// Whether a window made the element (a row's shield is not one of the free shields).
bool IsWindowChild(const CGuiManager& manager, const CGuiElement* pElement)
{
    for (CGuiElement* pObject : manager.GetObjects())
        if (auto* pWindow = dynamic_cast<CWindow*>(pObject); pWindow != nullptr && pWindow->MadeChild(pElement))
            return true;
    return false;
}

// The button the step names, once it can be clicked.
CEngineButton* FindButton(const SStep& step)
{
    if (step._asWords.size() < 3)
        return nullptr;
    // The fourth word is optional and defaults to 0; text that is no number reads as 0 as well.
    const std::size_t iIndex = step._asWords.size() > 3 ? std::strtoul(step._asWords[3].c_str(), nullptr, 10) : 0;
    const CString sElement(step._asWords[2].c_str());
    std::vector<CEngineButton*> apButtons;
    if (step._asWords[1] == "-")
    {
        if (CGuiManager* pManager = CGuiManager::GetInstance())
            for (CGuiElement* pElement : pManager->GetObjects())
                if (auto* pButton = dynamic_cast<CEngineButton*>(pElement);
                    pButton != nullptr && IsUsable(pButton) && pButton->GetTypeName() == sElement && !IsWindowChild(*pManager, pButton))
                    apButtons.push_back(pButton);
        // The manager keeps the newest first: count in the order they were made.
        std::vector<CEngineButton*> apMade(apButtons.rbegin(), apButtons.rend());
        apButtons.swap(apMade);
    }
    else
        for (CWindow* pWindow : FindWindows(step._asWords[1]))
            if (CEngineButton* pButton = pWindow->FindButton(sElement); IsUsable(pButton))
                apButtons.push_back(pButton);
    // N counts usable buttons, not windows: with three matching windows and the second one's
    // button hidden, index 1 is the third window's button. Too high an N is no error; the step
    // waits until enough of them exist.
    if (iIndex >= apButtons.size())
        return nullptr;
    CEngineButton* pButton = apButtons[iIndex];
    // A disabled button keeps its number but gives null, so the step waits for it instead of
    // taking the next one.
    return pButton->GetState() == CEngineButton::_STATE_DISABLED_ ? nullptr : pButton;
}

// The listeners as a click of the pointer reaches them: the plain click, then the sender's event.
void ClickButton(CEngineButton* pButton)
{
    // Calls the listeners directly, without the event queue or the pick pass; the "point" step is
    // the one that goes through both.
    pButton->Fire2();
    pButton->FireWithSender1(pButton);
}

bool IsTextShown(const CString& sWanted)
{
    CGuiManager* pManager = CGuiManager::GetInstance();
    // An empty text is found in every string, so without this check a wait would end at the first
    // text box.
    if (pManager == nullptr || sWanted.IsEmpty())
        return false;
    const std::string sText = sWanted.ToStdString();
    for (CGuiElement* pElement : pManager->GetObjects())
    {
        if (!IsUsable(pElement))
            continue;
        // A part of the shown text is enough, and case counts.
        if (auto* pBox = dynamic_cast<CTextBox*>(pElement); pBox != nullptr && pBox->GetText().ToStdString().find(sText) != std::string::npos)
            return true;
        if (auto* pBox = dynamic_cast<CInstantTextBox*>(pElement);
            pBox != nullptr && pBox->GetText().ToStdString().find(sText) != std::string::npos)
            return true;
    }
    return false;
}

void PushKey(SDL_Keycode iKey)
{
    // Press and release are queued together, so both can be read in one pass.
    for (const Uint32 iType : {SDL_KEYDOWN, SDL_KEYUP})
    {
        SDL_Event event{};
        event.type = iType;
        event.key.state = iType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = iKey;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(iKey);
        SDL_PushEvent(&event);
    }
}

void PushPointer(Uint32 iType, int iX, int iY, Uint8 iButton)
{
    SDL_Event event{};
    event.type = iType;
    // SDL_Event is a union: motion and button share the same bytes, so just the part that matches
    // the type is filled in.
    if (iType == SDL_MOUSEMOTION)
    {
        event.motion.x = iX;
        event.motion.y = iY;
    }
    else
    {
        event.button.button = iButton;
        event.button.state = iType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = iX;
        event.button.y = iY;
    }
    SDL_PushEvent(&event);
}

// The middle of what the pick pass tests for the element: its first shown pick object.
bool CentreOf(const CGuiElement& element, int& iX, int& iY)
{
    if (g_pGraphics == nullptr)
        return false;
    // Records of other listeners and hidden objects are passed over. An object at (100, 40) of
    // size 31 by 20 gives (115, 50). Without a match iX and iY keep their values.
    for (const SPickRecord& record : g_pGraphics->GetScreenPickables())
        if (record._pListener == &element && record._pObject != nullptr && record._pObject->IsVisible())
        {
            const CVector2 at = record._pObject->GetPosition();
            const CPoint16Value size = record._pObject->GetSize();
            iX = static_cast<int>(at.x) + size.x / 2;
            iY = static_cast<int>(at.y) + size.y / 2;
            return true;
        }
    return false;
}

void PushText(const std::string& sText)
{
    // One event a character: an event holds at most 31 bytes.
    for (const char c : sText)
    {
        // The zeroed event supplies the terminator behind the single byte.
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.text[0] = c;
        SDL_PushEvent(&event);
    }
}

std::vector<SStep> s_aSteps;
std::size_t s_iNext = 0;
// Below 0 means that no "frames" step is running and the next one must read its count.
int s_iFramesLeft = -1;       // of a running "frames" step
int s_iPointerPass = 0;       // of a running pointer click: 0 not begun
int s_iPointerX = 0;
int s_iPointerY = 0;

// The pointer's click at the point, one stage a pass: moved there, drawn and picked, pressed,
// released; true when it is done.
bool PointerClick(int iX, int iY, Uint8 iButton)
{
    // A click takes six calls: move, two idle, press, release, and a last one that resets the
    // counter and reports done. The point is stored on the first call and the later ones ignore iX
    // and iY, so an element that moves meanwhile does not split the press from the release.
    switch (s_iPointerPass++)
    {
    case 0:
        s_iPointerX = iX;
        s_iPointerY = iY;
        PushPointer(SDL_MOUSEMOTION, iX, iY, 0);
        return false;
    case 1:
    case 2: return false;
    case 3: PushPointer(SDL_MOUSEBUTTONDOWN, s_iPointerX, s_iPointerY, iButton); return false;
    case 4: PushPointer(SDL_MOUSEBUTTONUP, s_iPointerX, s_iPointerY, iButton); return false;
    default: s_iPointerPass = 0; return true;
    }
}
bool s_bAnnounced = false;    // the current step was logged

// Whether the step is done (false: try again next pass).
bool RunStep(const SStep& step)
{
    const std::string& sVerb = step._asWords[0];
    // The least number of words for each verb, the verb included: "click" needs 3, and its
    // optional N is not counted. A new verb needs an entry here and a branch below; with the entry
    // alone it would count as done at once.
    static const std::map<std::string, std::size_t> s_aiWords = {
        {"click", 3},  {"type", 4},   {"enter", 1},   {"wait", 2}, {"waittext", 2},  {"gone", 2},
        {"shown", 2}, {"frames", 2}, {"point", 3}, {"pointat", 3}, {"hoverat", 3}, {"key", 2}, {"screenshot", 2},
        {"text", 2}};
    const auto found = s_aiWords.find(sVerb);
    if (found == s_aiWords.end() || step._asWords.size() < found->second)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Input script line " << step._iLine << ": " << (found == s_aiWords.end() ? "unknown step " : "too short a step ")
            << sVerb << std::endl;
        // A faulty line counts as done, so the script goes on instead of waiting forever on it.
        return true;
    }
    if (sVerb == "click")
    {
        CEngineButton* pButton = FindButton(step);
        // Not made yet, hidden and disabled all look the same here, and each of them is waited
        // for.
        if (pButton == nullptr)
            return false;
        ClickButton(pButton);
        return true;
    }
    if (sVerb == "type")
    {
        for (CWindow* pWindow : FindWindows(step._asWords[1]))
            if (CGuiEditBox* pEdit = pWindow->FindEditBox(step._asWords[2].c_str()); IsUsable(pEdit))
            {
                // The focus comes first, since the typed characters name no target of their own.
                // The manager exists here, because FindWindows finds nothing without one.
                CGuiManager::GetInstance()->SetFocus(pEdit);
                PushText(step._sRest);
                return true;
            }
        return false;
    }
    if (sVerb == "point")
    {
        // The element is looked for until the click begins, once it has been drawn for a
        // pass: a window placed when it is first drawn is clicked where it stands.
        static int s_iSeen = 0;
        int iX = s_iPointerX, iY = s_iPointerY;
        // Once the click has begun the element is no longer looked up, so it is completed at the
        // stored point even if the button disappears on the press.
        if (s_iPointerPass == 0)
        {
            CEngineButton* pButton = FindButton(step);
            if (pButton == nullptr || !CentreOf(*pButton, iX, iY))
            {
                // The passes have to follow each other: an element lost in between starts again
                // from none.
                s_iSeen = 0;
                return false;
            }
            // The first sighting is discarded and the point is taken afresh in the second pass, so
            // a "point" step needs at least seven passes: one to see the element and six for the
            // click.
            if (++s_iSeen < 2)
                return false;
            s_iSeen = 0;
        }
        return PointerClick(iX, iY, SDL_BUTTON_LEFT);
    }
    // The coordinates are parsed again on each pass, but PointerClick uses those of the first. A
    // word that is no number reads as 0.
    if (sVerb == "pointat")
        return PointerClick(std::atoi(step._asWords[1].c_str()), std::atoi(step._asWords[2].c_str()),
                            step._asWords.size() > 3 && step._asWords[3] == "right" ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
    if (sVerb == "hoverat")
    {
        PushPointer(SDL_MOUSEMOTION, std::atoi(step._asWords[1].c_str()), std::atoi(step._asWords[2].c_str()), 0);
        return true;
    }
    if (sVerb == "text")
    {
        // Sets no focus itself; an earlier step or the screen must have done so.
        PushText(step._sAfterVerb);
        return true;
    }
    if (sVerb == "key")
    {
        if (step._asWords[1] == "section")
        {
            // The section sign as a keyboard types it: one character, two bytes of UTF-8.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            std::snprintf(event.text.text, sizeof(event.text.text), "%s", "\xC2\xA7");
            SDL_PushEvent(&event);
            return true;
        }
        static const std::map<std::string, SDL_Keycode> s_aiKeys = {
            {"escape", SDLK_ESCAPE}, {"pause", SDLK_PAUSE}, {"return", SDLK_RETURN}, {"tab", SDLK_TAB}};
        const auto key = s_aiKeys.find(step._asWords[1]);
        // Like an unknown verb, an unknown key is logged and passed over.
        if (key == s_aiKeys.end())
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Input script line " << step._iLine << ": unknown key " << step._asWords[1] << std::endl;
        else
            PushKey(key->second);
        return true;
    }
    if (sVerb == "screenshot")
    {
        // A failed screenshot is logged but does not stop the script.
        if (g_pGraphics == nullptr || !g_pGraphics->SaveScreenshot(CString(step._sAfterVerb.c_str())))
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Input script line " << step._iLine << ": no screenshot " << step._sAfterVerb << std::endl;
        return true;
    }
    if (sVerb == "enter")
    {
        PushKey(SDLK_RETURN);
        return true;
    }
    // The text is looked up anew on each pass in the current language. A KEY whose text is empty
    // keeps the step waiting, as IsTextShown refuses it.
    if (sVerb == "wait")
        return IsTextShown(CTextRequest(__FILE__, __LINE__).GetText(step._asWords[1].c_str()).GetString(GetQevSettings().GetLanguage()));
    if (sVerb == "waittext")
        return IsTextShown(CString(step._sAfterVerb.c_str()));
    // Hidden counts as gone, and so does a window that was not opened yet: to wait for one to come
    // and go, put a "shown" step first.
    if (sVerb == "gone")
        return FindWindows(step._asWords[1]).empty();
    if (sVerb == "shown")
        return !FindWindows(step._asWords[1]).empty();
    if (sVerb == "frames")
    {
        if (s_iFramesLeft < 0)
            s_iFramesLeft = std::atoi(step._asWords[1].c_str());
        // With "frames 2" the first pass answers false and leaves 1, the second answers false and
        // leaves 0, and the third is done. "frames 0" is done in its first pass.
        if (s_iFramesLeft-- > 0)
            return false;
        s_iFramesLeft = -1;
        return true;
    }
    return true;
}

// One pass's step; the script's end ends the run.
void Advance()
{
    if (s_iNext >= s_aSteps.size())
        return;
    // The reference stays valid while the step runs, because the list is not changed after it was
    // installed.
    const SStep& step = s_aSteps[s_iNext];
    if (!s_bAnnounced)
    {
        const CApplication* pApplication = CApplication::GetCurrentApplication();
        // What a step types is not logged: it may be a password.
        const std::string sWhat = step._asWords[0] == "type" && step._asWords.size() >= 3
                                      ? step._asWords[1] + " " + step._asWords[2] + " (" + std::to_string(step._sRest.size())
                                            + " characters)"
                                      : step._sAfterVerb;
        Log("Input script line " + std::to_string(step._iLine) + " at pass "
            + std::to_string(pApplication != nullptr ? pApplication->GetPassCount() : 0) + ": " + step._asWords[0] + " "
            + sWhat);
        // Remembered before the step runs, so a step that waits is logged once and not on every
        // pass.
        s_bAnnounced = true;
    }
    // Leaves both the position and the flag as they are, which is what makes the next pass repeat
    // this step.
    if (!RunStep(step))
        return;
    ++s_iNext;
    s_bAnnounced = false;
    // Falls through after the last step alone, so the end is logged and the quit asked for in the
    // pass that finished it.
    if (s_iNext < s_aSteps.size())
        return;
    Log("Input script done");
    if (CApplication* pApplication = CApplication::GetCurrentApplication())
        pApplication->Quit();
}

// The creator below takes no arguments, so the host reaches it through this pointer. It is not
// owned and must be set before the first scripted window is made.
CSdlInputHost* s_pHost = nullptr;

// The main window whose first look at the queue in a pass runs the script's step, so that
// what the step types is read in that same pass.
class CScriptedMainWindow : public CSdlMainWindow
{
public:
    using CSdlMainWindow::CSdlMainWindow;
    bool PeekMessage(SWindowMessage& rMessage) override
    {
        if (_bPassStart)
        {
            _bPassStart = false;
            Advance();
        }
        const bool bMessage = CSdlMainWindow::PeekMessage(rMessage);
        // An empty queue marks the end of a pass. With three messages waiting, three calls return
        // true and the fourth returns false, so the fifth call runs the next step.
        _bPassStart = !bMessage;
        return bMessage;
    }

private:
    bool _bPassStart = true;
};

CMainWindow* CreateScriptedMainWindow() { return new CScriptedMainWindow(*s_pHost); }
}

void InstallInputScript(CSdlInputHost& host)
{
    const char* pFile = std::getenv("QEV_INPUT_SCRIPT");
    // Leaves the creator that is already set in place, so a normal run gets its usual window.
    if (pFile == nullptr || *pFile == 0)
        return;
    s_aSteps = ReadScript(pFile);
    s_iNext = 0;
    s_pHost = &host;
    CMainWindow::SetCreator(&CreateScriptedMainWindow);
}

void ApplyTestNetworkPorts()
{
    const char* pPorts = std::getenv("QEV_NETWORK_PORTS");
    if (pPorts == nullptr || *pPorts == 0)
        return;
    char* pEnd = nullptr;
    // "6000,6001" stops at the comma with 6000, then reads 6001 up to the end. "6000" alone has no
    // comma, so the second port stays 0 and the pair is refused.
    const unsigned long iSetup = std::strtoul(pPorts, &pEnd, 10);
    const unsigned long iInGame = *pEnd == ',' ? std::strtoul(pEnd + 1, &pEnd, 10) : 0;
    // A 0 stands for a missing number as well as a port of 0. Both ports must lie in 1 to 65535
    // with nothing behind them; otherwise neither is changed.
    if (*pEnd != 0 || iSetup == 0 || iSetup > 65535 || iInGame == 0 || iInGame > 65535)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << "QEV_NETWORK_PORTS " << pPorts
                                                              << " is not two ports; the usual ones stay" << std::endl;
        return;
    }
    CNetworkGamePorts::Set(static_cast<std::uint32_t>(iSetup), static_cast<std::uint32_t>(iInGame));
}
