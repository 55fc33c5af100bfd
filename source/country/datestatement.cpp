#include "country/datestatement.h"

#include "foundation/date.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

void WriteDateStatement(CPersistentWriter& writer, std::uint32_t iKey, const CDate& date)
{
    writer.WriteKey(iKey);
    writer.WriteToken(CToken(date.ToString()));
    writer.WriteTokenKind(_TOKEN_NEWLINE_);
}

void ReadDateValue(CPersistentReader& reader, CDate& date)
{
    if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        reader.ReadObject(date);
    else
        date.SetFromText(reader.GetValue().GetText());
}
