// The small world of the relation tests: agreements between its countries held for the test,
// wars set straight into the relation records, human players, and localised texts that
// show their arguments.
#pragma once

#include "gamestate/smallworld.h"

#include "country/alliance.h"
#include "country/relation.h"
#include "country/union.h"
#include "country/vassal.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "military/war.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CRelationsWorldTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        GetGameState().SetDate(CDate("1500.1.1"));
    }

    void TearDown() override
    {
        for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : _apAgreements)
            pAgreement->Deactivate();
        _apAgreements.clear();
        for (const auto& [pFrom, pTo] : _aWarLinks)
            pFrom->GetRelation(pTo->GetTag())->SetWar(nullptr);
        _aWarLinks.clear();
        if (_pTexts != nullptr)
            SetTextDatabase(nullptr);
        CSmallWorldTest::TearDown();
    }

    // An agreement of the kind from first to second, in force while the test runs.
    template <typename TAgreement>
    std::shared_ptr<TAgreement> Agree(const char* pFirst, const char* pSecond)
    {
        auto pAgreement = std::make_shared<TAgreement>();
        pAgreement->Set(Tag(pFirst), Tag(pSecond), GetGameState().GetDate());
        pAgreement->Activate();
        _apAgreements.push_back(pAgreement);
        return pAgreement;
    }

    // Both records of the pair hold the war (the war's own list is not needed here).
    void AtWar(const char* pA, const char* pB)
    {
        for (auto [pFrom, pTo] : {std::pair(&Country(pA), &Country(pB)), std::pair(&Country(pB), &Country(pA))})
        {
            pFrom->GetRelation(pTo->GetTag())->SetWar(&_war);
            _aWarLinks.emplace_back(pFrom, pTo);
        }
    }

    static void Human(const char* pTag)
    {
        GetGameState().SetController(Tag(pTag), CGameState::_CONTROLLER_REMOTE_);
    }

    static CRelation& Relation(const char* pFrom, const char* pTo) { return *Country(pFrom).GetRelation(Tag(pTo)); }

    // A fresh text database holding these English texts.
    void InstallTexts(const std::vector<std::pair<std::string, std::string>>& aTexts)
    {
        _pTexts = new CTextDatabase();
        SetTextDatabase(_pTexts);
        for (const auto& [sKey, sMarkup] : aTexts)
            _pTexts->GetOrAdd(CString(sKey.c_str()))->AddVariants(CString(sMarkup.c_str()), CTextForm::_LANGUAGE_ENGLISH_);
    }

    std::vector<std::shared_ptr<CDiplomaticAgreement>> _apAgreements;
    std::vector<std::pair<CCountry*, CCountry*>> _aWarLinks;
    CWar _war;                                  // only its address is linked
    CTextDatabase* _pTexts = nullptr;           // installed, owned by the holder
};
