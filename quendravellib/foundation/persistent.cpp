/*
 * Drives derived classes' member hooks between a block's start and end.
 */
#include "foundation/persistent.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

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
    // The enclosing object's count is kept here: with 2 errors outside and none inside, PostRead
    // runs and EndObject puts 2 back.
    const std::size_t iOuterErrors = reader.BeginObject();
    while (!reader.AtBlockEnd())
    {
        // The result is ignored: a key without "=" still reaches the handler, with an empty value.
        reader.ReadStatement();
        HandleToken(reader, reader.GetKey().GetKind());
        reader.EndStatement();
    }
    reader.NextToken();
    // An error keeps this object from its PostRead, not the objects read after it.
    if (reader.EndObject(iOuterErrors))
        PostRead();
}

void CPersistent::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    reader.ReportUnexpected();
}

void CPersistent::PostRead() {}
