/*
 * Writes and reads the lobby's lists of names and of records. Each pair of name functions shares
 * one template, so both container types have the same wire form. The two record readers differ in
 * who makes the element: ReadObjectList leaves that to the token handler, ReadStatementList to the
 * caller's function. Both must be entered with the opening brace as the current value.
 */
#include "lobby/lobbylists.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "foundation/tokenhandler.h"

namespace
{
    template <typename TNames>
    void WriteNames(CPersistentWriter& writer, std::uint32_t iKey, const TNames& aNames)
    {
        if (aNames.begin() == aNames.end())
            return;
        writer.WriteKey(iKey);
        writer.BeginBlock();
        for (const CString& sName : aNames)
        {
            if (writer.IsBinary())
            {
                writer.WriteToken(CToken(sName));
                continue;
            }
            // The text form has no escape: a quote inside would end the value early.
            CString sQuoted(sName);
            // The name Bob "Ace" goes out as Bob 'Ace'. The change is not undone on reading, while
            // the binary form above keeps the name as it is.
            sQuoted.ReplaceChar('"', '\'');
            writer.Indent();
            writer.WriteToken(CToken(_TOKEN_STRING_, CString("\"") + sQuoted + "\""));
            writer.WriteTokenKind(_TOKEN_NEWLINE_);
        }
        writer.EndBlock();
    }

    template <typename TAppend>
    void ReadNames(CPersistentReader& reader, TAppend append)
    {
        reader.ReadBareTokens([&append](const CToken& token) {
            // The whole name is replaced, not cut at the break, so the list keeps its length and
            // order.
            if (token.GetText().Find('\n') != CString::npos)
                append(CString("Unreadable String"));
            else
                append(token.GetText());
        });
    }
}

void WriteStringList(CPersistentWriter& writer, std::uint32_t iKey, const CList<CString>& aNames)
{
    WriteNames(writer, iKey, aNames);
}

void WriteStringList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<CString>& aNames)
{
    WriteNames(writer, iKey, aNames);
}

void ReadStringList(CPersistentReader& reader, CList<CString>& aNames)
{
    ReadNames(reader, [&aNames](const CString& sName) { aNames.AddTail(sName); });
}

void ReadStringList(CPersistentReader& reader, std::vector<CString>& aNames)
{
    ReadNames(reader, [&aNames](const CString& sName) { aNames.push_back(sName); });
}

void ReadObjectList(CPersistentReader& reader, CTokenHandler& handler, const std::function<void(CPersistent*)>& take)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        // Going on would run the loop over the enclosing block's statements and take its closing
        // brace.
        reader.ReportMalformed();
        return;
    }
    while (!reader.AtBlockEnd())
    {
        // Reset for each statement, so that a failed creation shows as null and not as the
        // previous element, which already belongs to the receiver.
        CPersistent* pElement = nullptr;
        reader.ReadCreatedObject(pElement, handler);
        if (pElement != nullptr)
            take(pElement);
    }
    reader.NextToken();
}

void ReadStatementList(CPersistentReader& reader, const std::function<void(CPersistentReader&)>& readOne)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    while (!reader.AtBlockEnd())
    {
        // Must come before readOne, which expects the statement's value to be current. The key is
        // not checked here.
        reader.ReadStatement();
        readOne(reader);
    }
    reader.NextToken();
}
