/*
 * Stores a block as an ordered list of statements and replays it. Reading files each statement as
 * a scalar token or as a nested record that reads itself the same way, so blocks can nest; writing
 * walks the list in the same order. The lookups scan from the front, so the first match wins,
 * while repeated keys all stay stored and are written again.
 */
#include "history/historyrecord.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"

CHistoryRecord::CHistoryRecord() = default;
CHistoryRecord::~CHistoryRecord() = default;

namespace
{
    // A key is written back as a word: one that a quoted text made (blanks, braces, "=")
    // would write a different statement, or a block that never closes.
    bool IsWord(const CString& sText)
    {
        if (sText.IsEmpty())
            return false;
        for (std::size_t i = 0; i < sText.Length(); ++i)
        {
            const char c = sText.GetAt(i);
            if (CTextLexer::IsWhitespace(c) || CTextLexer::GetCharClass(c) != 0)
                return false;
        }
        return true;
    }
}

// The keyword number goes unused, because a statement is kept by its key's text. A value whose
// kind is that of a default-made token counts as no value.
void CHistoryRecord::HandleToken(CPersistentReader& reader, std::uint32_t)
{
    // A stray word without "=" is no statement either.
    if (!IsWord(reader.GetKey().GetText()) || reader.GetValue().GetKind() == CToken().GetKind())
    {
        reader.ReportUnexpected();
        return;
    }
    SStatement statement;
    statement._key = reader.GetKey();
    if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        statement._pBlock = std::make_unique<CHistoryRecord>();
        reader.ReadObject(*statement._pBlock);
    }
    else
    {
        statement._value = reader.GetValue();
    }
    _aStatements.push_back(std::move(statement));
}

void CHistoryRecord::WriteMembers(CPersistentWriter& writer) const
{
    for (const SStatement& statement : _aStatements)
    {
        const CString& sKey = statement._key.GetText();
        if (statement._pBlock != nullptr)
        {
            writer.WriteNamedObject(sKey, *statement._pBlock);
            continue;
        }
        if (statement._value.Is(_TOKEN_STRING_))
        {
            // Quoted, so that names with blanks read back whole.
            writer.Indent();
            writer.WriteToken(CToken(sKey));
            writer.WriteTokenKind(_TOKEN_EQUALS_);
            // Quote marks are added in the text form alone; the binary form gets the bare text.
            writer.WriteToken(CToken(writer.IsBinary() ? statement._value.GetText()
                                                       : "\"" + statement._value.GetText() + "\""));
            writer.WriteTokenKind(_TOKEN_NEWLINE_);
        }
        else
        {
            writer.Indent();
            writer.WriteToken(CToken(sKey));
            writer.WriteTokenKind(_TOKEN_EQUALS_);
            writer.WriteToken(statement._value);
            writer.WriteTokenKind(_TOKEN_NEWLINE_);
        }
    }
}

// Blocks of that key are passed over, so a scalar standing after a block of the same key is still
// found. A missing key and an empty scalar both give an empty text; Has tells them apart.
CString CHistoryRecord::GetText(const CString& sKey) const
{
    for (const SStatement& statement : _aStatements)
    {
        if (statement._pBlock == nullptr && statement._key.GetText() == sKey)
            return statement._value.GetText();
    }
    return CString();
}

int CHistoryRecord::GetInt(const CString& sKey) const
{
    return GetText(sKey).ToInt();
}

const CHistoryRecord* CHistoryRecord::GetBlock(const CString& sKey) const
{
    for (const SStatement& statement : _aStatements)
    {
        if (statement._pBlock != nullptr && statement._key.GetText() == sKey)
            return statement._pBlock.get();
    }
    return nullptr;
}

// Counts scalars and blocks alike, unlike GetText and GetBlock, which each see one kind.
bool CHistoryRecord::Has(const CString& sKey) const
{
    for (const SStatement& statement : _aStatements)
    {
        if (statement._key.GetText() == sKey)
            return true;
    }
    return false;
}
