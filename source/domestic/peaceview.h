// The peace window: the player's proposal to end the war with one opponent, in two stages.
// The first ("pre_peace_window") shows both flags, the war score and how the opponent will
// likely take terms at that score, with demand, offer, white peace, annex and back. The second
// ("peace_window") assembles the terms: the cash, the forced vassalage, religion and union,
// and four sections whose rows (the provinces to cede, cores to give up, vassals to free and
// nations to release) tick subjects into the terms, beside a map of both sides on which the
// ceded provinces turn green.
//
// Promises:
// - it writes no game state: sending builds a `requestpeace` diplomatic action from a copy
//   of the terms and posts its `diplomaticactioncommand`; the terms are judged where the
//   command executes;
// - without a war between the two, the estimate, the per-frame refresh and the sections'
//   candidates stay empty (the sides come from the war), while white peace, annex and back
//   still work;
// - the cash never goes below 0; the rows hold their subject only, the ticks live in the
//   terms; the map is recoloured only when a section opens or a row is toggled.
// The windows and rows are the GUI manager's and the list's. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "diplomacy/peaceoffer.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"
#include "gui/panelbase.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CCheckBox;
class CDomesticHost;
class CEngineButton;
class CMapWidget;
class CPeaceView;
class CProvince;
class CWar;

// A row of a section: its subject, a text, perhaps a cost, and the "select" box that puts the
// subject into the terms or takes it out (each checked or unchecked notice flips it once).
class CPeaceOfferEntry : public CListEntry
{
public:
    using CPeaceOfferEntryDelegate = CGuiOwnerDelegate<CPeaceOfferEntry>;

    ~CPeaceOfferEntry() override;

    // The subject in or out of the terms, then the map recoloured.
    void OnSelect();
    CCheckBox* GetCheckBox() const { return _pSelect; }

protected:
    CPeaceOfferEntry(CDomesticHost* pHost, CPeaceView* pView, const char* pTemplate);
    // The box set to whether the terms hold the subject, without notice.
    void ShowTick();
    virtual bool IsInTerms() const = 0;
    virtual void AddToTerms() = 0;
    virtual void RemoveFromTerms() = 0;
    // "text", and the "score" of a province row.
    void SetTexts(const CString& sText, const CString& sScore);

    CPeaceView* _pView;             // not owned

private:
    CPeaceOfferEntryDelegate _Delegate;
    CCheckBox* _pSelect;            // the row window's; may be null
};

// A province of the giving side to cede; it costs its war value twice, twice again while its
// owner holds it.
class CSecedeProvinceEntry : public CPeaceOfferEntry
{
public:
    CSecedeProvinceEntry(CDomesticHost* pHost, CProvince* pProvince, CPeaceView* pView);
    const CProvince* GetProvince() const { return _pProvince; }
    // The row's cost in war score, as its "score" shows it.
    static float Cost(const CProvince& province);

protected:
    bool IsInTerms() const override;
    void AddToTerms() override;
    void RemoveFromTerms() override;

private:
    CProvince* _pProvince;          // not owned
};

// A core of the giver on a province it does not own, to give up; half its war value.
class CRenounceCoreEntry : public CPeaceOfferEntry
{
public:
    CRenounceCoreEntry(CDomesticHost* pHost, CProvince* pProvince, CPeaceView* pView);
    const CProvince* GetProvince() const { return _pProvince; }

protected:
    bool IsInTerms() const override;
    void AddToTerms() override;
    void RemoveFromTerms() override;

private:
    CProvince* _pProvince;          // not owned
};

// A row of a country: its name and its flag on the "shield".
class CCountryOfferEntry : public CPeaceOfferEntry
{
public:
    const CCountryTag& GetCountry() const { return _Country; }

protected:
    CCountryOfferEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView, const char* pType);

    CCountryTag _Country;
};

// A vassal of the giver to set free.
class CCancelVassalEntry : public CCountryOfferEntry
{
public:
    CCancelVassalEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView);

protected:
    bool IsInTerms() const override;
    void AddToTerms() override;
    void RemoveFromTerms() override;
};

// A nation with a core on the giver's land, to release.
class CReleaseCountryEntry : public CCountryOfferEntry
{
public:
    CReleaseCountryEntry(CDomesticHost* pHost, const CCountryTag& country, CPeaceView* pView);

protected:
    bool IsInTerms() const override;
    void AddToTerms() override;
    void RemoveFromTerms() override;
};

class CPeaceView : public CPeaceWindow, public CPanelBase
{
public:
    using CPeaceViewDelegate = CGuiOwnerDelegate<CPeaceView>;
    static constexpr std::int32_t _CASH_STEP_ = 25;
    static constexpr std::int32_t _MAP_WIDTH_ = 375;
    static constexpr std::int32_t _MAP_HEIGHT_ = 301;

    // Both stages from their window types under the host's scene, hidden; the map beside the
    // terms when the host has a graphics object and the game a map.
    explicit CPeaceView(CDomesticHost* pHost);
    ~CPeaceView() override;
    CPeaceView(const CPeaceView&) = delete;
    CPeaceView& operator=(const CPeaceView&) = delete;

    bool IsShown() const override { return _bShown; }
    // New, empty terms towards the opponent and the three boxes unchecked; nothing shown.
    void Open(const CCountryTag& opponent) override;
    void Close() override;
    void ShowPrePeace() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    // The map's draw hook.
    void DrawView() override { DrawMap(); }

    void OnSend();
    void OnCancel();
    void OnIncreaseCash();
    void OnDecreaseCash();
    void OnDemand();
    void OnOffer();
    void OnWhitePeace();
    void OnAnnex();
    void OnReset();
    void OnSectionButton(CGuiElement* pButton);
    // The rows of the section (0 provinces, 1 cores, 2 vassals, 3 nations); none for another.
    void FillList(int iSection);
    // The sides worked out from the war, every province coloured and the view framed on both
    // sides' home territories.
    void UpdateMap();
    void DrawMap();

    const CCountryTag& GetOpponent() const { return _Opponent; }
    CPeaceOffer& GetOffer() { return _Offer; }
    CWindow* GetPrePeaceWindow() const { return _pPrePeace; }
    CWindow* GetWindow() const { return _pWindow; }
    bool IsMapReady() const { return _bMapReady; }
    const std::vector<std::uint32_t>& GetColours() const { return _aColours; }
    CMapWidget* GetMapWidget() const { return _pMap.get(); }
    // The frame the map was last fitted to (x, reference y, width, height).
    const std::vector<std::int32_t>& GetFrame() const { return _aiFrame; }
    const CPanelLookup& GetLookup() const { return _Lookup; }
    // The key of the estimate for a war score, with or without the right to annex.
    static const char* EstimateKey(int iScore, bool bMayAnnex);

private:
    CWar* WarWithOpponent() const;
    CEngineButton* Listen(CWindow* pWindow, const char* pName, CGuiDelegate& delegate, const char* pCaption);
    CCheckBox* Box(const char* pName) const;
    void SetShields();
    // The negotiation stage shown, the other closed.
    void EnterStage(bool bDemand);
    void Send();

    CDomesticHost* _pHost;                  // not owned
    CCountryTag _Opponent;
    CWindow* _pPrePeace = nullptr;          // the GUI manager's
    CWindow* _pWindow = nullptr;            // the negotiation stage; the GUI manager's
    bool _bShown = false;
    bool _bMapReady = false;
    CPeaceOffer _Offer;
    CPeaceViewDelegate _SectionDelegate;
    CPeaceViewDelegate _SendDelegate;
    CPeaceViewDelegate _CancelDelegate;
    CPeaceViewDelegate _ResetDelegate;
    CPeaceViewDelegate _IncreaseDelegate;
    CPeaceViewDelegate _DecreaseDelegate;
    CPeaceViewDelegate _DemandDelegate;
    CPeaceViewDelegate _OfferDelegate;
    CPeaceViewDelegate _WhitePeaceDelegate;
    CPeaceViewDelegate _AnnexDelegate;
    CGuiElement* _pSelectedSection = nullptr;
    bool _bDemandStage = false;
    std::unique_ptr<CMapWidget> _pMap;
    std::vector<std::uint32_t> _aColours;   // by province index; 0 never coloured
    std::vector<std::int32_t> _aiFrame;
    std::vector<std::pair<CEngineButton*, CGuiDelegate*>> _Bindings;
    mutable CPanelLookup _Lookup;
};
