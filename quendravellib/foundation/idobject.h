// CIdObject: an object that others, commands and save files refer to by its CId. It is
// found through FindIdObject once registered; its destructor takes it out again.
//
// Promises: reading an id from a file sets the id but never registers; a caller that
// needs the object found registers it. An object keeps track of where it was put, so
// taking it out always finds its own entry, also after its id has been read anew.
// A copy takes the id and the name and is not registered.
//
// The object carries a change mark (persistentchange.h) that its id's changes touch; a class
// whose every change of what it writes touches the mark says so (IsChangeMarked), and a
// cache of its written bytes may then rely on the mark.
#pragma once

#include "foundation/id.h"
#include "foundation/persistent.h"
#include "foundation/persistentchange.h"
#include "foundation/string.h"

#include <cstdint>

class CIdRegistry;

class CIdObject : public CPersistent
{
public:
    // The null id, not registered, an empty name.
    CIdObject();
    // Registers the object at once under the id (a null id gets a run-time id).
    CIdObject(const CId& id, const CString& sName);
    CIdObject(const CIdObject& other);
    // Takes the id and the name; the registration stays as it was.
    CIdObject& operator=(const CIdObject& other);
    ~CIdObject() override;

    // "id" with the id block.
    void WriteMembers(CPersistentWriter& writer) const override;
    // Names the object after the reader's file, then reads its statements.
    void Read(CPersistentReader& reader) override;
    // The key "id" reads the id block into the id; the object is not registered by this.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Names the object and registers it under the id (the null id: a new run-time id). A
    // duplicate is logged and registered all the same. True when a registry took it.
    virtual bool Register(const CId& id, const CString& sName);
    // Register with a new run-time id and an empty name.
    virtual bool RegisterNew();
    // Takes the object's own entry out of the registry; the registered flag stays.
    virtual void Unregister();

    const CId& GetId() const { return _Id; }
    const CString& GetName() const { return _sName; }
    bool IsRegistered() const { return _bRegistered; }

    // True when every change of what the object writes touches its mark; false here, as
    // a derived class's own members are its own to mark.
    virtual bool IsChangeMarked() const { return false; }
    // Claims the mark, and those of the objects written with it, for the watch.
    virtual void ClaimMarks(const CChangeWatch& watch) const { _mark.Claim(watch); }

protected:
    // The id alone, registered nowhere: for objects kept in a registry of their own.
    void SetId(const CId& id)
    {
        _Id = id;
        TouchMark();
    }
    // What the object writes changed.
    void TouchMark() const { _mark.Touch(); }

private:
    friend class CIdRegistry;

    CId _Id;                // what others refer to it by
    bool _bRegistered;      // set once registered, cleared when the id system goes
    CString _sName;         // a label
    bool _bInRegistry;      // an entry of this object is in a registry
    CId _RegistryKey;       // the id of that entry
    CChangeMark _mark;      // told of every change of what the object writes, where marked
};
