/*
 * Builds a running GUI inside a test process and drives it with synthetic SDL events. A test's
 * call puts events through Send, which only gets them as far as the screen's queue; nothing reacts
 * until Frame runs the screen's Update, which polls the mouse, lets the manager work on the queue
 * and draws. The fake font, test mesh, test widgets and recording sound system store what reaches
 * them in public members for the test to inspect. Cursor, key states and manual clock belong to
 * the harness and are shared by reference with the devices its factory creates, so the harness
 * must outlive them.
 */
#include "guiharness.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/bytebuffer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "foundation/textlexer.h"
#include "gui/buttontype.h"
#include "platform/windowkeyboard.h"
#include "platform/windowmouse.h"
#include "render/devicetexture.h"
#include "render/groupobject.h"
#include "render/renderdevice.h"
#include "render/nullrenderdevice.h"
#include "render/point16value.h"
#include "render/rect16.h"
#include "render/camera.h"
#include "render/renderview.h"
#include "render/rendersystem.h"
#include "render/spritetype.h"
#include "render/vector3.h"
#include "shell/graphicssettings.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/nullsystemfactory.h"
#include "shell/soundsystem.h"
#include "shell/steadyclock.h"

namespace guiharness
{
namespace
{
// CFakeFont::DrawScreenText reports the same size as literals, so a change here has to be made
// there too.
const std::int16_t s_iScreenWidth = 1024;
const std::int16_t s_iScreenHeight = 768;

// The platform's window devices over the harness's cursor and key states, and its clock.
class CHarnessFactory : public CNullSystemFactory
{
public:
    CHarnessFactory(CKeyStateTable& keys, CCursorHost& cursor, CManualTickSource& ticks)
        : _Keys(keys), _Cursor(cursor), _Ticks(ticks)
    {
    }
    // Clocks made here share one tick source, so advancing it moves them together, and they stand
    // still between advances.
    CClock* CreateClock() override { return new CSteadyClock(&_Ticks); }
    CKeyboard* CreateKeyboard() override { return new CWindowKeyboard(_Keys); }
    CMouse* CreateMouse(void* pWindow, bool bFullScreen) override
    {
        return new CWindowMouse(_Cursor, pWindow, bFullScreen);
    }

private:
    // References into the harness's own members: the factory has to be deleted before those
    // members go, which the harness's destructor does in its body.
    CKeyStateTable& _Keys;
    CCursorHost& _Cursor;
    CManualTickSource& _Ticks;
};

// SDL_Event is a union, so the whole of it is zeroed; fields a caller does not set then read as
// zero instead of stack leftovers.
SDL_Event Blank(Uint32 iType)
{
    SDL_Event event;
    std::memset(&event, 0, sizeof(event));
    event.type = iType;
    return event;
}

// The keysym's modifier field stays zero. Shift and Ctrl are conveyed by key events of their own,
// sent before the key they modify.
SDL_Event KeyEvent(Uint32 iType, SDL_Keycode iKey)
{
    SDL_Event event = Blank(iType);
    event.key.state = iType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = iKey;
    return event;
}
}

namespace
{
// There is at least one line, even for an empty text, and a trailing newline opens another: "a\n"
// gives "a" and "", so GetTextHeight returns 32 for it.
std::vector<std::string> Lines(const CString& sText)
{
    std::vector<std::string> asLines(1);
    for (const char c : sText.ToStdString())
    {
        if (c == '\n')
            asLines.emplace_back();
        else
            asLines.back() += c;
    }
    return asLines;
}
}

// The text is recorded before any return, so the list also holds requests that end without a
// texture or keep the old one.
CDeviceTexture* CFakeFont::CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                             const CString& sText, CDeviceTexture* pBackground, std::int32_t iMaxWidth,
                                             std::int32_t iFixedHeight, const CIntPair& border, std::int32_t, bool,
                                             std::int32_t, bool)
{
    _asTextures.push_back(sText.ToStdString());
    _TextureColor = _Color;
    // As the bitmap font: no image for nothing to show, the box of both limits, else the text's.
    if (sText.IsEmpty() && pBackground == nullptr)
    {
        // The old texture's reference is given up here because the caller gets null in its place.
        // Both size outputs are left untouched on this path.
        if (pOld != nullptr)
            pOld->Release();
        return nullptr;
    }
    // With limits 200 and 40 and a border of (4, 4) the box is 196 by 36. With either limit zero,
    // "OK" gives 2 * 8 + 8 = 24 by 16 + 8 = 24.
    if (iMaxWidth != 0 && iFixedHeight != 0)
        boxSize = CIntPair(iMaxWidth - border.x, iFixedHeight - border.y);
    else
        boxSize = CIntPair(GetTextWidth(sText) + 2 * border.x, GetTextHeight(sText) + 2 * border.y);
    textureSize = CIntPair(1024, 64);
    // An old texture is handed back as it is, whatever the new text. Without a graphics object or
    // device the result is the old pointer too, which may be null.
    if (pOld != nullptr || _pGraphics == nullptr || _pGraphics->GetDevice() == nullptr)
        return pOld;
    return _pGraphics->GetDevice()->CreateTexture(1024, 64, 1, _TEXTURE_2D_, _FMT_A8R8G8B8_);
}

// The colour is stored with the text because SetColor and RestoreColor change it between draws.
// The two border arguments are not recorded.
void CFakeFont::DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation,
                               CIntPair position, CIntPair size, std::int32_t, std::int32_t, CIntPair& referenceArea)
{
    referenceArea = CIntPair(1024, 768);
    _aDrawn.push_back(SDrawn{sText.ToStdString(), iAlignment, iOrientation, position, size, _Color});
}

std::int32_t CFakeFont::GetTextHeight(const CString& sText)
{
    return _LINE_HEIGHT_ * static_cast<std::int32_t>(Lines(sText).size());
}

// The widest line counts, not the sum: "ab\nabcd" is 4 * 8 = 32 wide, and an empty text is 0.
std::int32_t CFakeFont::GetTextWidth(const CString& sText)
{
    std::size_t iWidest = 0;
    for (const std::string& sLine : Lines(sText))
        iWidest = std::max(iWidest, sLine.size());
    return _CHAR_WIDTH_ * static_cast<std::int32_t>(iWidest);
}

// Earlier contents of the list are replaced, leaving one entry per byte of the line. Only the
// space character counts as blank; a tab does not.
void CFakeFont::MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths)
{
    aWidths.assign(sLine.Length(), SCharacterWidth());
    for (std::size_t i = 0; i < sLine.Length(); ++i)
    {
        aWidths[i].iAdvance = _CHAR_WIDTH_;
        aWidths[i].bBlank = sLine.GetAt(i) == ' ';
    }
}

// Room is a plain character count, columns times rows; line breaks in the text are not looked at.
// A box of 100 by 40 with a border of 2 has 96 / 8 = 12 columns and 36 / 16 = 2 rows, so 24
// characters: a text of 30 keeps its first 20 and gets the 4 of " ...". A box smaller than its
// border still counts as one column and one row.
void CFakeFont::FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                        const CIntPair& border)
{
    ++_iFits;
    const std::size_t iColumns = static_cast<std::size_t>(std::max(1, (iMaxWidth - 2 * border.x) / _CHAR_WIDTH_));
    const std::size_t iRows = static_cast<std::size_t>(std::max(1, (iMaxHeight - 2 * border.y) / _LINE_HEIGHT_));
    const std::size_t iRoom = iColumns * iRows;
    if (sText.Length() <= iRoom)
    {
        sOut = sText;
        return;
    }
    // The test for 4 keeps the unsigned subtraction from wrapping; with less room than that, only
    // " ..." is left.
    sOut = sText.SubString(0, iRoom >= 4 ? iRoom - 4 : 0) + " ...";
}

// The returned height is the 16-bit value stored in size.y, borders included. The width limit has
// no influence on it.
std::int32_t CFakeFont::MeasureTextBlock(const CString& sText, std::int32_t, std::int32_t, const CIntPair& border,
                                         CPoint16Value& size)
{
    size.x = static_cast<std::uint16_t>(GetTextWidth(sText) + 2 * border.x);
    size.y = static_cast<std::uint16_t>(GetTextHeight(sText) + 2 * border.y);
    return size.y;
}

// Only one earlier colour is kept. After two calls in a row RestoreColor returns to the first
// call's colour, not to the one before it.
void CFakeFont::SetColor(const CColor& color)
{
    _Saved = _Color;
    _Color = color;
}

// The right and bottom edges are outside: a mesh 50 wide at x 100 is hit at 100 but not at 150.
// The hit distance is a constant 10, so depth does not order overlapping meshes. Only the local
// matrix is read, so a parent's translation does not move the rectangle.
float CTestMesh::HitTest(float fX, float fY, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    const float fLeft = GetLocalMatrix()->m[3][0];
    const float fTop = GetLocalMatrix()->m[3][1];
    const bool bInside = fLeft <= fX && fX < fLeft + _iWidth && fTop <= fY && fY < fTop + _iHeight;
    return bInside ? 10.0f : -1.0f;
}

void CTestMesh::SetText(CGraphics*, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment)
{
    _sText = sText.ToStdString();
    _pFont = pFont;
    _iAlignment = iAlignment;
}

// Both Play forms end here, so a sound is listed whichever way it was started; repeats are kept,
// in order.
void CRecordingSoundSystem::StartSound(std::int32_t iId, std::int32_t, std::int32_t, std::int32_t)
{
    _aiStarted.push_back(iId);
}

void CTestScreen::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

// The copy in _aReceived is taken before the manager works on the queue, so it shows the event as
// it arrived. Unlike the queue, that list is not cleared by Update.
void CTestScreen::HandleInput(CInputEvent& event)
{
    _Queue.AddTail(event);
    _aReceived.push_back(event);
}

// The mouse is polled before the manager so that the manager works with this frame's cursor.
// Either device may still be null before Attach has supplied it.
void CTestScreen::Update()
{
    if (_pMouse != nullptr)
        _pMouse->Update();
    _Manager.Update(_pMouse, _pKeyboard, _Queue);
    // The leftovers are copied before the queue is emptied. Clearing it keeps an event nobody
    // handled from being offered again next frame; the copy lasts until the next Update replaces
    // it.
    _aUnhandled.assign(_Queue.begin(), _Queue.end());
    _Queue.Clear();
    if (CGraphics* pGraphics = _Manager.GetGraphics())
        pGraphics->RenderScreen(true);
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
}

// Without a graphics object the group stays null and the button has no screen presence; Show, Hide
// and the destructor all test for that.
CTestButton::CTestButton(CGuiManager& manager, std::int16_t iX, std::int16_t iY, std::int16_t iWidth,
                         std::int16_t iHeight, CGuiType* pType)
    : CEngineButton(pType, &manager),
      _pGroup(nullptr),
      _Position(static_cast<std::uint16_t>(iX), static_cast<std::uint16_t>(iY)),
      _Size(static_cast<std::uint16_t>(iWidth), static_cast<std::uint16_t>(iHeight))
{
    CGraphics* pGraphics = manager.GetGraphics();
    if (pGraphics == nullptr)
        return;
    const CIntPair screen = pGraphics->GetScreenSize();
    // The group starts hidden and becomes visible through Show, which Create calls after
    // registering the button. On a 1024 by 768 screen a button at (100, 50) puts its group at
    // (612, 434).
    _pGroup = new CGroupObject(CPoint16Value{static_cast<std::uint16_t>(screen.x), static_cast<std::uint16_t>(screen.y)});
    // A widget's group stands at its position plus half the screen.
    _pGroup->SetPosition(CIntPair(iX + screen.x / 2, iY + screen.y / 2));
    _pGroup->SetHitSize(iWidth, iHeight);
    _pGroup->Hide();
    _pGroup->AttachTo(&pGraphics->GetScreenRoot());
    pGraphics->AddScreenPickable(_pGroup, this);
}

// A non-null group means the manager had a graphics object at construction, hence no further test.
// Both must still exist when a button is destroyed. The pickable entry goes first, since it refers
// to the group and to this button.
CTestButton::~CTestButton()
{
    if (_pGroup == nullptr)
        return;
    GetManager()->GetGraphics()->RemoveScreenPickable(_pGroup, this);
    _pGroup->Detach();
    delete _pGroup;
}

// Constructor and destructor are protected, so a test obtains buttons here and cannot delete the
// pointer it gets.
CTestButton* CTestButton::Create(CGuiManager& manager, std::int16_t iX, std::int16_t iY, std::int16_t iWidth,
                                 std::int16_t iHeight)
{
    CTestButton* pButton = new CTestButton(manager, iX, iY, iWidth, iHeight);
    manager.AddObject(pButton);
    pButton->Show();
    return pButton;
}

CTestButton* CTestButton::Create(CGuiManager& manager, const char* pTypeName)
{
    CButtonType* pType = dynamic_cast<CButtonType*>(manager.FindType(pTypeName));
    if (pType == nullptr)
        return nullptr;
    const CPoint16& position = pType->GetPosition();
    const CIntPair& size = pType->GetSize();
    CTestButton* pButton = new CTestButton(manager, static_cast<std::int16_t>(position.x),
                                           static_cast<std::int16_t>(position.y), static_cast<std::int16_t>(size.x),
                                           static_cast<std::int16_t>(size.y), pType);
    // The key name can only be resolved once the manager has a keyboard; before that, the button
    // is made without its shortcut and nothing reports it.
    if (!pType->GetShortcut().IsEmpty() && manager.GetKeyboard() != nullptr)
        pButton->SetShortcut(manager.GetKeyboard()->GetKeyFromName(pType->GetShortcut()));
    manager.AddObject(pButton);
    pButton->Show();
    return pButton;
}

// The element's shown flag and the group's visibility are two separate states; Show and Hide
// change them together so that they stay in step.
void CTestButton::Show()
{
    SetShown(true);
    if (_pGroup != nullptr)
        _pGroup->Show();
}

void CTestButton::Hide()
{
    SetShown(false);
    if (_pGroup != nullptr)
        _pGroup->Hide();
}

// The qualified call runs CGuiElement's Close itself, passing over any override in the classes
// between. Nothing in this method touches the button after it.
void CTestButton::Close()
{
    Hide();
    CGuiElement::Close();
}

// A state is recorded on every call, even when unchanged, so the list's length is the number of
// updates.
void CTestButton::UpdateVisual(CMouse*) { _aiShown.push_back(GetState()); }
CPoint16 CTestButton::GetPosition() const { return _Position; }
CPoint16 CTestButton::GetSize() const { return _Size; }

// This name hides both Create forms of CTestButton, so a receiver is made from a rectangle and not
// from a type name.
CTestKeyReceiver* CTestKeyReceiver::Create(CGuiManager& manager, std::int16_t iX, std::int16_t iY,
                                           std::int16_t iWidth, std::int16_t iHeight)
{
    CTestKeyReceiver* pReceiver = new CTestKeyReceiver(manager, iX, iY, iWidth, iHeight);
    manager.AddObject(pReceiver);
    pReceiver->Show();
    return pReceiver;
}

// Device events are considered with or without the focus, and all but a left press over the widget
// pass through unhandled. Key events are ignored, and left unhandled, until the focus is here.
void CTestKeyReceiver::HandleInput(CInputEvent& event, CMouse*)
{
    if (event.GetKind() == CInputEvent::_KIND_DEVICE_)
    {
        if (IsMouseOver() && event.GetCode() == CInputEvent::_CODE_BUTTON_PRESSED_
            && event.GetValue() == CInputEvent::_BUTTON_LEFT_)
        {
            // _bFocused is not set here; it changes when OnGainFocus is called, and key events are
            // taken from then on.
            RequestFocus();
            event.SetHandled();
        }
        return;
    }
    if (!_bFocused)
        return;
    _aKeys.push_back(event.GetKey());
    // The modifiers are read as they stand now, not from the event, so they must still be held
    // while the frame runs. Shift and Ctrl together give 3, and 0 is stored when no query is set.
    // One entry is added per key, which keeps _aiHeld parallel to _aKeys.
    const CHeldKeyQuery* pHeld = CKey::GetHeldKeyQuery();
    _aiHeld.push_back(pHeld == nullptr ? 0 : (pHeld->IsKeyHeld(0x10) ? 1 : 0) | (pHeld->IsKeyHeld(0x11) ? 2 : 0));
    if (event.GetKey().IsCharacter())
        _sText += static_cast<char>(event.GetKey().GetCode());
    event.SetHandled();
}

// Factory, held-key query, log target, sounds, texts and sleep hook are set for the whole process,
// so harnesses must live one at a time. The factory comes first because the application is
// constructed with it.
CGuiHarness::CGuiHarness(FGraphicsMaker pMakeGraphics, FManagerMaker pMakeManager)
{
    InstallSystemFactory(new CHarnessFactory(_Keys, _Cursor, _Ticks));
    CKey::SetHeldKeyQuery(&_Keys);
    _pLog = new CMemoryLogTarget();
    SetLogTarget(_pLog);
    _pSounds = new CRecordingSoundSystem();
    SetSoundSystem(_pSounds);
    const std::string sCsv = "OK_KEY;Okay;x\nHELLO_KEY;Hello there;x\n";
    CByteBuffer buffer;
    buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    // The resolution is set before the application and the graphics object are built on these
    // settings.
    _Settings.GetGraphicsSettings().SetResolution(CIntPair(s_iScreenWidth, s_iScreenHeight));
    // This sleep returns at once, so the application's loop spends no real time in it.
    CApplication::SetSleep([](int) {});
    _pApplication = new CApplication(GetSystemFactory(), &_Settings, "QEV", "QEV");
    _pApplication->Init();
    _pGraphics = pMakeGraphics != nullptr
                     ? pMakeGraphics(&_Settings.GetGraphicsSettings(), new CNullRenderSystem())
                     : new CGraphics(nullptr, &_Settings.GetGraphicsSettings(), new CNullRenderSystem());
    // Nothing is picked without a render view.
    CRenderView* pView = _pGraphics->CreateRenderView(
        CRect16(CPoint16(0, 0), CPoint16(s_iScreenWidth, s_iScreenHeight)), CVector3(0, 0, -10), CVector3(0, 0, 0),
        CVector3(0, 1, 0), false, 0.8f, static_cast<float>(s_iScreenWidth) / static_cast<float>(s_iScreenHeight), 1.0f,
        1000.0f, true);
    // A camera that is on: the 3D widgets' objects are picked through it.
    pView->GetCamera()->Show();
    _pFont = new CFakeFont(_pGraphics);
    _pGraphics->AddFont(CString(_FONT_), _pFont);
    // A second instance, so texts drawn in this font do not mix with those Font() exposes.
    _pGraphics->AddFont(CString(_FPS_FONT_), new CFakeFont(_pGraphics));
    _pGraphics->AddSpriteType(CString("cursor"), CString());
    _pManager = pMakeManager != nullptr ? pMakeManager(_pGraphics, _pApplication->GetGuiSettings())
                                        : new CGuiManager(_pGraphics, _pApplication->GetGuiSettings());
    // The screen keeps a reference to the manager, so the manager has to exist first.
    _pScreen = new CTestScreen(*_pManager);
    _pApplication->SetState(_pScreen);
    // One pass of the loop makes the screen current.
    _pApplication->SetPassLimit(1);
    _pApplication->Run();
    // The manager learns the keyboard in its first frame.
    Frame(1);
}

// The manager goes before the graphics object, because destroying a test button reaches the
// graphics through the manager. The screen still refers to the deleted manager until the
// application goes, so no frame may run in between. The held-key query is cleared while _Keys
// still exists, and the factory goes last because the application was built on it.
CGuiHarness::~CGuiHarness()
{
    delete _pManager;
    delete _pGraphics;
    delete _pApplication;
    CApplication::SetSleep(nullptr);
    SetSoundSystem(nullptr);
    SetTextDatabase(nullptr);
    SetLogTarget(nullptr);
    CKey::SetHeldKeyQuery(nullptr);
    DeleteSystemFactory();
}

void CGuiHarness::AddSprite(const char* pName, std::uint32_t iFrames, std::uint16_t iWidth, std::uint16_t iHeight)
{
    CSpriteType* pType = new CSpriteType(_pGraphics, nullptr, iFrames, CPoint16Value{iWidth, iHeight});
    pType->SetName(CString(pName));
    _pGraphics->AddSpriteType(CString(pName), pType);
}

void CGuiHarness::AddMeshType(const char* pName, std::int16_t iWidth, std::int16_t iHeight)
{
    // Meshes made from this type all get this size; where they are hit depends on the translation
    // each is given later.
    CTestMeshType* pType = new CTestMeshType(iWidth, iHeight);
    pType->SetName(CString(pName));
    _pGraphics->AddObjectType(CString(pName), pType);
}

// The file object reads from the local buffer by pointer. The buffer is declared before the
// reader, so it is destroyed after it.
void CGuiHarness::ReadGfx(const std::string& sText)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("test.gfx"));
    reader.ReadObject(*_pGraphics);
}

// pFileName only names the text for the reader; no file of that name is opened here. Types are
// resolved after every text, so they are ready when the call returns.
void CGuiHarness::ReadGui(const std::string& sText, const char* pFileName)
{
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString(pFileName));
    _pManager->ReadFile(reader);
    _pManager->ResolveTypes();
}

bool CGuiHarness::ReadGuiFile(const char* pPath)
{
    std::ifstream stream(pPath, std::ios::binary);
    if (!stream)
        return false;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that opens but is empty yields an empty text and still returns true.
    const std::string sText((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    ReadGui(sText, pPath);
    return true;
}

// The screen is updated directly, without another run of the application's loop. A count of zero
// or less does nothing.
void CGuiHarness::Frame(int iFrames)
{
    for (int i = 0; i < iFrames; ++i)
        _pScreen->Update();
}

void CGuiHarness::Advance(double fSeconds)
{
    _Ticks.Advance(fSeconds);
    Frame(1);
}

// One event may become several messages or none. They are delivered before the call returns, but
// their effect on widgets waits for the next Frame.
void CGuiHarness::Send(const SDL_Event& event)
{
    std::vector<CWindowMessage> messages;
    _Translator.Translate(event, messages);
    for (const CWindowMessage& message : messages)
        _pApplication->WindowProc(message.GetMessage(), message.GetWordParam(), message.GetLongParam());
}

// The position is given twice, to the cursor that the mouse device polls and to the motion event;
// the two have to agree.
void CGuiHarness::MoveTo(int iX, int iY)
{
    _Cursor._Position = CIntPair(iX, iY);
    SDL_Event event = Blank(SDL_MOUSEMOTION);
    event.motion.x = iX;
    event.motion.y = iY;
    Send(event);
    // The screen pass tests its objects at the last pick's point; the next pick reads them.
    Frame(2);
}

// An element at (100, 50) of size 80 by 20 is aimed at (140, 60).
void CGuiHarness::MoveToCentre(const CGuiElement& element)
{
    const CPoint16 position = element.GetPosition();
    const CPoint16 size = element.GetSize();
    MoveTo(position.x + size.x / 2, position.y + size.y / 2);
}

// The event takes its point from the fake cursor, so the cursor must be moved beforehand. With a
// frame after every change, a press and its release reach the manager in different frames.
void CGuiHarness::Button(std::uint8_t iButton, bool bDown, std::uint8_t iClicks)
{
    SDL_Event event = Blank(bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    event.button.button = iButton;
    event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = iClicks;
    event.button.x = _Cursor._Position.x;
    event.button.y = _Cursor._Position.y;
    Send(event);
    Frame(1);
}

void CGuiHarness::Press() { Button(SDL_BUTTON_LEFT, true); }
void CGuiHarness::Release() { Button(SDL_BUTTON_LEFT, false); }

void CGuiHarness::Click(const CGuiElement& element)
{
    MoveToCentre(element);
    Button(SDL_BUTTON_LEFT, true);
    Button(SDL_BUTTON_LEFT, false);
}

void CGuiHarness::RightClick(const CGuiElement& element)
{
    MoveToCentre(element);
    Button(SDL_BUTTON_RIGHT, true);
    Button(SDL_BUTTON_RIGHT, false);
}

// The second press and release carry a click count of 2. Frames do not advance the manual clock,
// so no time passes between the two clicks.
void CGuiHarness::DoubleClick(const CGuiElement& element)
{
    MoveToCentre(element);
    Button(SDL_BUTTON_LEFT, true);
    Button(SDL_BUTTON_LEFT, false);
    Button(SDL_BUTTON_LEFT, true, 2);
    Button(SDL_BUTTON_LEFT, false, 2);
}

void CGuiHarness::Wheel(int iNotches)
{
    SDL_Event event = Blank(SDL_MOUSEWHEEL);
    event.wheel.y = iNotches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Send(event);
    Frame(1);
}

// Key(SDLK_a, _MOD_CTRL_) sends Ctrl down and A down, runs a frame, then sends A up and Ctrl up
// and runs another. No text event is sent, so characters meant as typed text go through Type.
void CGuiHarness::Key(SDL_Keycode iKey, int iModifiers)
{
    if ((iModifiers & _MOD_SHIFT_) != 0)
        Send(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT));
    if ((iModifiers & _MOD_CTRL_) != 0)
        Send(KeyEvent(SDL_KEYDOWN, SDLK_LCTRL));
    Send(KeyEvent(SDL_KEYDOWN, iKey));
    // The frame that hands the key on runs with the modifiers still held.
    Frame(1);
    Send(KeyEvent(SDL_KEYUP, iKey));
    if ((iModifiers & _MOD_CTRL_) != 0)
        Send(KeyEvent(SDL_KEYUP, SDLK_LCTRL));
    if ((iModifiers & _MOD_SHIFT_) != 0)
        Send(KeyEvent(SDL_KEYUP, SDLK_LSHIFT));
    Frame(1);
}

// The events wait in the screen's queue for the next frame. The keys count as held until a second
// call with bHeld false releases them.
void CGuiHarness::HoldModifiers(int iModifiers, bool bHeld)
{
    const Uint32 iType = bHeld ? SDL_KEYDOWN : SDL_KEYUP;
    if ((iModifiers & _MOD_SHIFT_) != 0)
        Send(KeyEvent(iType, SDLK_LSHIFT));
    if ((iModifiers & _MOD_CTRL_) != 0)
        Send(KeyEvent(iType, SDLK_LCTRL));
}

// Consecutive ordinary bytes are gathered into a run and sent as one text event. The whole string
// is sent before the single frame at the end, so the manager gets it all at once.
void CGuiHarness::Type(const std::string& sUtf8)
{
    std::string sRun;
    auto flush = [&]() {
        if (sRun.empty())
            return;
        SDL_Event event = Blank(SDL_TEXTINPUT);
        // At most 31 bytes are copied into the zeroed event, so the text stays terminated.
        std::strncpy(event.text.text, sRun.c_str(), sizeof(event.text.text) - 1);
        Send(event);
        sRun.clear();
    };
    for (const char c : sUtf8)
    {
        const SDL_Keycode iKey = c == '\b' ? SDLK_BACKSPACE : c == '\t' ? SDLK_TAB : c == '\n' ? SDLK_RETURN : 0;
        // The split is tested only at a byte that starts a character. A run of 27 bytes can still
        // take a 4-byte character, which makes 31; from 28 on, the next character starts a new
        // event.
        if (iKey == 0)
        {
            // One text event holds at most 31 bytes; split between characters.
            if (sRun.size() >= 28 && (static_cast<unsigned char>(c) & 0xC0) != 0x80)
                flush();
            sRun += c;
            continue;
        }
        // Text gathered so far goes out before the key, which keeps the order: "ab\n" arrives as
        // the text "ab" and then Enter.
        flush();
        Send(KeyEvent(SDL_KEYDOWN, iKey));
        Send(KeyEvent(SDL_KEYUP, iKey));
    }
    flush();
    Frame(1);
}
}
