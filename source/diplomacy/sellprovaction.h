// CSellProvAction ("sellprov", text keyword "SELLPROV"): the actor offers the recipient one of
// its land provinces for a whole price. On acceptance the seller loses 0.01 prestige, the money
// moves (the buyer's treasury is not tested) and the province changes owner with its units,
// port and constructions.
//
// The province named is a land province of the game that the actor owns and controls, tested
// when the offer is sent and again when the answer executes; the price is 0 or more, up to the
// largest sum the money carries.
#pragma once

#include "diplomacy/diplomaticaction.h"
#include "foundation/list.h"
#include "gamestate/messagevalue.h"

class CProvince;

class CSellProvAction : public CDiplomaticAction
{
public:
    CSellProvAction();
    CSellProvAction(const CCountryTag& actor, const CCountryTag& recipient, std::int32_t iProvince,
                    std::int32_t iPrice, const CDate& date);

    // Base keys, then "province", "amount".
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    std::uint32_t GetType() const override { return _KEYWORD_SELLPROV_; }
    std::unique_ptr<CDiplomaticAction> Clone() const override;
    void DoEffect() override;
    CString GetDescription() const override;
    CString GetShortDescription() const override { return "SELLPROV_REQDESC"; }
    // Diplomats, not at war, the province and the price as above.
    bool IsPossible() const override;
    bool CanSend() const override { return IsPossible(); }
    // The computer buyer's chance, an integer that may lie outside 0..100.
    int AIEvaluate() const override;
    bool IsProposal() const override { return true; }
    CString GetKeyword() const override { return "SELLPROV"; }
    bool HasSameTerms(const CDiplomaticAction& other) const override;

    void SetAmount(std::int32_t iPrice) { _iAmount = iPrice; }
    void SetProvince(std::int32_t iProvince) { _iProvince = iProvince; }
    std::int32_t GetAmount() const { return _iAmount; }
    std::int32_t GetProvinceId() const { return _iProvince; }

private:
    CSellProvAction(const CSellProvAction& other) = default;
    // The province named when it is a land province of the game; null otherwise.
    CProvince* GetProvince() const;
    CList<CMessageValue> SaleValues() const;

    std::int32_t _iAmount = 0;      // "amount", the price
    std::int32_t _iProvince = -1;   // "province"
};
