#include "foundation/persistent.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <ostream>

CPersistent::~CPersistent() = default;

void CPersistent::Write(CPersistentWriter& writer) const
{
    writer.BeginBlock();
    WriteMembers(writer);
    writer.EndBlock();
}

void CPersistent::WriteMembers(CPersistentWriter&) const {}

void CPersistent::Read(CPersistentReader& reader)
{
    while (!reader.AtBlockEnd())
    {
        reader.ReadStatement();
        HandleToken(reader, reader.GetKey().GetKind());
    }
    reader.NextToken();
    if (reader.HasNoErrors())
    {
        PostRead();
        return;
    }
    // The reader's list is never cleared, so every block that ends after an error logs
    // it again; the source and line are the log line's own, not this file's.
    CLogStream("persistent", 48, _LOG_QUENDRAVEL_ERROR_)
        << "Error: \"" << reader.GetErrors() << "\" in file: \"" << reader.GetFileName() << "\"." << std::endl;
}

void CPersistent::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    reader.ReportUnexpected();
}

void CPersistent::PostRead() {}
