/*
 * Checks for an opening brace before reading an object; the caller must already have read the
 * statement.
 */
#include "database/databaseload.h"

#include "foundation/persistent.h"
#include "foundation/persistentreader.h"

void ReadDatabaseBlock(CPersistentReader& reader, CPersistent& object)
{
    if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        reader.ReadObject(object);
    else
        reader.ReportMalformed();
}
