// The GUI harness: the program's input path without a display, for the widget and screen
// tests. SDL events are built in memory, translated into window messages and handed to the
// application's window procedure, whose mouse and keyboard are the platform's window
// devices (over a fake cursor and the key-state table, which is also the held-key query, so
// Shift and Ctrl are real). The current screen queues what it gets; each frame runs the GUI
// manager's Update, then the screen pass, so the next pick sees what was drawn. No video is
// started: the graphics object stands on the null render system, with one render view over
// the screen. Clocks run on one manual tick source; sounds are recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>

#include "foundation/languagesetting.h"
#include "foundation/list.h"
#include "foundation/memorylogtarget.h"
#include "gui/enginebutton.h"
#include "gui/guimanager.h"
#include "platform/cursorhost.h"
#include "platform/keystatetable.h"
#include "platform/windowmessagetranslator.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
#include "render/objecttype.h"
#include "render/scene.h"
#include "render/transformobject.h"
#include "shell/application.h"
#include "shell/idler.h"
#include "shell/inputevent.h"
#include "shell/manualticksource.h"
#include "shell/nullsoundsystem.h"
#include "shell/systemsettings.h"

class CGroupObject;

namespace guiharness
{
// The cursor the harness moves.
class CFakeCursorHost : public CCursorHost
{
public:
    CIntPair GetCursorPosition(void*) override { return _Position; }
    void* LoadCursorFile(const CString&) override { return &_iCursor; }
    void* GetArrowCursor() override { return &_iCursor; }
    void ShowCursor(void*) override {}

    CIntPair _Position;
    int _iCursor = 0;
};

// The fixtures' font on the font interface: every byte 8 pixels wide, lines 16 high, no
// markup. Fitting keeps the whole lines and characters that fit the bordered box and ends a
// longer text in " ..."; a block is measured without wrapping. Screen texts are recorded,
// with the colour they were drawn in, and so are the texts drawn into textures (a blank
// texture of the graphics object's device, the old one kept when there is one; sized as the
// bitmap font sizes them: both limits given, the box, else the text).
class CFakeFont : public CMaterialInfo
{
public:
    static constexpr std::int32_t _CHAR_WIDTH_ = 8;
    static constexpr std::int32_t _LINE_HEIGHT_ = 16;

    struct SDrawn
    {
        std::string sText;
        std::int32_t iAlignment = 0;
        std::int32_t iOrientation = 0;
        CIntPair position;
        CIntPair size;
        CColor color;
    };

    explicit CFakeFont(CGraphics* pGraphics = nullptr) : _pGraphics(pGraphics) {}

    CDeviceTexture* CreateTextTexture(CDeviceTexture* pOld, CIntPair& textureSize, CIntPair& boxSize,
                                      const CString& sText, CDeviceTexture* pBackground, std::int32_t iMaxWidth,
                                      std::int32_t iFixedHeight, const CIntPair& border, std::int32_t iAlignment,
                                      bool bFixedSize, std::int32_t iFormat, bool bOption) override;
    void DrawScreenText(const CString& sText, std::int32_t iAlignment, std::int32_t iOrientation, CIntPair position,
                        CIntPair size, std::int32_t iBorderX, std::int32_t iBorderY, CIntPair& referenceArea) override;
    std::int32_t GetTextHeight(const CString& sText) override;
    std::int32_t GetTextWidth(const CString& sText) override;
    void MeasureLine(const CString& sLine, std::vector<SCharacterWidth>& aWidths) override;
    std::int32_t GetHeight() override { return _LINE_HEIGHT_; }
    void FitText(const CString& sText, CString& sOut, std::int32_t iMaxWidth, std::int32_t iMaxHeight,
                 const CIntPair& border) override;
    std::int32_t MeasureTextBlock(const CString& sText, std::int32_t iMaxWidth, std::int32_t iUnused,
                                  const CIntPair& border, CPoint16Value& size) override;
    void SetColor(const CColor& color) override;
    CColor GetColor() const override { return _Color; }
    void RestoreColor() override { _Color = _Saved; }

    CGraphics* _pGraphics;                      // not owned; no textures without it
    std::vector<SDrawn> _aDrawn;
    std::vector<std::string> _asTextures;       // the text of every texture made
    CColor _TextureColor;                       // the colour of the last one
    int _iFits = 0;                             // FitText calls
    CColor _Color;
    CColor _Saved;
};

// Remembers every sound started.
class CRecordingSoundSystem : public CNullSoundSystem
{
public:
    void StartSound(std::int32_t iId, std::int32_t iLoop, std::int32_t iVolumeScale, std::int32_t iUnused) override;
    // The play forms start sounds as the base does (the silent system's do nothing).
    void Play(std::int32_t iId) override { StartSound(iId, 0, GetVolumeScale(), 128); }
    void Play(std::int32_t iId, std::int32_t iLoop) override { StartSound(iId, iLoop, GetVolumeScale(), 128); }

    std::vector<std::int32_t> _aiStarted;
};

// The 3D object of the harness's mesh type: it keeps the state frame and the caption it is
// given, counts the frames set, and is hit by the cursor within a rectangle of the type's
// size whose top-left corner is its translation's x and y taken as screen pixels.
class CTestMesh : public CTransformObject
{
public:
    CTestMesh(std::int16_t iWidth, std::int16_t iHeight) : _iWidth(iWidth), _iHeight(iHeight) {}
    float HitTest(float fX, float fY, const CMatrix4* pView, float fDirectionX, float fDirectionY, float fDirectionZ,
                  CVector3* pHit, std::int32_t iProjection) override;
    void SetFrame(std::uint16_t iFrame) override
    {
        _iFrame = iFrame;
        ++_iFramesSet;
    }
    std::uint16_t GetFrame() override { return _iFrame; }
    void SetText(CGraphics* pGraphics, const CString& sText, CMaterialInfo* pFont, std::int32_t iAlignment) override;

    std::uint16_t _iFrame = 0;
    int _iFramesSet = 0;
    std::string _sText;
    std::int32_t _iAlignment = -1;
    CMaterialInfo* _pFont = nullptr;

private:
    std::int16_t _iWidth;
    std::int16_t _iHeight;
};

class CTestMeshType : public CObjectType
{
public:
    CTestMeshType(std::int16_t iWidth, std::int16_t iHeight) : _iWidth(iWidth), _iHeight(iHeight) {}
    CGraphicsObject* CreateInstance() override { return new CTestMesh(_iWidth, _iHeight); }
    using CObjectType::CreateInstance;

private:
    std::int16_t _iWidth;
    std::int16_t _iHeight;
};

// The screen: queues every event the window procedure hands it; each frame the mouse poll,
// the manager's Update with the queue, the screen pass and the keyboard poll.
class CTestScreen : public CIdler
{
public:
    explicit CTestScreen(CGuiManager& manager) : _Manager(manager) {}
    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override {}
    void Exit() override {}
    void HandleInput(CInputEvent& event) override;

    CMouse* _pMouse = nullptr;
    CKeyboard* _pKeyboard = nullptr;
    CList<CInputEvent> _Queue;                  // this frame's events
    std::vector<CInputEvent> _aReceived;        // every event ever queued
    std::vector<CInputEvent> _aUnhandled;       // what the last Update left in the queue

private:
    CGuiManager& _Manager;
};

// A button shown as a group object of the screen tree, picked over its rectangle; it
// records every state it shows.
class CTestButton : public CEngineButton
{
public:
    // Registered with the manager, shown at once.
    static CTestButton* Create(CGuiManager& manager, std::int16_t iX, std::int16_t iY, std::int16_t iWidth,
                               std::int16_t iHeight);
    // From a button type of the manager: its position, size and shortcut (by the key name,
    // through the manager's keyboard); null for a name that names no button type.
    static CTestButton* Create(CGuiManager& manager, const char* pTypeName);

    void Show() override;
    void Hide() override;
    void Close() override;
    void UpdateVisual(CMouse* pMouse) override;
    CPoint16 GetPosition() const override;
    CPoint16 GetSize() const override;
    using CGuiClickable::GetSize;
    void SetShortcutKey(const CKey& key) { SetShortcut(key); }

    std::vector<std::uint32_t> _aiShown;        // the state of every UpdateVisual

protected:
    CTestButton(CGuiManager& manager, std::int16_t iX, std::int16_t iY, std::int16_t iWidth, std::int16_t iHeight,
                CGuiType* pType = nullptr);
    ~CTestButton() override;

private:
    CGroupObject* _pGroup;                      // owned; under the screen root
    CPoint16 _Position;
    CPoint16 _Size;
};

// A widget that takes the focus on a left click over it and keeps every key event it gets
// while it has the focus, marking it handled.
class CTestKeyReceiver : public CTestButton
{
public:
    static CTestKeyReceiver* Create(CGuiManager& manager, std::int16_t iX, std::int16_t iY, std::int16_t iWidth,
                                    std::int16_t iHeight);
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    bool CanTakeFocus() const override { return true; }
    void OnGainFocus() override { _bFocused = true; }
    void OnLoseFocus() override { _bFocused = false; }

    std::vector<CKey> _aKeys;                   // what it took
    std::vector<int> _aiHeld;                   // per key: 1 Shift, 2 Ctrl held as it came
    std::string _sText;                         // the characters among them, code page 1252
    bool _bFocused = false;

private:
    using CTestButton::CTestButton;
};

class CGuiHarness
{
public:
    enum
    {
        _MOD_SHIFT_ = 1,
        _MOD_CTRL_ = 2
    };

    // The fake font's names in the graphics object, and the caret's sprite type.
    static constexpr const char* _FONT_ = "test_font";
    static constexpr const char* _FPS_FONT_ = "fps";

    // The game's own graphics object and manager, when a test needs them.
    using FGraphicsMaker = CGraphics* (*)(CGraphicsSettings* pSettings, CRenderSystem* pRenderSystem);
    using FManagerMaker = CGuiManager* (*)(CGraphics* pGraphics, const CLanguageSetting& language);

    // 1024 by 768; the factory, the log, the texts, the application with its screen, the
    // graphics object with the fake fonts and a "cursor" sprite type, and the manager.
    explicit CGuiHarness(FGraphicsMaker pMakeGraphics = nullptr, FManagerMaker pMakeManager = nullptr);
    ~CGuiHarness();
    CGuiHarness(const CGuiHarness&) = delete;
    CGuiHarness& operator=(const CGuiHarness&) = delete;

    CGuiManager& Manager() { return *_pManager; }
    CGraphics& Graphics() { return *_pGraphics; }
    CApplication& Application() { return *_pApplication; }
    CTestScreen& Screen() { return *_pScreen; }
    CMemoryLogTarget& Log() { return *_pLog; }
    CFakeFont& Font() { return *_pFont; }
    // The manual clock's seconds, without a frame.
    void Tick(double fSeconds) { _Ticks.Advance(fSeconds); }
    CRecordingSoundSystem& Sounds() { return *_pSounds; }
    CMouse* Mouse() { return _pApplication->GetMouse(); }
    CKeyboard* Keyboard() { return _pApplication->GetKeyboard(); }

    // A sprite type of that many frames side by side over a texture of the size that is
    // never drawn: its frames have a size, so its objects are picked.
    void AddSprite(const char* pName, std::uint32_t iFrames, std::uint16_t iWidth, std::uint16_t iHeight);
    // A 3D object type of CTestMesh objects of the size.
    void AddMeshType(const char* pName, std::int16_t iWidth, std::int16_t iHeight);
    // Graphics types of *.gfx text read into the graphics object.
    void ReadGfx(const std::string& sText);
    // The scene of the 3D widgets.
    CScene& Scene() { return _Scene; }

    // Interface description text read as one file, then the types resolved.
    void ReadGui(const std::string& sText, const char* pFileName = "interface\\test.gui");
    // A fixture file beside the tests (the tests run in their folder), then the types
    // resolved; false when it cannot be read.
    bool ReadGuiFile(const char* pPath);

    // Frames of the screen; Advance moves the clock first, then runs one frame.
    void Frame(int iFrames = 1);
    void Advance(double fSeconds);
    // The cursor to a point; two frames, so that the pick has seen it drawn there.
    void MoveTo(int iX, int iY);
    // At the element's centre (its position plus half its size).
    void Click(const CGuiElement& element);
    void RightClick(const CGuiElement& element);
    void DoubleClick(const CGuiElement& element);
    // Left button alone, where the cursor stands; a frame after each.
    void Press();
    void Release();
    // Notches of the wheel, away from the user positive; one frame.
    void Wheel(int iNotches);
    // One key with modifiers held around it: the key down, a frame, the key up and the
    // modifiers' releases, a frame.
    void Key(SDL_Keycode iKey, int iModifiers = 0);
    // The modifier keys pressed (or released) and left so, for clicks with Shift held; no
    // frame.
    void HoldModifiers(int iModifiers, bool bHeld);
    // UTF-8 text as the host types it: Backspace, Tab and Enter as keys, the rest as text
    // input; then a frame.
    void Type(const std::string& sUtf8);

    // Every window message of one SDL event to the window procedure.
    void Send(const SDL_Event& event);

private:
    void MoveToCentre(const CGuiElement& element);
    void Button(std::uint8_t iButton, bool bDown, std::uint8_t iClicks = 1);

    CKeyStateTable _Keys;
    CFakeCursorHost _Cursor;
    CManualTickSource _Ticks;
    CWindowMessageTranslator _Translator{_Keys};
    CMemoryLogTarget* _pLog = nullptr;          // owned by the log
    CRecordingSoundSystem* _pSounds = nullptr;  // owned by the sound holder
    CSystemSettings _Settings;
    CApplication* _pApplication = nullptr;
    CTestScreen* _pScreen = nullptr;            // owned by the application
    CGraphics* _pGraphics = nullptr;
    CFakeFont* _pFont = nullptr;                // owned by the graphics object
    CGuiManager* _pManager = nullptr;
    CScene _Scene;
};
}
