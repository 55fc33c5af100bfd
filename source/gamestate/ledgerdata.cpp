/*
 * Stores, reads and writes one series as two parallel arrays. Add keeps them in step, while a read
 * fills each array from its own block, in whichever order the keys come.
 */
#include "gamestate/ledgerdata.h"

#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"

namespace
{
    // Appends to what the array already holds. A token that is not an integer is reported and
    // skipped, and reading goes on.
    void ReadIntegers(CPersistentReader& reader, std::vector<std::int32_t>& aValues)
    {
        // Without an opening brace there is no block to walk, so the array stays as it was.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            return;
        }
        while (!reader.AtBlockEnd())
        {
            reader.NextToken();
            std::int32_t iValue = 0;
            if (reader.GetLexer().GetToken().GetInt(iValue))
                aValues.push_back(iValue);
            else
                reader.ReportMalformed();
        }
        // Steps onto the closing brace, so that the caller goes on behind this block.
        reader.NextToken();
    }
}

CLedgerData::CLedgerData(const CString& sName) : _sName(sName) {}

CLedgerData::~CLedgerData() = default;

void CLedgerData::WriteMembers(CPersistentWriter& writer) const
{
    WriteSeries(writer, _KEYWORD_LEDGER_DATA_Y_, _aYValues);
    WriteSeries(writer, _KEYWORD_LEDGER_DATA_X_, _aXValues);
    writer.WriteString(_KEYWORD_NAME_, _sName);
}

void CLedgerData::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_: reader.ReadString(_sName); break;
    case _KEYWORD_LEDGER_DATA_X_: ReadIntegers(reader, _aXValues); break;
    case _KEYWORD_LEDGER_DATA_Y_: ReadIntegers(reader, _aYValues); break;
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}

void CLedgerData::WriteSeries(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aValues)
{
    if (aValues.empty())
        return;
    writer.WriteKey(iKey);
    writer.BeginBlock();
    writer.WriteIntValues(aValues.data(), aValues.size());
    writer.EndBlock();
}

void CLedgerData::Add(std::int32_t iY, std::int32_t iX)
{
    // Both arrays grow together: with three points stored, Add(120, 1500) puts 120 and 1500 at
    // index 3 of each.
    _aYValues.push_back(iY);
    _aXValues.push_back(iX);
}
