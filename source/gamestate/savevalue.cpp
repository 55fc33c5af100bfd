/*
 * Each read goes into a local first, is compared with the field's range and then stored, or
 * replaced by the nearer bound. True means that the value read was stored unchanged; after false
 * the field holds either its old value or a bound. The log helpers take file and line from the
 * reader, so they describe the statement it stands at.
 */
#include "gamestate/savevalue.h"

#include "database/gamelogchannel.h"
#include "foundation/id.h"
#include "foundation/lexer.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cmath>
#include <ostream>

void LogSaveValueOutOfRange(CPersistentReader& reader, const char* pAction)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
        << reader.GetFileName() << " line " << reader.GetLineNumber() << ": " << reader.GetKey().GetText() << "="
        << reader.GetValue().GetText() << " out of range, " << pAction << std::endl;
}

void LogSaveEntrySkipped(CPersistentReader& reader, const CString& sWhat)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << reader.GetFileName() << " line " << reader.GetLineNumber() << ": "
                                                << sWhat << ", skipped" << std::endl;
}

// Number 12 of type 4 gives "12/4".
CString SaveIdText(const CId& id)
{
    return CString(static_cast<unsigned int>(id.GetNumber())) + "/" + CString(static_cast<unsigned int>(id.GetType()));
}

bool ReadSaveFixedPoint(CPersistentReader& reader, CFixedPoint& fTarget, CFixedPoint fLowest, CFixedPoint fHighest)
{
    // Only plain text is tested before the conversion, as its thousandths must fit 32 bits:
    // 2147483 passes, 2147484 does not.
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_) && !reader.GetLexer().IsBinary())
    {
        const double fText = reader.GetValue().ToDouble();
        if (!std::isfinite(fText) || fText * 1000.0 < -2147483647.0 || fText * 1000.0 > 2147483647.0)
        {
            LogSaveValueOutOfRange(reader, "skipped");
            // ReadFixedPoint is not reached on this path, so the value has to be passed over here.
            reader.SkipValue();
            return false;
        }
    }
    CFixedPoint fValue = fTarget;
    if (!reader.ReadFixedPoint(fValue))
        return false;
    if (fValue < fLowest || fValue > fHighest)
    {
        LogSaveValueOutOfRange(reader, "clamped");
        // With a range of 0 to 1000, -5 stores 0 and 1500 stores 1000; the answer is false
        // although the field has changed.
        fTarget = fValue < fLowest ? fLowest : fHighest;
        return false;
    }
    fTarget = fValue;
    return true;
}

// Clamps as the fixed-point read does, but without a test of the text beforehand: a failed ReadInt
// leaves the field alone and logs nothing here.
bool ReadSaveInt(CPersistentReader& reader, std::int32_t& iTarget, std::int32_t iLowest, std::int32_t iHighest)
{
    std::int32_t iValue = iTarget;
    if (!reader.ReadInt(iValue))
        return false;
    if (iValue < iLowest || iValue > iHighest)
    {
        LogSaveValueOutOfRange(reader, "clamped");
        iTarget = iValue < iLowest ? iLowest : iHighest;
        return false;
    }
    iTarget = iValue;
    return true;
}
