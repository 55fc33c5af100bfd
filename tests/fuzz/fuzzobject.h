// The object the reader fuzz targets read: it keeps every statement it understood in order,
// with a value of the kind its key selects, so that what was read can be written again and
// compared with a second reading of the written form. Keys of category 9 read their id block
// as a command reads its reference (ReadIdRef): it must hold no object and the reader's name.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/idref.h"
#include "foundation/keywordindex.h"
#include "foundation/persistent.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/tokenhandler.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Fuzz
{
    // Nesting deeper than this is left to the reader's skipping, which does not recurse.
    constexpr int MAX_DEPTH = 48;

    class CFuzzObject : public CPersistent
    {
    public:
        explicit CFuzzObject(int iDepth) : _iDepth(iDepth) {}

        void WriteMembers(CPersistentWriter& writer) const override
        {
            for (const SEntry& entry : _aEntries)
            {
                switch (entry._iCategory)
                {
                case 0: writer.WriteInt(entry._iKey, entry._iInt); break;
                case 1: writer.WriteString(entry._iKey, entry._sText); break;
                case 2: writer.WriteFixedPoint(entry._iKey, entry._fFixed); break;
                case 3: writer.WriteUnsigned(entry._iKey, entry._iUnsigned); break;
                case 4: writer.WriteData(entry._iKey, entry._data); break;
                case 5: writer.WriteId(entry._iKey, entry._id); break;
                case 9: writer.WriteId(entry._iKey, entry._id); break;
                case 6: writer.WriteObject(entry._iKey, *entry._pChild); break;
                case 7: writer.WriteBool(entry._iKey, entry._bBool); break;
                default: break;
                }
            }
        }

        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            // Lexical kinds are no keys; keys 11 and 21 up select a value kind.
            if (iKey < 21 && iKey != 11)
            {
                CPersistent::HandleToken(reader, iKey);
                return;
            }
            SEntry entry;
            entry._iKey = iKey;
            entry._iCategory = static_cast<int>(iKey % 10);
            bool bRead = false;
            switch (entry._iCategory)
            {
            case 0: bRead = reader.ReadInt(entry._iInt); break;
            case 1: bRead = reader.ReadString(entry._sText); break;
            case 2: bRead = reader.ReadFixedPoint(entry._fFixed); break;
            case 3: bRead = reader.ReadUnsigned(entry._iUnsigned); break;
            case 4: bRead = reader.ReadData(entry._data); break;
            case 5: bRead = reader.ReadId(entry._id); break;
            case 6:
                if (_iDepth < MAX_DEPTH)
                {
                    // Also for a value that is no block, which the reader must refuse.
                    bRead = reader.GetValue().Is(_TOKEN_OPEN_BRACE_);
                    entry._pChild = std::make_shared<CFuzzObject>(_iDepth + 1);
                    reader.ReadObject(*entry._pChild);
                }
                else
                    CPersistent::HandleToken(reader, iKey);
                break;
            case 7: bRead = reader.ReadBool(entry._bBool); break;
            case 9:
            {
                // Whatever the block, the reference takes what was read and no object.
                CIdRef<CIdObject> ref(nullptr, CId(1, 1));
                ReadIdRef(reader, ref);
                if (ref.GetCached() != nullptr || ref.GetSessionName() != reader.GetFileName())
                    std::abort();
                entry._id = ref.GetId();
                bRead = true;
                break;
            }
            case 8:
            {
                float aValues[4];
                reader.ReadFloat4(aValues);
                break;
            }
            default:
                CPersistent::HandleToken(reader, iKey);
                break;
            }
            if (bRead)
                _aEntries.push_back(entry);
        }

    private:
        struct SEntry
        {
            std::uint32_t _iKey = 0;
            int _iCategory = 0;
            std::int32_t _iInt = 0;
            std::uint32_t _iUnsigned = 0;
            bool _bBool = false;
            CString _sText;
            CFixedPoint _fFixed;
            CByteBuffer _data;
            CId _id;
            std::shared_ptr<CFuzzObject> _pChild;
        };

        int _iDepth;                    // nesting of this object
        std::vector<SEntry> _aEntries;  // in reading order
    };

    // Makes a fuzz object for keys of category 6, nothing (and says nothing) for others.
    class CFuzzHandler : public CTokenHandler
    {
    public:
        CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            if (iKey % 10 == 6)
                return new CFuzzObject(1);
            if (iKey % 10 == 7)
                return CTokenHandler::HandleToken(reader, iKey);
            return nullptr;
        }
    };

    [[noreturn]] inline void Fail()
    {
        std::abort();
    }
}
