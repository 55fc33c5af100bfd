/*
 * Loads tutorials from a folder of text files and plays one at a time, page by page. The manager
 * parses each file into a CTutorial, whose page blocks become CTutorialPage objects. After Start,
 * repeated Update calls take the current page through Enter, IsRunning and Leave. A page opens its
 * windows through the host, waits for its next button or its trigger, and closes the windows on
 * leaving. The next button only sets a flag, and the following Update acts on it.
 */
#include "tutorial/tutorial.h"

#include <string>

#include "command/tutorialeffectcommand.h"
#include "database/countrydatabase.h"
#include "event/effectlist.h"
#include "event/triggerlist.h"
#include "database/gamelogchannel.h"
#include "event/eventscope.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/text.h"
#include "foundation/textlexer.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
    // The interface commands of the page's panel names.
    struct SPanelCommand
    {
        const char* pName;
        const char* pSubject;
        const char* pVerb;
        const char* pArgument;
    };
    // Maps a panel name from a page file to subject, verb and argument: "economy" sends just the
    // subject, while "build_army" sends province, tab, build_army.
    const SPanelCommand PANELS[] = {
        {"overview", "overview", "", ""},       {"economy", "economy", "", ""},
        {"policies", "policies", "", ""},       {"court", "court", "", ""},
        {"military", "military", "", ""},       {"religion", "religion", "", ""},
        {"leader", "leader", "", ""},           {"hre", "hre", "", ""},
        {"papacy", "papacy", "", ""},           {"peace", "peace", "", ""},
        {"message_log", "message_log", "", ""}, {"outliner", "outliner", "", ""},
        {"ledger", "ledger", "", ""},           {"build_army", "province", "tab", "build_army"},
        {"build_navy", "province", "tab", "build_navy"},
        {"build_buildings", "province", "tab", "build_buildings"},
        {"cot", "province", "tab", "cot"},      {"send_spies", "province", "tab", "send_spies"}};

    CString ValueText(CPersistentReader& reader)
    {
        CString sText;
        reader.ReadString(sText);
        return sText;
    }

    // A flag is set by the exact text "yes" only.
    bool ReadFlag(CPersistentReader& reader) { return ValueText(reader) == "yes"; }

    // The leading decimal number of the text; 0 without one.
    std::int32_t ReadInteger(CPersistentReader& reader) { return ValueText(reader).ToInt(); }

    // A block of two bare integers, x then y; anything else leaves (0, 0).
    CIntPair ReadPair(CPersistentReader& reader)
    {
        std::vector<CString> asValues;
        if (!reader.ReadBareTokens([&](const CToken& token) { asValues.push_back(token.GetText()); }))
            return CIntPair(0, 0);
        if (asValues.size() != 2)
            return CIntPair(0, 0);
        // { 300 200 } gives x = 300, y = 200. The (0, 0) of a malformed block is also what the
        // page takes as "not given", so the window then keeps its own position or size.
        return CIntPair(asValues[0].ToInt(), asValues[1].ToInt());
    }

    // A key of the last window declared; before the first "window" the value is skipped.
    template <typename TValue, std::size_t N>
    void ReadIntoLast(CPersistentReader& reader, int iLast, std::array<TValue, N>& aSlots,
                      TValue (*pRead)(CPersistentReader&))
    {
        if (iLast >= 0)
            aSlots[static_cast<std::size_t>(iLast)] = pRead(reader);
        else
            reader.SkipValue();
    }

    // The statements of an "args" block, names and values as text.
    class CArgumentBlock : public CPersistent
    {
    public:
        // Accepts every key whatever its number and keeps the pairs in file order; a repeated name
        // stays as a pair of its own.
        void HandleToken(CPersistentReader& reader, std::uint32_t) override
        {
            const CString sName = reader.GetKey().GetText();
            _aPairs.emplace_back(sName, ValueText(reader));
        }
        std::vector<std::pair<CString, CString>> _aPairs;
    };

    // The language is asked for at each call, so a changed setting takes effect with the next text
    // that is fetched.
    CString Localised(const CString& sKey)
    {
        return CTextRequest(__FILE__, __LINE__).GetText(sKey).GetString(GetQevSettings().GetLanguage());
    }

    CEngineButton* FindButton(CWindow* pWindow, const char* pName)
    {
        return pWindow != nullptr ? pWindow->FindButton(CString(pName)) : nullptr;
    }

    // A missing window or button is passed over, so a window type need not have every button the
    // page knows.
    void Listen(CWindow* pWindow, const char* pButton, CGuiDelegate* pHandler)
    {
        if (CEngineButton* pFound = FindButton(pWindow, pButton))
            pFound->AddListener(pHandler);
    }

    // CloseWindow also calls this for handlers that were never attached to the button, so
    // RemoveListener has to accept those.
    void Unlisten(CWindow* pWindow, const char* pButton, CGuiDelegate* pHandler)
    {
        if (CEngineButton* pFound = FindButton(pWindow, pButton))
            pFound->RemoveListener(pHandler);
    }
}

// ---- CTutorialPage

struct CTutorialPage::SScripts
{
    // Here the effects are only counted and tested for emptiness; carrying them out is left to the
    // command that Enter posts.
    CEffectList _effects;
    CTriggerList _trigger;
};

// The arguments are the tutorial's defaults, which the page's own keys may replace later. Both
// handlers hold this page's address, so a page must stay where it was built; CTutorial therefore
// keeps pages by pointer.
CTutorialPage::CTutorialPage(const CString& sMainWindowType, bool bExclusive, bool bInteractive,
                             const CCountryTag& country)
    : _pScripts(std::make_unique<SScripts>()), _sMainWindowType(sMainWindowType), _MainPosition(0, 0), _MainSize(0, 0), _bInteractive(bInteractive),
      _bExclusive(bExclusive), _country(country), _NextHandler(this, &CTutorialPage::OnNextButton),
      _HintHandler(this, &CTutorialPage::OnHintButton)
{
    _aWindowPositions.fill(CIntPair(0, 0));
    _aWindowSizes.fill(CIntPair(0, 0));
}

// Closes whatever is still open, so that no button keeps a handler of a destroyed page.
CTutorialPage::~CTutorialPage() { Leave(); }

int CTutorialPage::GetTriggerCount() const { return _pScripts->_trigger.GetChildren().GetCount(); }

int CTutorialPage::GetEffectCount() const { return _pScripts->_effects.GetChildren().GetCount(); }

void CTutorialPage::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // -1 until the first "window" key, which makes ReadIntoLast skip the value.
    const int iLast = _iWindowCount - 1;
    // Relies on the keywords text1 to text10 having consecutive numbers in that order: text3 lies
    // 2 above text1 and goes into slot 2.
    if (iKey >= _KEYWORD_TEXT1_ && iKey <= _KEYWORD_TEXT10_)
    {
        _asTextKeys[iKey - _KEYWORD_TEXT1_] = ValueText(reader);
        return;
    }
    switch (iKey)
    {
    case _KEYWORD_TUTORIAL_WINDOW_:
        _sMainWindowType = ValueText(reader);
        break;
    case _KEYWORD_MAPMODE_:
        _sMapMode = ValueText(reader);
        break;
    case _KEYWORD_EXCLUSIVE_:
        // Works in both directions: a page can also switch off a default of its tutorial, since
        // any other text than "yes" clears the flag.
        _bExclusive = ReadFlag(reader);
        break;
    case _KEYWORD_INTERACTIVE_:
        _bInteractive = ReadFlag(reader);
        break;
    case _KEYWORD_TUTORIAL_WINDOW_POSITION_:
        _MainPosition = ReadPair(reader);
        break;
    case _KEYWORD_TUTORIAL_WINDOW_SIZE_:
        _MainSize = ReadPair(reader);
        break;
    case _KEYWORD_PANEL_:
    case _KEYWORD_DOMESTIC_PANEL_:
    case _KEYWORD_PROVINCE_PANEL_:
        // The three keys share one list, so the panels are opened in file order whichever key
        // named them.
        _asPanels.push_back(ValueText(reader));
        break;
    case _KEYWORD_CLOSE_WINDOW_:
        _asWindowsToClose.push_back(ValueText(reader));
        break;
    case _KEYWORD_WINDOW_:
        // The count rises with each window taken, so the text, position and size keys that follow
        // belong to this one. After the first window the count is 1 and they go into slot 0.
        if (_iWindowCount < MAX_WINDOWS)
            _asWindowTypes[static_cast<std::size_t>(_iWindowCount++)] = ValueText(reader);
        else
            reader.SkipValue();
        break;
    case _KEYWORD_TEXT_:
        ReadIntoLast(reader, iLast, _asWindowTexts, &ValueText);
        break;
    case _KEYWORD_WINDOW_POSITION_:
        ReadIntoLast(reader, iLast, _aWindowPositions, &ReadPair);
        break;
    case _KEYWORD_WINDOW_SIZE_:
        ReadIntoLast(reader, iLast, _aWindowSizes, &ReadPair);
        break;
    case _KEYWORD_SELECT_PROVINCE_:
        _iSelectProvince = ReadInteger(reader);
        break;
    case _KEYWORD_GOTO_:
        _iGoToProvince = ReadInteger(reader);
        break;
    case _KEYWORD_SELECT_UNITS_:
        _iSelectUnits = ReadInteger(reader);
        break;
    case _KEYWORD_ZOOM_:
        _iZoom = ReadInteger(reader);
        break;
    case _KEYWORD_ARGS_:
    {
        CArgumentBlock block;
        reader.ReadObject(block);
        // All slots are emptied first, so a second "args" block replaces the earlier one instead
        // of mixing with it. Pairs beyond the number of slots are dropped.
        for (auto& argument : _aArguments)
            argument = {};
        for (std::size_t i = 0; i < block._aPairs.size() && i < _aArguments.size(); ++i)
            _aArguments[i] = block._aPairs[i];
        break;
    }
    case _KEYWORD_TRIGGER_:
        reader.ReadObject(_pScripts->_trigger);
        break;
    case _KEYWORD_EFFECT_:
        reader.ReadObject(_pScripts->_effects);
        break;
    default:
        // Unknown keys are skipped without a word.
        reader.SkipValue();
        break;
    }
}

// Gives null without a manager, so Enter has to set _pManager before the first window is made.
CWindow* CTutorialPage::MakeWindow(CTutorialHost& host, const CString& sType)
{
    return _pManager != nullptr ? _pManager->CreateWindow(sType, host.GetScene()) : nullptr;
}

// Windows can vanish without the page being told, so a stored pointer is looked up before it is
// used and is not followed here. The running manager is compared first, because a stored manager
// that has been replaced must not be called.
bool CTutorialPage::IsAlive(const CWindow* pWindow) const
{
    return pWindow != nullptr && _pManager != nullptr && CGuiManager::GetInstance() == _pManager
           && _pManager->HasObject(pWindow);
}

// Needed before Enter: file and index are how the effect command finds this page again.
void CTutorialPage::SetSource(const CString& sFile, std::int32_t iIndex)
{
    _sFile = sFile;
    _iIndex = iIndex;
}

void CTutorialPage::Enter(CTutorialHost& host)
{
    // Comes first, because MakeWindow and IsAlive both depend on it.
    _pManager = host.GetGuiManager();
    // Every machine reads the page's effects from its own copy of the file on the tick.
    if (!_pScripts->_effects.GetChildren().IsEmpty())
        host.PostCommand(new CTutorialEffectCommand(_sFile, _iIndex, _country));
    // Runs before the page makes its own windows, so that they are not caught by the command.
    for (const CString& sWindow : _asWindowsToClose)
        if (sWindow == "all")
            host.RunInterfaceCommand(CString("close_all"), CString(), CString(), 0);
    if (_iGoToProvince >= 0)
        host.GoToProvince(_iGoToProvince);
    if (_bInteractive)
        EnterInteractive(host);
    else
        EnterText(host);
}

// The three slots have fixed roles: 0 is the task with its next and hint buttons, 1 the hint, 2
// the window shown once the trigger is met. All are made now, so IsRunning and OnHintButton only
// need to show and hide them.
void CTutorialPage::EnterInteractive(CTutorialHost& host)
{
    for (std::size_t i = 0; i < 3; ++i)
    {
        if (_asWindowTypes[i].IsEmpty())
            continue;
        CWindow* pWindow = MakeWindow(host, _asWindowTypes[i]);
        _apWindows[i] = pWindow;
        if (pWindow == nullptr)
            continue;
        if (!(_aWindowSizes[i] == CIntPair(0, 0)))
            pWindow->SetWindowSize(static_cast<std::int16_t>(_aWindowSizes[i].x), static_cast<std::int16_t>(_aWindowSizes[i].y));
        CTextBox* pText = pWindow->FindTextBox(CString("Text1"));
        if (pText != nullptr && !_asWindowTexts[i].IsEmpty())
        {
            CText text = CTextRequest(__FILE__, __LINE__).GetText(_asWindowTexts[i]);
            // Argument values are themselves text keys: the pair NAME and some_key puts the
            // localised text of some_key in the place of NAME. Unused slots have an empty name and
            // are passed over.
            for (const auto& argument : _aArguments)
                if (!argument.first.IsEmpty())
                    text.SetArgument(argument.first, Localised(argument.second));
            pText->SetText(text.GetString(GetQevSettings().GetLanguage()));
        }
        // Each window starts hidden; only the first is shown, once all three have been made.
        pWindow->Hide();
    }
    if (_apWindows[0] != nullptr)
        _apWindows[0]->Show();
    Listen(_apWindows[0], "NextButton", &_NextHandler);
    Listen(_apWindows[0], "HintButton", &_HintHandler);
    // Shares the hint handler: the hint is visible when its close button is pressed, so the toggle
    // hides it.
    Listen(_apWindows[1], "CloseButton", &_HintHandler);
    Listen(_apWindows[2], "NextButton", &_NextHandler);
}

void CTutorialPage::EnterText(CTutorialHost& host)
{
    _pMainWindow = MakeWindow(host, _sMainWindowType);
    // Without a main window the rest of the page is still carried out, but there is no next
    // button, and only the trigger can end the page.
    if (_pMainWindow != nullptr)
    {
        if (!(_MainPosition == CIntPair(0, 0)))
            _pMainWindow->SetOrientedPosition(static_cast<std::int16_t>(_MainPosition.x),
                                              static_cast<std::int16_t>(_MainPosition.y));
        if (!(_MainSize == CIntPair(0, 0)))
            _pMainWindow->SetWindowSize(static_cast<std::int16_t>(_MainSize.x), static_cast<std::int16_t>(_MainSize.y));
        // Box names count from 1 and slots from 0: box Text3 takes the key in slot 2, which came
        // from text3. Boxes the window lacks are skipped.
        for (int n = 1; n <= MAX_TEXTS; ++n)
            if (CTextBox* pText = _pMainWindow->FindTextBox(CString("Text") + CString(n)))
                pText->SetText(Localised(_asTextKeys[static_cast<std::size_t>(n - 1)]));
        Listen(_pMainWindow, "NextButton", &_NextHandler);
        _pMainWindow->Show();
    }
    // Here 0 counts as a given number and only negatives mean none, whereas zoom and units below
    // need a value above 0.
    if (_iSelectProvince >= 0)
    {
        host.GoToProvince(_iSelectProvince);
        host.RunInterfaceCommand(CString("province"), CString("open"), CString(), _iSelectProvince);
    }
    if (_iZoom > 0)
        host.RunInterfaceCommand(CString("zoom"), CString(), CString(), _iZoom);
    if (!_sMapMode.IsEmpty())
        host.RunInterfaceCommand(CString("mapmode"), _sMapMode, CString(), 0);
    if (_iSelectUnits > 0)
        host.RunInterfaceCommand(CString("units"), CString(), CString(), _iSelectUnits);
    // Names must match the table exactly; one that is not in it sends no command.
    for (const CString& sPanel : _asPanels)
        for (const SPanelCommand& panel : PANELS)
            if (sPanel == panel.pName)
                host.RunInterfaceCommand(CString(panel.pSubject), CString(panel.pVerb), CString(panel.pArgument), 0);
    for (std::size_t i = 0; i < _asWindowTypes.size(); ++i)
    {
        if (_asWindowTypes[i].IsEmpty())
            continue;
        CWindow* pWindow = MakeWindow(host, _asWindowTypes[i]);
        _apWindows[i] = pWindow;
        if (pWindow == nullptr)
            continue;
        pWindow->Show();
        if (!(_aWindowPositions[i] == CIntPair(0, 0)))
            pWindow->SetOrientedPosition(static_cast<std::int16_t>(_aWindowPositions[i].x),
                                         static_cast<std::int16_t>(_aWindowPositions[i].y));
        if (!(_aWindowSizes[i] == CIntPair(0, 0)))
            pWindow->SetWindowSize(static_cast<std::int16_t>(_aWindowSizes[i].x), static_cast<std::int16_t>(_aWindowSizes[i].y));
    }
    // The extra windows were shown after the main one, so it is raised again to lie above them.
    if (_pMainWindow != nullptr)
        _pMainWindow->BringToFront();
    // Sent with "no" as well, so a text page that is not exclusive withdraws what an earlier page
    // set.
    host.RunInterfaceCommand(CString("exclusive"), CString(_bExclusive ? "yes" : "no"), CString(), 0);
}

// Called on each update while the page is current. Besides answering, it keeps the page's windows
// in front and tests the trigger, so it has effects even when the answer stays the same.
bool CTutorialPage::IsRunning()
{
    // An interactive page makes no main window, so it takes the second branch even when it is
    // exclusive.
    if (_bExclusive && IsAlive(_pMainWindow))
        _pMainWindow->BringToFront();
    else if (_bInteractive)
    {
        for (std::size_t i = 0; i < 3; ++i)
            if (IsAlive(_apWindows[i]))
                _apWindows[i]->BringToFront();
    }
    // A page without a trigger skips the test and ends through its next button only.
    if (!_pScripts->_trigger.IsEmpty())
    {
        CEventScope scope;
        // Conditions are judged for the country the tutorial named before this page block.
        scope.SetCountry(_country);
        // Date conditions ask for today.
        scope.SetDate(GetGameDate());
        if (_pScripts->_trigger.Evaluate(scope))
        {
            // A met trigger ends a text page at once. On an interactive page it swaps task and
            // hint for the third window, and the player still has to press next there. Nothing is
            // swapped back if the trigger later fails.
            if (!_bInteractive)
                _bDone = true;
            else
            {
                for (std::size_t i = 0; i < 2; ++i)
                    if (IsAlive(_apWindows[i]))
                        _apWindows[i]->Hide();
                if (IsAlive(_apWindows[2]))
                    _apWindows[2]->Show();
            }
        }
    }
    // Read after the trigger test, so a text page whose trigger has just been met ends in this
    // same call.
    return !_bDone;
}

// Does not close the windows, since it runs inside a call from one of their buttons; Leave does
// that on the next update.
void CTutorialPage::OnNextButton()
{
    _bDone = true;
    if (IsAlive(_pMainWindow))
        Unlisten(_pMainWindow, "NextButton", &_NextHandler);
}

// Serves both the hint button and the hint's close button by toggling: a first press shows the
// hint, the next press on either hides it.
void CTutorialPage::OnHintButton()
{
    CWindow* pHint = _apWindows[1];
    if (IsAlive(pHint))
    {
        if (pHint->IsShown())
            pHint->Hide();
        else
            pHint->Show();
    }
    // Enabled after each press, so that the hint can be opened again.
    if (IsAlive(_apWindows[0]))
        if (CEngineButton* pButton = FindButton(_apWindows[0], "HintButton"))
            pButton->Enable();
}

// Takes the pointer by reference and sets it to null, so a second call for the same slot does
// nothing. A window that is already gone is not touched; only the pointer is dropped.
void CTutorialPage::CloseWindow(CWindow*& pWindow)
{
    if (pWindow == nullptr)
        return;
    if (IsAlive(pWindow))
    {
        // The buttons forget the page's handlers: the page may go before the window does.
        for (const char* pButton : {"NextButton", "HintButton", "CloseButton"})
        {
            // Both handlers are taken off every button, which saves remembering which pair was
            // attached where.
            Unlisten(pWindow, pButton, &_NextHandler);
            Unlisten(pWindow, pButton, &_HintHandler);
        }
        pWindow->Hide();
        pWindow->Close();
    }
    pWindow = nullptr;
}

// May be called repeatedly: Update or Stop calls it first and the destructor calls it again,
// finding only null pointers.
void CTutorialPage::Leave()
{
    CloseWindow(_pMainWindow);
    for (CWindow*& pWindow : _apWindows)
        CloseWindow(pWindow);
}

// ---- CTutorial

void CTutorial::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TITLE_:
        _sTitle = ValueText(reader);
        break;
    case _KEYWORD_DESC_:
        _sDescription = ValueText(reader);
        break;
    case _KEYWORD_TUTORIAL_WINDOW_:
        _sMainWindowType = ValueText(reader);
        break;
    case _KEYWORD_SAVE_GAME_:
        _sSaveGame = ValueText(reader);
        break;
    case _KEYWORD_COUNTRY_:
    {
        const CString sTag = ValueText(reader);
        CCountryDatabase* pCountries = PeekCountryDatabase();
        // Without a country database the tag stays at its default, and reading goes on.
        _country = pCountries != nullptr ? pCountries->FindTag(sTag) : CCountryTag();
        break;
    }
    case _KEYWORD_EXCLUSIVE_:
        _bExclusive = ReadFlag(reader);
        break;
    case _KEYWORD_INTERACTIVE_:
        _bInteractive = ReadFlag(reader);
        break;
    case _KEYWORD_PAGE_:
    {
        // The page copies the defaults as they stand now, so the tutorial's window, flags and
        // country must come before the page blocks in the file; later ones reach only later pages.
        auto pPage = std::make_unique<CTutorialPage>(_sMainWindowType, _bExclusive, _bInteractive, _country);
        // The count is taken before the page is appended, so it is the page's own index: 0 for the
        // first.
        pPage->SetSource(_sFileName, GetPageCount());
        reader.ReadObject(*pPage);
        _apPages.push_back(std::move(pPage));
        break;
    }
    default:
        reader.SkipValue();
        break;
    }
}

void CTutorial::Start(CTutorialHost& host)
{
    // The host is kept by pointer for Update and Stop, so it has to outlive the running tutorial.
    _pHost = &host;
    _iCurrentPage = 0;
    if (!_apPages.empty())
        _apPages.front()->Enter(host);
}

void CTutorial::Stop()
{
    // After the last page the index equals the page count, and there is no page left to leave.
    if (_iCurrentPage >= 0 && _iCurrentPage < GetPageCount())
        GetPage(_iCurrentPage)->Leave();
    if (_pHost != nullptr)
        _pHost->RunInterfaceCommand(CString("close_all"), CString(), CString(), 0);
}

// Moves on by at most one page per call and returns true once the last is done. With two pages,
// ending the first makes the index 1, enters the second and returns false; ending that makes it 2
// and returns true.
bool CTutorial::Update()
{
    if (_iCurrentPage >= 0 && _iCurrentPage < GetPageCount())
    {
        CTutorialPage* pPage = GetPage(_iCurrentPage);
        if (pPage->IsRunning())
            return false;
        // The old page closes its windows before the next one opens its own.
        pPage->Leave();
        ++_iCurrentPage;
        if (_iCurrentPage == GetPageCount())
            return true;
        if (_pHost != nullptr)
            GetPage(_iCurrentPage)->Enter(*_pHost);
        return false;
    }
    // Also covers a tutorial without pages: Start leaves the index at 0, which equals the count,
    // so it is finished at once.
    return _iCurrentPage == GetPageCount();
}

// ---- CTutorialManager

CTutorialManager::CTutorialManager(CTutorialHost* pHost, const CString& sFolder) : _pHost(pHost) { Load(sFolder); }

void CTutorialManager::Load(const CString& sFolder)
{
    // Listing order decides the numbers; the platform sorts listings alike everywhere.
    for (const CString& sName : CSystemFactory::ListFiles(sFolder, CString("txt")))
    {
        const CString sPath = sFolder + "\\" + sName;
        try
        {
            auto pTutorial = std::make_unique<CTutorial>();
            // Has to precede Read, because each page takes over the file name while it is being
            // read.
            pTutorial->SetFileName(sName);
            CPersistentReader reader(new CTextLexer(sPath), sPath);
            pTutorial->Read(reader);
            // Appended only after the whole file was read, so a failed one leaves no half-filled
            // tutorial and takes no number; those after it move up.
            _apTutorials.push_back(std::move(pTutorial));
        }
        catch (const CFileException& e)
        {
            // One unreadable file costs its own tutorial only.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Tutorial " << sPath << " skipped: " << e.GetDescription()
                                                        << std::endl;
        }
    }
}

// Counts from 0 and pulls the index into range: with three tutorials, -2 starts the first and 7
// the last. Without tutorials or a host nothing changes.
void CTutorialManager::Start(std::int32_t iIndex)
{
    if (_apTutorials.empty() || _pHost == nullptr)
        return;
    if (iIndex < 0)
        iIndex = 0;
    if (iIndex >= GetCount())
        iIndex = GetCount() - 1;
    _bFinished = false;
    // The old tutorial stops before the new one starts, since Stop sends close_all, which would
    // otherwise come after the new page's windows were opened.
    if (_iCurrent >= 0)
        _apTutorials[static_cast<std::size_t>(_iCurrent)]->Stop();
    _apTutorials[static_cast<std::size_t>(iIndex)]->Start(*_pHost);
    _iCurrent = iIndex;
}

bool CTutorialManager::Update()
{
    if (_iCurrent < 0)
        return _bFinished;
    // The end is remembered, so a finished tutorial is not updated again until Start clears the
    // flag.
    if (_bFinished)
        return true;
    if (_apTutorials[static_cast<std::size_t>(_iCurrent)]->Update())
    {
        _bFinished = true;
        return true;
    }
    return false;
}

// Answers true whenever there is no current page: before the first start and after the last page.
bool CTutorialManager::IsPageInteractive() const
{
    if (_iCurrent < 0)
        return true;
    const CTutorial& tutorial = *_apTutorials[static_cast<std::size_t>(_iCurrent)];
    const int iPage = tutorial.GetCurrentPage();
    if (iPage < 0 || iPage >= tutorial.GetPageCount())
        return true;
    return tutorial.GetPage(iPage)->IsInteractive();
}

// Numbers count from 1 here, unlike the index of Start: number 1 is the tutorial that Start(0)
// runs. The manager keeps ownership, and a number out of range gives null.
CTutorial* CTutorialManager::GetTutorial(int iNumber) const
{
    return iNumber >= 1 && iNumber <= GetCount() ? _apTutorials[static_cast<std::size_t>(iNumber - 1)].get() : nullptr;
}
